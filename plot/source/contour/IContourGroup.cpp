/*
 * Defines the group interface's virtual destructor out of line, in one source file.
 */
#include "contour/IContourGroup.h"

IContourGroup::~IContourGroup() = default;
