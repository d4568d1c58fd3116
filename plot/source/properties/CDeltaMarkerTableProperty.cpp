#include "properties/CDeltaMarkerTableProperty.h"

#include "plot/IMarkerLegendDataSource.h"

CDeltaMarkerTableProperty::CDeltaMarkerTableProperty(IPlotDoc* doc,
                                                     IMarkerLegendDataSource* legendSource,
                                                     IPlotDrawing* tableDrawing)
    : CSingleTabPlotPropertyServer(doc, legendSource, DrawingOf(tableDrawing)),
      m_pLegendSource(legendSource) {}

CDeltaMarkerTableProperty::~CDeltaMarkerTableProperty() = default;

void CDeltaMarkerTableProperty::ListProps(PropList&, IDesignEditorInstance*, bool) {}
