/*
 * Routes a visitor to its arc visit and returns that visit's answer.
 */
#include "kxpost/column/ArcColumn.h"

bool ArcColumn::Accept(Visitor& visitor) const { return visitor.VisitArcColumn(*this); }
