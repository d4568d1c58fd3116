// Every editable row of every drawing of every plot kind, given a value other than the one it
// shows, as the property window gives it: listed again, the row shows the value typed, or the
// module said why not with a message. A row whose apply misses it (listed under one id and
// applied under another) is caught here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "InProcessRectangularTest.h"

namespace {

struct Kind {
  const char* name;
  const char* setup;  // makes the plot P
};

const Kind kKinds[] = {
    {"rectangular",
     "create P\ninit P 1 640 480\n"
     "add-trace P 1 1 real Continuous unit V csv data/rc-step.txt 1 2\n"
     "add-trace P 2 1 real Continuous unit V csv data/rc-step.txt 3 4\nx-axis P Time 46\n"
     "add-delta-marker P m1 \"Trace 1 : Cartesian\" 0.001 m2 \"Trace 1 : Cartesian\" 0.002\n"
     "add-note P hello\nadd-xmarker P 0.003\n"},
    {"polar",
     "create P\ninit P 2 500 500\n"
     "add-trace P 1 1 complex Continuous csv data/line-s21.csv freq re im\n"},
    {"radiation-pattern",
     "create P\ninit P 3 500 500\n"
     "add-trace P 1 1 complex Continuous csv data/dipole-pattern.csv theta gain_dbi theta\n"},
    {"smith",
     "create P\ninit P 4 500 500\n"
     "add-trace P 1 1 complex Continuous csv data/rlc-s11.csv freq re_s11 im_s11\n"},
    {"eye",
     "create P\ninit P 5 600 500\nadd-eye P 1 1 gen prbs 40 20 0.06 0.03\nx-axis P Time s\n"},
    {"contour",
     "create P\ninit P 7 600 500\n"
     "add-contour P 1 1 2 0 0.25 csv data/id-vgs-vds.csv vgs vds id\n"},
    {"smith-contour",
     "create P\ninit P 8 600 600\n"
     "add-contour P 1 1 12 0 1 csv data/source-gain.csv mag angle gain_db\n"},
    {"bode",
     "create P\ninit P 20 700 500\n"
     "add-trace P 1 1 complex Continuous csv data/lowpass-ac.csv frequency re im\n"
     "x-axis P Frequency 11\n"},
    {"stacked",
     "create P\ninit P 21 600 500\n"
     "add-trace P 1 1 real Continuous unit V csv data/pll-lock.tsv time vctrl\n"
     "add-trace P 2 1 real Continuous csv data/pll-lock.tsv time freq_mhz\nx-axis P Time 46\n"},
    {"nyquist",
     "create P\ninit P 23 600 500\n"
     "add-trace P 1 1 complex Continuous csv data/open-loop.csv omega re im\n"},
    {"digital",
     "create P\ninit P 24 700 400\n"
     "add-digital P 1 0 1 csv data/counter.csv time clk en q=q3,q2,q1,q0 count\n"},
    {"data-table",
     "create P\ninit P 25 600 400\n"
     "add-trace P 1 1 real Continuous unit V csv data/dc-sweep.csv vin vout\n"
     "add-trace P 2 1 real Continuous csv data/dc-sweep.csv vin iout_ma\n"},
    {"statistical-eye",
     "create P\ninit P 26 600 500\n"
     "add-eye-pmf P 1 1 gen 16 16\n"},
};

struct Row {
  std::string tab;  // the tab's number
  std::string server;
  std::string name, kind, value;
  unsigned flags = 0;
};

// The rows of a `props` listing (or of the tab a `prop-apply` lists again).
std::vector<Row> RowsOf(const std::string& listing) {
  static const std::regex tab(R"re(^  tab (\d+) )re"), server(R"re(^    server "(.*)": )re"),
      row(R"re(^      "(.*)" (\w+) (?:"(.*)" )?flags (\d+)$)re");
  std::vector<Row> rows;
  std::istringstream lines(listing);
  std::string line, tabNumber, serverName;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, m, tab)) {
      tabNumber = m[1];
    } else if (std::regex_search(line, m, server)) {
      // Servers named after a drawing number stand for every drawing of their kind.
      serverName = std::regex_replace(std::string(m[1]), std::regex(R"(\d+)"), "N");
    } else if (std::regex_match(line, m, row)) {
      rows.push_back(
          {tabNumber, serverName, m[1], m[2], m[3], static_cast<unsigned>(std::stoul(m[4]))});
    }
  }
  return rows;
}

bool SameNumber(const std::string& a, const std::string& b) {
  char* endA = nullptr;
  char* endB = nullptr;
  const double x = std::strtod(a.c_str(), &endA), y = std::strtod(b.c_str(), &endB);
  if (endA == a.c_str() || endB == b.c_str()) return a == b;
  return x == y || std::fabs(x - y) <= 1e-6 * std::max(std::fabs(x), std::fabs(y));
}

