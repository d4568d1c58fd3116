// Verbs of the host's property editor: what the plot lists in the property window (or the
// dialog), typed edits queued by row name, one host command per applied batch, and button
// rows whose dialogs are answered by the scenario.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxface/prop/CPropEditor.h"
#include "kxface/prop/CTabTypeMgr.h"
#include "kxface/prop/IPropServer.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/PropTab.h"
#include "kxface/prop/Property.h"
#include "kxfacekit/dialogs/CSetTransparencyDlg.h"
#include "kxfacekit/prop/CVelmarFontDialog.h"
#include "kxvolplot/dialogs/ScaleValuesEditor.h"
#include "mfc/dlg/CFileDialog.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/PlotDoc.h"
#include "plot/SettingRanges.h"

namespace {

using Error = ScenarioRunner::Error;

const char* KindName(int kind) {
  switch (kind) {
    case kTextPropKind:
      return "text";
    case kCheckboxPropKind:
      return "checkbox";
    case kMenuPropKind:
      return "menu";
    case kColorPropKind:
      return "color";
    case kNumberPropKind:
      return "number";
    case kValuePropKind:
      return "value";
    case kButtonPropKind:
      return "button";
    case kHeadingPropKind:
      return "heading";
    default:
      return "row";
  }
}

PlotDoc& DocOf(PlotHost::Plot& plot, const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + name + "' is no plot document");
  return *doc;
}

CPropEditor& EditorOf(bool dialog) {
  IDesktop* desktop = GetGlobalIDesktop();
  IPropEditor* editor =
      desktop ? (dialog ? desktop->GetPropertyDialog() : desktop->GetPropertyWindow()) : nullptr;
  auto* own = dynamic_cast<CPropEditor*>(editor);
  if (!own)
    throw Error(dialog ? "the desktop has no property dialog"
                       : "the desktop has no property window");
  return *own;
}

// The property window, showing this plot's properties.
CPropEditor& WindowShowing(PlotHost::Plot& plot, const std::string& name) {
  CPropEditor& window = EditorOf(false);
  if (!DocOf(plot, name).OwnsPropWin())
    throw Error("the property window does not show plot '" + name + "'");
  return window;
}

// A tab type by number or by its registered name (case ignored).
int TabType(const std::string& text) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (!text.empty() && end && *end == '\0') return static_cast<int>(number);
  const AString name = AString::FromUtf8(text);
  for (const auto& [type, registered] : CTabTypeMgr::GetInstance().GetCustomTabTypes())
    if (registered.EqualsNoCase(name)) return type;
  throw Error("no tab type '" + text + "'");
}

// A decimal whole number or 0x and up to eight hex digits.
long ParseLong(const std::string& text, const char* what) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  char* end = nullptr;
  errno = 0;
  const long long value =
      hex ? std::strtoll(text.c_str() + 2, &end, 16) : std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || !end || *end != '\0' || errno != 0 || (hex && text.size() > 10) ||
      value < -2147483648LL || value > 4294967295LL)
    throw Error(std::string(what) + " '" + text + "' is no 32-bit number");
  return static_cast<long>(value);
}

// The "Add Note" dialog and its text field.
constexpr UINT kNoteDialogID = 45200;
constexpr UINT kEnumSchemeDialogID = 45544;
constexpr UINT kEyeMaskDialogID = 45304;
constexpr const char* kPropOutFolder = "the output folder";
constexpr int kNoteTextID = 45201;

// What the scenario answers the "Add Note" dialog: OK with a text that is not empty (the
// dialog offers no OK without one), or Cancel.
struct NoteAnswer {
  bool ok = false;
  std::string text;
};

NoteAnswer ParseNoteAnswer(const std::vector<std::string>& words) {
  if (words.size() == 1 && words[0] == "cancel") return {};
  if (words.size() != 2 || words[0] != "ok")
    throw Error("the note dialog is answered 'ok TEXT' or 'cancel'");
  if (words[1].empty()) throw Error("the note dialog takes no empty text");
  return {true, words[1]};
}

void AnswerNoteDialog(CDialog& dialog, const NoteAnswer& answer) {
  if (!answer.ok) {
    dialog.PressCancel();
    return;
  }
  dialog.EnterText(kNoteTextID, answer.text.c_str());
  dialog.PressOK();
}

// The data table's "Goto Page" dialog: `ok ROW` picks the page numbered ROW (from 1) in its
// grid, `cancel` closes it. Answers the rows the grid listed, the selected one marked.
constexpr UINT kGotoPageDialogID = 45569;
constexpr int kGotoPageGridID = 45573;

