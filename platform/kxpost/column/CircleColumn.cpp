/*
 * Routes a visitor to its circle visit and returns that visit's answer.
 */
#include "kxpost/column/CircleColumn.h"

bool CircleColumn::Accept(Visitor& visitor) const { return visitor.VisitCircleColumn(*this); }
