#pragma once
// Where the user is inside a data table: the page shown, the first scrollable row and the first
// scrollable column. The table drawing asks it for both whenever it lays out or scrolls; a move
// to another page clamps the page, shows it from its start and rebuilds the output when the
// number of rows on the page changes.
#include "engine/IVerticalRowScrollCoordinator.h"
#include "plot/PlotApi.h"
#include "tables/IHorizColumnScrollCoordinator.h"

class CDataTableDrawing;

class PLOT_API CDataTableScrollCoordinator : public IVerticalRowScrollCoordinator,
                                             public IHorizColumnScrollCoordinator {
 public:
  explicit CDataTableScrollCoordinator(CDataTableDrawing* drawing);
  ~CDataTableScrollCoordinator() override;

  // --- Rows. A top row inside the fixed rows is ignored; scrolling keeps the top row between
  // the fixed rows and the last row (the fixed rows win when the table has no other row).
  int GetTopRow() const { return m_topRow; }
  void SetTopRow(int topRow) override;
  void ScrollDown(int n) override;
  void ScrollUp(int n) override;
  // None: the data table gives no row rectangles.
  bool GetRowRect(RECT& out, const IViewIdentifier& row) const override;
  int GetTopRowIdx() const override { return GetTopRow(); }

  // --- Columns, as rows; in a transposed table a change refills the page's cells.
  int GetFirstColumn() const { return m_firstColumn; }
  void SetFirstColumn(int column);
  void ScrollRight(int n);
  void ScrollLeft(int n);
  int GetFirstVisibleColumn() const override { return GetFirstColumn(); }
  void SetFirstVisibleColumn(int column) override { SetFirstColumn(column); }
  int ScrollColumnsRight(int n) override;
  int ScrollColumnsLeft(int n) override;

  // --- Pages.
  void SetCurrentPage(int page, bool notifyFind);
  void NextPage();
  void PreviousPage();
  int GetCurrentPage() const { return m_currentPage; }
  int GetPageStartIndex() const;
  // The data index of the first visible column (meaningful when transposed).
  int GetFirstVisibleDataIndex() const;
  void ResetScroll();
  // Unchecked stores, for printing, which walks the printed pages itself.
  void SetTopRowDirect(int topRow) { m_topRow = topRow; }
  void SetFirstColumnDirect(int column) { m_firstColumn = column; }
  bool IsShortPageShown() const { return m_shortPage; }

 private:
  // Adds n and keeps the position between the first scrollable index and count - 1; the lower
  // bound is applied last, so a table without scrollable entries never gets a negative one.
  static int Clamp(int position, int n, int fixed, int count);
  void RefreshOutput();
  void RefreshCellsIfTransposed(int before);

  int m_topRow = 0;
  int m_firstColumn = 0;
  int m_currentPage = 0;
  CDataTableDrawing* m_pDrawing;
  bool m_shortPage = false;
};
