#pragma once
// The display-type manager of the Cartesian contour plot (plot type 7): a Cartesian contour
// mediator, link visitor and drawing sorter and the Cartesian selection policy. Asked for the
// axis-and-grid controller it answers the contour group's.
#include <typeinfo>

#include "contour/CContourDisplayTypeManager.h"
#include "plot/PlotApi.h"

class PLOT_API CCartesianContourDisplayTypeManager : public CContourDisplayTypeManager {
 public:
  explicit CCartesianContourDisplayTypeManager(IPlotDoc& doc);

  // --- IInterfaceQueriable: ICartesianAxisGridController* (the contour group's); null for any
  // other type.
  void* GetInterface(const std::type_info& type) override;

 private:
  DisplayTypeParts MakeParts(IPlotDoc& doc);
};
