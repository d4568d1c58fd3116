#pragma once
// Double dispatch over the data-source kinds. VisitOther serves the kinds of the plot kinds
// (axes, grids, scrollers ...): their visitors cast to their own base there.
#include "plot/PlotApi.h"

class ICurveDataSource;
class IDeltaMarkerDataSource;
class ILegendDataSource;
class IMarkerDataSource;
class IMarkerLegendDataSource;
class INoteDataSource;
class IPlotDataSource;
class IPlotHeaderDataSource;
class IStageDataSource;
class ITraceCharacteristicsDataSource;

class PLOT_API IPlotDataSourceVisitor {
 public:
  virtual ~IPlotDataSourceVisitor();
  virtual void VisitTraceCharacteristics(ITraceCharacteristicsDataSource& source) = 0;
  virtual void VisitHeader(IPlotHeaderDataSource& source) = 0;
  // Marker table and delta-marker table alike.
  virtual void VisitMarkerLegend(IMarkerLegendDataSource& source) = 0;
  virtual void VisitDeltaMarker(IDeltaMarkerDataSource& source) = 0;
  virtual void VisitMarker(IMarkerDataSource& source) = 0;
  virtual void VisitLegend(ILegendDataSource& source) = 0;
  // Every curve source, including contour, digital record and eye PMF sources.
  virtual void VisitCurve(ICurveDataSource& source) = 0;
  virtual void VisitStage(IStageDataSource& source) = 0;
  virtual void VisitNote(INoteDataSource& source) = 0;
  virtual void VisitOther(IPlotDataSource& source);
};
