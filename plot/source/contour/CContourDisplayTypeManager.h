#pragma once
// The base of the display-type managers of the contour plots (plot types 7, Cartesian contour,
// and 8, Smith contour). Contour plots are not visited: Accept calls no visit, so every
// display-type visitor keeps its first answer for them.
#include "engine/BaseDisplayTypeManager.h"
#include "plot/PlotApi.h"

// Not yet: the mediator, link visitor, sorter and selection policy the base owns, and what it
// forwards to them, come with «Cartesian contour plots»; until then a derived kind supplies them.
class PLOT_API CContourDisplayTypeManager : public BaseDisplayTypeManager {
 public:
  CContourDisplayTypeManager(IPlotDoc& doc, int plotType);
  ~CContourDisplayTypeManager() override;

  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return m_nPlotType; }
  // The Cartesian family's read-out for plot type 7, the Smith chart's otherwise.
  int GetCoordinateKind() const override;

 private:
  int m_nPlotType;
};
