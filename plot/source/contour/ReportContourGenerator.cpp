#include "contour/ReportContourGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kxcore/diag/Assert.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "kxvistools/vis/vis_Contour.h"
#include "kxvistools/vis/vis_Levels.h"
#include "kxvistools/vis/vis_VisContext.h"

namespace {

// The toolkit objects of one generation, set up from the trace's settings and bound to the
// draw function; destroyed contour first, then context, colour map and levels.
class ContourToolkit {
 public:
  ContourToolkit(vgl_DrawFun& drawFun, const ReportContourParams& params) {
    params.m_scaling.SetupLevels(m_levels);
    params.m_colorMap.FillColorMap(m_colorMap,
                                   static_cast<int>(params.m_scaling.GetNumDivisions()));
    m_context.SetIsoValType(1);
    m_contour.SetObject(vis_Contour::kObjectDrawFun, &drawFun);
    m_contour.SetObject(vis_Contour::kObjectVisContext, &m_context);
    m_contour.SetObject(vis_Contour::kObjectLevels, &m_levels);
    m_contour.SetObject(vis_Contour::kObjectColorMap, &m_colorMap);
    m_contour.SetTopology(vis_Contour::kShapeQuadrilateral, 0, 0);
    m_canDraw = m_contour.CanDraw();
  }

  // The cells of a grid of nx x ny nodes, node (i, j) holding values[i * nx + j] at
  // point(i * nx + j, i, j). Each node's place among the levels is found once, and only the
  // cells whose corners lie on both sides of a level are contoured: most cells of a smooth
  // field cross none. Cells with an undefined corner are left out.
  template <class Point>
  void Cells(const std::vector<float>& values, std::size_t nx, std::size_t ny, Point point) {
    std::vector<int> places[2] = {std::vector<int>(nx), std::vector<int>(nx)};
    Places(values.data(), nx, places[0]);
    for (std::size_t i = 0; i + 1 < ny; ++i) {
      const std::vector<int>& below = places[i % 2];
      std::vector<int>& above = places[(i + 1) % 2];
      Places(values.data() + (i + 1) * nx, nx, above);
      const std::size_t row = i * nx;
      const std::size_t next = row + nx;
      for (std::size_t j = 0; j + 1 < nx; ++j) {
        const int p[4] = {below[j], below[j + 1], above[j + 1], above[j]};
        const int lo = std::min(std::min(p[0], p[1]), std::min(p[2], p[3]));
        const int hi = std::max(std::max(p[0], p[1]), std::max(p[2], p[3]));
        if (lo == hi) continue;
        const std::size_t index[4] = {row + j, row + j + 1, next + j + 1, next + j};
        const std::size_t at[4][2] = {{i, j}, {i, j + 1}, {i + 1, j + 1}, {i + 1, j}};
        float s[4];
        double pts[4][3];
        for (int k = 0; k < 4; ++k) {
          s[k] = values[index[k]];
          point(index[k], at[k][0], at[k][1], pts[k]);
        }
        if (lo < 0)
          Undefined(s);
        else if (m_canDraw)
          m_contour.CurvLevels(s, pts, lo, hi);
      }
    }
  }

 private:
  // Each value's place among the sorted levels; -1 for an undefined value.
  void Places(const float* values, std::size_t count, std::vector<int>& out) const {
    for (std::size_t j = 0; j < count; ++j)
      out[j] = std::isnan(values[j]) ? -1 : m_contour.LevelPlace(values[j]);
  }

  // A cell with an undefined corner has no contour; one with some corners defined is reported.
  static void Undefined(const float s[4]) {
    int defined = 0;
    for (int k = 0; k < 4; ++k) defined += std::isnan(s[k]) ? 0 : 1;
    switch (defined) {
      case 3:
        KX_FAIL("A cell with three defined corners has no contour");
        break;
      case 2:
        KX_FAIL("A cell with two defined corners has no contour");
        break;
      case 1:
        KX_FAIL("A cell with one defined corner has no contour");
        break;
      default:
        break;
    }
  }

