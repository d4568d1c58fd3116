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

// The kinds with a visit of their own, in the interface's order, as (kind, source class): the
// visit of a kind is Visit<kind>.
#define PLOT_DATA_SOURCE_KINDS(X)                          \
  X(TraceCharacteristics, ITraceCharacteristicsDataSource) \
  X(Header, IPlotHeaderDataSource)                         \
  X(MarkerLegend, IMarkerLegendDataSource)                 \
  X(DeltaMarker, IDeltaMarkerDataSource)                   \
  X(Marker, IMarkerDataSource)                             \
  X(Legend, ILegendDataSource)                             \
  X(Curve, ICurveDataSource)                               \
  X(Stage, IStageDataSource)                               \
  X(Note, INoteDataSource)

#define PLOT_DATA_SOURCE_OVERRIDE_VISIT(Kind, Source) void Visit##Kind(Source& source) override;

// In a visitor that answers every kind itself: an override of each Visit<kind> (VisitOther
// aside), defined in its source. Written as a declaration (with the closing semicolon).
#define PLOT_DATA_SOURCE_VISITOR_OVERRIDES                \
  PLOT_DATA_SOURCE_KINDS(PLOT_DATA_SOURCE_OVERRIDE_VISIT) \
  static_assert(true)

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
