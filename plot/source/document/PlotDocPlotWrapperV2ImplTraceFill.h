#pragma once
// The wrapper's records of host requests: what every series request carries, and one trace
// request with its columns as plain arrays (complex X already reduced to its real parts) and the
// Y kind they fill. Every host form fills its request by name with designated initializers: the
// texts, the pointers and the ids sit beside others of their type, so a record filled by
// position would still compile with two of them swapped, while designators out of their
// declared order do not compile.
#include <memory>
#include <vector>

#include "kxcore/records/ParameterType.h"
#include "kxcore/records/YAxis.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/CurveDataSource.h"
#include "plot/PlotDocPlotWrapperV2Impl.h"
#include "plot/TraceType.h"

// Pointer to the first of count elements of a host column, or null for an empty range. Takes
// the address without dereferencing: the ranges of the unused circle families may be empty.
template <class It>
auto FirstOf(It it, unsigned count) -> decltype(std::to_address(it)) {
  return count ? std::to_address(it) : nullptr;
}

// What a host request for a trace or a digital signal carries besides its Y values and its
// ids: the texts, the X column as plain reals, the tag, the refresh and the progress monitor.
// Each request holds it as its member series, filled by name where the request is made.
struct HostSeriesFill {
  const AString* text1 = nullptr;
  const AString* yName = nullptr;
  const AString* text2 = nullptr;
  unsigned count = 0;
  const double* x = nullptr;
  long tag = 0;
  bool refresh = false;
  IProgressMonitor* monitor = nullptr;
};

// The series part of a request, from the arguments every host trace and signal form takes, in
// the order the forms take them (the X column already as plain reals).
inline HostSeriesFill SeriesFillOf(const AString& text1, const AString& yName, const AString& text2,
                                   unsigned count, const double* x, long tag, bool refresh,
                                   IProgressMonitor* monitor) {
  return {.text1 = &text1,
          .yName = &yName,
          .text2 = &text2,
          .count = count,
          .x = x,
          .tag = tag,
          .refresh = refresh,
          .monitor = monitor};
}

// The Y columns of a trace request: real or complex values, or the three circle-family columns
// of which the trace type picks one.
struct TraceYColumns {
  // 1 real, 2 complex, 0 circle family (the trace type chooses circles, regions or arcs).
  val::ParameterType kind = val::kUnknownParam;
  // The real or complex Y values; a circle-family request leaves it null.
  CurveDataSource::YValues values{};
  const CircleParam* circles = nullptr;
  const RegionParam* regions = nullptr;
  const ArcParam* arcs = nullptr;

  static TraceYColumns Reals(IPlotWrapperV2::RealIter y, unsigned count) {
    return {.kind = val::kDoubleParam, .values = FirstOf(y, count)};
  }
  static TraceYColumns Complexes(IPlotWrapperV2::ComplexIter y, unsigned count) {
    return {.kind = val::kComplexParam, .values = FirstOf(y, count)};
  }
  static TraceYColumns Circles(IPlotWrapperV2::CircleIter circles,
                               IPlotWrapperV2::RegionIter regions, IPlotWrapperV2::ArcIter arcs,
                               unsigned count) {
    return {.kind = val::kUnknownParam,
            .circles = FirstOf(circles, count),
            .regions = FirstOf(regions, count),
            .arcs = FirstOf(arcs, count)};
  }
};

struct PlotDocPlotWrapperV2Impl::TraceFill {
  HostSeriesFill series;
  TraceYColumns yColumns;
  // Real X and Y the host shares with the columns (series.x and the Y values point into
  // them), or null.
  IPlotWrapperV2::SharedReals xShared = nullptr, yShared = nullptr;
  Units::FullUnitType yUnit = Units::knone;
  rep::YAxis yAxis{};
  TraceType type{};
  long traceID = 0;
  long curveID = 0;
  // Only the real-X, real-Y forms load the owner's interpolation flags.
  bool loadInterpolation = false;

  DataKind Kind() const {
    if (yColumns.kind == val::kDoubleParam) return DataKind::kReal;
    return yColumns.kind == val::kComplexParam ? DataKind::kComplex : DataKind::kGeometric;
  }
};
