#pragma once
// The wrapper's records of host requests: what every series request carries, and one trace
// request with its columns as plain arrays (complex X already reduced to its real parts) and the
// Y kind they fill. Every site fills them by name: the texts, the pointers and the ids sit
// beside others of their type, so a record filled by position would still compile with two of
// them swapped.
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
// The ids stay with each request, filled there by name, so none passes through Of by position.
struct HostSeriesFill {
  const AString* text1 = nullptr;
  const AString* yName = nullptr;
  const AString* text2 = nullptr;
  unsigned count = 0;
  const double* x = nullptr;
  long tag = 0;
  bool refresh = false;
  IProgressMonitor* monitor = nullptr;

  // Filled by name in this one place; the caller sets x.
  static HostSeriesFill Of(const AString& text1, const AString& yName, const AString& text2,
                           unsigned count, long tag, bool refresh, IProgressMonitor* monitor) {
    return {.text1 = &text1,
            .yName = &yName,
            .text2 = &text2,
            .count = count,
            .tag = tag,
            .refresh = refresh,
            .monitor = monitor};
  }
};

struct PlotDocPlotWrapperV2Impl::TraceFill : HostSeriesFill {
  // 1 real, 2 complex, 0 circle family (the trace type chooses circles, regions or arcs).
  val::ParameterType yKind = val::kUnknownParam;
  // The real or complex Y values; a circle-family request leaves it null.
  CurveDataSource::YValues y{};
  // Real X and Y the host shares with the columns (x and y point into them), or null.
  IPlotWrapperV2::SharedReals xShared = nullptr, yShared = nullptr;
  const CircleParam* circles = nullptr;
  const RegionParam* regions = nullptr;
  const ArcParam* arcs = nullptr;
  Units::FullUnitType yUnit = Units::knone;
  rep::YAxis yAxis{};
  TraceType type{};
  long traceID = 0;
  long curveID = 0;
  // Only the real-X, real-Y forms load the owner's interpolation flags.
  bool loadInterpolation = false;

  DataKind Kind() const {
    if (yKind == val::kDoubleParam) return DataKind::kReal;
    return yKind == val::kComplexParam ? DataKind::kComplex : DataKind::kGeometric;
  }

  // The record of the shared real form; false (nothing to fill) when a column is missing, the
  // two differ in size or are too long to count.
  static bool OfShared(TraceFill& fill, const AString& text1, const AString& yName,
                       const AString& text2, const IPlotWrapperV2::SharedReals& x,
                       const IPlotWrapperV2::SharedReals& y, Units::FullUnitType yUnit,
                       rep::YAxis yAxis, TraceType type, long tag, long traceID, long curveID,
                       bool refresh, IProgressMonitor* monitor);

  // The three circle-family columns of a host form; the trace type picks the one it fills.
  struct CircleColumns {
    IPlotWrapperV2::CircleIter circles;
    IPlotWrapperV2::RegionIter regions;
    IPlotWrapperV2::ArcIter arcs;
  };

  // The record of a host form, filled by name in this one place: X as plain reals (complex X
  // values reduced to their real parts, kept alive in xr) and the Y columns of the form's Y
  // iterator (RealIter, ComplexIter or CircleColumns).
  template <class XIt, class YIt>
  static TraceFill Of(std::vector<double>& xr, const AString& text1, const AString& yName,
                      const AString& text2, unsigned count, XIt x, YIt y, Units::FullUnitType yUnit,
                      rep::YAxis yAxis, TraceType type, long tag, long traceID, long curveID,
                      bool refresh, IProgressMonitor* monitor);
};
