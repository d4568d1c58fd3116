#pragma once
// The "Edit eye mask" dialog, on a working copy of the mask: the polygon's points in display
// units in a read-only grid (edited in the host's dataset editor), the upper and lower limit
// lines in the Y display unit, and import from and export to "*.mask" files. After OK the
// caller takes the working copy.
#include "kxface/grid/CVelmarGrid.h"
#include "mfc/core/CString.h"
#include "mfc/dlg/CDialog.h"
#include "plot/EyeMaskDefinition.h"
#include "plot/PlotApi.h"

class IDesign;

class PLOT_API CEyeMaskEditDlg : public CDialog {
 public:
  static constexpr UINT kDialogID = 45304;
  static constexpr int kImportID = 45206;
  static constexpr int kPointGridID = 45208;
  static constexpr int kEditPointsID = 45209;
  static constexpr int kShowLimitsID = 45210;
  static constexpr int kUpperLimitID = 45211;
  static constexpr int kLowerLimitID = 45212;
  static constexpr int kExportID = 45213;
  static constexpr int kUnitsLabelID = 45540;

  CEyeMaskEditDlg(IDesign* design, const EyeMaskDefinition& mask, CWnd* parent = nullptr);
  ~CEyeMaskEditDlg() override;

  const EyeMaskDefinition& GetMaskDefinition() const { return m_maskDefinition; }
  const CString& GetUnitsLabel() const { return m_unitsLabel; }
  const CVelmarGrid& GetPointGrid() const { return m_pointGrid; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  afx_msg void OnImportMask();
  afx_msg void OnExportMask();
  afx_msg void OnEditPoints();
  afx_msg void OnAddLimits();

  // A column title: the unit type's name ("X" for none) followed by "[unit]" when the unit has
  // a text.
  static AString MakeUnitColumnTitle(Units::FullUnitType unit);

 private:
  void LoadLimits();
  void ApplyLimits();
  void EnableLimitEdits(BOOL enable);
  void GetColumnTitles(AString& xTitle, AString& yTitle) const;
  void ResetColumnTitles();
  void FillPointGrid();
  void SetPointsFromDisplay(const std::vector<std::pair<double, double>>& points);

  CVelmarGrid m_pointGrid;
  CString m_unitsLabel;
  int m_showLimits = 0;
  double m_upperLimit = 0.0;
  double m_lowerLimit = 0.0;
  IDesign* m_pDesign;
  EyeMaskDefinition m_maskDefinition;

  DECLARE_MESSAGE_MAP()
};
