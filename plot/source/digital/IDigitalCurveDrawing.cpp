/*
 * Defines the destructors of the two abstract digital row interfaces out of line.
 */
#include "digital/IDigitalCurveDrawing.h"

IDigitalRowTexts::~IDigitalRowTexts() = default;

IDigitalCurveDrawing::~IDigitalCurveDrawing() = default;
