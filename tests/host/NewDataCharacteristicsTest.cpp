// A plot whose curves are given new data under their ids shows what a plot given those data from
// the start shows: the same trace characteristic values, legend and data table, the same picture
// and the same saved file, on every kind of plot that measures its curves.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "RunPlothost.h"
#include "support/TempDir.h"

namespace {

// One row of the table. Its strings are pieces of a scenario that the test joins, adding the line
// break after each, so a piece has none at its end. The commands in them must name the plot P, the
// only one the scenario creates.
struct NewDataCase {
  // Ends the temporary folder's name and the test's name, so it must be unique and hold only
  // letters, digits and underscores.
  const char* name;
  const char* init;     // type and size
  const char* before;   // the lines that give the first data
  // Runs on a plot that has already been measured, drawn and listed with the first data, so values
  // kept from then would show up as a difference.
  const char* after;    // the lines that give the new data to the same curve
  // Must leave the plot as `before` and `after` together do. The transient eye therefore repeats
  // its whole sequence, owner line included, with the new jitter arguments.
  const char* direct;   // the lines that give the new data from the start
  const char* measure;  // the characteristics
  const char* shows;    // where the plot shows them
};

// A new row needs data that change at least one listed value, or the test's check of old against
// new fails. Rows that read d.csv take columns x and y for a real trace, and f, re and im for a
// complex one.
const NewDataCase kCases[] = {
    {"rectangular", "1 640 480", "add-trace P 1 1 real Continuous gen 20",
     "update-trace P 1 1 real Continuous csv d.csv x y",
     "add-trace P 1 1 real Continuous csv d.csv x y",
     "tc-add P XAtMaximum full\ntc-add P Maximum full", "legend P"},
    {"rectangular_in_place", "1 640 480", "add-trace P 1 1 real Continuous gen 20",
     "update-trace P 1 1 real Continuous in-place gen 20 2",
     "add-trace P 1 1 real Continuous gen 20 2", "tc-add P XAtMaximum full\ntc-add P RMS 2 9",
     "legend P"},
    {"rectangular_added_again", "1 640 480", "add-trace P 1 1 real Continuous gen 20",
     "add-trace P 1 1 real Continuous gen 20 3", "add-trace P 1 1 real Continuous gen 20 3",
     "tc-add P Minimum full\ntc-add P XAtMinimum full", "legend P"},
    {"constellation", "6 640 480", "add-trace P 1 1 real Continuous gen 20",
     "update-trace P 1 1 real Continuous csv d.csv x y",
     "add-trace P 1 1 real Continuous csv d.csv x y", "tc-add P Maximum full", "legend P"},
    {"stacked", "21 640 480", "add-trace P 1 1 real Continuous gen 20",
     "update-trace P 1 1 real Continuous csv d.csv x y",
     "add-trace P 1 1 real Continuous csv d.csv x y", "tc-add P PeakToPeak full", "legend P"},
    {"data_table", "25 640 480", "add-trace P 1 1 real Continuous gen 20",
     "update-trace P 1 1 real Continuous csv d.csv x y",
     "add-trace P 1 1 real Continuous csv d.csv x y", "tc-add P Maximum full", "datatable P cells"},
    {"polar", "2 640 480", "add-trace P 1 1 complex Continuous gen 20 0.5",
     "update-trace P 1 1 complex Continuous csv d.csv f re im",
     "add-trace P 1 1 complex Continuous csv d.csv f re im", "tc-add P Maximum full", "legend P"},
    {"radiation_pattern", "3 640 480", "add-trace P 1 1 complex Continuous gen 20 0.5",
     "update-trace P 1 1 complex Continuous csv d.csv f re im",
     "add-trace P 1 1 complex Continuous csv d.csv f re im", "tc-add P Maximum full", "legend P"},
    {"smith", "4 640 480", "add-trace P 1 1 complex Continuous gen 20 0.5",
     "update-trace P 1 1 complex Continuous csv d.csv f re im",
     "add-trace P 1 1 complex Continuous csv d.csv f re im", "tc-add P Maximum full", "legend P"},
    {"bode", "20 640 480", "add-trace P 1 1 complex Continuous gen 20 0.5",
     "update-trace P 1 1 complex Continuous csv d.csv f re im",
     "add-trace P 1 1 complex Continuous csv d.csv f re im",
     "tc-add P Maximum full\ntc-add P XAtMaximum full", "legend P"},
    {"nyquist", "23 640 480", "add-trace P 1 1 complex Continuous gen 20 0.5",
     "update-trace P 1 1 complex Continuous csv d.csv f re im",
     "add-trace P 1 1 complex Continuous csv d.csv f re im", "tc-add P Maximum full", "legend P"},
    {"transient_eye", "5 900 700",
     "add-eye P 1 1 gen prbs 200 40 0.06 0.03\neye-owner P 1 1 period 5e-10 0\n"
     "add-eye P 1 1 gen prbs 200 40 0.06 0.03",
     "add-eye P 1 1 gen prbs 200 40 0.02 0.01",
     "add-eye P 1 1 gen prbs 200 40 0.02 0.01\neye-owner P 1 1 period 5e-10 0\n"
     "add-eye P 1 1 gen prbs 200 40 0.02 0.01",
     "tc-add-eye P", "legend P"},
    {"statistical_eye", "26 900 700", "add-eye-pmf P 1 1 gen 101 201 0.05",
     "update-eye-pmf P 1 1 gen 101 201 0.1", "add-eye-pmf P 1 1 gen 101 201 0.1",
     "tc-add P EyeHeight full\ntc-add P EyeWidth full", "legend P"},
};

// The text between the two echo lines that mark a listing.
std::string Listing(const std::string& out, const std::string& mark) {
  // The line break in the pattern keeps a mark such as "direct" from matching inside "direct.png".
  const std::string open = mark + "\n", close = "end of " + mark + "\n";
  const auto from = out.find(open);
  const auto to = out.find(close);
  // If only the closing line is there, `open` is found inside it, 7 characters after `to`, and the
  // last condition catches that. The returned text names its mark, so two missing listings do not
  // compare equal.
  if (from == std::string::npos || to == std::string::npos || to < from) return "(no " + mark + ")";
  return out.substr(from + open.size(), to - from - open.size());
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NewDataCase. Without it a failure would print the struct's raw bytes, which are pointers.
void PrintTo(const NewDataCase& c, std::ostream* os) { *os << c.name; }

class NewDataCharacteristics : public testing::TestWithParam<NewDataCase> {};

TEST_P(NewDataCharacteristics, APlotGivenNewDataShowsWhatAPlotGivenThemFromTheStartShows) {
  const NewDataCase& c = GetParam();
  TempDir dir(std::string("new-data-") + c.name);
  // The unnamed stream is closed at the end of the statement, so the file is complete before the
  // host reads it. Its y runs 1, -1, 0.5: the maximum is 1 at x = 0, the minimum -1 at x = 1.
  std::ofstream(dir / "d.csv", std::ios::binary)
      << "x,y,f,re,im\n0,1,1000,1,0\n1,-1,2000,-1,0.5\n2,0.5,3000,0.5,0.25\n";
  const std::string listing = std::string("tcs P values\n") + c.shows + "\n";
  // Writes the marks that Listing looks for. The commands between them are the same each time, so
  // the texts can be compared directly.
  auto listed = [&](const std::string& mark) {
    return "echo " + mark + "\n" + listing + "echo end of " + mark + "\n";
  };
  const std::string init = std::string("create P\ninit P ") + c.init + "\n";
  // Both halves use the name P, so the first plot is destroyed before the second is created. Each
  // half renders, saves and lists in the same order, so only the way the data arrived differs.
  std::ofstream(dir / "s.scn", std::ios::binary)
      << init << c.before << "\n"
      << c.measure << "\nrender P first.png\n"
      << listed("old data") << c.after << "\nrender P updated.png\nsave P updated.blk report\n"
      << listed("updated") << "destroy P\n"
      << init << c.direct << "\n"
      << c.measure << "\nrender P direct.png\nsave P direct.blk report\n"
      << listed("direct") << "checks\n";
  const PlothostResult r =
      RunPlothost(dir, {"run", "--out", (dir / "out").string(), (dir / "s.scn").string()},
                  buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("internal checks: 0 new"), std::string::npos) << r.out;
  const std::string direct = Listing(r.out, "direct");
  // The new data measure otherwise than the old: the comparison below can tell them apart.
  EXPECT_NE(Listing(r.out, "old data"), direct);
  EXPECT_EQ(Listing(r.out, "updated"), direct);
  // Compared inside EXPECT_TRUE so that a failure prints the short message and not the bytes of
  // two pictures.
  EXPECT_TRUE(dir.ReadFile("out/updated.png") == dir.ReadFile("out/direct.png"))
      << "the pictures differ";
  EXPECT_EQ(dir.ReadFile("out/updated.blk"), dir.ReadFile("out/direct.blk"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NewDataCharacteristics, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<NewDataCase>& info) {
                           // Without this function the tests would be numbered by row, and a row
                           // put in the middle would rename those after it.
                           return std::string(info.param.name);
                         });

}  // namespace
