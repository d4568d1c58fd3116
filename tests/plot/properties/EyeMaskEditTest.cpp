// The eye mask's "Edit" and "Import Mask..." buttons and the "Edit eye mask" dialog: the points
// and limits shown in display units, the limit switch, the dataset editor, and mask files that
// go out and come back whole, or change nothing when they cannot.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/records/LongFileName.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/PropList.h"
#include "kxfacekit/dataset/CDatasetDetailDialog.h"
#include "mfc/dlg/CDialog.h"
#include "mfc/dlg/CFileDialog.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/EyeMaskDefinition.h"
#include "plot/EyeMaskFile.h"
#include "properties/CEyeMaskEditDlg.h"
#include "properties/EyeMaskEditBtnClient.h"
#include "properties/EyeMaskImportBtnClient.h"
#include "support/TempDir.h"

namespace {

using Points = std::vector<EyeMaskDefinition::MaskPoint>;

// Dialogs open here without a user: a test queues a handler for each modal before the click that
// opens it, and the handler fills in the fields and presses the button that closes it. Results are
// read from the client's mask definition, messages from Posted. Since a click runs its modal to
// the end, the handlers must be queued in the order in which the modals open.
class EyeMaskEditTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // Cleared after the base set-up, because the tests compare the whole list of posted messages
    // and not just the last one.
    GetRecordingMessageManager().Clear();
  }
  void TearDown() override {
    // A modal still queued here was never opened, so a dialog or message box the test counted on
    // did not appear. The reset after it keeps the leftover from answering a modal of the next
    // test.
    EXPECT_EQ(ModalDriver::PendingCount(), 0u);
    ModalDriver::Reset();
    PlotModuleTest::TearDown();
  }
  // A mask in ns and mV with a triangle and limits of 0.5 and -0.5 V (SI).
  static EyeMaskDefinition Sample(bool limits = true) {
    EyeMaskDefinition mask;
    mask.SetUnits(Units::kNanosecond, Units::kMillivolt);
    // Points and limits are held in seconds and volts; the units set above matter for display. The
    // second point, 5e-10 s and 0.2 V, is thus shown as 0.5 ns and 200 mV.
    mask.SetMaskPoints({{1e-10, 0.0}, {5e-10, 0.2}, {9e-10, 0.0}});
    mask.SetLimits(0.5, -0.5);
    mask.SetShowLimits(limits);
    return mask;
  }
  // Presses the mask button with the dialog run by `handler`, after which `nested` queues the
  // modals the dialog opens; the client's answer.
  IButtonPropClient* Press(EyeMaskEditBtnClient& client,
                           const std::function<void(CEyeMaskEditDlg&)>& handler,
                           const std::function<void()>& nested = {}) {
    // Queued before the click, since OnClickButton returns only once the dialog has ended. The
    // cast is to a reference, so a dialog of another class throws instead of being run by the
    // wrong handler.
    ModalDriver::QueueDialog(CEyeMaskEditDlg::kDialogID, [handler](CDialog& dialog) {
      handler(dynamic_cast<CEyeMaskEditDlg&>(dialog));
    });
    // Runs after the mask dialog's own handler is queued, because the inner modals open later than
    // the dialog itself.
    if (nested) nested();
    // The client answers with itself after OK and with null after Cancel, which is how the tests
    // tell a taken edit from a dropped one.
    return client.OnClickButton(Button());
  }
  ButtonProp& Button() {
    // The button is made on first use and then shared by all calls within the test, as the clients
    // need a button to be asked about or clicked.
    if (m_buttons.size() == 0)
      m_buttons.AddButtonProp(L"Mask", nullptr, AString(), MakePropFlags(256));
    return dynamic_cast<ButtonProp&>(m_buttons[0]);
  }
  static std::string Text(CDialog& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text.GetString();
  }
  static bool Enabled(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }
  // Message numbers posted since the last Clear, in the order they came.
  static std::vector<int> Posted() { return GetRecordingMessageManager().GetMessageIDs(); }
  // Goes through UTF-8, which AString::FromUtf8 expects, to turn a path of the temporary folder
  // into the name type EyeMaskFile takes.
  static LongFileName File(const std::filesystem::path& path) {
    return LongFileName(AString::FromUtf8(path.string()));
  }

  EyeMaskDefinition m_mask = Sample();
  PropList m_buttons{1};
};

