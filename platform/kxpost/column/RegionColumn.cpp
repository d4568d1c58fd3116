/*
 * Routes a visitor to its region visit and returns that visit's answer.
 */
#include "kxpost/column/RegionColumn.h"

bool RegionColumn::Accept(Visitor& visitor) const { return visitor.VisitRegionColumn(*this); }
