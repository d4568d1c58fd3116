#include "eye/EyeDiagramCloudDrawingPart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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
  m_hasImage = false;

  // A colour count of 0 or less, or a cell above 1 (a grid not normalised), would index
  // outside the table: both are kept inside it.
  const int n = std::clamp(cloud.GetNumColors(), 1, kMaxCloudColors);
  m_uniform = cloud.GetColorMapSettings().GetColorMapType() == CColorMapSettings::kUniform;
  m_table.assign(static_cast<std::size_t>(3 * n), 0.0f);
  if (!m_uniform) {
    vis_ColorMap map;
    cloud.GetColorMapSettings().FillColorMap(map, n - 1);
    map.GetRGB(n, 0, reinterpret_cast<float(*)[3]>(m_table.data()));
  }
  m_pointSize = frontPanelEye ? 2 : 3;

  const int numX = std::max(grid.GetNumXBins(), 0);
  const int numY = std::max(grid.GetNumYBins(), 0);
  // The row edges are the same in every column: worked out once.
  std::vector<float> rowEdges(static_cast<std::size_t>(numY) + 1);
  for (int j = 0; j <= numY; ++j)
    rowEdges[static_cast<std::size_t>(j)] =
        static_cast<float>(transform.NormalizedCellEdge(j, AXIS_Y1));
  m_rowCentres.resize(static_cast<std::size_t>(numY));
  for (std::size_t j = 0; j < m_rowCentres.size(); ++j)
    m_rowCentres[j] = (rowEdges[j] + rowEdges[j + 1]) / 2;
  m_columnCentres.resize(static_cast<std::size_t>(numX));
  m_cells.assign(static_cast<std::size_t>(numX) * static_cast<std::size_t>(numY), kEmpty);
  m_occupied = 0;
  m_lastIndex = -1;
  // Each column's runs of filled cells answer as rectangles, given to the probe in one call.
  std::vector<double> runs;
  for (int e = 0; e < numX; ++e) {
    const auto x0 = static_cast<float>(transform.NormalizedCellEdge(e, AXIS_X));
    const auto x1 = static_cast<float>(transform.NormalizedCellEdge(e + 1, AXIS_X));
    m_columnCentres[static_cast<std::size_t>(e)] = (x0 + x1) / 2;
    std::uint8_t* cells = &m_cells[static_cast<std::size_t>(e) * static_cast<std::size_t>(numY)];
    bool runOpen = false;
    float runStart = 0.0f, runEnd = 0.0f;
    auto closeRun = [&] {
      if (runOpen) runs.insert(runs.end(), {x0, runStart, x1, runEnd});
      runOpen = false;
    };
    for (int j = 0; j < numY; ++j) {
      const double d = grid.GetValue(e, j);
      if (d > 0) {
        const int index = m_uniform ? 0 : std::clamp(static_cast<int>(d * (n - 1)), 0, n - 1);
        cells[j] = static_cast<std::uint8_t>(index);
        m_lastIndex = index;
        ++m_occupied;
        if (!runOpen) runStart = rowEdges[static_cast<std::size_t>(j)];
        runOpen = true;
        runEnd = rowEdges[static_cast<std::size_t>(j) + 1];
      } else {
        closeRun();
      }
    }
    closeRun();
  }
  if (m_pProbe != nullptr && !runs.empty()) m_pProbe->AddRectangles(m_probePartID, runs, m_depth);
}

void EyeDiagramCloudDrawingPart::PointOf(int column, int row, float x[3]) const {
  x[0] = m_columnCentres[static_cast<std::size_t>(column)];
  x[1] = m_rowCentres[static_cast<std::size_t>(row)];
  x[2] = m_depth;
}

void EyeDiagramCloudDrawingPart::PaintPoints(vgl_DrawFun& df) const {
  df.PointSize(m_pointSize);
  const int numX = static_cast<int>(m_columnCentres.size());
  const int numY = static_cast<int>(m_rowCentres.size());
  int recordedIndex = -1;
  for (int e = 0; e < numX; ++e) {
    const std::uint8_t* cells =
        &m_cells[static_cast<std::size_t>(e) * static_cast<std::size_t>(numY)];
    for (int j = 0; j < numY; ++j) {
      if (cells[j] == kEmpty) continue;
      if (!m_uniform && cells[j] != recordedIndex) {
        recordedIndex = cells[j];
        df.Color(&m_table[static_cast<std::size_t>(3 * recordedIndex)]);
      }
      float x[1][3];
      PointOf(e, j, x[0]);
      df.PolyPoint(1, x);
    }
  }
}

