// The data table's "Find" dialog on a table in its view: real values found by bracket, nearest
// value and exact match, the search position and its resets, pages, complex columns shown as
// magnitude and angle, cell texts, the value histories, and the dialog following its views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTableFixture.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableFindDlg.h"
#include "datatable/CDataTableView.h"
#include "mfc/core/CRect.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "win32/WinMessages.h"
#include "win32/WinSystem.h"

namespace {

using Dlg = CDataTableFindDlg;

class DataTableFindTest : public DataTableTest {
 protected:
  // The table of the plot (the fixture's, or the last one made) in a view of 600 x 400 pixels,
  // p values a page.
  void Show(int p = 2500, IPlotWrapperV2* plot = nullptr) {
    IPlotWrapperV2& shown = plot ? *plot : *m_plot;
    PlotDoc& doc = Doc(shown);
    shown.UpdatePlot(true, nullptr);
    bool created = false;
    CDataTableDisplayTypeAttribute* settings = nullptr;
    ASSERT_TRUE(doc.GetDocAttribServer().GetAttribForEdit(created, &settings, -1));
    settings->m_numDataPerPage = p;
    Mediator().Synchronize(nullptr);
    const CRect size(0, 0, 600, 400);
    ASSERT_TRUE(doc.InitPlot(&Parent(), 25, "P", nullptr, &size));
    m_view = dynamic_cast<CDataTableView*>(doc.GetViews().front());
    ASSERT_NE(m_view, nullptr);
    m_view->UpdateLayout(false);
    Table().Invalidate(true);
    ASSERT_TRUE(Table().LayoutForScreen(m_view->GetScreenDevice(), m_view));
  }
  CDataTableDrawing& Table() { return *m_view->GetDataTableDrawing(); }
  // Ctrl+F in the view.
  Dlg& Open() {
    m_view->SendMessage(WM_COMMAND, CDataTableView::kCmdFind, 0);
    Dlg* dialog = Dlg::GetFindDialog();
    if (!dialog || !dialog->GetSafeHwnd()) throw std::runtime_error("no find dialog shown");
    return *dialog;
  }
  // "Find Next": "column:index" of the found cell, or "beep" and the beeps it made.
  std::string Next(Dlg& dialog) {
    const int beeps = GetMessageBeepCount(MB_ICONEXCLAMATION);
    dialog.ClickButton(IDOK);
    if (const int beeped = GetMessageBeepCount(MB_ICONEXCLAMATION) - beeps; beeped > 0)
      return "beep " + std::to_string(beeped);
    return std::to_string(Table().GetFoundColumnID()) + ":" +
           std::to_string(Table().GetFoundDataIndex());
  }
  std::string Found() {
    return std::to_string(Table().GetFoundColumnID()) + ":" +
           std::to_string(Table().GetFoundDataIndex());
  }
  static std::vector<std::string> Items(const Dlg& dialog, int id) {
    return dialog.GetDlgItem(id)->m_ctl.items;
  }
  static bool Shown(const Dlg& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible(); }

