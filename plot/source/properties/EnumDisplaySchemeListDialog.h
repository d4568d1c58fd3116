#pragma once
// "Enum Display Schemes": the names of the saved schemes, the scheme of the selected name shown
// read-only, and the deletion of the selected schemes after the user confirms it.
#include "kxface/dlg/CDlgItemResizer.h"
#include "kxface/grid/CVelmarGrid.h"
#include "mfc/dlg/CDialog.h"
#include "mfc/dlg/CListBox.h"
#include "plot/PlotApi.h"

class PLOT_API EnumDisplaySchemeListDialog : public CDialog {
 public:
  static constexpr UINT kDialogID = 45555;
  static constexpr int kGridID = 45547;
  static constexpr int kNameListID = 45556;
  static constexpr int kDeleteID = 45557;
  static constexpr int kLabelID = 45558;

  explicit EnumDisplaySchemeListDialog(CWnd* parent = nullptr);
  ~EnumDisplaySchemeListDialog() override;

  const CVelmarGrid& GetGrid() const { return m_grid; }
  const CListBox& GetNameList() const { return m_nameList; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnDestroy();
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
  afx_msg void OnSelectionChanged();
  afx_msg void OnDeleteSelected();

 private:
  // The saved names, the first selected, then the grid.
  void FillList();
  // The scheme of the selected name that comes last, or a hidden grid when none is selected.
  void RefreshGrid();

  CVelmarGrid m_grid;
  CListBox m_nameList;
  CDlgItemResizer m_resizer;
  int m_minTrackWidth = 0;
  int m_minTrackHeight = 0;

  DECLARE_MESSAGE_MAP()
};
