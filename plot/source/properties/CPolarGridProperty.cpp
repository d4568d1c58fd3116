#include "properties/CPolarGridProperty.h"

#include "polar/PolarGridDataSource.h"

CPolarGridProperty::CPolarGridProperty(IPlotDoc* doc, PolarGridDataSource* source,
                                       const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)) {}

CPolarGridProperty::~CPolarGridProperty() = default;
