// The eye mask editor ("Edit eye mask"), which the "Mask" button of an eye plot's Mask tab opens,
// worked from the scenario: `mask-dialog` queues what the user does in it, and the button press
// (`prop-button NAME Mask Mask`) works the open dialog through those actions, printing what the
// dialog shows after each: the point grid, the limits, the files read and written.
#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "kxcore/message/MessageManager.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxfacekit/dataset/CDatasetDetailDialog.h"
#include "kxfacekit/dataset/IDatasetOwner.h"
#include "mfc/dlg/CDialog.h"
#include "mfc/dlg/CFileDialog.h"
#include "mfc/modal/ModalDriver.h"

namespace {

using Error = ScenarioRunner::Error;

// The dialog's resource and control ids.
constexpr int kMaskImportID = 45206;
constexpr int kMaskGridID = 45208;
constexpr int kMaskEditPointsID = 45209;
constexpr int kMaskShowLimitsID = 45210;
constexpr int kMaskUpperID = 45211;
constexpr int kMaskLowerID = 45212;
constexpr int kMaskExportID = 45213;
constexpr int kMaskUnitsLabelID = 45540;

const char* const kMaskDialogUsage =
    "mask-dialog ACTION...: points X,Y... | limits on UPPER LOWER | limits off [UPPER LOWER] | "
    "import FILE | export FILE | ok | cancel";
const char* const kMaskOutFolder = "the output folder";

bool IsMaskAction(const std::string& word) {
  return word == "points" || word == "limits" || word == "import" || word == "export" ||
         word == "ok" || word == "cancel";
}

// One thing the user does in the dialog.
struct MaskAction {
  std::string verb;
  std::vector<std::pair<double, double>> points;  // points: in the units the grid shows
  bool on = false;                                // limits
  std::vector<std::string> texts;                 // limits: the upper and lower texts typed
  std::string file;                               // import, export: as the scenario names it
  std::string path;                               // its real location in the output folder
};

double MaskNumber(const std::string& text, const std::string& pair) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value))
    throw Error("a mask point is X,Y of two finite numbers, not '" + pair + "'");
  return value;
}

// The actions of a `mask-dialog` line; refuses a malformed one before anything is queued.
std::vector<MaskAction> ParseMaskActions(const std::vector<std::string>& words,
                                         const std::string& outDir) {
  const Error usage(std::string("usage: ") + kMaskDialogUsage);
  std::vector<MaskAction> actions;
  std::size_t i = 0;
  while (i < words.size()) {
    MaskAction action;
    action.verb = words[i++];
    if (action.verb == "points") {
      for (; i < words.size() && !IsMaskAction(words[i]); ++i) {
        const std::size_t comma = words[i].find(',');
        if (comma == std::string::npos)
          throw Error("a mask point is X,Y of two finite numbers, not '" + words[i] + "'");
        action.points.emplace_back(MaskNumber(words[i].substr(0, comma), words[i]),
                                   MaskNumber(words[i].substr(comma + 1), words[i]));
      }
      if (action.points.empty()) throw Error("'points' names at least one point X,Y");
    } else if (action.verb == "limits") {
      if (i >= words.size() || (words[i] != "on" && words[i] != "off")) throw usage;
      action.on = words[i++] == "on";
      // The texts typed into the two edits, as they stand: a text that is not a number is
      // what the dialog refuses at OK.
      const bool typed =
          i + 1 < words.size() && !IsMaskAction(words[i]) && !IsMaskAction(words[i + 1]);
      if ((action.on || (i < words.size() && !IsMaskAction(words[i]))) && !typed)
        throw Error("'limits " + std::string(action.on ? "on" : "off") +
                    "' is followed by UPPER and LOWER" + (action.on ? "" : " or by nothing"));
      if (typed) {
        action.texts = {words[i], words[i + 1]};
        i += 2;
      }
    } else if (action.verb == "import" || action.verb == "export") {
      if (i >= words.size()) throw usage;
      action.file = words[i++];
      std::string why;
      if (!HostFolder(outDir, kMaskOutFolder).Resolve(action.file, action.path, why))
        throw Error(why);
    } else if (action.verb != "ok" && action.verb != "cancel") {
      throw usage;
    }
    actions.push_back(std::move(action));
  }
  return actions;
}

std::string InQuotes(const CString& text) { return "'" + std::string(text.GetString()) + "'"; }

CString TextOf(const CDialog& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text;
}

bool IsEnabled(const CDialog& dialog, int id) {
  const CWnd* control = dialog.GetDlgItem(id);
  return control != nullptr && control->IsWindowEnabled();
}

