/*
 * Defines the destructor out of line, so the header only declares it.
 */
#include "plot/ICartesianCurveGroup.h"

ICartesianCurveGroup::~ICartesianCurveGroup() = default;
