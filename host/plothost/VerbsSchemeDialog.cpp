// The enum display scheme dialog of a trace, opened as the trace's scheme button opens it, with
// every dialog, menu and message box it leads to answered from the scenario line; a confirmed
// scheme is applied under the module's undoable command, as the property server applies it.
#include <cstdio>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/PropList.h"
#include "mfc/dlg/CDialog.h"
#include "mfc/dlg/CListBox.h"
#include "mfc/menu/CMenu.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/CEnumDisplaySchemeButtonClient.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/EnumValueRanges.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"

namespace {

// The dialogs' resource and control ids.
constexpr UINT kSchemeDialogID = 45544;
// This button's click opens a popup menu, while the save-as and list buttons each open a dialog of
// their own, so the answers queued for them differ in kind.
constexpr int kCopyFromID = 45545;
constexpr int kSaveAsID = 45546;
constexpr int kSchemeGridID = 45547;
constexpr int kListSchemesID = 45553;
constexpr UINT kNameDialogID = 45549;
constexpr int kNameComboID = 45552;
constexpr UINT kListDialogID = 45555;
constexpr int kNameListID = 45556;
constexpr int kDeleteSchemesID = 45557;

// The same text registers the verb and is thrown by the checker, so a change to the grammar has to
// be made here, in the checker and in the answering code together.
const char* const kSchemeDialogUsage =
    "scheme-dialog PLOT TRACE [set ROW COL TEXT|copy-from N|none|save-as NAME|cancel|list "
    "[select N...] [delete yes|no]]... ok|cancel";

// The grid's height column: a fraction of the value's row.
constexpr long kSchemeHeightColumn = 3;

// With %g a height of 0.5 prints as 0.5 and 1.0 as 1; six significant digits at most keep the text
// well inside the 32 bytes.
std::string SchemeNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Digits alone count, so "12" passes while "", "-1" and "1.5" do not. This test decides where the
// numbers after "list select" stop, and both passes over the actions must use it to agree on the
// next verb.
bool IsWholeNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The scheme dialog and the list dialog both hold a grid under this ID, so one lookup serves both;
// it throws instead of handing back a null.
CVelmarGrid& SchemeGridOf(CDialog& dialog) {
  auto* grid = dynamic_cast<CVelmarGrid*>(dialog.GetDlgItem(kSchemeGridID));
  if (!grid) throw ScenarioRunner::Error("the dialog shows no scheme grid");
  return *grid;
}

std::string Quoted(const CString& text) { return "'" + std::string(text.GetString()) + "'"; }

// The list dialog's names, the selected ones marked with "*", and what its grid shows.
std::string DescribeSchemeList(CDialog& dialog) {
  // Two names with the second selected, over a visible one-row grid, give: 'A' 'B'*; grid 'x'.
  auto* names = dynamic_cast<CListBox*>(dialog.GetDlgItem(kNameListID));
  if (!names) throw ScenarioRunner::Error("the list dialog shows no list of names");
  std::string text;
  for (int i = 0; i < names->GetCount(); ++i) {
    CString name;
    names->GetText(i, name);
    // GetSel answers a negative value on an error, so the test is for more than zero and not for
    // non-zero.
    text += (i ? " " : "") + Quoted(name) + (names->GetSel(i) > 0 ? "*" : "");
  }
  if (names->GetCount() == 0) text = "no saved scheme";
  CVelmarGrid& grid = SchemeGridOf(dialog);
  // The rows of a hidden grid are left unread, so the report holds only what a user could see.
  if (!grid.IsWindowVisible()) return text + "; grid hidden";
  text += "; grid";
  for (long row = 0; row < grid.GetNumRows(); ++row) text += " " + Quoted(grid.GetCellText(row, 0));
  return text;
}

}  // namespace

// The minimum of three is the plot, the trace and a closing ok or cancel.
void ScenarioRunner::AddSchemeDialogVerbs() {
  Add("scheme-dialog", 3, 1000, kSchemeDialogUsage, &ScenarioRunner::SchemeDialog);
}

