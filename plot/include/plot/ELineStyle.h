#pragma once
// Line styles of curves, grids, axes and markers; saved by name ("Solid" ... "LongDash").
enum ELineStyle : int {
  LINESTYLE_SOLID = 0,
  LINESTYLE_DOT = 1,
  LINESTYLE_SHORTDASH = 2,
  LINESTYLE_DOTSHORTDASH = 3,
  LINESTYLE_DASH = 4,
  LINESTYLE_DOTDASH = 5,
  LINESTYLE_DOTDOT = 6,
  LINESTYLE_DOTDOTDASH = 7,
  LINESTYLE_LONGDASH = 8
};
