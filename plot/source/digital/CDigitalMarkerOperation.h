#pragma once
// The searches behind the marker commands of a digital waveform plot: the first and last change
// time over all curves, the next or previous sample time over all curves, the next or previous
// value change over the selected curves (a record by every merged change time), whether the
// marker stands at either end, and the window around a point that the x-marker marks. Made on
// the stack for each use; all searches run in the normalized units of the shared X axis and
// give world (SI) values. A search that finds nothing leaves x as it was and answers false.
#include <vector>

#include "plot/PlotApi.h"

class DigitalCurveMediator;
class ICurveDrawing;
class IPlotDoc;

class PLOT_API CDigitalMarkerOperation {
 public:
  explicit CDigitalMarkerOperation(const IPlotDoc* doc);
  virtual ~CDigitalMarkerOperation();

  // NaN when no curve has points.
  double GetFirstTransitionX() const;
  double GetLastTransitionX() const;
  bool IsAtFirstTransition(double x) const;
  bool IsAtLastTransition(double x) const;

  // Over all curves: the nearest sample time strictly after (before) x.
  bool GetNextDataPointX(double& x) const;
  bool GetPreviousDataPointX(double& x) const;
  // Over the given curve sources: a signal's next (previous) value change, a record's next
  // (previous) change time; false for an empty list.
  bool GetNextTransition(double& x, const std::vector<long>& curveIDs) const;
  bool GetPreviousTransition(double& x, const std::vector<long>& curveIDs) const;
  // The window around x as wide as the largest step around it over the curves (all curves for
  // an empty list); false when there is none or it has no width.
  bool GetTransitionWindow(double x, const std::vector<long>& curveIDs, double& left,
                           double& right) const;

  // Through the shared X axis; NaN without it.
  double ToNormalizedX(double x) const;
  double FromNormalizedX(double x) const;

 private:
  DigitalCurveMediator* Mediator() const;
  // The curve drawings of the given sources (all curves for an empty list when allowed).
  std::vector<const ICurveDrawing*> Curves(const std::vector<long>& curveIDs,
                                           bool allWhenEmpty) const;
  // The larger magnitude of the drawing's row X range, normalized; NaN without one.
  double GetMaxXNormVal(const ICurveDrawing& curve) const;
  double FindNextChange(const ICurveDrawing& curve, double xNorm) const;
  double FindPreviousChange(const ICurveDrawing& curve, double xNorm) const;
  // The nearest change after (before) x over the given curves.
  bool StepTransition(double& x, const std::vector<long>& curveIDs, bool next) const;

  const IPlotDoc* m_pDoc;
};
