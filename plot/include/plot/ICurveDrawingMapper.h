#pragma once
// Curve drawings by curve definition code: 0 Cartesian, stacked, digital, eye's Cartesian group
// and Cartesian contour curves; 1 polar and Smith; 2 Bode magnitude, 3 Bode phase; 4 the eye
// group; 5 none.
#include <vector>

#include "plot/PlotApi.h"

class PLOT_API ICurveDrawingMapper {
 public:
  static constexpr long kNoCurveDefinition = 5;

  virtual ~ICurveDrawingMapper();
  // Empties the vector and appends the code of every curve drawing that shows the source.
  virtual unsigned GetCurveDefinitions(std::vector<long>& out, long curveSourceID) const = 0;
  // The code of that curve drawing; 5 when the mapper holds no curve drawing of that id.
  virtual long CheckCurve(long curveDrawingID) const = 0;
  // The curve drawing that shows the source under the code, or id::invalidID.
  virtual long GetCurveDrawingID(long curveSourceID, long curveDefinition) const = 0;
};
