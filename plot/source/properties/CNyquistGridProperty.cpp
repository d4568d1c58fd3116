#include "properties/CNyquistGridProperty.h"

#include "cartesian/CartesianGridDataSource.h"

CNyquistGridProperty::CNyquistGridProperty(IPlotDoc* doc, CartesianGridDataSource* source,
                                           const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)) {}

CNyquistGridProperty::~CNyquistGridProperty() = default;
