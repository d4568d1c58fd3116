#include "properties/DigitalRecordProperty.h"

#include "plot/CurveDrawing.h"
#include "plot/ICurveDataSource.h"

DigitalRecordProperty::DigitalRecordProperty(IPlotDoc* doc, ICurveDataSource* source,
                                             CurveDrawing* drawing)
    : CBaseCurveProperty(doc, source, drawing), m_pCurveDrawing(drawing) {}

DigitalRecordProperty::~DigitalRecordProperty() = default;
