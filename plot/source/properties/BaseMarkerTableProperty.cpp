#include "properties/BaseMarkerTableProperty.h"

#include "plot/IMarkerLegendDataSource.h"

BaseMarkerTableProperty::BaseMarkerTableProperty(IPlotDoc* doc,
                                                 IMarkerLegendDataSource* legendSource,
                                                 IPlotDrawing* tableDrawing, int tabType)
    : CSingleTabPlotPropertyServer(doc, legendSource, DrawingOf(tableDrawing)),
      m_pLegendSource(legendSource),
      m_tabType(tabType) {}

BaseMarkerTableProperty::~BaseMarkerTableProperty() = default;
