#include "contour/ContourGridColumns.h"

#include <cmath>
#include <limits>

#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/IContourDataSource.h"
#include "plot/ICurveDrawing.h"

struct ContourGridColumns::Scope {
  Scope(const Column& x, const Column& y, const Column& z, IProgressMonitor* monitor)
      : ctxt(x, y, z, monitor) {}
  FileColumnManager::LoadAndOptionallyUnloadCtxt ctxt;
};

ContourGridColumns::ContourGridColumns(const ICurveDrawing& drawing, IProgressMonitor* monitor) {
  const auto* source = dynamic_cast<const IContourDataSource*>(drawing.GetCurveDataSource());
  if (source == nullptr) return;
  const auto* yColumn = dynamic_cast<const DoubleColumn*>(source->GetYColumn());
  const DoubleColumn* xColumn = source->GetXColumn();
  const DoubleColumn* zColumn = source->GetValueColumn();
  if (yColumn == nullptr || xColumn == nullptr || zColumn == nullptr) return;
  m_scope = std::make_unique<Scope>(*xColumn, *yColumn, *zColumn, monitor);
  m_x = &xColumn->GetValues();
  m_y = &yColumn->GetValues();
  m_z = &zColumn->GetValues();
  m_xUnit = xColumn->GetUnits();
  m_yUnit = yColumn->GetUnits();
  m_valid = zColumn->GetValues().size() == m_x->size() * m_y->size();
}

ContourGridColumns::~ContourGridColumns() = default;

namespace {

// The cell of coordinates (rising or falling) that holds v: its first index and v's share of
// the way to the next; false outside them.
bool FindCell(const std::vector<double>& coords, double v, std::size_t& index, double& share) {
  const std::size_t n = coords.size();
  if (n == 0 || std::isnan(v)) return false;
  if (n == 1) {
    index = 0;
    share = 0.0;
    return v == coords[0];
  }
  const bool rising = coords[n - 1] >= coords[0];
  const auto before = [rising](double a, double b) { return rising ? a < b : a > b; };
  if (before(v, coords[0]) || before(coords[n - 1], v)) return false;
  // The first node past v, its cell the one before it (the last cell for the last node).
  std::size_t hi = 1;
  while (hi < n - 1 && !before(v, coords[hi])) ++hi;
  index = hi - 1;
  const double span = coords[hi] - coords[index];
  share = span == 0.0 ? 0.0 : (v - coords[index]) / span;
  return true;
}

}  // namespace

double ContourGridColumns::ValueAt(double x, double y) const {
  constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
  std::size_t i = 0, j = 0;
  double sx = 0.0, sy = 0.0;
  if (!m_valid || !FindCell(*m_x, x, i, sx) || !FindCell(*m_y, y, j, sy)) return kNoValue;
  const std::size_t nx = m_x->size();
  const std::size_t i1 = m_x->size() > 1 ? i + 1 : i;
  const std::size_t j1 = m_y->size() > 1 ? j + 1 : j;
  // Node (column c, row r) holds value r * nx + c: the rows run along X.
  const auto z = [&](std::size_t c, std::size_t r) { return (*m_z)[r * nx + c]; };
  const double low = z(i, j) + sx * (z(i1, j) - z(i, j));
  const double high = z(i, j1) + sx * (z(i1, j1) - z(i, j1));
  return low + sy * (high - low);
}