bool EyeDiagramCloudDrawingPart::PaintImage(vgl_DrawFun& df, double alpha) {
  if (!df.ProjectsAxesApart()) return false;
  ImageKey key;
  std::copy_n(df.ModelView(), 16, key.modelView);
  std::copy_n(df.Projection(), 16, key.projection);
  std::copy_n(df.Viewport(), 4, key.viewport);
  if (m_uniform) std::copy_n(df.CurrentColor(), 3, key.color);
  key.alpha = alpha;
  if (!m_hasImage || !(key == m_imageKey)) {
    MakeImage(df, alpha);
    m_imageKey = key;
    m_hasImage = true;
  }
  // The point size and the colour are left as the points leave them.
  df.PointSize(m_pointSize);
  if (m_imageWidth > 0 && m_imageHeight > 0)
    df.Image(m_imageX, m_imageY, m_imageWidth, m_imageHeight, m_image.data());
  if (!m_uniform && m_lastIndex >= 0) df.Color(&m_table[static_cast<std::size_t>(3 * m_lastIndex)]);
  return true;
}

namespace {

// Pixels [first, last] along one axis; first > last when there are none. Window place p is the
// centre of pixel p, which spans [p - 1/2, p + 1/2].
struct Span {
  long first = 1, last = 0;
  bool Empty() const { return first > last; }
};

// The pixels inside [low, high] whose centres a point's square reaches: the square of side s
// around place c reaches the centres in [c - s/2, c + s/2), so a side of s whole pixels takes s
// of them. Upwards it takes (c - s/2, c + s/2], as the surface's rows run downwards.
Span Reach(double centre, double side, bool upwards, long low, long high) {
  if (!std::isfinite(centre)) return {};
  const double from = centre - side / 2, to = centre + side / 2;
  // Far outside, the pixels are none; the test keeps the conversions in range.
  if (to < static_cast<double>(low) - 1 || from > static_cast<double>(high) + 1) return {};
  const long first = upwards ? std::lround(std::floor(from)) + 1 : std::lround(std::ceil(from));
  const long last = upwards ? std::lround(std::floor(to)) : std::lround(std::ceil(to)) - 1;
  return {.first = std::max(first, low), .last = std::min(last, high)};
}

// The pixels inside [low, high] a point's square covers at all, and the part of each it covers
// (at most side + 2 of them, into `parts`).
Span Cover(double centre, double side, long low, long high, float* parts) {
  if (!std::isfinite(centre)) return {};
  const double from = centre - side / 2, to = centre + side / 2;
  if (to < static_cast<double>(low) - 1 || from > static_cast<double>(high) + 1) return {};
  const Span span{.first = std::max(std::lround(std::floor(from + 0.5)), low),
                  .last = std::min(std::lround(std::ceil(to - 0.5)), high)};
  for (long p = span.first; p <= span.last; ++p)
    parts[p - span.first] = static_cast<float>(std::min(to, static_cast<double>(p) + 0.5) -
                                               std::max(from, static_cast<double>(p) - 0.5));
  return span;
}

}  // namespace

bool EyeDiagramCloudDrawingPart::ManyPointsAPixel(const vgl_DrawFun& df) const {
  // The pixels between the outer points' places, at least one each way.
  float x[3];
  double first[2], last[2];
  PointOf(0, 0, x);
  if (!df.Project(x, first)) return false;
  PointOf(static_cast<int>(m_columnCentres.size()) - 1, static_cast<int>(m_rowCentres.size()) - 1,
          x);
  if (!df.Project(x, last)) return false;
  const double pixels =
      std::max(1.0, std::fabs(last[0] - first[0])) * std::max(1.0, std::fabs(last[1] - first[1]));
  // The squares' pixels over the pixels they fall on: how deep they lie on each other.
  const double depth = static_cast<double>(m_occupied) * m_pointSize * m_pointSize / pixels;
  return depth >= kDeepCloud;
}

