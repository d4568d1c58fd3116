#pragma once
// What the property servers of the marker table and of the delta-marker table share: each
// serves one tab and edits the render attribute of the plot's coordinate family kept under the
// marker legend source's id. The legend source is the table drawing's, which outlives its server.
#include <functional>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "properties/FixedTabPlotPropertyServer.h"
#include "properties/PropRows.h"

class CheckboxProp;
class CTableRenderAttribute;
class IMarkerLegendDataSource;

// The row the marker and delta tables list beside their per-quantity rows ("Show X",
// "Delta Y1", ...), which are named after the plot's quantities and known by them.
enum class MarkerTableRow : int {
  kShowPrimarySweep = kMarkerTableRowBlock + 1,
};
inline constexpr auto kMarkerTableRows = MakePropRows<MarkerTableRow>({
    {MarkerTableRow::kShowPrimarySweep, L"Show Primary Sweep"},
});

class PLOT_API BaseMarkerTableProperty : public FixedTabPlotPropertyServer {
 public:
  ~BaseMarkerTableProperty() override;

  // The attribute of the kind's family that the plot's coordinate kind picks, for edit.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  IMarkerLegendDataSource* GetLegendSource() const { return m_pLegendSource; }

 protected:
  // The family's AppendForEdit (MarkerTableServers::AttributeFamily).
  using AppendFamilyForEdit = int (*)(std::vector<MUndoableObject*>& attributes, IPlotDoc* doc,
                                      const IPlotDataSource* source);
  BaseMarkerTableProperty(IPlotDoc* doc, IMarkerLegendDataSource* legendSource,
                          IPlotDrawing* tableDrawing, int tabType,
                          AppendFamilyForEdit appendForEdit);

  // The kind's rows: whether it took the row (its checkbox, null for another row) given the
  // plot's marker quantities.
  using TableRowApplier = std::function<bool(const Property& row, const CheckboxProp* checkbox,
                                             const std::vector<AString>& quantities)>;
  // Applies the rows to the table's look (TableLookRow, its font row labelled as given) or,
  // failing that, through the kind's applier; true when any row was taken. Needs the document.
  bool ApplyTableRows(CTableRenderAttribute& table, const Props& props, const wchar_t* fontRow,
                      const TableRowApplier& applyRow);

 private:
  IMarkerLegendDataSource* const m_pLegendSource;
  const AppendFamilyForEdit m_appendForEdit;
};
