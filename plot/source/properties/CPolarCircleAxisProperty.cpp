#include "properties/CPolarCircleAxisProperty.h"

#include "polar/PolarCircleAxisDataSource.h"

CPolarCircleAxisProperty::CPolarCircleAxisProperty(IPlotDoc* doc, PolarCircleAxisDataSource* source,
                                                   const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, source, DrawingOf(drawing)) {}

CPolarCircleAxisProperty::~CPolarCircleAxisProperty() = default;
