/*
 * Routes the edits of a marker table: the attribute to edit comes from the family function given
 * at construction, and each edited row is offered first to the table's look and then to the kind's
 * own applier.
 */
#include "properties/BaseMarkerTableProperty.h"

#include "kxface/prop/CheckboxProp.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDoc.h"
#include "properties/MarkerTableServerSupport.h"

BaseMarkerTableProperty::BaseMarkerTableProperty(IPlotDoc* doc,
                                                 IMarkerLegendDataSource* legendSource,
                                                 IPlotDrawing* tableDrawing, int tabType,
                                                 AppendFamilyForEdit appendForEdit)
    : FixedTabPlotPropertyServer(doc, legendSource, DrawingOf(tableDrawing), tabType),
      m_pLegendSource(legendSource),
      m_appendForEdit(appendForEdit) {}

BaseMarkerTableProperty::~BaseMarkerTableProperty() = default;

int BaseMarkerTableProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  return m_appendForEdit(attributes, GetPlotDoc(), GetLegendSource());
}

bool BaseMarkerTableProperty::ApplyTableRows(CTableRenderAttribute& table, const Props& props,
                                             const wchar_t* fontRow,
                                             const TableRowApplier& applyRow) {
  std::vector<AString> quantities;
  // Read once for the whole batch, since the applier needs the names for each row it is offered.
  MarkerTableServers::GetQuantities(*GetPlotDoc(), quantities);
  bool applied = false;
  for (const Property* row : props) {
    // A row claimed here skips the applier below, so the call gets applied itself to make such a
    // row count.
    if (ApplyTableLookProp(table, *row, fontRow, applied)) continue;
    if (applyRow(*row, dynamic_cast<const CheckboxProp*>(row), quantities)) applied = true;
  }
  return applied;
}