TEST_F(EyeMaskEditTest, TheDialogShowsTheMaskInItsDisplayUnits) {
  EyeMaskEditBtnClient client(nullptr, m_mask);
  EXPECT_EQ(client.GetButtonText(Button()), AString(L"Edit"));
  EXPECT_EQ(Press(client,
                  [](CEyeMaskEditDlg& dialog) {
                    EXPECT_EQ(Text(dialog, CEyeMaskEditDlg::kUpperLimitID), "500");
                    EXPECT_EQ(Text(dialog, CEyeMaskEditDlg::kLowerLimitID), "-500");
                    EXPECT_EQ(Text(dialog, CEyeMaskEditDlg::kUnitsLabelID), "[mV]");
                    const CVelmarGrid& grid = dialog.GetPointGrid();
                    ASSERT_EQ(grid.GetNumRows(), 3);
                    // Row 1 is the second point: 5e-10 s over 1e-9 gives 0.5, and 0.2 V over 1e-3
                    // gives 200.
                    EXPECT_EQ(std::string(grid.GetCellText(1, 0).GetString()), "0.5");
                    EXPECT_EQ(std::string(grid.GetCellText(1, 1).GetString()), "200");
                    // Points are not typed into this grid; they are changed through the dataset
                    // editor or an import.
                    EXPECT_FALSE(grid.IsCellEditable(0, 0));
                    dialog.ClickButton(IDCANCEL);
                  }),
            nullptr);
  EXPECT_EQ(client.GetMaskDefinition().GetMaskPoints(), m_mask.GetMaskPoints());
}

TEST_F(EyeMaskEditTest, AMaskWithoutPointsShowsAnEmptyGridWithUnitTitles) {
  EyeMaskDefinition empty = Sample(false);
  empty.SetMaskPoints({});
  EyeMaskEditBtnClient client(nullptr, empty);
  Press(client, [](CEyeMaskEditDlg& dialog) {
    const CVelmarGrid& grid = dialog.GetPointGrid();
    EXPECT_EQ(grid.GetNumRows(), 0);
    // The titles are built from the mask's units, so they are complete even when there is no point
    // to show.
    EXPECT_EQ(std::string(grid.GetColumnTitle(0).GetString()), "Time[ns]");
    EXPECT_EQ(std::string(grid.GetColumnTitle(1).GetString()), "Voltage[mV]");
    // No limits: their edits start disabled and come on with the box.
    EXPECT_FALSE(Enabled(dialog, CEyeMaskEditDlg::kUpperLimitID));
    EXPECT_FALSE(Enabled(dialog, CEyeMaskEditDlg::kLowerLimitID));
    dialog.ClickButton(CEyeMaskEditDlg::kShowLimitsID);
    EXPECT_TRUE(Enabled(dialog, CEyeMaskEditDlg::kUpperLimitID));
    EXPECT_TRUE(Enabled(dialog, CEyeMaskEditDlg::kLowerLimitID));
    dialog.ClickButton(IDCANCEL);
  });
}

TEST_F(EyeMaskEditTest, OkTakesTheLimitsAndClearingTheBoxKeepsTheirValues) {
  EyeMaskEditBtnClient client(nullptr, m_mask);
  EXPECT_EQ(Press(client,
                  [](CEyeMaskEditDlg& dialog) {
                    // Typed in millivolts, as shown: 250 is stored as 0.25 V.
                    dialog.EnterText(CEyeMaskEditDlg::kUpperLimitID, "250");
                    dialog.ClickButton(IDOK);
                  }),
            &client);
  EXPECT_TRUE(client.GetMaskDefinition().GetShowLimits());
  EXPECT_DOUBLE_EQ(client.GetMaskDefinition().GetUpperLimit(), 0.25);

  // The same client is pressed again, so the dialog opens with the result of the first round:
  // limits shown and the upper one at 0.25 V. One click therefore clears the box, and OK must keep
  // both numbers although their edits are disabled.
  EXPECT_EQ(Press(client,
                  [](CEyeMaskEditDlg& dialog) {
                    dialog.ClickButton(CEyeMaskEditDlg::kShowLimitsID);
                    dialog.ClickButton(IDOK);
                  }),
            &client);
  EXPECT_FALSE(client.GetMaskDefinition().GetShowLimits());
  EXPECT_DOUBLE_EQ(client.GetMaskDefinition().GetUpperLimit(), 0.25);
  EXPECT_DOUBLE_EQ(client.GetMaskDefinition().GetLowerLimit(), -0.5);
}