  CDataTableView* m_view = nullptr;
};

TEST_F(DataTableFindTest, FindNextTakesTheBracketThenTheNearestThenBeepsAndStartsOver) {
  const long id = AddReal(1, CountingValues(4), CountingValues(4));
  Show();
  Dlg& dialog = Open();
  EXPECT_EQ(Items(dialog, Dlg::kLookInID), (std::vector<std::string>{"", "T1"}));
  dialog.SelectListItem(Dlg::kLookInID, 1);
  EXPECT_EQ(dialog.GetSearchMode(), Dlg::kModeReal);
  dialog.EnterText(Dlg::kValueID, "2.6");
  const std::string column = std::to_string(id);
  EXPECT_EQ(Next(dialog), column + ":2");
  EXPECT_EQ(Next(dialog), column + ":3");
  // Nothing is left: a beep, the search starts over, and the cell found stays marked.
  EXPECT_EQ(Next(dialog), "beep 1");
  EXPECT_EQ(Found(), column + ":3");
  EXPECT_FALSE(dialog.IsMatchFound());
  EXPECT_EQ(dialog.GetSearchStart(), 0);
  EXPECT_EQ(Next(dialog), column + ":2");
  // A text that is no number beeps twice and, with nothing found since the reset its edit
  // made, takes the mark away.
  dialog.EnterText(Dlg::kValueID, "2.6x");
  EXPECT_EQ(Next(dialog), "beep 2");
  EXPECT_EQ(Found(), "-1:-1");
  // Both texts went to the history once, the newest at the top of the list.
  EXPECT_EQ(Dlg::GetHistory(Dlg::kValueHistory), (std::vector<AString>{L"2.6", L"2.6x"}));
  EXPECT_EQ(Items(dialog, Dlg::kValueID), (std::vector<std::string>{"2.6x", "2.6"}));
}

TEST_F(DataTableFindTest, ChangesResetThePositionToThePageOrTheTableStart) {
  const long id = AddReal(1, CountingValues(4), CountingValues(4));
  Show(2);
  Table().GoToPage(1);
  Dlg& dialog = Open();
  dialog.SelectListItem(Dlg::kLookInID, 1);
  EXPECT_EQ(dialog.GetSearchStart(), 2) << "the page's first data index";
  dialog.EnterText(Dlg::kValueID, "1");
  // Without all pages the search stays on the page: 3 is the nearest there.
  EXPECT_EQ(Next(dialog), std::to_string(id) + ":2");
  EXPECT_EQ(dialog.GetSearchStart(), 3);
  // The box alone changes nothing until the next reset.
  dialog.SetCheckBox(Dlg::kAllPagesID, 1);
  EXPECT_EQ(dialog.GetSearchStart(), 3);
  dialog.SelectListItem(Dlg::kLookInID, 1);
  EXPECT_EQ(dialog.GetSearchStart(), 0);
  // A cell on another page brings its page without resetting the search.
  EXPECT_EQ(Next(dialog), std::to_string(id) + ":0");
  EXPECT_EQ(Table().GetCurrentPage(), 0);
  EXPECT_EQ(dialog.GetSearchStart(), 1);
  EXPECT_TRUE(dialog.IsMatchFound());
  // Moving to a page is a reset: the page's start without all pages.
  dialog.SetCheckBox(Dlg::kAllPagesID, 0);
  Table().GoToPage(1);
  EXPECT_EQ(dialog.GetSearchStart(), 2);
  EXPECT_FALSE(dialog.IsMatchFound());
}

TEST_F(DataTableFindTest, AMagAngleColumnSearchesByTheComponentsChecked) {
  const long id = AddComplex(1, CountingValues(4), {{1, 0}, {0, 2}, {0, 1}, {1, 1}});
  EditAttribute(id, [](CDataTableDataAttribute& a) {
    a.m_complexFormat = CDataTableDataAttribute::kMagAngle;
  });
  Show();
  Dlg& dialog = Open();
  dialog.SelectListItem(Dlg::kLookInID, 1);
  EXPECT_EQ(dialog.GetSearchMode(), Dlg::kModeFirst);
  EXPECT_TRUE(Shown(dialog, Dlg::kMagID));
  EXPECT_TRUE(Shown(dialog, Dlg::kAngleID));
  EXPECT_FALSE(Shown(dialog, Dlg::kRealID));
  EXPECT_FALSE(Shown(dialog, Dlg::kValueID));
  EXPECT_FALSE(dialog.GetDlgItem(Dlg::kSecondID)->IsWindowEnabled());
  dialog.ClickButton(Dlg::kAngleID);
  EXPECT_EQ(dialog.GetSearchMode(), Dlg::kModeBoth);
  dialog.ClickButton(Dlg::kMagID);
  EXPECT_EQ(dialog.GetSearchMode(), Dlg::kModeSecond);
  // The angle 90 alone stands for magnitude 1 at 90 degrees: (0, 2) is not it.
  dialog.EnterText(Dlg::kSecondID, "90");
  EXPECT_EQ(Next(dialog), std::to_string(id) + ":2");
  EXPECT_EQ(dialog.GetBestDistance(), 0.0);
  // No box checked: nothing to search.
  dialog.ClickButton(Dlg::kAngleID);
  EXPECT_EQ(dialog.GetSearchMode(), Dlg::kModeNone);
  EXPECT_EQ(Next(dialog), "beep 1");
}

TEST_F(DataTableFindTest, ATextMatchesOnlyATraceCellOfExactlyThatText) {
  const long id = AddReal(1, CountingValues(3), {5, 7, 9});
  Show();
  const long sweep = Table().GetPrimarySweepColumnID();
  int index = -1;
  ASSERT_TRUE(Table().FindText(index, 0, L"7.000000", id, false));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Found(), std::to_string(id) + ":1");
  EXPECT_FALSE(Table().FindText(index, 0, L"7.000000 ", id, false));
  EXPECT_FALSE(Table().FindText(index, 2, L"7.000000", id, false)) << "after its row";
  EXPECT_FALSE(Table().FindText(index, 0, L"2.000000", sweep, true)) << "the sweep is no trace";
  EXPECT_EQ(Found(), std::to_string(id) + ":1") << "a failed search leaves the mark";
}

