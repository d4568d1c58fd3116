#pragma once
// The point markers and delta markers as the plot kinds and the tables see them; MarkerMgr,
// which the data manager owns, implements it.
#include "plot/PlotApi.h"

class IMarkerDataSource;
class IPlotDoc;

class PLOT_API IMarkerMgr {
 public:
  virtual ~IMarkerMgr();
  // Point markers only; null when there is none with the id.
  virtual IMarkerDataSource* GetMarkerDataSourceByID(long id) const = 0;
  virtual void RefreshOutput(IPlotDoc& doc) = 0;
};
