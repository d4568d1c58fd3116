#include "properties/CContourCurveProperty.h"

CContourCurveProperty::~CContourCurveProperty() = default;
