/*
 * Keeps its own copy of a symbol's points and hands out either that array, valid only until the
 * next SetPoints or Clear or the object's end, or a scaled copy that the caller owns.
 */
#include "engine/SymbolGeometry.h"

#include <algorithm>
#include <cmath>

#include "kxcore/diag/Assert.h"

namespace {

// Rounding away from zero: the smallest integer not below |v|, with v's sign.
int RoundAway(double v) {
  return v > 0.0 ? static_cast<int>(std::ceil(v)) : -static_cast<int>(std::ceil(-v));
}

}  // namespace

void SymbolGeometry::SetPoints(int numPoints, const int points[][3]) {
  // Clearing first means that a refused call leaves the geometry empty instead of keeping its old
  // points.
  Clear();
  if (numPoints <= 0 || !points) return;
  m_points = std::make_unique<int[][3]>(static_cast<std::size_t>(numPoints));
  std::copy(&points[0][0], &points[0][0] + numPoints * 3, &m_points[0][0]);
  m_numPoints = numPoints;
  m_bInitialized = true;
}

const int (*SymbolGeometry::GetPoints(int& numPoints) const)[3] {
  KX_ASSERT(m_bInitialized);
  numPoints = m_numPoints;
  return m_points.get();
}

std::unique_ptr<int[][3]> SymbolGeometry::GetScaledPoints(double scale, int& numPoints) const {
  numPoints = 0;
  if (!m_bInitialized || m_numPoints == 0) {
    KX_FAIL("An empty symbol geometry has nothing to scale");
    return nullptr;
  }
  auto scaled = std::make_unique<int[][3]>(static_cast<std::size_t>(m_numPoints));
  for (int i = 0; i < m_numPoints; ++i) {
    // Rounding away from zero keeps an offset from collapsing under a small scale: 3 at 0.1 is 0.3
    // and becomes 1.
    scaled[i][0] = RoundAway(scale * m_points[i][0]);
    scaled[i][1] = RoundAway(scale * m_points[i][1]);
    scaled[i][2] = m_points[i][2];
  }
  numPoints = m_numPoints;
  return scaled;
}

void SymbolGeometry::Clear() {
  m_points.reset();
  m_numPoints = 0;
  m_bInitialized = false;
}
