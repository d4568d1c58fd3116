// The "Add Trace Characteristics" dialog run from the plot's "&Add..." command, answered by a
// script of steps: choosing a category or function, typing into the grid's value cells, choosing
// the range type, "Add", "Save As Default" and "Done". After each step the dialog's lists, the
// purpose and the grid's rows are printed.
#include <ostream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "kxface/grid/CVelmarGrid.h"
#include "mfc/dlg/CComboBox.h"
#include "mfc/dlg/CDialog.h"
#include "mfc/modal/ModalDriver.h"

namespace {

using Error = ScenarioRunner::Error;

// The dialog and its controls are found by these numbers, so they must match the dialog's own. A
// wrong list or grid id ends in an error, but a wrong purpose id just prints an empty purpose.
constexpr UINT kTcDialogID = 45530;
constexpr int kTcCategoryID = 45507;
constexpr int kTcFunctionID = 45508;
constexpr int kTcPurposeID = 45524;
constexpr int kTcGridID = 45509;
constexpr int kTcAddID = 45521;
constexpr int kTcSaveAsDefaultID = 45522;
constexpr long kTcValueColumn = 1;
constexpr long kTcUnitColumn = 2;

// One parsed step; words holds no entry, one or two depending on the verb, so the code that runs a
// step can index it without checking.
struct TcDialogStep {
  std::string verb;
  std::vector<std::string> words;
};

// The steps after the plot's name; the last one must close the dialog.
std::vector<TcDialogStep> ParseTcDialogSteps(const std::vector<std::string>& a) {
  std::vector<TcDialogStep> steps;
  // Starts at 1 to skip the plot's name. The loop header has no increment because each pass
  // advances i past the verb and then past its values.
  for (std::size_t i = 1; i < a.size();) {
    TcDialogStep step{a[i++], {}};
    std::size_t words = 0;
    if (step.verb == "category" || step.verb == "function" || step.verb == "range")
      words = 1;
    else if (step.verb == "set")
      words = 2;
    else if (step.verb != "add" && step.verb != "save-default" && step.verb != "done")
      throw Error(
          "a dialog step is category, function, set, range, add, save-default or done, "
          "not '" +
          step.verb + "'");
    // Must come before the assign, which would otherwise read past the end. For "PLOT set 2", i is
    // 2 and words is 2, so 4 > 3 and the step is refused.
    if (i + words > a.size()) throw Error("the step '" + step.verb + "' needs its value");
    step.words.assign(a.begin() + static_cast<long>(i), a.begin() + static_cast<long>(i + words));
    i += words;
    steps.push_back(step);
  }
  // Only "done" closes the dialog, so a script that does not end with it would run out of steps
  // with the dialog still open.
  if (steps.empty() || steps.back().verb != "done") throw Error("the dialog's steps end with done");
  return steps;
}

// Gives the selected entry and then all entries, as in "B" of ["A", "B"]. With nothing selected
// the first pair of quotes is empty.
std::string ListText(const CComboBox& list) {
  std::string out = "[";
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetLBText(i, text);
    out += (i ? ", \"" : "\"") + std::string(text.GetString()) + "\"";
  }
  out += "]";
  CString selected;
  if (list.GetCurSel() >= 0) list.GetLBText(list.GetCurSel(), selected);
  return "\"" + std::string(selected.GetString()) + "\" of " + out;
}

// The cast fails both for a missing control and for one that is no combo box, so one error covers
// both.
CComboBox& TcList(CDialog& dlg, int id) {
  auto* list = dynamic_cast<CComboBox*>(dlg.GetDlgItem(id));
  if (!list) throw Error("the dialog has no list " + std::to_string(id));
  return *list;
}

CVelmarGrid& TcGrid(CDialog& dlg) {
  auto* grid = dynamic_cast<CVelmarGrid*>(dlg.GetDlgItem(kTcGridID));
  if (!grid) throw Error("the dialog has no grid");
  return *grid;
}

