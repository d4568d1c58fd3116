#include "properties/CLegendProperty.h"

#include "datamodel/ILegendDataSource.h"

CLegendProperty::CLegendProperty(IPlotDoc* doc, ILegendDataSource* legendSource,
                                 IPlotDrawing* legendDrawing)
    : CSingleTabPlotPropertyServer(doc, legendSource, DrawingOf(legendDrawing)),
      m_pLegendSource(legendSource) {}

CLegendProperty::~CLegendProperty() = default;

void CLegendProperty::ListProps(PropList&, IDesignEditorInstance*, bool) {}
