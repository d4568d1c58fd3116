/*
 * Routes a visitor to its complex visit and returns that visit's answer.
 */
#include "kxpost/column/ComplexColumn.h"

bool ComplexColumn::Accept(Visitor& visitor) const { return visitor.VisitComplexColumn(*this); }
