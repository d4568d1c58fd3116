#include "properties/CMarkerTableProperty.h"

#include "plot/IMarkerLegendDataSource.h"

CMarkerTableProperty::CMarkerTableProperty(IPlotDoc* doc, IMarkerLegendDataSource* legendSource,
                                           IPlotDrawing* tableDrawing)
    : CSingleTabPlotPropertyServer(doc, legendSource, DrawingOf(tableDrawing)),
      m_pLegendSource(legendSource) {}

CMarkerTableProperty::~CMarkerTableProperty() = default;

void CMarkerTableProperty::ListProps(PropList&, IDesignEditorInstance*, bool) {}
