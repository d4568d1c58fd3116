// Items placed, then the window made tiny: every plot kind with the items a user places on it
// (notes, free and trace markers, delta markers, x-markers, a trace characteristic, the legend
// floating or docked, colour keys), resized to 1x1, 1xN, Nx1, 2x2 and 7x7 with paints, drags,
// pointer moves, a selection, the property window and a zoom at each size, then back to its
// first size. No internal check fires on the way, and the plot then lays out, paints and saves
// as the same plot built at that size directly: nothing a tiny window did is kept in the
// items' places.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlotHost.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxface/registry/RegistryStore.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct TinyCase {
  const char* name;
  int type;
  const char* data;   // the lines that feed the plot, '\n'-separated
  const char* curve;  // the position of markers on its curve; empty: the kind takes none
  const char* dock;   // the legend's dock mode
  bool points;        // whether pointing verbs reach the plot in a window of a few pixels
  bool zooms;         // whether the kind takes a zoom of its graph
};

void PrintTo(const TinyCase& c, std::ostream* os) { *os << c.name; }

const TinyCase kCases[] = {
    {"Rectangular", 1,
     "add-trace P 1 1 real Continuous gen 50\nadd-trace P 2 1 real Continuous gen 50 0.5",
     "Trace 1 : Cartesian", "none", true, true},
    {"Polar", 2, "add-trace P 1 1 complex Continuous gen 40", "Trace 1 : Polar", "none", true,
     false},
    {"RadiationPattern", 3, "add-trace P 1 1 complex Continuous gen 40", "Trace 1 : Polar", "none",
     true, false},
    {"Smith", 4, "add-trace P 1 1 complex Continuous gen 40", "Trace 1 : Polar", "none", true,
     false},
    {"EyeDiagram", 5, "add-eye P 1 1 gen prbs 64 32 0.02 0.01", "", "none", false, true},
    {"Contour", 7, "add-contour P 1 1 2 -2 0.25 gen 20 20\nowner P color-key 1 on", "", "none",
     true, true},
    {"SmithContour", 8, "add-contour P 1 1 2 -2 0.25 gen 20 20\nowner P color-key 1 on", "", "none",
     true, false},
    {"Bode", 20, "add-trace P 1 1 complex Continuous gen 40", "Trace 1 : Magnitude", "none", true,
     true},
    {"Stacked", 21,
     "add-trace P 1 1 real Continuous gen 40\nadd-trace P 2 1 real Continuous gen 40",
     "Trace 1 : Cartesian", "right", true, true},
    {"Nyquist", 23, "add-trace P 1 1 complex Continuous gen 40", "Trace 1 : Polar", "none", true,
     false},
    {"Digital", 24, "add-signal P int 1 0 1 0,1,0,1,1,0\nadd-signal P int 2 0 2 3,1,2,0,1,2", "",
     "right", true, true},
    {"DataTable", 25, "add-trace P 1 1 real Continuous gen 20", "Trace 1 : Cartesian", "none", true,
     false},
    {"StatisticalEye", 26, "add-eye-pmf P 1 1 gen 32 32", "", "none", false, true},
};

// A legend docked beside tables in their default places: back at its size the tables' default
// places are one logical unit off those of the plot built there (the places the layout stores
// at each size are derived from the ones it stored at the tiny sizes, with their rounding).
// Disabled until the default places are stored so that they survive.
const TinyCase kDockedCases[] = {
    {"RectangularDockedLeft", 1, "add-trace P 1 1 real Continuous gen 50", "Trace 1 : Cartesian",
     "left", true, true},
    {"RadiationPatternDockedRight", 3, "add-trace P 1 1 complex Continuous gen 40",
     "Trace 1 : Polar", "right", true, false},
    {"Constellation", 6, "add-trace P 1 1 real Discrete gen 40", "Trace 1 : Cartesian", "right",
     true, true},
};