// Walks the whole line before any dialog opens and returns only on a final ok or cancel.
// AnswerSchemeDialog relies on this: it reads the words after each verb with no bounds check of
// its own.
void ScenarioRunner::CheckSchemeDialogActions(const Args& actions) {
  const Error usage(std::string("usage: ") + kSchemeDialogUsage);
  std::size_t i = 0;
  while (i < actions.size()) {
    const std::string& verb = actions[i];
    if (verb == "ok" || verb == "cancel") {
      if (i + 1 != actions.size())
        throw Error("'" + verb + "' ends the dialog: nothing may follow");
      return;
    }
    if (verb == "set") {
      // With "set 0 3 0.5 ok", i is 0 and the size 5, so the text at index 3 exists. Without the
      // text and the ok the size is 3 and the usage is thrown.
      if (i + 3 >= actions.size()) throw usage;
      // The results are dropped here; the calls are made for their range checks alone.
      ToInt(actions[i + 1], "ROW", 0, 1000000);
      ToInt(actions[i + 2], "COL", 0, 4);
      i += 4;
    } else if (verb == "copy-from" || verb == "save-as") {
      if (i + 1 >= actions.size()) throw usage;
      // The upper bound is loose because the menu's length is known only once it opens; the real
      // limit is applied then.
      if (verb == "copy-from" && actions[i + 1] != "none") ToInt(actions[i + 1], "N", 1, 1000000);
      i += 2;
    } else if (verb == "list") {
      ++i;
      if (i < actions.size() && actions[i] == "select") {
        // No number at all is accepted too: it asks for an empty selection.
        ++i;
        while (i < actions.size() && IsWholeNumber(actions[i])) ++i;
      }
      if (i < actions.size() && actions[i] == "delete") {
        if (i + 1 >= actions.size() || (actions[i + 1] != "yes" && actions[i + 1] != "no"))
          throw usage;
        i += 2;
      }
    } else {
      throw usage;
    }
  }
  // Reached when the words run out without an ok or cancel, which would leave the dialog open.
  throw Error("the dialog's actions end with ok or cancel");
}