void PrintTcDialog(std::ostream& out, CDialog& dlg) {
  out << "  category " << ListText(TcList(dlg, kTcCategoryID)) << "\n";
  out << "  function " << ListText(TcList(dlg, kTcFunctionID)) << "\n";
  CString purpose;
  // The purpose is optional: without the control it prints as empty, whereas a missing list or
  // grid throws.
  if (CWnd* edit = dlg.GetDlgItem(kTcPurposeID)) edit->GetWindowText(purpose);
  out << "  purpose \"" << purpose.GetString() << "\"\n";
  const CVelmarGrid& grid = TcGrid(dlg);
  // The row numbers printed here are the ones the "set" step takes.
  for (long row = 0; row < grid.GetNumRows(); ++row) {
    out << "  row " << row << " \"" << grid.GetCellText(row, 0).GetString() << "\" = \""
        << grid.GetCellText(row, kTcValueColumn).GetString() << "\"";
    const CString unit = grid.GetCellText(row, kTcUnitColumn);
    if (!unit.IsEmpty()) out << " unit \"" << unit.GetString() << "\"";
    if (!grid.IsCellEditable(row, kTcValueColumn)) out << " (read-only)";
    out << "\n";
  }
}

// The list entry of that text (ignoring case).
int TcListIndex(CComboBox& list, const std::string& text) {
  // The search starts from the top (-1) and matches whole entries, so the beginning of an entry
  // does not find it.
  const int index = list.FindStringExact(-1, text.c_str());
  if (index == CB_ERR) throw Error("the list has no entry '" + text + "'");
  return index;
}

// Finds the row by its label in column 0, so the "range" step does not depend on where the row
// stands in the grid.
long TcRangeRow(const CVelmarGrid& grid) {
  for (long row = 0; row < grid.GetNumRows(); ++row)
    if (std::string(grid.GetCellText(row, 0).GetString()) == "Range") return row;
  throw Error("the grid has no Range row");
}

// Turns the script's word into the text typed into the Range cell; "xmarkers", for example,
// becomes "X Markers".
std::string TcRangeChoice(const std::string& word) {
  if (word == "full") return "Full";
  if (word == "specified") return "Specified";
  if (word == "xmarkers") return "X Markers";
  throw Error("a range is full, specified or xmarkers, not '" + word + "'");
}

}  // namespace

// Parses the whole script first, so a malformed step throws before anything is queued or opened.
// The handler is then queued for the dialog's id, and the plot command that opens the dialog is
// sent last.
void ScenarioRunner::TcDialog(const Args& a) {
  const std::vector<TcDialogStep> steps = ParseTcDialogSteps(a);
  // The handler keeps its own copy of the steps and prints the dialog once before the first step,
  // as the state to compare later listings with.
  ModalDriver::QueueDialog(kTcDialogID, [this, steps](CDialog& dlg) {
    CString caption;
    dlg.GetWindowText(caption);
    m_out << "dialog \"" << caption.GetString() << "\"\n";
    PrintTcDialog(m_out, dlg);
    for (const TcDialogStep& step : steps) {
      m_out << "step " << step.verb;
      for (const std::string& word : step.words) m_out << " " << word;
      m_out << "\n";
      if (step.verb == "category" || step.verb == "function") {
        const int id = step.verb == "category" ? kTcCategoryID : kTcFunctionID;
        dlg.SelectListItem(id, TcListIndex(TcList(dlg, id), step.words[0]));
      } else if (step.verb == "set") {
        // The limit comes from the grid as it is at this step, since earlier steps may have
        // changed its rows. With 3 rows, ROW runs from 0 to 2.
        const long row =
            ToInt(step.words[0], "ROW", 0, static_cast<int>(TcGrid(dlg).GetNumRows()) - 1);
        // A refused edit is only reported: the script goes on, and the listing after the step
        // shows what the cell holds.
        if (!TcGrid(dlg).SimulateEdit(row, kTcValueColumn, step.words[1]))
          m_out << "  refused: the cell takes no '" << step.words[1] << "'\n";
      } else if (step.verb == "range") {
        CVelmarGrid& grid = TcGrid(dlg);
        if (!grid.SimulateEdit(TcRangeRow(grid), kTcValueColumn, TcRangeChoice(step.words[0])))
          m_out << "  refused: the range menu offers no '" << step.words[0] << "'\n";
      } else if (step.verb == "add") {
        dlg.ClickButton(kTcAddID);
        Messages({});
      } else if (step.verb == "save-default") {
        dlg.ClickButton(kTcSaveAsDefaultID);
        Messages({});
      } else {
        // Returns at once, so the closing dialog is not listed again.
        dlg.PressOK();
        return;
      }
      PrintTcDialog(m_out, dlg);
    }
  });
  // Has to follow QueueDialog, because the answers must already be waiting when the command opens
  // the dialog.
  Command({a[0], "45512"});
}
