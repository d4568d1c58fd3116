#pragma once
// The visible part of a curve group's normalised coordinates (the union of the sub-view's
// cameras over all views) and how far its most zoomed view is magnified; reduction happens
// only when enabled. A camera of zero width or height leaves it disabled. Where the views tell
// their viewports, it also knows how many device pixel columns the most magnified one draws
// across the visible width, so that a curve can be reduced column by column.
#include "plot/PlotApi.h"

class IPlotSubViewRenderController;
class IViewSubViewProvider;

class PLOT_API DataReductionConfig {
 public:
  // Disables; the rest is kept.
  void Clear() { m_enabled = false; }
  void Compute(IViewSubViewProvider& provider, long subViewID);
  // The width in device pixels of the controller's viewport on its view's screen; 0 when it
  // has none (no view, no area).
  static double ViewportWidth(const IPlotSubViewRenderController& controller);

  bool m_enabled = false;
  bool m_digital = true;
  double m_ratio = 1.0;
  double m_visibleXMin = 0.0;
  double m_visibleXMax = 1.0;
  double m_visibleYMin = 0.0;
  double m_visibleYMax = 1.0;
  // Device pixel columns across the visible X range in the view that magnifies it most; 0 when
  // some view cannot tell.
  double m_pixelColumns = 0.0;
  // Whether the pixel columns are not known yet: no view shows the sub-view yet, or one cannot
  // tell them (not laid out, or to no width). A layout may still bring them.
  bool m_awaitsLayout = false;
};
