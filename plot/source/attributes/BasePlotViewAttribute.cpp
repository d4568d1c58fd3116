/*
 * Keeps the defaulted destructor's definition out of the header.
 */
#include "plot/BasePlotViewAttribute.h"

BasePlotViewAttribute::~BasePlotViewAttribute() = default;