void EyeDiagramCloudDrawingPart::MakeImage(const vgl_DrawFun& df, double alpha) {
  m_imageWidth = m_imageHeight = 0;
  m_image.clear();
  const int numX = static_cast<int>(m_columnCentres.size());
  const int numY = static_cast<int>(m_rowCentres.size());
  if (m_occupied == 0 || numX == 0 || numY == 0 || !(alpha > 0)) return;
  // The pixels points reach: the viewport with the column and row beyond its far edges.
  const int* vp = df.Viewport();
  const long left = vp[0], right = static_cast<long>(vp[0]) + vp[2];
  const long bottom = vp[1], top = static_cast<long>(vp[1]) + vp[3];
  const double side = m_pointSize;
  // Each point covers each pixel it reaches in part, as much as it covers of it, over what the
  // points before it left: edges are smooth, and where transparent points overlap more, the
  // cloud is denser, as when drawn a point at a time. That costs a blend for each pixel a point
  // touches; an opaque cloud of points overlapping kDeepCloud deep or more
  // costs its cells and pixels instead: each point leaves its colour on the pixels whose centres
  // it reaches, and only the edges between colours show the difference.
  const std::uint32_t a = vgl_DrawFun::PixelByte(static_cast<float>(alpha));
  const bool byCentres = a == 255 && ManyPointsAPixel(df);
  const auto stride = static_cast<std::size_t>(m_pointSize) + 2;
  std::vector<float> columnParts(byCentres ? 0 : stride * static_cast<std::size_t>(numX));
  std::vector<float> rowParts(byCentres ? 0 : stride * static_cast<std::size_t>(numY));

  // The axes are kept apart: a column's pixels are those of its first cell's point, a row's
  // those of the point in the first column.
  std::vector<Span> columns(static_cast<std::size_t>(numX)), rows(static_cast<std::size_t>(numY));
  for (int e = 0; e < numX; ++e) {
    float x[3];
    double w[2];
    PointOf(e, 0, x);
    if (!df.Project(x, w)) continue;
    const auto k = static_cast<std::size_t>(e);
    columns[k] = byCentres ? Reach(w[0], side, false, left, right)
                           : Cover(w[0], side, left, right, &columnParts[k * stride]);
  }
  for (int j = 0; j < numY; ++j) {
    float x[3];
    double w[2];
    PointOf(0, j, x);
    if (!df.Project(x, w)) continue;
    const auto k = static_cast<std::size_t>(j);
    rows[k] = byCentres ? Reach(w[1], side, true, bottom, top)
                        : Cover(w[1], side, bottom, top, &rowParts[k * stride]);
  }
  // The image spans the pixels of the columns and rows that have points.
  Span across, up;
  across.first = up.first = std::numeric_limits<long>::max();
  across.last = up.last = std::numeric_limits<long>::min();
  std::vector<bool> rowUsed(static_cast<std::size_t>(numY), false);
  for (int e = 0; e < numX; ++e) {
    const Span& c = columns[static_cast<std::size_t>(e)];
    if (c.Empty()) continue;
    const std::uint8_t* cells =
        &m_cells[static_cast<std::size_t>(e) * static_cast<std::size_t>(numY)];
    bool any = false;
    for (int j = 0; j < numY; ++j)
      if (cells[j] != kEmpty) {
        any = true;
        rowUsed[static_cast<std::size_t>(j)] = true;
      }
    if (!any) continue;
    across.first = std::min(across.first, c.first);
    across.last = std::max(across.last, c.last);
  }
  for (int j = 0; j < numY; ++j) {
    const Span& r = rows[static_cast<std::size_t>(j)];
    if (!rowUsed[static_cast<std::size_t>(j)] || r.Empty()) continue;
    up.first = std::min(up.first, r.first);
    up.last = std::max(up.last, r.last);
  }
  if (across.Empty() || up.Empty()) return;
  m_imageX = static_cast<int>(across.first);
  m_imageY = static_cast<int>(up.first);
  m_imageWidth = static_cast<int>(across.last - across.first + 1);
  m_imageHeight = static_cast<int>(up.last - up.first + 1);
  const auto width = static_cast<std::size_t>(m_imageWidth);
  const std::size_t pixels = width * static_cast<std::size_t>(m_imageHeight);
  m_image.assign(pixels, 0u);

  // Rows of the image from the top: the parts of a row's pixels then run downwards.
  for (std::size_t j = 0; j < rows.size(); ++j) {
    Span& r = rows[j];
    if (r.Empty()) continue;
    if (!byCentres)
      std::reverse(&rowParts[j * stride], &rowParts[j * stride] + (r.last - r.first + 1));
    r = {.first = up.last - r.last, .last = up.last - r.first};
  }
  const std::size_t colors = m_uniform ? 1 : m_table.size() / 3;
  auto colorOf = [&](std::size_t k) { return m_uniform ? df.CurrentColor() : &m_table[3 * k]; };
  if (byCentres) {
    std::vector<std::uint32_t> palette(colors);
    for (std::size_t k = 0; k < colors; ++k) {
      const float* rgb = colorOf(k);
      palette[k] = 0xff000000u | std::uint32_t{vgl_DrawFun::PixelByte(rgb[0])} << 16 |
                   std::uint32_t{vgl_DrawFun::PixelByte(rgb[1])} << 8 |
                   vgl_DrawFun::PixelByte(rgb[2]);
    }
    for (int e = 0; e < numX; ++e) {
      const Span& c = columns[static_cast<std::size_t>(e)];
      if (c.Empty()) continue;
      const auto from = static_cast<std::size_t>(c.first - across.first);
      const auto count = static_cast<std::size_t>(c.last - c.first + 1);
      const std::uint8_t* cells =
          &m_cells[static_cast<std::size_t>(e) * static_cast<std::size_t>(numY)];
      for (int j = 0; j < numY; ++j) {
        const Span& r = rows[static_cast<std::size_t>(j)];
        if (cells[j] == kEmpty || r.Empty()) continue;
        const std::uint32_t pixel = palette[cells[j]];
        for (long row = r.first; row <= r.last; ++row)
          std::fill_n(&m_image[static_cast<std::size_t>(row) * width + from], count, pixel);
      }
    }
    return;
  }
  // Premultiplied red, green, blue and alpha of each pixel, each point drawn over the last.
  std::vector<float> sum(4 * pixels, 0.0f);
  std::vector<float> premultiplied(4 * colors);
  for (std::size_t k = 0; k < colors; ++k)
    for (int c = 0; c < 3; ++c)
      premultiplied[4 * k + static_cast<std::size_t>(c)] =
          static_cast<float>(colorOf(k)[c] * alpha);
  for (std::size_t k = 0; k < colors; ++k) premultiplied[4 * k + 3] = static_cast<float>(alpha);
  for (int e = 0; e < numX; ++e) {
    const Span& c = columns[static_cast<std::size_t>(e)];
    if (c.Empty()) continue;
    const float* widths = &columnParts[static_cast<std::size_t>(e) * stride];
    const auto from = static_cast<std::size_t>(c.first - across.first);
    const std::uint8_t* cells =
        &m_cells[static_cast<std::size_t>(e) * static_cast<std::size_t>(numY)];
    for (int j = 0; j < numY; ++j) {
      const Span& r = rows[static_cast<std::size_t>(j)];
      if (cells[j] == kEmpty || r.Empty()) continue;
      const float* src = &premultiplied[4 * std::size_t{cells[j]}];
      const float* heights = &rowParts[static_cast<std::size_t>(j) * stride];
      for (long row = r.first; row <= r.last; ++row)
        for (long x = 0; x <= c.last - c.first; ++x) {
          const float part = heights[row - r.first] * widths[x];
          float* p = &sum[4 * (static_cast<std::size_t>(row) * width + from +
                               static_cast<std::size_t>(x))];
          for (int k = 0; k < 4; ++k) p[k] = src[k] * part + p[k] * (1.0f - src[3] * part);
        }
    }
  }
  for (std::size_t k = 0; k < pixels; ++k) {
    const float* p = &sum[4 * k];
    m_image[k] = std::uint32_t{vgl_DrawFun::PixelByte(p[3])} << 24 |
                 std::uint32_t{vgl_DrawFun::PixelByte(p[0])} << 16 |
                 std::uint32_t{vgl_DrawFun::PixelByte(p[1])} << 8 | vgl_DrawFun::PixelByte(p[2]);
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
    if (!PaintImage(*df, 1.0)) PaintPoints(*df);
    return true;
  }
  if (t <= kCloudTransparencyTolerance) return true;
  // What painting changes is put back after. Each point lets through the transparency as the
  // draw function keeps it: clamped to 0..1, in single precision.
  VKIRenderContext rc(df);
  const double given = cloud.GetCloudTransparency();
  const float trans = static_cast<float>(std::isfinite(given) ? std::clamp(given, 0.0, 1.0) : 0.0);
  if (PaintImage(*df, 1.0 - static_cast<double>(trans))) return true;
  rc.Set_LinePtTextTransMode(true);
  rc.SetTransparency(given);
  PaintPoints(*df);
  return true;
}

void EyeDiagramCloudDrawingPart::EndDList() {
  m_built = false;
  m_hasImage = false;
  m_occupied = 0;
  m_lastIndex = -1;
  // The memory of the cells and the image is kept for the next build, which mostly follows at
  // once: new memory costs a page fault at the first touch of each page, more than filling it.
  m_columnCentres.clear();
  m_rowCentres.clear();
  m_cells.clear();
  m_image.clear();
  if (m_pProbe != nullptr) m_pProbe->RemoveProbeDataForPart(m_probePartID);
}

void EyeDiagramCloudDrawingPart::SynchronizeWithCommand(IVelmarCommand* command) {
  long ownerID = 0;
  const CPlotVelmarCommandInfo* record =
      CartesianCurveGroupUtil::GetOwnersChangeRecord(m_pDoc, command, ownerID);
  if (record == nullptr) return;
  if (record->GetSourceChangeFlags(m_changeID, ownerID).to_ulong() & kCloudChangeFlags) EndDList();
}
