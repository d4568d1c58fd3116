/*
 * Double dispatch: the visitor receives this column as its concrete type.
 */
#include "kxpost/column/TextMatrixColumn.h"

bool TextMatrixColumn::Accept(Visitor& visitor) const {
  return visitor.VisitTextMatrixColumn(*this);
}