std::string AnswerGotoPage(CDialog& dialog, const std::vector<std::string>& words) {
  auto* grid = dynamic_cast<CVelmarGrid*>(dialog.GetDlgItem(kGotoPageGridID));
  if (!grid) throw Error("the Goto Page dialog has no page grid");
  std::ostringstream listing;
  const long selected = grid->GetSelectedRow();
  for (long row = 0; row < grid->GetNumRows(); ++row)
    listing << "  " << grid->GetCellText(row, 0).GetString() << " \""
            << grid->GetCellText(row, 1).GetString() << "\"" << (row == selected ? " (shown)" : "")
            << "\n";
  if (words.size() == 1 && words[0] == "cancel") {
    dialog.PressCancel();
    return listing.str();
  }
  if (words.size() != 2 || words[0] != "ok")
    throw Error("the Goto Page dialog is answered 'ok ROW' or 'cancel'");
  char* end = nullptr;
  errno = 0;
  const long row = std::strtol(words[1].c_str(), &end, 10);
  if (words[1].empty() || *end != '\0' || errno != 0 || row < 1 || row > grid->GetNumRows())
    throw Error("the Goto Page dialog has no row '" + words[1] + "' (rows 1 to " +
                std::to_string(grid->GetNumRows()) + ")");
  grid->SelectRows({row - 1});
  dialog.PressOK();
  return listing.str();
}

// What the scenario answers a font chooser: OK with changes, or Cancel.
struct FontAnswer {
  bool ok = false;
  std::vector<std::pair<std::string, std::string>> settings;
};

FontAnswer ParseFontAnswer(const std::vector<std::string>& words) {
  FontAnswer answer;
  if (words.empty() || (words[0] != "ok" && words[0] != "cancel"))
    throw Error("a dialog is answered 'ok [KEY=VALUE...]' or 'cancel'");
  answer.ok = words[0] == "ok";
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::size_t eq = words[i].find('=');
    if (eq == std::string::npos) throw Error("expected KEY=VALUE, got '" + words[i] + "'");
    const std::string key = words[i].substr(0, eq);
    const std::string value = words[i].substr(eq + 1);
    if (key == "face") {
      if (value.empty() || value.size() >= LF_FACESIZE)
        throw Error("face names have 1 to 31 bytes");
    } else if (key == "color") {
      ParseLong(value, "color");
    } else if (key == "height" || key == "weight" || key == "italic" || key == "underline" ||
               key == "strikeout" || key == "escapement" || key == "orientation") {
      ParseLong(value, key.c_str());
    } else {
      throw Error("a font chooser has no setting '" + key + "'");
    }
    answer.settings.emplace_back(key, value);
  }
  return answer;
}

void Answer(CVelmarFontDialog& dialog, const FontAnswer& answer) {
  if (!answer.ok) {
    dialog.PressCancel();
    return;
  }
  LOGFONTA font = dialog.GetLogFont();
  COLORREF color = dialog.GetColor();
  for (const auto& [key, value] : answer.settings) {
    if (key == "face") {
      std::snprintf(font.lfFaceName, sizeof(font.lfFaceName), "%s", value.c_str());
      continue;
    }
    const long number = ParseLong(value, key.c_str());
    if (key == "color") color = static_cast<COLORREF>(number) & 0xFFFFFFu;
    if (key == "height") font.lfHeight = number;
    if (key == "weight") font.lfWeight = number;
    if (key == "escapement") font.lfEscapement = number;
    if (key == "orientation") font.lfOrientation = number;
    if (key == "italic") font.lfItalic = number != 0;
    if (key == "underline") font.lfUnderline = number != 0;
    if (key == "strikeout") font.lfStrikeOut = number != 0;
  }
  dialog.SetLogFont(font);
  dialog.SetColor(color);
  dialog.PressOK();
}

// What the scenario answers a transparency chooser: `ok T`, T a number from 0 to 1.
struct TransparencyAnswer {
  bool given = false;
  double value = 0.0;
};

TransparencyAnswer ParseTransparencyAnswer(const std::vector<std::string>& words) {
  TransparencyAnswer answer;
  if (words.size() != 2 || words[0] != "ok" || words[1].find('=') != std::string::npos)
    return answer;
  // Every transparency a chooser edits has the one range of transparencies.
  answer.value =
      ScenarioRunner::ToDecimalSetting(words[1], "a transparency", SettingRanges::kTransparency);
  answer.given = true;
  return answer;
}

