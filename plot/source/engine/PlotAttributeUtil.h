#pragma once
// Small tests the data reducer uses: a value strictly inside a range with 1e-13 slack, and the
// outcode of a point against a rectangle (1 above, 2 below, 4 right, 8 left; 0 inside, edges
// inside); and the solid and hollow forms of curve symbols.
#include "kxcore/diag/Assert.h"
#include "plot/ECurveSymbol.h"
#include "plot/PlotApi.h"

class PLOT_API PlotAttributeUtil {
 public:
  static constexpr double kOpenRangeSlack = 1e-13;

  static bool IsInOpenRange(double v, double low, double high) {
    return low - kOpenRangeSlack < v && v < high + kOpenRangeSlack;
  }
  static int ComputeOutCode(double x, double y, double xMin, double xMax, double yMin,
                            double yMax) {
    int code = 0;
    if (y > yMax)
      code |= 1;
    else if (y < yMin)
      code |= 2;
    if (x > xMax)
      code |= 4;
    else if (x < xMin)
      code |= 8;
    return code;
  }

  // Symbols 1 to 8 are solid, 10 to 17 their hollow forms; the separator is reported.
  static bool IsSolidSymbol(ECurveSymbol sym) {
    KX_ASSERT(sym != SYMBOL_SOLID_HOLLOW_SEP);
    return sym >= SYMBOL_BOX && sym < SYMBOL_SOLID_HOLLOW_SEP;
  }
  // The solid / hollow form of a symbol with a shape; SYMBOL_NONE for any other value.
  static ECurveSymbol ToSolidSymbol(ECurveSymbol sym) {
    if (sym >= SYMBOL_BOX && sym < SYMBOL_SOLID_HOLLOW_SEP) return sym;
    if (sym > SYMBOL_SOLID_HOLLOW_SEP && sym < SYMBOL_LAST)
      return static_cast<ECurveSymbol>(sym - 9);
    return SYMBOL_NONE;
  }
  static ECurveSymbol ToHollowSymbol(ECurveSymbol sym) {
    if (sym >= SYMBOL_BOX && sym < SYMBOL_SOLID_HOLLOW_SEP)
      return static_cast<ECurveSymbol>(sym + 9);
    if (sym > SYMBOL_SOLID_HOLLOW_SEP && sym < SYMBOL_LAST) return sym;
    return SYMBOL_NONE;
  }
};