// The values tried on a row, in order, until one is taken or refused: each differs from the
// value shown. Menus are given by position: the first two, so that one differs.
std::vector<std::string> ValuesFor(const Row& row) {
  if (row.kind == "checkbox") return {row.value == "true" ? "false" : "true"};
  if (row.kind == "color") return {row.value == "0x00123456" ? "0x00654321" : "0x00123456"};
  if (row.kind == "menu") return {"0", "1"};
  if (row.kind == "text") return {row.value == "x" ? "y" : "x"};
  if (row.kind == "number") {
    char text[64];
    std::snprintf(text, sizeof(text), "%.17g", std::strtod(row.value.c_str(), nullptr) + 1);
    return {text};
  }
  return {};
}

class PropertyRowsScenarioTest : public InProcessRectangularTest {
 protected:
  void SetUp() override {
    InProcessRectangularTest::SetUp();
    std::filesystem::copy(std::filesystem::path(buildpaths::SourceDir()) / "examples" / "data",
                          m_out.Path() / "data", std::filesystem::copy_options::recursive);
  }
  // Runs the lines with the kind's runner; what they printed. No internal check may fire.
  std::string Run(ScenarioRunner& runner, const std::string& text) {
    m_log.str("");
    EXPECT_TRUE(runner.RunText("rows", text)) << m_log.str();
    EXPECT_EQ(m_log.str().find("internal checks:"), std::string::npos) << m_log.str();
    return m_log.str();
  }
};

TEST_F(PropertyRowsScenarioTest, EveryEditableRowTakesAValueOrSaysWhyNot) {
  // A row of one tab and server is tried once: the first kind that lists it stands for the
  // others (an axis's rows of a rectangular plot for the eye's axis rows, too), which keeps the
  // eyes' slow rebuilds few.
  std::set<std::string> tried;
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const std::string setup = (m_out.Path() / (std::string(kind.name) + ".scn")).string();
    std::ofstream(setup) << kind.setup << "messages\ndrawings P\n";
    ScenarioRunner runner(m_host, m_out.String(), m_log, m_log);
    m_log.str("");
    ASSERT_TRUE(runner.RunFile(setup)) << m_log.str();
    // One drawing of each type.
    std::vector<std::string> drawings;
    std::set<std::string> types;
    const std::string listed = m_log.str();
    static const std::regex drawing(R"re(source -?\d+ drawing (\d+): (.*) \()re");
    for (std::sregex_iterator it(listed.begin(), listed.end(), drawing), end; it != end; ++it)
      if (types.insert((*it)[2]).second) drawings.push_back((*it)[1]);
    for (const std::string& id : drawings) {
      // What the selection posted (a drawing without properties says so) is read here, so that
      // each row's apply is told only its own messages.
      const std::vector<Row> rows = RowsOf(Run(runner, "select P " + id + "\nprops P\nmessages\n"));
      for (const Row& row : rows) {
        const std::string key = row.tab + "/" + row.server + "/" + row.name;
        if (row.flags != 256 || ValuesFor(row).empty() || !tried.insert(key).second) continue;
        SCOPED_TRACE(row.server + " tab " + row.tab + " row \"" + row.name + "\" \"" + row.value +
                     "\"");
        // The editor reaches a row by its label, passing over headings (a contour's "Scaling"
        // menu under its "Scaling" heading): no other row of the server that is no heading may
        // share the label.
        const auto sameLabel = [&](const Row& other) {
          return other.tab == row.tab && other.server == row.server && other.name == row.name &&
                 other.kind != "heading";
        };
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), sameLabel), 1);
        // The apply prints the messages posted since the one before.
        bool answered = false;
        std::string shown = row.value;
        for (const std::string& value : ValuesFor(row)) {
          const std::string out =
              Run(runner, "prop P " + row.tab + " \"" + row.name + "\" \"" + value +
                              "\"\nprop-apply P " + row.tab + "\nmessages\n");
          const bool told = out.find("messages: 0 new") == std::string::npos;
          shown = "(not listed)";
          const std::size_t applied = out.find("prop-apply");
          for (const Row& again :
               RowsOf(applied == std::string::npos ? std::string() : out.substr(applied)))
            if (again.server == row.server && again.name == row.name) shown = again.value;
          // Each row starts from the plot as listed.
          if (out.find("command kept") != std::string::npos) Run(runner, "undo P\nmessages\n");
          const bool taken = row.kind == "menu"     ? shown != row.value
                             : row.kind == "number" ? SameNumber(shown, value)
                                                    : shown == value;
          answered = taken || told;
          if (answered) break;
        }
        EXPECT_TRUE(answered) << "reads \"" << shown << "\", with no message";
      }
    }
    Run(runner, "destroy P\n");
  }
}

}  // namespace
