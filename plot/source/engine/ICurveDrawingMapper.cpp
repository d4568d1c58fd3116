/*
 * Supplies the one destructor definition that derived mappers link against.
 */
#include "plot/ICurveDrawingMapper.h"

ICurveDrawingMapper::~ICurveDrawingMapper() = default;
