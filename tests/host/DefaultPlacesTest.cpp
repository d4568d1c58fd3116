// Every kind, in a window from 160 x 120 to 1920 x 1080, with its floating legend and, where the
// kind takes markers, a marker table and a delta-marker table in their default places: `boxes`
// lists what each table covers and what passes the window's edge, and the picture holds to it.
// From 400 x 300 up no table covers anything or passes the edge; at 160 x 120 a table that has no
// room may cover what `boxes` names, but stays inside the window. The picture is held to the
// listed boxes by clearing the markers: every pixel that changes lies in a box either listing
// names (a table, or a marker label), so nothing is drawn where `boxes` does not look.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "RunPlothost.h"
#include "buildpaths/BuildPaths.h"
#include "scenarios/GoldenImage.h"
#include "support/TempDir.h"

namespace default_places {

struct Kind {
  const char* name;
  int type;
  std::string setup;  // scenario lines for the plot "P"
  bool markers;       // whether the setup adds markers (and so the two marker tables)
};

struct Size {
  int width;
  int height;
};

const Kind kKinds[] = {
    {"rectangular", 1,
     "add-trace P 1 1 real Continuous gen 41\nadd-trace P 2 1 real Continuous gen 41 0.5\n"
     "add-delta-marker P m1 \"Trace 1 : Cartesian\" 20 m2 \"Trace 2 : Cartesian\" 30\n",
     true},
    {"polar", 2,
     "add-trace P 1 1 complex Continuous gen 30\n"
     "add-delta-marker P m1 \"Trace 1 : Polar\" 10 m2 \"Trace 1 : Polar\" 20\n",
     true},
    {"pattern", 3,
     "add-trace P 1 1 complex Continuous gen 30\n"
     "add-delta-marker P m1 \"Trace 1 : Polar\" 10 m2 \"Trace 1 : Polar\" 20\n",
     true},
    {"smith", 4,
     "add-trace P 1 1 complex Continuous gen 30 0.5\n"
     "add-delta-marker P m1 \"Trace 1 : Polar\" 10 m2 \"Trace 1 : Polar\" 20\n",
     true},
    {"eye", 5, "add-eye P 1 1 gen prbs 40 20 0.06 0.03\n", false},
    {"constellation", 6,
     "add-trace P 1 1 real Continuous gen 41\nadd-trace P 2 1 real Continuous gen 41 0.5\n"
     "add-delta-marker P m1 \"Trace 1 : Cartesian\" 20 m2 \"Trace 1 : Cartesian\" 30\n",
     true},
    {"contour", 7, "add-contour P 1 1 1 -1 0.25 gen 61 41\n", false},
    {"smith_contour", 8, "add-contour P 1 1 1 -1 0.25 gen 61 41\n", false},
    {"bode", 20,
     "add-trace P 1 1 complex Continuous gen 30\n"
     "add-delta-marker P m1 \"Trace 1 : Magnitude\" 10 m2 \"Trace 1 : Magnitude\" 20\n",
     true},
    {"stacked", 21,
     "add-trace P 1 1 real Continuous gen 41\nadd-trace P 2 1 real Continuous gen 41 0.5\n"
     "add-delta-marker P m1 \"Trace 1 : Cartesian\" 20 m2 \"Trace 2 : Cartesian\" 30\n",
     true},
    {"nyquist", 23,
     "add-trace P 1 1 complex Continuous gen 30\n"
     "add-delta-marker P m1 \"Trace 1 : Cartesian\" 10 m2 \"Trace 1 : Cartesian\" 20\n",
     true},
    {"digital", 24,
     "add-trace P 1 1 real Continuous gen 41\nadd-trace P 2 1 real Continuous gen 41 0.5\n"
     "add-delta-marker P m1 \"Trace 1 : Cartesian\" 20 m2 \"Trace 2 : Cartesian\" 30\n",
     true},
    {"data_table", 25, "add-trace P 1 1 real Continuous gen 41\n", false},
    {"pmf_eye", 26, "add-eye-pmf P 1 1 gen 64 64\n", false},
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
void PrintTo(const Size& size, std::ostream* out) { *out << size.width << "x" << size.height; }

const Size kSizes[] = {{160, 120}, {400, 300}, {800, 600}, {1920, 1080}};

// One `boxes` listing: the lines of its tables (floating or docked), and every box it names of
// a table or a marker label (device pixels, y up: left, bottom, right, top).
struct Listing {
  std::vector<std::string> tableLines;
  std::vector<std::array<long, 4>> boxes;
};

std::vector<Listing> Listings(const std::string& out) {
  static const std::regex box(R"(box (-?\d+) (-?\d+) (-?\d+) (-?\d+))");
  std::vector<Listing> listings;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("boxes P:", 0) == 0) {
      listings.emplace_back();
      continue;
    }
    if (listings.empty() || line.rfind("  ", 0) != 0) continue;
    const bool table =
        line.find(" place, box ") != std::string::npos || line.rfind("  docked ", 0) == 0;
    std::smatch found;
    if (!std::regex_search(line, found, box)) continue;
    if (table) listings.back().tableLines.push_back(line);
    if (table || line.rfind("  marker \"", 0) == 0)
      listings.back().boxes.push_back({std::stol(found[1].str()), std::stol(found[2].str()),
                                       std::stol(found[3].str()), std::stol(found[4].str())});
  }
  return listings;
}

