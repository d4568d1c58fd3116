/*
 * Defines the destructor that the destructors of curve group members call.
 */
#include "plot/ICurveGroupMember.h"

ICurveGroupMember::~ICurveGroupMember() = default;
