#pragma once
// The "Goto Page" dialog: the data table's pages in a read-only grid, each with the range of
// primary sweep values it holds; OK shows the selected page at once.
#include "kxface/grid/CVelmarGrid.h"
#include "mfc/dlg/CDialog.h"
#include "plot/PlotApi.h"

class CDataTableDrawing;

class PLOT_API CGotoPageDlg : public CDialog {
 public:
  static constexpr UINT kDialogID = 45569;
  static constexpr UINT kPageGridID = 45573;

  // The table is not owned; currentPage counts from 0.
  CGotoPageDlg(CDataTableDrawing* dataTableDrawing, int currentPage, CWnd* parent = nullptr);
  ~CGotoPageDlg() override;

  void DoDataExchange(CDataExchange* dx) override;
  // One row a page: its number from 1 and its range, left-justified at their ideal widths, with
  // the current page selected and scrolled to.
  BOOL OnInitDialog() override;
  // Takes the selected page and shows it before the dialog closes.
  void OnOK() override;

  CVelmarGrid m_pageGrid;
  CDataTableDrawing* m_pDataTableDrawing;
  int m_currentPage;
};
