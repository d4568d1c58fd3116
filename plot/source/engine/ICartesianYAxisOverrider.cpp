/*
 * Holds the destructor; the interface's default axis mapping stays inline.
 */
#include "engine/ICartesianYAxisOverrider.h"

ICartesianYAxisOverrider::~ICartesianYAxisOverrider() = default;
