/*
 * Defines the interface's destructor once, outside its header.
 */
#include "stacked/IDigitalCurveDrawing.h"

IDigitalCurveDrawing::~IDigitalCurveDrawing() = default;
