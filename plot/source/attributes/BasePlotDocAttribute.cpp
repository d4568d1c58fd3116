/*
 * Defines the destructor out of line, with the default body.
 */
#include "plot/BasePlotDocAttribute.h"

BasePlotDocAttribute::~BasePlotDocAttribute() = default;
