#pragma once
// "Add Trace Characteristics": the user picks a function of the owner's function catalogue by
// category, reads its purpose, fills its arguments and its x range in a grid, adds it to the
// plot as often as wanted (each addition its own command) and saves the arguments and range as
// the function's defaults. "Done" closes it.
#include <memory>

#include "kxcore/string/AString.h"
#include "kxface/dlg/CResizingDialog.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxfacekit/grid/GridAppearance.h"
#include "mfc/cmd/EventSink.h"
#include "mfc/dlg/CComboBox.h"
#include "mfc/dlg/CEdit.h"
#include "plot/PlotApi.h"

class CPropGridHandlerMgr;
class GridWithColumnIDs;
class IPlotDisplayDataManager;
class IPlotFunctionCatalogue;
class PropList;
class TraceCharacteristicsMgr;
class TraceCharacteristicsRangeParameters;

class PLOT_API TraceCharacteristicsDlg : public CResizingDialog, public GridAppearance {
 public:
  static constexpr UINT kDialogID = 45530;
  static constexpr int kCategoryID = 45507;
  static constexpr int kFunctionID = 45508;
  static constexpr int kGridID = 45509;
  static constexpr int kAddID = 45521;
  static constexpr int kSaveAsDefaultID = 45522;
  static constexpr int kPurposeID = 45524;
  // The grid's column ids: the property's name, value, unit and description.
  static constexpr long kNameColumnID = 0;
  static constexpr long kValueColumnID = 1;
  static constexpr long kUnitColumnID = 2;
  static constexpr long kDescriptionColumnID = 5;

  TraceCharacteristicsDlg(IPlotDisplayDataManager* displayMgr, CWnd* parent = nullptr);
  ~TraceCharacteristicsDlg() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // "Done".
  void OnOK() override;
  bool ShadeReadOnlyRows() const override { return false; }

  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnAdd();
  afx_msg void OnCategoryChanged();
  afx_msg void OnFunctionChanged();
  afx_msg void OnSaveAsDefault();
  void OnGridEdited(long row, long column);

  // What the dialog shows, for the host's listings and the tests.
  const CVelmarGrid& GetGrid() const { return m_grid; }
  CVelmarGrid& GetGridForEdit() { return m_grid; }
  const GridWithColumnIDs& GetGridColumns() const { return *m_pGridColumns; }
  const CComboBox& GetCategoryList() const { return m_categoryList; }
  const CComboBox& GetFunctionList() const { return m_functionList; }
  const CEdit& GetPurposeEdit() const { return m_purpose; }

 private:
  IPlotFunctionCatalogue* Catalogue() const;
  TraceCharacteristicsMgr* Mgr() const;
  AString SelectedText(const CComboBox& list) const;
  AString GetSelectedCategory() const { return SelectedText(m_categoryList); }
  AString GetSelectedFunction() const { return SelectedText(m_functionList); }
  bool IsRangeShown() const;
  // The first row whose name is `name` (ignoring case); -1 when none.
  long FindRow(const AString& name) const;
  AString RowName(long row) const;

  void SetUpColumns();
  void FillCategories();
  void FillFunctions();
  void UpdatePurpose();
  void ClearRows();
  void RebuildGrid();
  void KeepValuesAndRebuild();
  void FillArgumentRows(const PropList* earlier);
  void AddRangeRows(const TraceCharacteristicsRangeParameters& range);
  void AddPropertyRows(PropList& props, bool disableValues);
  void OnRangeTypeChanged(int type);
  void ReadArgumentRows(const AString& functionName, PropList& args);
  bool ReadRangeRows(TraceCharacteristicsRangeParameters& range);

  CVelmarGrid m_grid;
  CComboBox m_categoryList;
  CComboBox m_functionList;
  CEdit m_purpose;
  IPlotDisplayDataManager* m_pDisplayMgr;
  std::unique_ptr<GridWithColumnIDs> m_pGridColumns;
  std::unique_ptr<CPropGridHandlerMgr> m_pEditHandlers;

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()
};
