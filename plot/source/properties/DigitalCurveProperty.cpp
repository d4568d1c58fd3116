#include "properties/DigitalCurveProperty.h"

#include "plot/CurveDrawing.h"
#include "plot/ICurveDataSource.h"

DigitalCurveProperty::DigitalCurveProperty(IPlotDoc* doc, ICurveDataSource* source,
                                           CurveDrawing* drawing)
    : CBaseCurveProperty(doc, source, drawing), m_pCurveDrawing(drawing) {}

DigitalCurveProperty::~DigitalCurveProperty() = default;
