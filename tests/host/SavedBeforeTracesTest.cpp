// A project opened before its results are there is saved as it is, for a saved plot of each
// kind: saved before its traces come back, twice through a load (the same bytes), then loaded
// and given them (or given them in the session that saved it), it lists, paints and saves what the
// plot given them at once does. Nothing that showed only while they were missing (the grid and axes
// of the only row, the floating place of a docked legend with nothing to dock) stays in the file,
// and nothing of theirs is lost. The optimised plothost runs each kind in one process; the
// sanitizer build runs the rectangular case with edits of its own
// (tests/scenarios/SavedRoundTripScenarioTest.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "RunPlothost.h"
#include "buildpaths/BuildPaths.h"
#include "support/DamagedSavedPlot.h"
#include "support/TempDir.h"

namespace {

// What a run printed between the marker line and the next line `END`.
std::string CurvesListedAfter(const std::string& out, const std::string& marker) {
  const std::size_t from = out.find(marker + "\n");
  if (from == std::string::npos) return "";
  const std::size_t begin = from + marker.size() + 1;
  return out.substr(begin, out.find("\nEND", begin) - begin);
}

class SavedBeforeTracesTest : public testing::TestWithParam<support::SavedKind> {};

TEST_P(SavedBeforeTracesTest, KeepsTheirSettingsAndSavesWhatTheyWouldHaveGiven) {
  const support::SavedKind kind = GetParam();
  TempDir dir;
  std::ofstream(dir / "seed.blk", std::ios::binary) << support::SeedPlot(kind.file);
  const std::string load = "load P " + std::to_string(kind.type) + " 300 200 ";
  const std::string given =
      std::string(kind.traces) + "echo LISTED\ncurves P\necho END\n" + "render P p.png\n";
  std::ofstream(dir / "s.scn", std::ios::binary)
      << "checks\n"
      << load << "seed.blk\nsave P early1.blk report\ndestroy P\n"
      << load << "early1.blk\nsave P early2.blk report\ndestroy P\n"
      << load << "early2.blk\n"
      << given << "save P late.blk report\ndestroy P\n"
      << load << "seed.blk\nsave P saved.blk report\n"
      << given << "save P same.blk report\ndestroy P\n"
      << "echo ONCE\n"
      << load << "seed.blk\n"
      << given << "save P once.blk report\ndestroy P\nchecks\n";
  const PlothostResult r =
      RunPlothost(dir, {"run", "--out", dir.String(), (dir / "s.scn").string()},
                  buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  // No internal check: each `checks` says none is new.
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("internal checks:", 0) == 0) {
      EXPECT_EQ(line, "internal checks: 0 new") << r.out;
    }
  }
  EXPECT_EQ(dir.ReadFile("early1.blk"), dir.ReadFile("early2.blk"));
  const std::size_t onceAt = r.out.find("ONCE\n");
  const std::string late = r.out.substr(0, onceAt);
  const std::string once = r.out.substr(onceAt);
  ASSERT_NE(CurvesListedAfter(once, "LISTED").find("curves P"), std::string::npos) << r.out;
  EXPECT_EQ(CurvesListedAfter(late, "LISTED"), CurvesListedAfter(once, "LISTED"));
  const std::string saved = dir.ReadFile("once.blk");
  ASSERT_GT(support::LineCount(saved), 10u) << r.out;
  EXPECT_EQ(dir.ReadFile("late.blk"), saved) << r.out;
  // Given them in the session that saved it, too.
  EXPECT_EQ(dir.ReadFile("same.blk"), saved) << r.out;
}

// A plot built and saved before it was ever painted saves what it saves painted: loaded again,
// given its traces and painted, it saves the same bytes (the cameras its views' first paint
// makes are in the file either way).
TEST_P(SavedBeforeTracesTest, APlotSavedBeforeItsFirstPaintSavesTheSamePainted) {
  const support::SavedKind kind = GetParam();
  TempDir dir;
  const std::string type = std::to_string(kind.type);
  std::ofstream(dir / "s.scn", std::ios::binary)
      << "create P\ninit P " << type << " 300 200\n"
      << kind.traces << "save P unpainted.blk report\ndestroy P\n"
      << "load P " << type << " 300 200 unpainted.blk\n"
      << kind.traces << "render P p.png\nsave P painted.blk report\ndestroy P\nchecks\n";
  const PlothostResult r =
      RunPlothost(dir, {"run", "--out", dir.String(), (dir / "s.scn").string()},
                  buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("internal checks: 0 new"), std::string::npos) << r.out;
  const std::string unpainted = dir.ReadFile("unpainted.blk");
  ASSERT_GT(support::LineCount(unpainted), 10u) << r.out;
  EXPECT_EQ(dir.ReadFile("painted.blk"), unpainted) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SavedBeforeTracesTest, testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) { return support::KindName(info.param); });

}  // namespace
