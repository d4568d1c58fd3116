// The eye settings verbs refuse what the eye property pages would not take, each with a message
// that says why, and a mask file that holds no mask changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunPlothost.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A plot with one trace, then the line under test.
std::string Scenario(const std::string& line) {
  // The line under test runs last, once the plot and its one curve (trace 1, curve 1) exist, so a
  // case such as curve 1 2 is refused for its curve number and not for a missing plot.
  return "create P\ninit P 1 320 240\nadd-trace P 1 1 real Continuous gen 10\n" + line + "\n";
}

TEST(EyeSettingsVerbs, RefusedInputsSayWhy) {
  // Each message is only a fragment that must occur somewhere in the error output. A fragment such
  // as "N must be" leaves the allowed range open, so a change of that range does not break the
  // case.
  const std::pair<const char*, const char*> cases[] = {
      {"eye-set P filter Min 12", "FUNC must be one of 'None'"},
      {"eye-set P filter Middle None", "COND must be one of 'Min', 'Max'"},
      {"eye-set P comp-trans 1.5", "T must lie in [0, 1], not 1.5"},
      {"eye-set P overlay 0", "N must be"},
      {"eye-set P mask points 0,0 1,1", "a mask polygon needs at least three points"},
      {"eye-set P mask points 0,0 1,1 2;2", "a mask point is X,Y, not '2;2'"},
      {"eye-set P mask offset 5mV 5mV", "the mask's X offset must be a time, not '5mV'"},
      {"eye-set P mask offset 1ps nan", "Y must be a finite value with its unit"},
      {"eye-set P histogram show maybe", "histogram show must be on or off, not 'maybe'"},
      {"eye-set P range manual", "range must be full or zoom, not 'manual'"},
      {"eye-curve P 1 1 colors 251", "N must be"},
      {"eye-curve P 1 2 view both", "plot 'P' has no curve 1 2"},
      {"eye-curve P 1 1 view dots", "view must be cloud, line or both, not 'dots'"},
      {"eye-mask-import P none.mask", "none.mask"},
  };
  TempDir dir("eye-verbs");
  for (const auto& [line, message] : cases) {
    // Every case starts a plot of its own through Scenario, so nothing a refused verb did can
    // carry over to the next case, though they share one folder.
    const PlothostResult r = RunScenarioText(dir, Scenario(line));
    EXPECT_EQ(r.exit, 1) << line;
    EXPECT_NE(r.err.find(message), std::string::npos) << line << "\n" << r.err;
  }
}

TEST(EyeSettingsVerbs, AFileThatHoldsNoMaskChangesNothing) {
  TempDir dir("eye-verbs");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
  // script before plothost is started. The script exports the mask, then saves the plot under a
  // mask file's name to get an existing file that holds no mask.
  std::ofstream(dir / "a.scn") << Scenario(
      "eye-set P mask points 0,0 1e-10,1 2e-10,0 1e-10,-1\neye-mask-export P good.mask\n"
      "save P bad.mask");
  // This script and the next use plot P without creating it, so the three must go to one run in
  // this order. The refusal here must also not keep c.scn from running, or there would be no
  // second export to compare.
  std::ofstream(dir / "b.scn") << "eye-mask-import P bad.mask\n";
  std::ofstream(dir / "c.scn") << "eye-mask-export P again.mask\nhistory P\n";
  const PlothostResult r =
      RunPlothost(dir, {"run", "--out", (dir / "out").string(), (dir / "a.scn").string(),
                        (dir / "b.scn").string(), (dir / "c.scn").string()});
  EXPECT_NE(r.err.find("'bad.mask' is no eye mask file"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("eye-mask-export P to again.mask: 4 point(s)"), std::string::npos) << r.out;
  std::ifstream good(dir / "out" / "good.mask"), again(dir / "out" / "again.mask");
  const std::string goodText((std::istreambuf_iterator<char>(good)), {});
  const std::string againText((std::istreambuf_iterator<char>(again)), {});
  // Two files that could not be read would both give empty text and compare equal, so the first
  // has to be shown to hold something.
  EXPECT_FALSE(goodText.empty());
  EXPECT_EQ(goodText, againText);
  // Only the polygon's edit is on the undo stack.
  const std::string history = r.out.substr(r.out.find("history P"));
  // Counting starts at the history listing, so the same name printed earlier in the output does
  // not add to it.
  std::size_t edits = 0;
  for (auto at = history.find("EditEyeDisplayType"); at != std::string::npos;
       at = history.find("EditEyeDisplayType", at + 1))
    ++edits;
  EXPECT_EQ(1u, edits) << history;
}

}  // namespace