  vis_Levels m_levels;
  vis_ColorMap m_colorMap;
  vis_VisContext m_context;
  vis_Contour m_contour;
  bool m_canDraw = false;
};

// Scaling a file or an edit left beyond the allowed number of levels makes no levels.
bool LevelsAllowed(const ReportContourParams& params) {
  return params.m_scaling.GetNumDivisions() <= CAxisScalingSettings::kMaxDivisions;
}

// A rectilinear grid: node (i, j) at (X[j], Y[i]) at depth depth(i * nx + j).
template <class Depth>
bool Rectilinear(vgl_DrawFun& drawFun, const ReportContourParams& params,
                 const std::vector<float>& x, const std::vector<float>& y, Depth depth,
                 const std::vector<float>& values) {
  const std::size_t nx = x.size();
  const std::size_t ny = y.size();
  const std::size_t nz = values.size();
  // A grid that does not match its values would be walked past its ends.
  // clang-format off
  if (!KX_ASSERT(nz==nx*ny)) return false;
  // clang-format on
  if (!LevelsAllowed(params)) return false;
  ContourToolkit toolkit(drawFun, params);
  if (nx < 2 || ny < 2) return true;
  toolkit.Cells(values, nx, ny, [&](std::size_t k, std::size_t i, std::size_t j, double p[3]) {
    p[0] = x[j];
    p[1] = y[i];
    p[2] = depth(k);
  });
  return true;
}

// A curvilinear grid of m_nx x m_ny nodes: node (i, j) at index i * m_nx + j of X, Y and the
// depths.
template <class Depth>
bool Curvilinear(vgl_DrawFun& drawFun, const ReportContourParams& params,
                 const std::vector<float>& x, const std::vector<float>& y, Depth depth,
                 const std::vector<float>& values) {
  const std::size_t nx = x.size();
  const std::size_t ny = y.size();
  const std::size_t nz = values.size();
  // clang-format off
  if (!KX_ASSERT(nx==ny && ny==nz)) return false;
  // clang-format on
  const std::size_t mx = params.m_nx > 0 ? static_cast<std::size_t>(params.m_nx) : 0;
  const std::size_t my = params.m_ny > 0 ? static_cast<std::size_t>(params.m_ny) : 0;
  // Grid dimensions beyond the nodes would be walked past the arrays.
  if (mx * my > nz) return KX_FAIL("The grid's dimensions exceed its nodes");
  if (!LevelsAllowed(params)) return false;
  ContourToolkit toolkit(drawFun, params);
  if (mx < 2 || my < 2) return true;
  toolkit.Cells(values, mx, my, [&](std::size_t k, std::size_t, std::size_t, double p[3]) {
    p[0] = x[k];
    p[1] = y[k];
    p[2] = depth(k);
  });
  return true;
}

// A grid with a depth of its own for each node; fewer depths than values draw nothing.
bool WithNodeDepths(bool curvilinear, vgl_DrawFun& drawFun, const ReportContourParams& params,
                    const std::vector<float>& x, const std::vector<float>& y,
                    const std::vector<float>& nodeZ, const std::vector<float>& values) {
  if (nodeZ.size() < values.size()) return false;
  const auto depth = [&nodeZ](std::size_t k) { return nodeZ[k]; };
  if (curvilinear) return Curvilinear(drawFun, params, x, y, depth, values);
  return Rectilinear(drawFun, params, x, y, depth, values);
}

}  // namespace

bool ReportContourGenerator::GenerateContours(vgl_DrawFun& drawFun,
                                              const ReportContourParams& params,
                                              const std::vector<float>& x,
                                              const std::vector<float>& y,
                                              const std::vector<float>& values, float z) {
  const std::size_t nx = x.size();
  const std::size_t ny = y.size();
  const std::size_t nz = values.size();
  if (nx == 0 || ny == 0 || nz == 0) return false;
  const auto depth = [z](std::size_t) { return z; };
  if (nx == ny && ny == nz) return Curvilinear(drawFun, params, x, y, depth, values);
  return Rectilinear(drawFun, params, x, y, depth, values);
}

bool ReportContourGenerator::GenerateContoursOnGrid(vgl_DrawFun& drawFun,
                                                    const ReportContourParams& params,
                                                    const std::vector<float>& x,
                                                    const std::vector<float>& y,
                                                    const std::vector<float>& nodeZ,
                                                    const std::vector<float>& values) {
  return WithNodeDepths(false, drawFun, params, x, y, nodeZ, values);
}

bool ReportContourGenerator::GenerateContoursOnCurvilinearGrid(vgl_DrawFun& drawFun,
                                                               const ReportContourParams& params,
                                                               const std::vector<float>& x,
                                                               const std::vector<float>& y,
                                                               const std::vector<float>& nodeZ,
                                                               const std::vector<float>& values) {
  return WithNodeDepths(true, drawFun, params, x, y, nodeZ, values);
}