TEST_F(DataTableFindTest, OneDialogThatClosesItsMarksAndForgetsADestroyedView) {
  AddReal(1, CountingValues(4), CountingValues(4));
  Show();
  Dlg& dialog = Open();
  EXPECT_EQ(&Open(), &dialog) << "Ctrl+F twice shows the one dialog";
  dialog.SelectListItem(Dlg::kLookInID, 1);
  dialog.EnterText(Dlg::kValueID, "3");
  Next(dialog);
  dialog.EnterText(Dlg::kValueID, "4");
  Next(dialog);
  ASSERT_NE(Table().GetFoundDataIndex(), -1);
  dialog.ClickButton(IDCANCEL);
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
  EXPECT_EQ(Found(), "-1:-1") << "closing takes the mark away";
  EXPECT_EQ(dialog.GetView(), nullptr);
  // Opened again: the earlier values first in the list, the newest on top.
  Dlg& again = Open();
  EXPECT_EQ(&again, &dialog);
  EXPECT_EQ(Items(again, Dlg::kValueID), (std::vector<std::string>{"4", "3"}));
  EXPECT_EQ(again.GetView(), m_view);
  // The view's window goes, and the view with it: the dialog is unbound and "Find Next" does
  // nothing.
  m_view->DestroyWindow();
  m_view = nullptr;
  EXPECT_EQ(again.GetView(), nullptr);
  EXPECT_TRUE(again.GetBoundViews().empty());
  const int beeps = GetMessageBeepCount();
  again.ClickButton(IDOK);
  EXPECT_EQ(GetMessageBeepCount(), beeps);
}

TEST_F(DataTableFindTest, AnActivatedTableViewTakesTheOpenDialogOver) {
  const long first = AddReal(1, CountingValues(4), CountingValues(4));
  Show();
  CDataTableView* firstView = m_view;
  Dlg& dialog = Open();
  dialog.SelectListItem(Dlg::kLookInID, 1);
  dialog.EnterText(Dlg::kValueID, "2");
  ASSERT_EQ(Next(dialog), std::to_string(first) + ":1");
  // A second table of its own trace, in its own view.
  std::unique_ptr<IPlotWrapperV2> other = CreatePlot(&m_owner);
  other->SetPlotType(25);
  const std::vector<double> x = CountingValues(3);
  const std::vector<double> y{7, 8, 9};
  GiveSweep(2, x);
  const long second =
      other->AddTrace(L"", L"y", L"", 3, x.begin(), y.begin(), Units::knone, rep::kY1Axis,
                      TRACE_CONTINUOUS, 0, false, 2, 1, false, nullptr);
  Show(2500, other.get());
  ASSERT_NE(m_view, firstView);
  m_view->OnActivateView(TRUE, m_view, firstView);
  EXPECT_EQ(dialog.GetView(), m_view);
  EXPECT_EQ(Items(dialog, Dlg::kLookInID), (std::vector<std::string>{"", "T2"}));
  dialog.SelectListItem(Dlg::kLookInID, 1);
  dialog.EnterText(Dlg::kValueID, "9");
  ASSERT_EQ(Next(dialog), std::to_string(second) + ":2");
  // Closing takes the marks of both tables away.
  dialog.ClickButton(IDCANCEL);
  EXPECT_EQ(Found(), "-1:-1");
  EXPECT_EQ(firstView->GetDataTableDrawing()->GetFoundDataIndex(), -1);
  // Activation binds only an open dialog.
  firstView->OnActivateView(TRUE, firstView, m_view);
  EXPECT_EQ(dialog.GetView(), nullptr);
  m_view->DestroyWindow();
  other.reset();
}

}  // namespace
