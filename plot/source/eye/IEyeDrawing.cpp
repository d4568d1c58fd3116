/*
 * Defines the eye drawing interface's virtual destructor out of line.
 */
#include "eye/IEyeDrawing.h"

IEyeDrawing::~IEyeDrawing() = default;
