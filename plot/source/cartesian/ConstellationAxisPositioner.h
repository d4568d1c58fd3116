#pragma once
// Where the axes of a constellation plot cross: at the data origin, kept inside the grid. Made
// by an axis drawing for one question.
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class ICartesianAxisValueService;
class IPlotSubViewRenderController;

class PLOT_API ConstellationAxisPositioner {
 public:
  // The grid rectangle is in logical layout units (y down).
  ConstellationAxisPositioner(const ICartesianAxisValueService* group,
                              IPlotSubViewRenderController* controller, const RECT& gridRect);

  // The logical x at which the X axis has the value 0, clamped to the grid's sides. False,
  // with x unchanged, when the group has no X axis details or the camera or the axis range
  // is empty: the caller keeps the axis at its strip edge.
  bool GetYAxisX(float& x) const;
  // The y in drawing units (y up) at which Y1 has the value 0, clamped to the grid; false as
  // above.
  bool GetXAxisY(float& y) const;

 private:
  const ICartesianAxisValueService* m_pGroup;
  IPlotSubViewRenderController* m_pController;
  RECT m_gridRect;
};