TEST_F(EyeMaskEditTest, ALimitThatIsNoNumberKeepsTheDialogOpen) {
  EyeMaskEditBtnClient client(nullptr, m_mask);
  EXPECT_EQ(Press(
                client,
                [](CEyeMaskEditDlg& dialog) {
                  // OK cannot turn this text into a limit, so it opens a message box, answered by
                  // the nested modal queued below. The dialog then stays open and needs the Cancel
                  // that follows to end.
                  dialog.EnterText(CEyeMaskEditDlg::kLowerLimitID, "low");
                  dialog.ClickButton(IDOK);
                  EXPECT_FALSE(dialog.IsEnded());
                  dialog.ClickButton(IDCANCEL);
                },
                [] { ModalDriver::QueueMessageBoxAnswer(IDOK); }),
            nullptr);
  EXPECT_DOUBLE_EQ(client.GetMaskDefinition().GetLowerLimit(), -0.5);
}

TEST_F(EyeMaskEditTest, TheDatasetEditorReplacesThePointsInDisplayUnits) {
  // What the editor hands back, in display units, and the points the mask must then hold, in
  // seconds and volts.
  struct Case {
    geom::Dataset::XYData edited;
    Points expected;
  };
  // The first point, 2 ns and 100 mV, becomes 2e-9 s and 0.1 V. The second case removes every
  // point, which has to be accepted as an edit and not taken for a failure.
  const Case cases[] = {
      {{{2.0, 100.0}, {3.0, 0.0}, {4.0, -100.0}}, {{2e-9, 0.1}, {3e-9, 0.0}, {4e-9, -0.1}}},
      {{}, {}}};
  for (const Case& c : cases) {
    EyeMaskEditBtnClient client(nullptr, m_mask);
    const auto editor = [&c] {
      ModalDriver::QueueDialog(CDatasetDetailDialog::kTemplateId, [&c](CDialog& dialog) {
        auto& editor = dynamic_cast<CDatasetDetailDialog&>(dialog);
        geom::Dataset::XYData shown;
        // The editor must open with the mask's own three points, already converted: 0.2 V of the
        // second point arrives as 200.
        editor.GetXYData(shown);
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_DOUBLE_EQ(shown[1].second, 200.0);
        EXPECT_EQ(editor.GetOperationType(), 1);
        editor.SetXYData(c.edited);
        dialog.ClickButton(IDOK);
      });
    };
    Press(
        client,
        [&c](CEyeMaskEditDlg& dialog) {
          dialog.ClickButton(CEyeMaskEditDlg::kEditPointsID);
          // The click returns after the editor has closed, so the grid has to show the new points
          // by now, before OK hands them to the client.
          EXPECT_EQ(dialog.GetPointGrid().GetNumRows(), static_cast<long>(c.expected.size()));
          dialog.ClickButton(IDOK);
        },
        editor);
    const Points& points = client.GetMaskDefinition().GetMaskPoints();
    ASSERT_EQ(points.size(), c.expected.size());
    // Compared with a tolerance of a few units in the last place, as scaling by 1e-9 or 1e-3 may
    // round.
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_DOUBLE_EQ(points[i].first, c.expected[i].first);
      EXPECT_DOUBLE_EQ(points[i].second, c.expected[i].second);
    }
  }
}

