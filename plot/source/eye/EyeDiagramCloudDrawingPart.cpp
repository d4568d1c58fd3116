#include "eye/EyeDiagramCloudDrawingPart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cartesian/CartesianCurveGroupUtil.h"
#include "eye/EyeCurveTransform.h"
#include "eyedata/EyeDiagramBinData.h"
#include "kxcore/diag/VelDebug.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "plot/CColorMapSettings.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveProbe.h"
#include "plot/EyeCloudRenderAttribute.h"

namespace {

constexpr double kCloudTransparencyTolerance = 1e-6;

}  // namespace

EyeDiagramCloudDrawingPart::EyeDiagramCloudDrawingPart(IPlotDoc* doc, float depth,
                                                       long dataSourceID, long probePartID,
                                                       long changeID, CurveProbe* probe)
    : m_pDoc(doc),
      m_pProbe(probe),
      m_dataSourceID(dataSourceID),
      m_probePartID(probePartID),
      m_changeID(changeID),
      m_depth(depth) {}

EyeDiagramCloudDrawingPart::~EyeDiagramCloudDrawingPart() = default;

void EyeDiagramCloudDrawingPart::BuildCloud(const EyeCurveTransform& transform,
                                            const EyeCloudRenderAttribute& cloud,
                                            bool frontPanelEye, const EyeDiagramBinData& grid) {
  if (m_built) return;
  if (m_pProbe != nullptr) m_pProbe->RemoveProbeDataForPart(m_probePartID);
  m_built = true;
  m_points.clear();
  m_colors.clear();

  // A colour count of 0 or less, or a cell above 1 (a grid not normalised), would index
  // outside the table: both are kept inside it.
  const int n = std::clamp(cloud.GetNumColors(), 1, kMaxCloudColors);
  const bool uniform = cloud.GetColorMapSettings().GetColorMapType() == CColorMapSettings::kUniform;
  m_table.assign(static_cast<std::size_t>(3 * n), 0.0f);
  if (!uniform) {
    vis_ColorMap map;
    cloud.GetColorMapSettings().FillColorMap(map, n - 1);
    map.GetRGB(n, 0, reinterpret_cast<float(*)[3]>(m_table.data()));
  }
  m_pointSize = frontPanelEye ? 2 : 3;

  const int numX = grid.GetNumXBins();
  const int numY = grid.GetNumYBins();
  std::size_t occupied = 0;
  for (int e = 0; e < numX; ++e)
    for (int j = 0; j < numY; ++j) occupied += grid.GetValue(e, j) > 0 ? 1 : 0;
  m_points.reserve(3 * occupied);
  // The row edges are the same in every column: worked out once.
  std::vector<float> rowEdges(static_cast<std::size_t>(std::max(numY, 0)) + 1);
  for (int j = 0; j <= numY; ++j)
    rowEdges[static_cast<std::size_t>(j)] =
        static_cast<float>(transform.NormalizedCellEdge(j, AXIS_Y1));
  // The colour is recorded where it changes: neighbouring cells mostly share one.
  int recordedIndex = -1;
  for (int e = 0; e < numX; ++e) {
    const auto x0 = static_cast<float>(transform.NormalizedCellEdge(e, AXIS_X));
    const auto x1 = static_cast<float>(transform.NormalizedCellEdge(e + 1, AXIS_X));
    bool runOpen = false;
    float runStart = 0.0f, runEnd = 0.0f;
    auto closeRun = [&] {
      if (runOpen && m_pProbe != nullptr)
        m_pProbe->AddRectangle(m_probePartID, x0, runStart, x1, runEnd, m_depth);
      runOpen = false;
    };
    for (int j = 0; j < numY; ++j) {
      const float y0 = rowEdges[static_cast<std::size_t>(j)];
      const float y1 = rowEdges[static_cast<std::size_t>(j) + 1];
      const double d = grid.GetValue(e, j);
      if (d > 0) {
        if (!uniform) {
          const int index = std::clamp(static_cast<int>(d * (n - 1)), 0, n - 1);
          if (index != recordedIndex)
            m_colors.push_back({.from = RecordedPoints(), .index = index});
          recordedIndex = index;
        }
        m_points.insert(m_points.end(), {(x0 + x1) / 2, (y0 + y1) / 2, m_depth});
        if (!runOpen) runStart = y0;
        runOpen = true;
        runEnd = y1;
      } else {
        closeRun();
      }
    }
    closeRun();
  }
}

void EyeDiagramCloudDrawingPart::Replay(vgl_DrawFun& df) const {
  df.PointSize(m_pointSize);
  const std::size_t count = RecordedPoints();
  auto change = m_colors.begin();
  for (std::size_t k = 0; k < count; ++k) {
    if (change != m_colors.end() && change->from == k) {
      df.Color(&m_table[static_cast<std::size_t>(3 * change->index)]);
      ++change;
    }
    df.PolyPoint(1, reinterpret_cast<const float(*)[3]>(&m_points[3 * k]));
  }
}

bool EyeDiagramCloudDrawingPart::Refresh3DVKI(IDraw3DDevice* device, IPlotRefreshContext*,
                                              const EyeCloudRenderAttribute& cloud,
                                              bool opaquePass) {
  if (!m_built) {
    VelDebug(0, 0, L"No DList in EyeDiagramCloudDrawingPart::Refresh3DVKI");
    return false;
  }
  vgl_DrawFun* df = device != nullptr ? device->GetDrawFun() : nullptr;
  if (df == nullptr) return true;
  const double t = std::fabs(cloud.GetCloudTransparency());
  if (opaquePass) {
    if (t >= kCloudTransparencyTolerance) return true;
    Replay(*df);
    return true;
  }
  if (t <= kCloudTransparencyTolerance) return true;
  VKIRenderContext rc(df);
  rc.Set_LinePtTextTransMode(true);
  rc.SetTransparency(cloud.GetCloudTransparency());
  Replay(*df);
  return true;
}

void EyeDiagramCloudDrawingPart::EndDList() {
  m_built = false;
  m_points.clear();
  m_points.shrink_to_fit();
  m_colors.clear();
  m_colors.shrink_to_fit();
  if (m_pProbe != nullptr) m_pProbe->RemoveProbeDataForPart(m_probePartID);
}

void EyeDiagramCloudDrawingPart::SynchronizeWithCommand(IVelmarCommand* command) {
  long ownerID = 0;
  const CPlotVelmarCommandInfo* record =
      CartesianCurveGroupUtil::GetOwnersChangeRecord(m_pDoc, command, ownerID);
  if (record == nullptr) return;
  if (record->GetSourceChangeFlags(m_changeID, ownerID).to_ulong() & kCloudChangeFlags) EndDList();
}
