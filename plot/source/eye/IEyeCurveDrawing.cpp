/*
 * Defines the eye curve drawing interface's virtual destructor out of line.
 */
#include "eye/IEyeCurveDrawing.h"

IEyeCurveDrawing::~IEyeCurveDrawing() = default;
