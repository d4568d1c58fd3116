#pragma once
// A curve of a constellation plot. A discrete trace that the host samples once per period
// shows one point per symbol instant (start + k x period), read from the samples there: the
// sample at the instant, else the two around it interpolated along the sweep; only those points
// are probed, each read back from the samples at its instant (GetSymbolPlace). Every other trace
// is drawn as a plain curve.
#include <vector>

#include "engine/CurveSampleReader.h"
#include "plot/CurveDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API ConstellationCurveDrawing : public CurveDrawing {
 public:
  // As a plain curve drawing: only the display list differs.
  using CurveDrawing::CurveDrawing;
  ~ConstellationCurveDrawing() override;

  void BuildDisplayList(IDraw3DDevice* device, IPlotRefreshContext* context) override;

  // Whether the last display list showed symbol points (else the plain curve).
  bool ShowsSymbols() const { return m_showsSymbols; }
  // Where the symbol point registered with the probe as vertex `vertex` (in drawing order)
  // lies among the samples; false where the drawing shows no such point.
  bool GetSymbolPlace(CurveSampleReader::Place& out, unsigned vertex) const;

  // How near a sample an instant must lie, in sample steps, to take that sample.
  static constexpr double kOnSample = 1e-6;
  // Where a symbol instant lies among the ascending sweep values; false outside them.
  static bool SymbolPlace(CurveSampleReader::Place& out, const std::vector<double>& sweep,
                          double instant);

 private:
  bool m_showsSymbols = false;
  std::vector<CurveSampleReader::Place> m_symbolPlaces;  // one per probed point, in its order
};