TEST_F(EyeMaskEditTest, AnExportedMaskImportsBackWhole) {
  TempDir dir("eyemaskedit");
  const std::string file = (dir.Path() / "eye.mask").string();
  // Thirds have no finite decimal form, so the file must write enough digits to give them back.
  // The last point lies before the others in time, which shows that the order of the points is
  // kept and not sorted.
  m_mask.SetMaskPoints({{1.0 / 3.0 * 1e-9, 2.0 / 3.0}, {1e-9, 0.123456789012345678}, {0, -0.1}});
  EyeMaskEditBtnClient client(nullptr, m_mask);
  const auto save = [&file] {
    ModalDriver::QueueFileDialog([&file](CFileDialog& dialog) {
      EXPECT_FALSE(dialog.IsOpenDialog());
      EXPECT_EQ(std::string(dialog.GetDefaultExtension().GetString()), "mask");
      EXPECT_EQ(std::string(dialog.GetFilter().GetString()), "Eye Mask Files (*.mask)|*.mask|");
      EXPECT_EQ(dialog.m_ofn.Flags, 6u);
      dialog.SetChosenPath(file.c_str());
      return IDOK;
    });
  };
  Press(
      client,
      [](CEyeMaskEditDlg& dialog) {
        // Changes what the dialog shows without OK, so that the exported limit, 300 mV, differs
        // from the 0.5 V the client holds.
        dialog.EnterText(CEyeMaskEditDlg::kUpperLimitID, "300");
        dialog.ClickButton(CEyeMaskEditDlg::kExportID);
        // Export has already written the file, and cancelling makes the client drop the typed
        // limit, so a value of 0.3 V read back below can only come from the file.
        dialog.ClickButton(IDCANCEL);
      },
      save);

  EyeMaskImportBtnClient import;
  EXPECT_EQ(import.GetButtonText(Button()), AString(L"Import Mask..."));
  ModalDriver::QueueFileDialog([&file](CFileDialog& dialog) {
    EXPECT_TRUE(dialog.IsOpenDialog());
    EXPECT_EQ(dialog.m_ofn.Flags, 0x1004u);
    dialog.SetChosenPath(file.c_str());
    return IDOK;
  });
  // A successful import answers with the client itself. The test stops here otherwise, as there
  // would be no mask to compare.
  ASSERT_EQ(import.OnClickButton(Button()), &import);
  const EyeMaskDefinition& read = import.GetMaskDefinition();
  ASSERT_EQ(read.GetMaskPoints().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // An allowance of 1e-23 s on times near 1e-9 s still asks for about 14 correct digits, more
    // than a short decimal text would carry.
    EXPECT_NEAR(read.GetMaskPoints()[i].first, m_mask.GetMaskPoints()[i].first, 1e-23);
    EXPECT_NEAR(read.GetMaskPoints()[i].second, m_mask.GetMaskPoints()[i].second, 1e-15);
  }
  // The file took the limit shown, not the one the mask held.
  EXPECT_DOUBLE_EQ(read.GetUpperLimit(), 0.3);
  EXPECT_EQ(read.GetYUnits(), Units::kMillivolt);

  // Into the dialog of another mask.
  EyeMaskEditBtnClient other(nullptr, EyeMaskDefinition());
  // This client starts from a default mask, so the limit, the column title and the three rows seen
  // after the click come from the file. Import has to refresh the whole dialog, units included,
  // and OK then passes the result to the client.
  Press(
      other,
      [](CEyeMaskEditDlg& dialog) {
        dialog.ClickButton(CEyeMaskEditDlg::kImportID);
        EXPECT_EQ(Text(dialog, CEyeMaskEditDlg::kUpperLimitID), "300");
        EXPECT_EQ(std::string(dialog.GetPointGrid().GetColumnTitle(1).GetString()), "Voltage[mV]");
        EXPECT_EQ(dialog.GetPointGrid().GetNumRows(), 3);
        dialog.ClickButton(IDOK);
      },
      [&file] { ModalDriver::QueueFileChoice(file); });
  EXPECT_EQ(other.GetMaskDefinition().GetMaskPoints(), read.GetMaskPoints());
  EXPECT_TRUE(Posted().empty());
}

TEST_F(EyeMaskEditTest, AFileThatDoesNotReadWholeChangesNothing) {
  TempDir dir("eyemaskedit");
  const std::string text = EyeMaskFile::ToText(m_mask);
  // The text put into the file, and whether the failed import has to post a message.
  struct Case {
    std::string content;
    bool message;
  };
  // Not a block at all; a block cut in half; a block that holds no mask.
  const Case cases[] = {{"not a mask", true},
                        {text.substr(0, text.size() / 2), true},
                        {io::CBlockText::Write(io::CBlock(L"EyeMaskDefinition"), 15), false}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string file = (dir.Path() / ("m" + std::to_string(n++) + ".mask")).string();
    // The stream is a temporary, flushed and closed at the end of this statement, so the content
    // is on disk before the import opens the file.
    std::ofstream(file) << c.content;
    // Messages are counted per case, so those of the case before are dropped first.
    GetRecordingMessageManager().Clear();
    EyeMaskImportBtnClient import;
    ModalDriver::QueueFileChoice(file);
    EXPECT_EQ(import.OnClickButton(Button()), nullptr) << c.content;
    EXPECT_TRUE(import.GetMaskDefinition().GetMaskPoints().empty());

    EyeMaskEditBtnClient client(nullptr, m_mask);
    Press(
        client,
        [](CEyeMaskEditDlg& dialog) {
          dialog.ClickButton(CEyeMaskEditDlg::kImportID);
          // The failed import leaves the three points of the open dialog alone, and OK afterwards
          // must store the mask as it was.
          EXPECT_EQ(dialog.GetPointGrid().GetNumRows(), 3);
          dialog.ClickButton(IDOK);
        },
        [&file] { ModalDriver::QueueFileChoice(file); });
    EXPECT_EQ(client.GetMaskDefinition().GetMaskPoints(), m_mask.GetMaskPoints()) << c.content;
    // The file is imported twice, by the import button and from within the dialog, so a case with
    // a message posts it twice.
    const std::vector<int> expected =
        c.message ? std::vector<int>{45121, 45121} : std::vector<int>{};
    EXPECT_EQ(Posted(), expected) << c.content;
  }
  // A cancelled file choice is no import.
  EyeMaskImportBtnClient import;
  ModalDriver::QueueFileChoice("");
  EXPECT_EQ(import.OnClickButton(Button()), nullptr);
}

