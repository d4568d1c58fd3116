#include "properties/BaseMarkerTableProperty.h"

#include "kxface/prop/CheckboxProp.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDoc.h"
#include "properties/MarkerTableServerSupport.h"

BaseMarkerTableProperty::BaseMarkerTableProperty(IPlotDoc* doc,
                                                 IMarkerLegendDataSource* legendSource,
                                                 IPlotDrawing* tableDrawing, int tabType)
    : CSingleTabPlotPropertyServer(doc, legendSource, DrawingOf(tableDrawing)),
      m_pLegendSource(legendSource),
      m_tabType(tabType) {}

BaseMarkerTableProperty::~BaseMarkerTableProperty() = default;

bool BaseMarkerTableProperty::ApplyTableRows(CTableRenderAttribute& table, const Props& props,
                                             const wchar_t* fontRow,
                                             const TableRowApplier& applyRow) {
  std::vector<AString> quantities;
  MarkerTableServers::GetQuantities(*GetPlotDoc(), quantities);
  bool applied = false;
  for (const Property* row : props) {
    if (ApplyTableLookProp(table, *row, fontRow, applied)) continue;
    if (applyRow(*row, dynamic_cast<const CheckboxProp*>(row), quantities)) applied = true;
  }
  return applied;
}
