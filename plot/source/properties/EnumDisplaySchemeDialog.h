#pragma once
// "Edit Enum Display Scheme for Trace...": a trace's enum display scheme in a grid, on a working
// copy. From it the user saves the scheme under a name, copies a saved scheme that fits the
// trace's enum type, and browses and deletes saved schemes. After OK the caller takes the
// working scheme.
#include "kxface/dlg/CDlgItemResizer.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "mfc/dlg/CDialog.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/PlotApi.h"

class PLOT_API EnumDisplaySchemeDialog : public CDialog {
 public:
  static constexpr UINT kDialogID = 45544;
  static constexpr int kCopyFromID = 45545;
  static constexpr int kSaveAsID = 45546;
  static constexpr int kGridID = 45547;
  static constexpr int kTypeNameID = 45548;
  static constexpr int kListSchemesID = 45553;
  static constexpr int kGroupBoxID = 45554;

  explicit EnumDisplaySchemeDialog(CWnd* parent = nullptr);
  EnumDisplaySchemeDialog(const postp::EnumTypeInfo& type, const EnumDisplayScheme& scheme,
                          CWnd* parent = nullptr);
  ~EnumDisplaySchemeDialog() override;

  const EnumDisplayScheme& GetScheme() const { return m_scheme; }
  const CVelmarGrid& GetGrid() const { return m_grid; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // Ends the dialog, then takes the grid's settings into the working scheme.
  void OnOK() override;
  // The grid's colours, line styles and heights into the working scheme.
  void ReadSchemeFromGrid();

  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnDestroy();
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
  afx_msg void OnCopyFrom();
  afx_msg void OnSaveAs();
  afx_msg void OnListSchemes();

 private:
  // Fills the grid with the working scheme and the type's display texts.
  void Refresh();

  CVelmarGrid m_grid;
  EnumDisplayScheme m_scheme;
  postp::EnumTypeInfo m_enumType;
  CDlgItemResizer m_resizer;
  int m_minTrackWidth = 0;
  int m_minTrackHeight = 0;

  DECLARE_MESSAGE_MAP()
};
