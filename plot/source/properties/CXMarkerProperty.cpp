#include "plot/CXMarkerProperty.h"

#include "plot/CartesianXMarkerDataSource.h"

CXMarkerProperty::CXMarkerProperty(IPlotDoc* doc, CartesianXMarkerDataSource* source,
                                   const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)), m_pXMarkerSource(source) {}

CXMarkerProperty::~CXMarkerProperty() = default;

void CXMarkerProperty::ListProps(PropList&, IDesignEditorInstance*, bool) {}
