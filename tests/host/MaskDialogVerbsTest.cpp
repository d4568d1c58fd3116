// The eye mask dialog as the host works it: malformed actions are refused before any dialog
// opens, a dialog its actions leave open (or close too early) stops the scenario, Cancel queues
// nothing, and files the dialog cannot write or read are reported with the module's message.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "RunPlothost.h"
#include "support/TempDir.h"

namespace {

// An eye diagram with its curve selected, so that the property window shows its Mask tab.
std::string EyeScenario(const std::string& lines) {
  return "create E\ninit E 5 400 300\nadd-eye E 1 1 gen prbs 16 16 0 0\nselect E 34\n" + lines +
         "\n";
}

PlothostResult RunEyeScenario(const TempDir& dir, const std::string& lines) {
  std::ofstream(dir / "s.scn") << EyeScenario(lines);
  return RunPlothost(dir, {"run", "--out", (dir / "out").string(), (dir / "s.scn").string()});
}

TEST(MaskDialogVerbs, RefusedActionsSayWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"mask-dialog points 1;2", "a mask point is X,Y of two finite numbers, not '1;2'"},
      {"mask-dialog points 1,nan ok", "a mask point is X,Y of two finite numbers, not '1,nan'"},
      {"mask-dialog points ok", "'points' names at least one point X,Y"},
      {"mask-dialog limits on 1 ok", "'limits on' is followed by UPPER and LOWER"},
      {"mask-dialog limits off 1 ok", "'limits off' is followed by UPPER and LOWER or by nothing"},
      {"mask-dialog limits maybe", "usage: mask-dialog"},
      {"mask-dialog shake ok", "usage: mask-dialog"},
      {"mask-dialog import ../up.mask", "must be a path inside the output folder"},
      {"mask-dialog import none.mask ok\nprop-button E Mask Mask",
       "no file 'none.mask' in the output folder"},
      {"prop-button E Mask Mask", "the eye mask dialog showed with no action queued"},
      {"mask-dialog ok\nprop-button E Mask Mask cancel", "no answer follows"},
      {"mask-dialog ok\nprop-button E Mask \"Mask Trans\" ok 0.5",
       "the mask-dialog actions wait for the eye mask dialog"},
      {"mask-dialog limits on 1 x\nprop-button E Mask Mask",
       "the mask dialog is still open after its actions"},
      {"mask-dialog ok points 0,0 1,1 2,0\nprop-button E Mask Mask",
       "the mask dialog closed before 'points'"},
      {"mask-dialog limits off 1 2 ok\nprop-button E Mask Mask",
       "the limit edits are disabled before the box is cleared"},
      // Cancel hands nothing back, so there is nothing to apply.
      {"mask-dialog points 0,0 1e-10,1 2e-10,0 cancel\nprop-button E Mask Mask\nprop-apply E Mask",
       "nothing is queued for tab Mask"},
  };
  TempDir dir("mask-dialog");
  for (const auto& [lines, message] : cases) {
    const PlothostResult r = RunEyeScenario(dir, lines);
    EXPECT_EQ(r.exit, 1) << lines;
    EXPECT_NE(r.err.find(message), std::string::npos) << lines << "\n" << r.err;
  }
}

TEST(MaskDialogVerbs, FilesTheDialogCannotWriteOrReadAreReported) {
  TempDir dir("mask-dialog");
  const PlothostResult r = RunEyeScenario(
      dir,
      "save E plot.mask\n"
      "mask-dialog export missing/folder/e.mask import plot.mask points 0,0 1e-10,1 2e-10,0\n"
      "mask-dialog limits on 0.9 0.1 export e.mask import e.mask export e.mask ok\n"
      "prop-button E Mask Mask\n");
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_NE(r.out.find("export: missing/folder/e.mask: not written: message 45120"),
            std::string::npos)
      << r.out;
  // A file that holds no mask leaves the dialog's points and limits as they were.
  EXPECT_NE(r.out.find("import: plot.mask: not read: message 45121; grid 'X' 'Voltage[V]', 0 "
                       "point(s); box clear, upper '1' lower '0' [V] (edits disabled)"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("export: e.mask: written\n"), std::string::npos) << r.out;
  // A file the same dialog wrote reads back.
  EXPECT_NE(r.out.find("import: e.mask: read; grid 'X' 'Voltage[V]', 3 point(s)"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("export: e.mask: written, replacing the old file"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("prop-button E 45125 \"Mask\": changed, queued"), std::string::npos)
      << r.out;
}

}  // namespace