// The point grid as the dialog shows it: its column titles, then each row's two cells.
std::string DescribeMaskGrid(const CDialog& dialog) {
  auto* grid = dynamic_cast<CVelmarGrid*>(dialog.GetDlgItem(kMaskGridID));
  if (!grid) throw Error("the mask dialog shows no point grid");
  std::string text = "grid " + InQuotes(grid->GetColumnTitle(0)) + " " +
                     InQuotes(grid->GetColumnTitle(1)) + ", " + std::to_string(grid->GetNumRows()) +
                     " point(s)";
  for (long row = 0; row < grid->GetNumRows(); ++row)
    text += std::string(row ? " " : ": ") + grid->GetCellText(row, 0).GetString() + "," +
            grid->GetCellText(row, 1).GetString();
  return text;
}

// The limit box, the two limit edits (as typed) and whether they take input.
std::string DescribeMaskLimits(const CDialog& dialog) {
  const bool shown = dialog.IsDlgButtonChecked(kMaskShowLimitsID) != 0;
  return std::string("box ") + (shown ? "ticked" : "clear") + ", upper " +
         InQuotes(TextOf(dialog, kMaskUpperID)) + " lower " +
         InQuotes(TextOf(dialog, kMaskLowerID)) + " " +
         TextOf(dialog, kMaskUnitsLabelID).GetString() + " (edits " +
         (IsEnabled(dialog, kMaskUpperID) ? "enabled" : "disabled") + ")";
}

// Whether a limit edit's text reads as a number as the dialog's data exchange reads it (spaces
// around it and a leading '+' allowed); when not, taking the limits shows a message box.
bool ReadsAsNumber(const CString& edit) {
  std::string text = edit.GetString();
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (text[0] == '+') text.erase(0, 1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
         std::isfinite(value);
}

// Queues the answer of the message box that taking the limits shows when one of them is no
// number; the text it showed lands in `said`.
bool QueueLimitRefusal(const CDialog& dialog, std::string& said) {
  if (ReadsAsNumber(TextOf(dialog, kMaskUpperID)) && ReadsAsNumber(TextOf(dialog, kMaskLowerID)))
    return false;
  ModalDriver::QueueMessageBox([&said](const MessageBoxRequest& request) {
    said = request.text;
    return IDOK;
  });
  return true;
}

// The messages the module posted since `from` (a file it could not read or write), by id.
std::string NewMessages(std::size_t from) {
  MessageManager& manager = GetRecordingMessageManager();
  std::string text;
  for (std::size_t i = from; i < manager.GetNumMessages(); ++i)
    text += " message " + std::to_string(manager.GetPostedMessage(i).GetMessageID());
  return text;
}

// The points action: the "Edit points" button opens the host's dataset editor with the mask's
// points; the scenario's points replace them when the editor's owner takes them.
std::string EditMaskPoints(CDialog& dialog, const MaskAction& action) {
  std::string said;
  ModalDriver::QueueDialog(CDatasetDetailDialog::kTemplateId, [&](CDialog& shown) {
    auto* editor = dynamic_cast<CDatasetDetailDialog*>(&shown);
    if (!editor) {
      shown.PressCancel();
      return;
    }
    geom::Dataset::XYData before;
    editor->GetXYData(before);
    std::vector<double> xs, ys;
    for (const auto& [x, y] : action.points) {
      xs.push_back(x);
      ys.push_back(y);
    }
    const IDatasetOwner* owner = editor->GetOwner();
    said = "editor showed " + std::to_string(before.size()) + " point(s)";
    if (owner) {
      std::vector<AString> titles;
      owner->GetColumnTitles(titles);
      for (const AString& title : titles) said += " '" + title.ToUtf8() + "'";
      said += " [" + owner->GetXUnitText().ToUtf8() + "] [" + owner->GetYUnitText().ToUtf8() + "]";
    }
    if (owner && (!owner->CheckNumPoints(static_cast<int>(action.points.size())) ||
                  !owner->CheckColumns(xs, ys))) {
      said += ", refused " + std::to_string(action.points.size()) + " point(s)";
      editor->PressCancel();
      return;
    }
    said += ", took " + std::to_string(action.points.size()) + " point(s)";
    editor->SetXYData(geom::Dataset::XYData(action.points.begin(), action.points.end()));
    editor->PressOK();
  });
  dialog.ClickButton(kMaskEditPointsID);
  if (said.empty()) throw Error("the points button showed no dataset editor");
  return said + "; " + DescribeMaskGrid(dialog);
}

std::string SetMaskLimits(CDialog& dialog, const MaskAction& action) {
  const auto type = [&](const char* when) {
    if (action.texts.empty()) return;
    if (!IsEnabled(dialog, kMaskUpperID))
      throw Error(std::string("the limit edits are disabled ") + when);
    dialog.EnterText(kMaskUpperID, action.texts[0].c_str());
    dialog.EnterText(kMaskLowerID, action.texts[1].c_str());
  };
  if (!action.on) type("before the box is cleared");
  // Ticking or clearing the box takes the edits' texts first; a box already as asked is left.
  std::string said;
  if ((dialog.IsDlgButtonChecked(kMaskShowLimitsID) != 0) != action.on) {
    QueueLimitRefusal(dialog, said);
    dialog.SetCheckBox(kMaskShowLimitsID, action.on ? 1 : 0);
  }
  if (action.on) type("after the box is ticked");
  return (said.empty() ? std::string() : "message \"" + said + "\"; ") + DescribeMaskLimits(dialog);
}

// The import and export buttons, each answered with the file in the output folder; an export
// over an existing file confirms its replacement.
std::string MaskFileAction(CDialog& dialog, const MaskAction& action) {
  const bool import = action.verb == "import";
  std::string said;
  const bool refused = !import && QueueLimitRefusal(dialog, said);
  struct stat found {};
  const bool exists = ::stat(action.path.c_str(), &found) == 0;
  // Looked for when the button is pressed: an export before it may have written the file.
  if (import && !exists) throw Error("no file '" + action.file + "' in " + kMaskOutFolder);
  if (!refused) {
    const std::string path = action.path;
    ModalDriver::QueueFileDialog([path](CFileDialog& chooser) -> INT_PTR {
      chooser.SetChosenPath(path.c_str());
      return IDOK;
    });
    if (!import && exists) ModalDriver::QueueMessageBoxAnswer(IDYES);
  }
  const std::size_t messages = GetRecordingMessageManager().GetNumMessages();
  dialog.ClickButton(import ? kMaskImportID : kMaskExportID);
  const std::string posted = NewMessages(messages);
  if (import)
    return std::string(posted.empty() ? "read" : "not read:" + posted) + "; " +
           DescribeMaskGrid(dialog) + "; " + DescribeMaskLimits(dialog);
  if (refused) return "not written: message \"" + said + "\"";
  if (!posted.empty()) return "not written:" + posted;
  return exists ? "written, replacing the old file" : "written";
}

std::string EndMaskDialog(CDialog& dialog, const MaskAction& action) {
  if (action.verb == "cancel") {
    dialog.PressCancel();
    return "closed";
  }
  std::string said;
  QueueLimitRefusal(dialog, said);
  dialog.PressOK();
  if (dialog.IsEnded()) return "closed";
  return "message \"" + said + "\", the dialog stays open";
}

}  // namespace

