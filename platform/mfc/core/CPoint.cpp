/*
 * Unpacks message coordinates and subtracts points, which needs the full CSize.
 */
#include "mfc/core/CPoint.h"

#include "mfc/core/CSize.h"

CPoint::CPoint(LPARAM lp) {
  x = GET_X_LPARAM(lp);
  y = GET_Y_LPARAM(lp);
}

CSize CPoint::operator-(const POINT& p) const { return CSize(x - p.x, y - p.y); }
