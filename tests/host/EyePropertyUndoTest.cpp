// Eye settings edited in the property window are undone and redone as the host does it (the
// plot synchronised with the command, nothing more): each picture after undo is the picture
// before the edit, and after redo the edited one again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "RunPlothost.h"
#include "support/TempDir.h"

namespace {

std::string ReadBytes(const TempDir& dir, const std::string& png) {
  std::ifstream in(dir / "out" / png, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(EyePropertyUndo, UndoAndRedoRepaintTheEyeSettingsTheyRestore) {
  // Each edit switches what the eye kind reads from the command's owner flags.
  const std::pair<const char*, const char*> cases[] = {
      {"mask shown", "prop E Mask \"Show Mask\" false\nprop-apply E Mask"},
      {"histogram shown",
       "prop E Histogram \"Show Histogram\" true\nprop E Histogram \"Y Value\" 0.5\n"
       "prop-apply E Histogram"},
      {"front panel", "prop E Eye \"Front Panel Eye\" false\nprop-apply E Eye"},
      {"rectangular plot", "prop E Eye \"Rectangular Plot\" false\nprop-apply E Eye"},
      {"mask edited",
       "mask-dialog points 2e-10,0.3 5e-10,0.9 8e-10,0.3 limits on 1.1 -0.1 ok\n"
       "prop-button E Mask Mask\nprop-apply E Mask"},
  };
  for (const auto& [what, edit] : cases) {
    TempDir dir("eye-undo");
    std::ofstream(dir / "s.scn")
        << "create E\ninit E 5 400 300\nadd-eye E 1 1 gen prbs 16 16 0.02 0.01\n"
           "eye-set E mask points 3e-10,0.5 5e-10,0.75 7e-10,0.5\nselect E 34\n"
           "render E before.png\n"
        << edit
        << "\nrender E edited.png\nundo E\nrender E undone.png\nredo E\nrender E redone.png\n"
           "checks\n# expect: internal checks: 0 new\n";
    const PlothostResult r =
        RunPlothost(dir, {"check", "--out", (dir / "out").string(), (dir / "s.scn").string()});
    ASSERT_EQ(r.exit, 0) << what << "\n" << r.out << r.err;
    const std::string before = ReadBytes(dir, "before.png");
    const std::string edited = ReadBytes(dir, "edited.png");
    ASSERT_FALSE(before.empty()) << what;
    EXPECT_NE(edited, before) << what;
    EXPECT_EQ(ReadBytes(dir, "undone.png"), before) << what;
    EXPECT_EQ(ReadBytes(dir, "redone.png"), edited) << what;
  }
}

}  // namespace
