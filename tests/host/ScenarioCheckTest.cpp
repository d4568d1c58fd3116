// The check of a scenario's "# expect:" lines against what it printed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScenarioCheck.h"

namespace {

// The mark is a hash, a blank and then "expect:", so the fifth line, which has no blank after its
// hash, stays a comment. Lines count from 1 over the whole text, which puts the three expectations
// at 2, 4 and 7.
const char* const kScenario =
    "create P\n"
    "# expect: create P: ok\n"
    "init P 1 640 480\n"
    "  # expect:   init P type 1 640x480: false  \n"
    "#expect: a comment, not an expectation\n"
    "destroy P\n"
    "# expect: destroy P: ok\n";

TEST(ScenarioCheck, ReadsTheExpectationsInOrder) {
  const auto e = ScenarioCheck::Read(kScenario);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].line, 2);
  EXPECT_EQ(e[0].text, "create P: ok");
  EXPECT_EQ(e[1].line, 4);  // blanks before the mark and around the text do not count
  EXPECT_EQ(e[1].text, "init P type 1 640x480: false");
  EXPECT_EQ(e[2].line, 7);
  EXPECT_EQ(e[2].text, "destroy P: ok");
}

TEST(ScenarioCheck, PassesOnlyWhenEveryExpectationIsFoundInOrder) {
  // Each pair holds the scenario line of the expectation and its text. The line number comes back
  // in a report, as in "s.scn:7:".
  const std::vector<ScenarioCheck::Expectation> e = {{2, "create P: ok"}, {7, "destroy P: ok"}};
  struct Case {
    std::string output;
    // Handed to Check as is: false means the scenario stopped at an error, which then needs an
    // expectation of its own.
    bool ranToEnd;
    bool ok;
    std::string report;
  };
  const Case cases[] = {
      {"create P: ok\ninit P ...\ndestroy P: ok\n", true, true, ""},
      {"create P: ok\n", true, false,
       "s.scn:7: expected output not found after output line 1: "
       "destroy P: ok\n"},
      {"destroy P: ok\ncreate P: ok\n", true, false,
       "s.scn:7: expected output not found after output line 2: destroy P: ok\n"},
      // Stopped at an error no expectation names.
      {"create P: ok\ndestroy P: ok\ns.scn:9: error: unknown verb 'x'\nstopped at s.scn:9\n", false,
       false,
       "s.scn: stopped at an error no expectation names: s.scn:9: error: unknown "
       "verb 'x'\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream report;
    EXPECT_EQ(ScenarioCheck::Check("s.scn", e, c.output, c.ranToEnd, report), c.ok) << c.output;
    EXPECT_EQ(report.str(), c.report) << c.output;
  }
  // An error the scenario expects is a pass.
  std::ostringstream report;
  // The run did not reach its end, yet it passes, because the expectation's text equals the error
  // line.
  EXPECT_TRUE(ScenarioCheck::Check("s.scn", {{3, "s.scn:2: error: unknown verb 'x'"}},
                                   "create P: ok\ns.scn:2: error: unknown verb 'x'\nstopped\n",
                                   false, report));
  // A scenario without expectations does not pass.
  EXPECT_FALSE(ScenarioCheck::Check("s.scn", {}, "create P: ok\n", true, report));
  // A search rather than an equality, since this stream was also handed to the call before.
  EXPECT_NE(report.str().find("no '# expect:' lines"), std::string::npos);
}

TEST(ScenarioCheck, AnInternalCheckFailsTheScenarioUnlessAnExpectationNamesIt) {
  // The number in "internal checks: N new" says how many of the following lines name a check. Here
  // the first block lists none and the second lists two.
  const std::string output =
      "create P: ok\n"
      "internal checks: 0 new\n"
      "destroy P: ok\n"
      "internal checks: 2 new\n"
      "  PlotDoc.cpp: !\"Unimplemented plot type\"\n"
      "  Layout.cpp: server\n";
  const std::vector<ScenarioCheck::Expectation> created = {{2, "create P: ok"}};
  std::ostringstream report;
  EXPECT_FALSE(ScenarioCheck::Check("s.scn", created, output, true, report));
  EXPECT_EQ(report.str(),
            "s.scn: an internal check fired that no expectation names: PlotDoc.cpp: "
            "!\"Unimplemented plot type\"\n"
            "s.scn: an internal check fired that no expectation names: Layout.cpp: server\n");
  // Expected by text, each one passes; the one left still fails.
  report.str("");
  // Matching a check to an expectation removes only that check from the report, so Layout.cpp is
  // still named.
  EXPECT_FALSE(ScenarioCheck::Check(
      "s.scn", {{2, "create P: ok"}, {4, "PlotDoc.cpp: !\"Unimplemented plot type\""}}, output,
      true, report));
  EXPECT_EQ(report.str(),
            "s.scn: an internal check fired that no expectation names: Layout.cpp: server\n");
  report.str("");
  // An expectation may be just a part of the line: "Unimplemented plot type" is found inside the
  // longer PlotDoc.cpp text.
  EXPECT_TRUE(ScenarioCheck::Check(
      "s.scn", {{2, "create P: ok"}, {4, "Unimplemented plot type"}, {5, "Layout.cpp: server"}},
      output, true, report))
      << report.str();
  // A listing of none, and lines after a block, are no checks.
  report.str("");
  // With a count of 0 the indented line after it is ordinary output, although it looks like a
  // listed check.
  EXPECT_TRUE(ScenarioCheck::Check(
      "s.scn", created, "create P: ok\ninternal checks: 0 new\n  listed 2 Note\n", true, report))
      << report.str();
}

}  // namespace