using Case = std::tuple<Kind, Size>;

class DefaultPlacesTest : public testing::TestWithParam<Case> {};

TEST_P(DefaultPlacesTest, TablesKeepClearAndThePictureHoldsToBoxes) {
  const auto& [kind, size] = GetParam();
  TempDir dir("default-places");
  std::ostringstream scenario;
  scenario << "create P\ninit P " << kind.type << " " << size.width << " " << size.height << "\n"
           << kind.setup << "render P with.png\nboxes P\n";
  if (kind.markers) scenario << "clear-markers P\nrender P without.png\nboxes P\n";
  scenario << "checks\n";
  std::ofstream(dir / "places.scn") << scenario.str();
  const PlothostResult r =
      RunPlothost(dir, {"run", "--out", (dir / "out").string(), (dir / "places.scn").string()},
                  buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("internal checks: 0 new"), std::string::npos) << r.out;

  const std::vector<Listing> listings = Listings(r.out);
  ASSERT_EQ(listings.size(), kind.markers ? 2u : 1u) << r.out;
  const bool roomy = size.width >= 400;
  for (const Listing& listing : listings) {
    for (const std::string& line : listing.tableLines) {
      EXPECT_EQ(line.find("window edge"), std::string::npos) << line;
      if (roomy) {
        EXPECT_NE(line.find("covers nothing"), std::string::npos) << line;
      }
    }
  }
  if (kind.markers) {
    // The marker tables were listed, in their default places.
    EXPECT_NE(r.out.find("  markers: default place"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  deltas: default place"), std::string::npos) << r.out;
  }
  if (!kind.markers) return;

  const golden::Image with = golden::ReadPng((dir / "out" / "with.png").string());
  const golden::Image without = golden::ReadPng((dir / "out" / "without.png").string());
  ASSERT_EQ(with.width, size.width);
  ASSERT_EQ(without.width, size.width);
  ASSERT_EQ(with.height, without.height);
  // Anti-aliased edges may reach a pixel past a box.
  const auto listed = [&](int x, int row) {
    const long y = with.height - 1 - row;
    for (const Listing& listing : listings)
      for (const auto& [left, bottom, right, top] : listing.boxes)
        if (x >= left - 1 && x <= right + 1 && y >= bottom - 1 && y <= top + 1) return true;
    return false;
  };
  int changed = 0;
  int unlisted = 0;
  std::string first;
  for (int row = 0; row < with.height; ++row) {
    for (int x = 0; x < with.width; ++x) {
      if (with.At(x, row) == without.At(x, row)) continue;
      ++changed;
      if (listed(x, row)) continue;
      if (unlisted++ == 0) first = std::to_string(x) + ", row " + std::to_string(row);
    }
  }
  EXPECT_GT(changed, 0) << "the marker tables drew nothing";
  EXPECT_EQ(unlisted, 0) << "pixels drawn outside every box `boxes` lists, the first at " << first
                         << "\n"
                         << r.out;
}

// A digital plot's analog row is a band at the top; the rows below it down to the X axis,
// here empty, are room for the marker table too: it shows every cell whole rather than
// scrolling in the band.
TEST(DefaultPlaces, ADigitalPlotsMarkerTableTakesTheFreeRoomBelowItsRow) {
  const Kind* digital = nullptr;
  for (const Kind& kind : kKinds)
    if (std::string(kind.name) == "digital") digital = &kind;
  ASSERT_NE(digital, nullptr);
  TempDir dir("default-places-digital");
  std::ofstream(dir / "digital.scn") << "create P\ninit P 24 400 300\n"
                                     << digital->setup << "render P with.png\ntable P markers\n"
                                     << "boxes P\nchecks\n";
  const PlothostResult r =
      RunPlothost(dir, {"run", "--out", (dir / "out").string(), (dir / "digital.scn").string()},
                  buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("row 1: \"m2\""), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("(truncated)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  markers: default place"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("window edge"), std::string::npos) << r.out;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  const Kind& kind = std::get<0>(info.param);
  const Size& size = std::get<1>(info.param);
  return std::string(kind.name) + "_" + std::to_string(size.width) + "x" +
         std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(KindsAndSizes, DefaultPlacesTest,
                         testing::Combine(testing::ValuesIn(kKinds), testing::ValuesIn(kSizes)),
                         CaseName);

}  // namespace default_places
