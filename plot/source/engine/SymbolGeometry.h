#pragma once
// The fixed polygon of one curve symbol, as integer device-pixel offsets (x, y up, z 0) around
// the symbol's position.
#include <memory>

#include "plot/PlotApi.h"

class PLOT_API SymbolGeometry {
 public:
  SymbolGeometry() = default;
  SymbolGeometry(const SymbolGeometry&) = delete;
  SymbolGeometry& operator=(const SymbolGeometry&) = delete;

  // Copies n triples; n = 0 leaves the geometry empty and not initialized.
  void SetPoints(int numPoints, const int points[][3]);
  // The points and their count; reported when the geometry was never given points.
  const int (*GetPoints(int& numPoints) const)[3];
  // A copy with x and y scaled and rounded away from zero (z kept); null for an empty geometry.
  std::unique_ptr<int[][3]> GetScaledPoints(double scale, int& numPoints) const;
  void Clear();
  bool IsInitialized() const { return m_bInitialized; }

 private:
  std::unique_ptr<int[][3]> m_points;
  int m_numPoints = 0;
  bool m_bInitialized = false;
};