// Plays the checked actions on the open dialog, in order. Each click that opens a menu, dialog or
// box has its answer queued beforehand, because the answer is consumed during the click and its
// lambda writes to locals of this function.
void ScenarioRunner::AnswerSchemeDialog(CDialog& dialog, const Args& actions) {
  CVelmarGrid& grid = SchemeGridOf(dialog);
  std::size_t i = 0;
  while (i < actions.size()) {
    const std::string& verb = actions[i];
    if (verb == "ok" || verb == "cancel") {
      verb == "ok" ? dialog.PressOK() : dialog.PressCancel();
      return;
    }
    if (verb == "set") {
      const long row = ToInt(actions[i + 1], "ROW", 0, 1000000);
      const long column = ToInt(actions[i + 2], "COL", 0, 4);
      // On a refusal the tests below run from the widest to the narrowest: the cell's existence,
      // then whether it is editable, then its value. The editable question is thus put only to a
      // cell that exists.
      const bool taken = grid.SimulateEdit(row, column, actions[i + 3]);
      m_out << "  set " << row << " " << column << " '" << actions[i + 3] << "': ";
      // A refused edit says why, as the grid shows it: no such row, a cell the user cannot
      // edit, or a text the cell does not take.
      if (taken)
        m_out << "taken";
      else if (row >= grid.GetNumRows() || column >= grid.GetNumberOfColumns())
        m_out << "refused: the grid has no such cell";
      else if (!grid.IsCellEditable(row, column))
        m_out << "refused: the cell is read-only";
      else if (column == kSchemeHeightColumn)
        m_out << "refused: not a value the cell takes (a height from "
              << SchemeNumber(SettingRanges::kEnumLineHeight.Lowest()) << " to "
              << SchemeNumber(SettingRanges::kEnumLineHeight.Highest()) << ")";
      else
        m_out << "refused: not a value the cell takes";
      m_out << "\n";
      i += 4;
    } else if (verb == "copy-from") {
      const std::string choice = actions[i + 1];
      std::string offered;
      // The lambda records every item before choosing, so the report shows the full menu even when
      // the choice is none, which is answered with 0.
      ModalDriver::QueueMenu([&](CMenu& menu) -> UINT {
        for (int item = 0; item < menu.GetMenuItemCount(); ++item) {
          CString name;
          menu.GetMenuString(static_cast<UINT>(item), name, MF_BYPOSITION);
          const bool greyed =
              (menu.GetMenuState(static_cast<UINT>(item), MF_BYPOSITION) & MF_GRAYED) != 0;
          offered.append(item ? " " : "").append(Quoted(name)).append(greyed ? " (greyed)" : "");
        }
        if (choice == "none") return 0;
        const int chosen = ToInt(choice, "N", 1, menu.GetMenuItemCount());
        // Items count from 1 on the scenario line but from 0 in the menu, so choice 1 is looked up
        // at position 0.
        if (menu.GetMenuItemID(chosen - 1) == 0) throw Error("item " + choice + " is greyed");
        return static_cast<UINT>(chosen);
      });
      dialog.ClickButton(kCopyFromID);
      m_out << "  copy-from: " << offered << "; chose " << choice << "\n";
      i += 2;
    } else if (verb == "save-as") {
      const std::string name = actions[i + 1];
      std::string proposed, outcome, reported;
      bool boxQueued = false;
      ModalDriver::QueueDialog(kNameDialogID, [&](CDialog& names) {
        CString text;
        // Read before the new name is typed, which would overwrite the proposal.
        names.GetDlgItemText(kNameComboID, text);
        proposed = text.GetString();
        // The word cancel in place of a name dismisses the name dialog only; the scheme dialog
        // stays open for the actions that follow.
        if (name == "cancel") {
          outcome = "cancelled";
          names.PressCancel();
          return;
        }
        names.EnterText(kNameComboID, name.c_str());
        // OK's state depends on the name, so it is read after the text is entered.
        const bool offered = names.GetDlgItem(IDOK)->IsWindowEnabled();
        // The dialog offers no OK for a name no saved scheme can take: the line says why.
        outcome = "'" + name + "' " +
                  (offered ? "saved"
                           : "refused: no saved scheme takes that name (empty, '.', '..', 260 "
                             "characters or more, or holding \\, / or a control character)");
        if (offered) {
          // A scheme the registry cannot keep is reported in a box once the name is taken.
          ModalDriver::QueueMessageBox([&](const MessageBoxRequest& request) {
            reported = request.text;
            return IDOK;
          });
          boxQueued = true;
        }
        offered ? names.PressOK() : names.PressCancel();
      });
      dialog.ClickButton(kSaveAsID);
      // The box's answer was queued in case it was needed. If no box consumed it, it is taken
      // back, or it would answer some later, unrelated box.
      if (boxQueued && reported.empty())
        ModalDriver::TakeBackMessageBox();
      else if (!reported.empty())
        outcome = "'" + name + "' not saved: \"" + reported + "\"";
      m_out << "  save-as: proposed '" << proposed << "', " << outcome << "\n";
      i += 2;
    } else {  // list
      ++i;
      std::vector<int> select;
      // Kept apart from the vector because "list select" without numbers still makes a selection,
      // an empty one, while a plain "list" leaves the selection alone.
      bool selecting = false;
      if (i < actions.size() && actions[i] == "select") {
        selecting = true;
        for (++i; i < actions.size() && IsWholeNumber(actions[i]); ++i)
          select.push_back(ToInt(actions[i], "N", 0, 1000000));
      }
      // Stays empty when no delete was asked for; otherwise it is yes or no, as the checker made
      // sure.
      std::string answer;
      if (i < actions.size() && actions[i] == "delete") {
        answer = actions[i + 1];
        i += 2;
      }
      // For "list select 0 2 delete no" this reports the list three times: as opened, after the
      // selection and after the refused delete.
      ModalDriver::QueueDialog(kListDialogID, [&](CDialog& list) {
        m_out << "  list: " << DescribeSchemeList(list) << "\n";
        if (selecting) {
          auto* names = dynamic_cast<CListBox*>(list.GetDlgItem(kNameListID));
          // Every index is checked before the selection changes, so a bad one leaves it as it was.
          // The cast above cannot give null, since DescribeSchemeList has already thrown in that
          // case.
          for (int index : select)
            if (index >= names->GetCount())
              throw Error("the list has no name " + std::to_string(index));
          list.SelectListItems(kNameListID, select);
          m_out << "  list select:" << (select.empty() ? " none" : "");
          for (int index : select) m_out << " " << index;
          m_out << ": " << DescribeSchemeList(list) << "\n";
        }
        if (!answer.empty()) {
          // The button is enabled only with something to delete, so its state is tested before an
          // answer is queued for the confirmation.
          if (!list.GetDlgItem(kDeleteSchemesID)->IsWindowEnabled())
            throw Error("no saved scheme is selected to delete");
          std::string asked;
          ModalDriver::QueueMessageBox([&](const MessageBoxRequest& request) {
            asked = request.text;
            return answer == "yes" ? IDYES : IDNO;
          });
          list.ClickButton(kDeleteSchemesID);
          m_out << "  list delete: asked \"" << asked << "\", " << answer << ": "
                << DescribeSchemeList(list) << "\n";
        }
        list.PressCancel();
      });
      dialog.ClickButton(kListSchemesID);
    }
  }
}

