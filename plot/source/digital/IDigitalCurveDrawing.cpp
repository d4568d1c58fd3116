#include "digital/IDigitalCurveDrawing.h"

IDigitalCurveDrawing::~IDigitalCurveDrawing() = default;
