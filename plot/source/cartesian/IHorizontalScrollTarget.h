#pragma once
// What the horizontal scroller drives: the X view window of one curve group's sub-view in a
// view, given as normalised floats (0..1 is the whole fit-all range).
#include "plot/PlotApi.h"

class ICartesianCurveGroup;
class IPlotRefreshContext;

class PLOT_API IHorizontalScrollTarget {
 public:
  virtual ~IHorizontalScrollTarget();
  // The group whose X window the scroller moves; null when there is none.
  virtual ICartesianCurveGroup* GetScrollCurveGroup() const = 0;
  virtual ICartesianCurveGroup* GetScrollCurveGroupForEdit() { return GetScrollCurveGroup(); }
  // False without a scroll group or without its controller in the view; else the current
  // camera's X limits.
  virtual bool GetScrollWindow(float& x0, float& x1, const IPlotRefreshContext& view) const = 0;
  // Keeps the window inside the controller's fit-all X range, narrowing it to that width.
  virtual void ClampScrollWindow(float& x0, float& x1, const IPlotRefreshContext& view) const = 0;
  virtual void SetScrollWindow(const IPlotRefreshContext& view, float x0, float x1, bool clamp) = 0;
  virtual void BeginScrollDrag(const IPlotRefreshContext& view) = 0;
  virtual void EndScrollDrag(const IPlotRefreshContext& view) = 0;
};
