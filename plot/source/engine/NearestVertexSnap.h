#pragma once
// The snap to a curve's data point: among the vertices a curve probe found near the pointer, the
// one drawn nearest to it. Each curve group reads a vertex its own way (which curve, its values,
// where they are drawn); the choice among them is made here, once for every kind.
#include <functional>
#include <list>
#include <vector>

#include "kxcore/units/Value.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CurveProbe.h"
#include "plot/PlotApi.h"

class ICurveDrawing;

class PLOT_API NearestVertexSnap {
 public:
  // A vertex as its group reads it: its curve, its values and the screen pixel they are drawn at.
  struct Vertex {
    ICurveDrawing* curve = nullptr;
    std::vector<Value> values;
    int x = 0;
    int y = 0;
  };
  // Fills the vertex of a probe record; false leaves the record out (a curve not shown, a point
  // without values or without a place on the screen).
  using ReadVertex = std::function<bool(const CurveProbe::Result&, Vertex&)>;

  // A vertex is taken only when nearer than this (squared pixels).
  static constexpr long long kStartDistance = 10000;

  // The nearest vertex of the records to (x, y) as a data-point snap (indices from the record:
  // in segment, segment, point), or nothing. With xOnly the distance is along x alone, as a snap
  // to a vertical line measures it. Edge records are skipped; of equally near vertices the first
  // in the records' order is kept.
  static CPlotSnappedData Find(const std::list<CurveProbe::Result>& records, int x, int y,
                               bool xOnly, const ReadVertex& read);
};
