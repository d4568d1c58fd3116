#pragma once
// The visit of a contour source, for the contour kinds' link visitors.
#include "plot/PlotApi.h"

class IContourDataSource;

class PLOT_API IContourDataSourceVisitor {
 public:
  virtual ~IContourDataSourceVisitor();
  virtual void VisitContour(IContourDataSource& source) = 0;
};
