/*
 * Passes true as the last argument of the shared digital row server and inherits all its
 * behaviour.
 */
#include "properties/DigitalRecordProperty.h"

DigitalRecordProperty::DigitalRecordProperty(IPlotDoc* doc, ICurveDataSource* source,
                                             CurveDrawing* drawing)
    : BaseDigitalRowProperty(doc, source, drawing, true) {}

DigitalRecordProperty::~DigitalRecordProperty() = default;