TEST_F(EyeMaskEditTest, AnExportThatFailsKeepsTheFileThatWasThere) {
  TempDir dir("eyemaskedit");
  const auto file = dir.Path() / "kept.mask";
  // A default mask makes the small file that has to survive; its text is read before the second
  // export for comparison.
  EyeMaskDefinition kept;
  ASSERT_TRUE(EyeMaskFile::Export(kept, File(file)));
  std::ifstream before(file);
  const std::string keptText{std::istreambuf_iterator<char>(before), {}};

  // A mask too large for what the process may write.
  Points many;
  // At 2000 points the 4096 bytes allowed below leave about two bytes for each, too few for any
  // text of two numbers, so the write must fail part way.
  for (int i = 0; i < 2000; ++i) many.emplace_back(i * 1e-12, i * 1e-3);
  m_mask.SetMaskPoints(many);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that Export can report.
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Lowers the soft limit alone; with the hard limit left as it was, the process may raise the
  // soft one again afterwards.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  // The result is kept and checked later, because the limit holds for the whole process and has to
  // be lifted before the test writes or returns.
  const bool written = EyeMaskFile::Export(m_mask, File(file));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_EQ(Posted(), std::vector<int>{45120});
  std::ifstream after(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), keptText);
  // The folder holds the old file and nothing else, so a failed export must also clear away
  // whatever it wrote on the way.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// A file that cannot take the place of what is there (here a folder of that name) is not
// written: the folder stays as it was and nothing is left beside it.
TEST_F(EyeMaskEditTest, AnExportThatCannotBeRenamedIntoPlaceLeavesEverythingAsItWas) {
  TempDir dir("eyemaskedit");
  const auto target = dir.Path() / "taken.mask";
  std::filesystem::create_directory(target);
  // The file inside shows that the folder was left in place, and not removed and made anew.
  std::ofstream(target / "inside.txt") << "kept";

  EXPECT_FALSE(EyeMaskFile::Export(m_mask, File(target)));
  // The same message number as for a write that fails, so callers see one kind of export error.
  EXPECT_EQ(Posted(), std::vector<int>{45120});
  EXPECT_TRUE(std::filesystem::is_directory(target));
  std::ifstream inside(target / "inside.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(inside), {}), "kept");
  // The iterator does not descend, so the folder itself is the one entry and the file inside it is
  // not counted.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(EyeMaskEditTest, BothClientsCarryTheMaskInScripts) {
  // The mask travels from the edit client into script arguments, on to an import client, out again
  // and into a second edit client, so both clients must write and read the same argument names.
  EyeMaskEditBtnClient edit(nullptr, m_mask);
  ScriptArgInfo args;
  edit.GetScriptArguments(Button(), args);
  for (const wchar_t* name :
       {L"ShowLimits", L"UpperLimit", L"LowerLimit", L"XUnits", L"YUnits", L"MaskPoints"})
    EXPECT_NE(args.GetElementByName(name), nullptr) << AString(name).ToUtf8();
  EyeMaskImportBtnClient import;
  EXPECT_TRUE(import.AssignFromScriptArguments(Button(), args));
  EXPECT_EQ(import.GetMaskDefinition().GetMaskPoints(), m_mask.GetMaskPoints());
  EXPECT_EQ(import.GetMaskDefinition().GetYUnits(), Units::kMillivolt);
  EyeMaskEditBtnClient back(nullptr, EyeMaskDefinition());
  ScriptArgInfo again;
  import.GetScriptArguments(Button(), again);
  EXPECT_TRUE(back.AssignFromScriptArguments(Button(), again));
  EXPECT_DOUBLE_EQ(back.GetMaskDefinition().GetUpperLimit(), 0.5);
  // Arguments without a mask are refused, so a script call that lacks them is reported by the
  // answer.
  EXPECT_FALSE(back.AssignFromScriptArguments(Button(), ScriptArgInfo()));
}

}  // namespace