// Answers a transparency chooser: `cancel`, or `ok T`.
void AnswerTransparency(CSetTransparencyDlg& chooser, const std::vector<std::string>& words) {
  if (words.size() == 1 && words[0] == "cancel") {
    chooser.PressCancel();
    return;
  }
  const TransparencyAnswer answer = ParseTransparencyAnswer(words);
  if (!answer.given) throw Error("a transparency chooser is answered 'ok T' or 'cancel'");
  chooser.SetTransparency(answer.value);
  chooser.PressOK();
}

// Answers the scale values editor: `cancel`, or `ok V1,V2,...` (finite numbers, at least one).
void AnswerScaleValues(CScaleValuesDlg& editor, const std::vector<std::string>& words) {
  if (words.size() == 1 && words[0] == "cancel") {
    editor.PressCancel();
    return;
  }
  if (words.size() != 2 || words[0] != "ok")
    throw Error("the scale values editor is answered 'ok V1,V2,...' or 'cancel'");
  std::vector<double> values;
  std::size_t start = 0;
  while (start <= words[1].size()) {
    const std::size_t comma = std::min(words[1].find(',', start), words[1].size());
    const std::string text = words[1].substr(start, comma - start);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || !end || *end != '\0' || errno != 0 || !std::isfinite(value))
      throw Error("a scale value is a finite number, not '" + text + "'");
    values.push_back(value);
    start = comma + 1;
  }
  editor.SetValues(values);
  editor.PressOK();
}

// What one server answered, by its display name: taken while the command is done, before the
// host brings the plot up to date (which may take drawings and their servers away).
struct NamedAnswer {
  std::string server;
  bool changed = false;
};

// One applied batch as the host runs it: a command of the report whose doing hands the tab's
// queued rows to its servers. It is kept only when a server changed something.
class EditPropertiesCommand : public VelmarCommand {
 public:
  EditPropertiesCommand(const VelmarCommandContext& context, CPropEditor& editor, int tabType,
                        std::vector<NamedAnswer>& answers)
      : VelmarCommand(context), m_editor(editor), m_tabType(tabType), m_answers(answers) {}
  bool DoIt() override {
    bool changed = false;
    for (const CPropEditor::Answer& answer : m_editor.Apply(m_tabType, this)) {
      m_answers.push_back({answer.server->GetDisplayName().ToUtf8(), answer.changed});
      changed = changed || answer.changed;
    }
    return changed;
  }
  AString GetScriptCommandName() const override { return L"EditProperties"; }
  AString GetUndoString() const override { return L"Edit Properties"; }

 private:
  CPropEditor& m_editor;
  int m_tabType;
  std::vector<NamedAnswer>& m_answers;
};

std::string FlagsText(unsigned flags) {
  char text[16];
  std::snprintf(text, sizeof(text), "0x%08X", flags);
  return text;
}

// A tab as the editor shows it: its type, name and flags, then per server its display name and
// rows (name, kind, value as the cell shows it, flags).
void PrintTab(std::ostream& out, const CPropEditor& editor, const PropTab& tab) {
  out << "  tab " << tab.GetTabType() << " \"" << tab.GetTabName().ToUtf8() << "\" flags "
      << FlagsText(tab.GetTabFlags()) << "\n";
  for (const CPropEditor::ServerRows& listed : editor.ListTab(tab.GetTabType())) {
    out << "    server \"" << listed.server->GetDisplayName().ToUtf8()
        << "\": " << listed.rows->size() << " row(s)\n";
    for (std::size_t i = 0; i < listed.rows->size(); ++i) {
      const Property& row = (*listed.rows)[i];
      out << "      \"" << row.PropertyName().ToUtf8() << "\" " << KindName(row.GetKind());
      if (row.GetKind() != kHeadingPropKind) out << " \"" << row.GetValueText().ToUtf8() << "\"";
      out << " flags " << row.GetFlags().GetRaw() << "\n";
    }
  }
}

}  // namespace

void ScenarioRunner::AddPropertyVerbs() {
  Add("props", 1, 2, "props NAME [dialog]", &ScenarioRunner::Props);
  Add("prop", 4, 4, "prop NAME TAB ROW VALUE", &ScenarioRunner::Prop);
  Add("prop-apply", 2, 2, "prop-apply NAME TAB", &ScenarioRunner::PropApply);
  Add("prop-button", 3, 64, "prop-button NAME TAB ROW [ANSWER...]", &ScenarioRunner::PropButton);
  Add("note-dialog", 1, 2, "note-dialog ok TEXT|cancel", &ScenarioRunner::NoteDialog);
}

