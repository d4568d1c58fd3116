/*
 * Defines the destructor out of line; policies deriving from it call it.
 */
#include "plot/IMultiSelectionPolicy.h"

IMultiSelectionPolicy::~IMultiSelectionPolicy() = default;
