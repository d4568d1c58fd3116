#pragma once
// The data table as it prints: a private table of the page shown on the screen, laid out for
// the printer and split into row pages down the table and column pages across it. Printer page
// k (from 1) shows row page (k - 1) / column pages and column page (k - 1) % column pages; it
// draws neither the navigator nor scroll bars, measures every column, and its page moves
// rebuild its own cells and are not told to the find dialog.
#include "datatable/CDataTableDrawing.h"
#include "plot/PlotApi.h"

class CDataTableScrollCoordinator;

class PLOT_API CDataTableDrawingForPrinting {
 public:
  static constexpr int kNoPagePrinted = 2147483647;

  CDataTableDrawingForPrinting(long id, CDataTableDataSource& source, IPlotDoc& doc, int dataPage);
  ~CDataTableDrawingForPrinting();
  CDataTableDrawingForPrinting(const CDataTableDrawingForPrinting&) = delete;
  CDataTableDrawingForPrinting& operator=(const CDataTableDrawingForPrinting&) = delete;

  // The printout's own table.
  CDataTableDrawing& GetTable() { return m_table; }
  CDataTableScrollCoordinator& GetScrollCoordinator() const {
    return m_table.GetScrollCoordinator();
  }
  int GetCurrentPage() const { return m_table.GetCurrentPage(); }

  void CountPrinterPages(IDraw3DDevice* device, IPlotRefreshContext* context);
  // The pages a scroll down (across) the printed table takes; a scroll that reports moving
  // without moving ends the count.
  int CountRowPages(IDraw3DDevice* device, IPlotRefreshContext* context);
  int CountColumnPages(IDraw3DDevice* device, IPlotRefreshContext* context);
  int GetNumPrinterPages() const { return m_rowPages * m_columnPages; }
  int GetRowPages() const { return m_rowPages; }
  int GetColumnPages() const { return m_columnPages; }
  void SetPrinterPage(int page) { m_printerPage = page; }
  int GetPrinterPage() const { return m_printerPage; }
  int GetLastPrintedPage() const { return m_lastPrintedPage; }
  // Draws the printer page set last; in sequence one scroll step on from the page before,
  // otherwise from the table's top left.
  void DrawPrinterPage(IDraw3DDevice* device, const CTableLayout& layout,
                       IPlotRefreshContext* context);

 private:
  // The layout's row and column lines follow the scroll position.
  void RecomputeLines(CTableLayout& layout, IDraw3DDevice* device, IPlotRefreshContext* context);

  CDataTableDrawing m_table;
  int m_printerPage = 0;
  int m_lastPrintedPage = kNoPagePrinted;
  int m_rowPages = 1;
  int m_columnPages = 1;
};