// The editor's tabs in order (with their flags), and per server of each tab its display name
// and rows: name, kind, value and flags.
void ScenarioRunner::Props(const Args& a) {
  PlotDoc& doc = DocOf(Need(a[0]), a[0]);
  if (a.size() == 2 && a[1] != "dialog") throw Error("expected 'dialog', got '" + a[1] + "'");
  const bool dialog = a.size() == 2;
  const CPropEditor& editor = EditorOf(dialog);
  const bool shows = dialog ? doc.OwnsPropDlg() : doc.OwnsPropWin();
  m_out << "props " << a[0] << ": " << (dialog ? "dialog" : "window") << " "
        << (shows ? "shows the plot" : "does not show the plot") << ", "
        << (shows ? editor.GetTabs().size() : 0) << " tab(s)\n";
  if (!shows) return;
  for (const PropTab* tab : editor.GetTabs()) PrintTab(m_out, editor, *tab);
}

// Queues a typed value for a row of a tab of the property window; several make one batch.
void ScenarioRunner::Prop(const Args& a) {
  CPropEditor& window = WindowShowing(Need(a[0]), a[0]);
  const int tabType = TabType(a[1]);
  const AString refused =
      window.QueueEdit(tabType, AString::FromUtf8(a[2]), AString::FromUtf8(a[3]));
  if (!refused.empty()) throw Error(refused.ToUtf8());
  m_out << "prop " << a[0] << " " << tabType << " \"" << a[2] << "\" = \"" << a[3] << "\": queued";
  // A menu takes a choice's text or its place among the choices (from 0): the choices say
  // which one a place typed chose.
  const AString label = AString::FromUtf8(a[2]);
  for (const CPropEditor::ServerRows& listed : window.ListTab(tabType)) {
    const Property* row = nullptr;
    for (std::size_t i = 0; i < listed.rows->size() && !row; ++i)
      if ((*listed.rows)[i].GetKind() != kHeadingPropKind &&
          (*listed.rows)[i].PropertyName() == label)
        row = &(*listed.rows)[i];
    if (!row) continue;
    if (const auto* menu = dynamic_cast<const MenuProp*>(row)) {
      m_out << ", of";
      for (const AString& choice : menu->GetChoices()) m_out << " \"" << choice.ToUtf8() << "\"";
    }
    break;
  }
  m_out << "\n";
}

// Applies the tab's queued rows as one host command of the plot's report: each server's
// answer and whether the command was kept; then the tab as the editor lists it again.
void ScenarioRunner::PropApply(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  CPropEditor& window = WindowShowing(plot, a[0]);
  const int tabType = TabType(a[1]);
  if (!window.HasQueuedEdits(tabType)) throw Error("nothing is queued for tab " + a[1]);
  std::vector<NamedAnswer> answers;
  VelmarCommandProcessor& processor = plot.report->owner.GetCommandProcessor();
  const std::size_t before = processor.GetUndoCount();
  const VelmarCommandContext context(window.GetProject(), nullptr, window.GetDesignEditorInstance(),
                                     window.GetModuleName());
  plot.report->owner.ExecuteCommand(new EditPropertiesCommand(context, window, tabType, answers));
  const bool kept = processor.GetUndoCount() > before;
  m_out << "prop-apply " << a[0] << " " << tabType << ": command " << (kept ? "kept" : "not kept")
        << "\n";
  for (const NamedAnswer& answer : answers)
    m_out << "  \"" << answer.server << "\": " << (answer.changed ? "changed" : "unchanged")
          << "\n";
  // The host brought the plot up to date after the command; a drawing it took away has let
  // the window go.
  if (const PropTab* tab = window.FindTab(tabType)) PrintTab(m_out, window, *tab);
}