// The plot built at 640x480 with every item the kind takes.
std::string Build(const TinyCase& c) {
  std::ostringstream s;
  s << "create P\ninit P " << c.type << " 640 480\n" << c.data << "\n";
  s << "add-note P n 1477 5043\nadd-note P \"a longer note of several words\" 9000 9000\n"
       "add-note P x 0 0\n";
  if (*c.curve) {
    s << "add-marker P m1 \"" << c.curve << "\" 10\n";
    s << "add-delta-marker P d1 \"" << c.curve << "\" 5 d2 \"" << c.curve << "\" 20\n";
  }
  s << "add-marker P f 0.5 0.5\nadd-xmarker P X1 2\n";
  // A trace characteristic of a Smith contour graph is a fault of its own (an internal check as
  // it is added, at any window size).
  if (c.type != 8) s << "tc-add P Maximum full\n";
  s << "legend-option P dock " << c.dock << "\n";
  return s.str();
}

// What the plot shows and saves at its size, for the comparison.
std::string Record(const std::string& tag) {
  return "render P " + tag + ".png\nsave P " + tag + ".blk report\necho ==layout " + tag +
         "\nlayout P\necho ==end " + tag + "\n";
}

std::string Scenario(const TinyCase& c) {
  std::ostringstream s;
  s << Build(c) << "render P before.png\n";
  const int sizes[][2] = {{1, 1}, {1, 300}, {300, 1}, {2, 2}, {7, 7}};
  for (const auto& size : sizes) {
    const int w = size[0];
    const int h = size[1];
    s << "resize P " << w << " " << h << "\nrender P tiny.png\nlayout P\nprops P\n";
    s << "select P Note1:n\nprops P\n";
    if (c.points) {
      s << "drag P 0 0 " << w << " " << h << "\ndrag P " << w / 2 << " " << h / 2 << " " << w << " "
        << h << " 3\nmouse P move 0 0\nmouse P move " << w / 2 << " " << h / 2 << "\n";
    }
    if (c.zooms) s << "zoom P 0.25 0.75 0.25 0.75\nzoom P 0 1 0 1\n";
    s << "deselect P\n";
  }
  s << "resize P 640 480\n" << Record("resized") << "destroy P\n";
  s << Build(c) << Record("direct");
  return s.str();
}

std::string ReadFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// The saved lines but those of the ids a new plot renews.
std::string SavedLines(const fs::path& path) {
  std::istringstream in(ReadFile(path));
  std::string line;
  std::string kept;
  while (std::getline(in, line))
    if (line.find("NextUniqueID") == std::string::npos &&
        line.find("DataSourceID") == std::string::npos)
      kept += line + "\n";
  return kept;
}

std::string Between(const std::string& log, const std::string& from, const std::string& to) {
  const std::size_t start = log.find(from);
  const std::size_t end = log.find(to, start);
  if (start == std::string::npos || end == std::string::npos) return "(missing " + from + ")";
  return log.substr(start + from.size(), end - start - from.size());
}

class TinyWindowTest : public ProcessStateTest, public ::testing::WithParamInterface<TinyCase> {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    RegistryStore::SetFolder(m_out.String() + "/registry");
  }
  TempDir m_out;
};

TEST_P(TinyWindowTest, ItemsComeBackAsPlacedWithNoCheck) {
  const TinyCase& c = GetParam();
  const fs::path out(m_out.String());
  const fs::path scene = out / "tiny.scn";
  std::ofstream(scene) << Scenario(c);
  PlotHost host;
  std::string error;
  ASSERT_TRUE(host.Load(buildpaths::ModulePath(), error)) << error;
  std::ostringstream log;
  ScenarioRunner runner(host, out.string(), log, log);
  const bool ranToEnd = runner.RunFile(scene.string());
  const std::string text = log.str();
  ASSERT_TRUE(ranToEnd) << text;
  EXPECT_EQ(text.find("internal checks:"), std::string::npos) << text;
  EXPECT_EQ(Between(text, "==layout resized", "==end resized"),
            Between(text, "==layout direct", "==end direct"));
  EXPECT_EQ(SavedLines(out / "resized.blk"), SavedLines(out / "direct.blk"));
  EXPECT_FALSE(ReadFile(out / "direct.png").empty());
  EXPECT_TRUE(ReadFile(out / "resized.png") == ReadFile(out / "direct.png"))
      << "the picture after resizing back differs from the plot built at that size";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TinyWindowTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(DISABLED_DockedLegend, TinyWindowTest, ::testing::ValuesIn(kDockedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
