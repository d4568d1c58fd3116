/*
 * Defines the overrider interface's destructor here, with no added work.
 */
#include "plot/ICartesianYAxisOverrider.h"

ICartesianYAxisOverrider::~ICartesianYAxisOverrider() = default;