// Presses a button row of a tab of the property window and answers the dialog it opens: a font
// chooser with its settings, the "Add Note" dialog with its text.
void ScenarioRunner::PropButton(const Args& a) {
  CPropEditor& window = WindowShowing(Need(a[0]), a[0]);
  const int tabType = TabType(a[1]);
  const Args words(a.begin() + 3, a.end());
  if (ModalDriver::PendingCount() != 0) throw Error("a dialog answer is still queued");
  const auto report = [&](bool changed) {
    m_out << "prop-button " << a[0] << " " << tabType << " \"" << a[2]
          << "\": " << (changed ? "changed, queued" : "unchanged") << "\n";
  };
  // The mask import button asks for a "*.mask" file: the file dialog gets the scenario's file.
  if (a[2] == "Import Mask...") {
    if (words.size() != 1)
      throw Error("usage: prop-button NAME TAB \"Import Mask...\" FILE|cancel");
    const bool cancel = words[0] == "cancel";
    // The file is taken from the output folder, or from the scenario's folder when the output
    // folder has none of that name.
    std::string real, why, scenarioWhy;
    struct stat found {};
    if (!cancel &&
        !(HostFolder(m_outDir, kPropOutFolder).Resolve(words[0], real, why) &&
          ::stat(real.c_str(), &found) == 0) &&
        !HostFolder(m_scenarioDir, "the scenario's folder").Resolve(words[0], real, scenarioWhy))
      throw Error(why + "; " + scenarioWhy);
    ModalDriver::QueueFileDialog([cancel, real](CFileDialog& dialog) -> INT_PTR {
      if (cancel) return IDCANCEL;
      dialog.SetChosenPath(real.c_str());
      return IDOK;
    });
    bool changed = false;
    const AString refused = window.PressButton(tabType, AString::FromUtf8(a[2]), changed);
    if (ModalDriver::PendingCount() != 0) ModalDriver::Reset();
    if (!refused.empty()) throw Error(refused.ToUtf8());
    report(changed);
    return;
  }
  // The answer's form depends on the dialog, known only once it shows: a wrong form cancels
  // the dialog and stops the scenario afterwards.
  std::string wrongForm;
  std::string listing;  // what the dialog showed, for the dialogs that list something
  bool answered = false;
  ModalDriver::QueueDialog(ModalDriver::kAnyId, [&](CDialog& dialog) {
    answered = true;
    try {
      if (!m_maskDialogActions.empty() && dialog.GetTemplateId() != kEyeMaskDialogID)
        throw Error("the mask-dialog actions wait for the eye mask dialog, not dialog " +
                    std::to_string(dialog.GetTemplateId()));
      if (auto* font = dynamic_cast<CVelmarFontDialog*>(&dialog))
        Answer(*font, ParseFontAnswer(words));
      else if (auto* chooser = dynamic_cast<CSetTransparencyDlg*>(&dialog))
        AnswerTransparency(*chooser, words);
      else if (auto* editor = dynamic_cast<CScaleValuesDlg*>(&dialog))
        AnswerScaleValues(*editor, words);
      else if (dialog.GetTemplateId() == kNoteDialogID)
        AnswerNoteDialog(dialog, ParseNoteAnswer(words));
      else if (dialog.GetTemplateId() == kGotoPageDialogID)
        listing = AnswerGotoPage(dialog, words);
      else if (dialog.GetTemplateId() == kEnumSchemeDialogID) {
        CheckSchemeDialogActions(words);
        AnswerSchemeDialog(dialog, words);
      } else if (dialog.GetTemplateId() == kEyeMaskDialogID) {
        if (!words.empty())
          throw Error("the eye mask dialog does what mask-dialog queued: no answer follows");
        AnswerMaskDialog(dialog);
      } else
        dialog.PressCancel();
    } catch (const Error& error) {
      wrongForm = error.what();
      if (!dialog.IsEnded()) dialog.PressCancel();
    }
  });
  bool changed = false;
  const AString refused = window.PressButton(tabType, AString::FromUtf8(a[2]), changed);
  if (ModalDriver::PendingCount() != 0) ModalDriver::Reset();
  if (!refused.empty()) throw Error(refused.ToUtf8());
  if (!answered) throw Error("the button '" + a[2] + "' showed no dialog");
  if (!wrongForm.empty()) throw Error(wrongForm);
  report(changed);
  m_out << listing;
}

// Queues the answer of the next "Add Note" dialog, such as the view's Add Note command opens.
void ScenarioRunner::NoteDialog(const Args& a) {
  const NoteAnswer answer = ParseNoteAnswer(a);
  ModalDriver::QueueDialog(kNoteDialogID,
                           [answer](CDialog& dialog) { AnswerNoteDialog(dialog, answer); });
  m_out << "note-dialog: " << (answer.ok ? "ok \"" + answer.text + "\"" : std::string("cancel"))
        << " queued\n";
}