// Checks the trace and the actions, queues the script as the answer to the scheme dialog, then
// clicks the button's client. A scheme is applied only if the client returns an answer.
void ScenarioRunner::SchemeDialog(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxID);
  EnumDisplaySchemeManager& mgr = SchemeManagerOf(plot, a[0]);
  if (!mgr.GetEnumDisplaySchemeForTrace(traceID))
    throw Error("trace " + a[1] + " of '" + a[0] + "' is not enum-valued");
  const Args actions(a.begin() + 2, a.end());
  CheckSchemeDialogActions(actions);
  // A leftover answer would be mixed up with the ones queued for this dialog.
  if (ModalDriver::PendingCount() != 0) throw Error("a dialog answer is still queued");

  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  auto* client = new CEnumDisplaySchemeButtonClient(&plot.report->owner, traceID,
                                                    &doc->GetDisplayDataManager());
  PropList row;
  ButtonProp& button =
      row.AddButtonProp(L"Enum Display Scheme", client, AString(), MakePropFlags(256));
  m_out << "scheme-dialog " << a[0] << " trace " << traceID << "\n";
  // Carries an error's text out of the dialog callback, to be thrown once the dialog has closed
  // and the queue is empty.
  std::string failed;
  ModalDriver::QueueDialog(kSchemeDialogID, [&](CDialog& dialog) {
    try {
      AnswerSchemeDialog(dialog, actions);
    } catch (const std::exception& error) {
      failed = error.what();
      // The failing action may come before or after the dialog was ended; one still open is
      // cancelled so that its modal run finishes.
      if (!dialog.IsEnded()) dialog.PressCancel();
    }
  });
  IButtonPropClient* answer = nullptr;
  try {
    answer = client->OnClickButton(button);
  } catch (const ModalFailure& error) {
    failed = error.what();
  }
  // Drops answers nothing consumed, such as one for a menu that never opened, before any error is
  // thrown, so the next verb starts with an empty queue.
  if (ModalDriver::PendingCount() != 0) ModalDriver::Reset();
  if (!failed.empty()) throw Error(failed);
  // A null answer comes both from a cancel and from an OK that changed nothing; the last recorded
  // modal result tells them apart.
  const int result = ModalDriver::History().empty() ? 0 : ModalDriver::History().back().result;
  if (!answer) {
    m_out << "  " << (result == IDOK ? "ok, unchanged" : "cancelled") << "\n";
    return;
  }
  std::string undo;
  const bool ran = ApplyEnumScheme(plot, mgr, *client->GetEnumDisplayScheme(), {traceID}, undo);
  m_out << "  ok, changed: " << (ran ? "applied" : "not applied") << " (" << undo << ")\n";
}
