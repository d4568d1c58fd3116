#include "properties/CEyeCurveProperty.h"

CEyeCurveProperty::~CEyeCurveProperty() = default;
