/*
 * Defines the group holder interface's virtual destructor outside its header.
 */
#include "eye/IEyeCurveGroupHolder.h"

IEyeCurveGroupHolder::~IEyeCurveGroupHolder() = default;
