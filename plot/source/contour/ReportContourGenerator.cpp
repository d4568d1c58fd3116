#include "contour/ReportContourGenerator.h"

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
  }

  // One cell from its corners in order round it; cells with an undefined corner are left out.
  void Cell(const float s[4], const float pts[4][3]) {
    int defined = 0;
    for (int k = 0; k < 4; ++k) defined += std::isnan(s[k]) ? 0 : 1;
    switch (defined) {
      case 4:
        m_contour.Curv(s, pts, 0, nullptr);
        break;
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

 private:
  vis_Levels m_levels;
  vis_ColorMap m_colorMap;
  vis_VisContext m_context;
  vis_Contour m_contour;
};

// Scaling a file or an edit left beyond the allowed number of levels makes no levels.
bool LevelsAllowed(const ReportContourParams& params) {
  return params.m_scaling.GetNumDivisions() <= CAxisScalingSettings::kMaxDivisions;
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
  const std::vector<float> nodeZ(nz, z);
  if (nx == ny && ny == nz)
    return GenerateContoursOnCurvilinearGrid(drawFun, params, x, y, nodeZ, values);
  return GenerateContoursOnGrid(drawFun, params, x, y, nodeZ, values);
}

bool ReportContourGenerator::GenerateContoursOnGrid(vgl_DrawFun& drawFun,
                                                    const ReportContourParams& params,
                                                    const std::vector<float>& x,
                                                    const std::vector<float>& y,
                                                    const std::vector<float>& nodeZ,
                                                    const std::vector<float>& values) {
  const std::size_t nx = x.size();
  const std::size_t ny = y.size();
  const std::size_t nz = values.size();
  // A grid that does not match its values would be walked past its ends.
  // clang-format off
  if (!KX_ASSERT(nz==nx*ny) || nodeZ.size() < nz) return false;
  // clang-format on
  if (!LevelsAllowed(params)) return false;
  ContourToolkit toolkit(drawFun, params);
  if (nx < 2 || ny < 2) return true;
  float s[4];
  float pts[4][3];
  for (std::size_t i = 0; i + 1 < ny; ++i) {
    const std::size_t row = i * nx;
    const std::size_t next = row + nx;
    for (std::size_t j = 0; j + 1 < nx; ++j) {
      const std::size_t index[4] = {row + j, row + j + 1, next + j + 1, next + j};
      const float cx[4] = {x[j], x[j + 1], x[j + 1], x[j]};
      const float cy[4] = {y[i], y[i], y[i + 1], y[i + 1]};
      for (int k = 0; k < 4; ++k) {
        s[k] = values[index[k]];
        pts[k][0] = cx[k];
        pts[k][1] = cy[k];
        pts[k][2] = nodeZ[index[k]];
      }
      toolkit.Cell(s, pts);
    }
  }
  return true;
}

bool ReportContourGenerator::GenerateContoursOnCurvilinearGrid(vgl_DrawFun& drawFun,
                                                               const ReportContourParams& params,
                                                               const std::vector<float>& x,
                                                               const std::vector<float>& y,
                                                               const std::vector<float>& nodeZ,
                                                               const std::vector<float>& values) {
  const std::size_t nx = x.size();
  const std::size_t ny = y.size();
  const std::size_t nz = values.size();
  // clang-format off
  if (!KX_ASSERT(nx==ny && ny==nz) || nodeZ.size() < nz) return false;
  // clang-format on
  const std::size_t mx = params.m_nx > 0 ? static_cast<std::size_t>(params.m_nx) : 0;
  const std::size_t my = params.m_ny > 0 ? static_cast<std::size_t>(params.m_ny) : 0;
  // Grid dimensions beyond the nodes would be walked past the arrays.
  if (mx * my > nz) return KX_FAIL("The grid's dimensions exceed its nodes");
  if (!LevelsAllowed(params)) return false;
  ContourToolkit toolkit(drawFun, params);
  if (mx < 2 || my < 2) return true;
  float s[4];
  float pts[4][3];
  for (std::size_t i = 0; i + 1 < my; ++i) {
    for (std::size_t j = 0; j + 1 < mx; ++j) {
      const std::size_t k0 = i * mx + j;
      const std::size_t index[4] = {k0, k0 + 1, k0 + mx + 1, k0 + mx};
      for (int k = 0; k < 4; ++k) {
        s[k] = values[index[k]];
        pts[k][0] = x[index[k]];
        pts[k][1] = y[index[k]];
        pts[k][2] = nodeZ[index[k]];
      }
      toolkit.Cell(s, pts);
    }
  }
  return true;
}