void ScenarioRunner::AddEyeMaskVerbs() {
  Add("mask-dialog", 1, 1000, kMaskDialogUsage, &ScenarioRunner::MaskDialog);
}

void ScenarioRunner::MaskDialog(const Args& a) {
  ParseMaskActions(a, m_outDir);
  m_maskDialogActions.insert(m_maskDialogActions.end(), a.begin(), a.end());
  m_out << "mask-dialog:";
  for (const std::string& word : a) m_out << " " << word;
  m_out << ": queued\n";
}

void ScenarioRunner::AnswerMaskDialog(CDialog& dialog) {
  const Args words = std::move(m_maskDialogActions);
  m_maskDialogActions.clear();
  if (words.empty())
    throw Error("the eye mask dialog showed with no action queued (mask-dialog ACTION...)");
  m_out << "  mask dialog: " << DescribeMaskGrid(dialog) << "; " << DescribeMaskLimits(dialog)
        << "\n";
  for (const MaskAction& action : ParseMaskActions(words, m_outDir)) {
    if (dialog.IsEnded()) throw Error("the mask dialog closed before '" + action.verb + "'");
    std::string said;
    try {
      if (action.verb == "points")
        said = EditMaskPoints(dialog, action);
      else if (action.verb == "limits")
        said = SetMaskLimits(dialog, action);
      else if (action.verb == "import" || action.verb == "export")
        said = action.file + ": " + MaskFileAction(dialog, action);
      else
        said = EndMaskDialog(dialog, action);
    } catch (const ModalFailure& failure) {
      throw Error(std::string("the mask dialog's '") + action.verb + "' failed: " + failure.what());
    }
    m_out << "  " << action.verb << ": " << said << "\n";
  }
  if (!dialog.IsEnded()) throw Error("the mask dialog is still open after its actions");
}
