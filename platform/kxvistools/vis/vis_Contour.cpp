/*
 * Turns cells of scalar values into level lines and hands them to a draw function in batches.
 * Setting the levels builds a sorted copy and one batch per level; Curv finds the span of sorted
 * levels a cell crosses, CurvLevels picks the crossed edges from the tables, and Emit stores the
 * segments until Send draws them. A slot, the place in sorted order, indexes the batches and
 * counts, while the original level number picks the colour. Segments wait between calls, so they
 * are flushed before the draw function or the levels change.
 */
#include "kxvistools/vis/vis_Contour.h"

#include <algorithm>
#include <cmath>

#include "kxvistools/draw/vgl_DrawFun.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "kxvistools/vis/vis_Levels.h"
#include "kxvistools/vis/vis_VisContext.h"

namespace {

// The two corners of each edge, in order round the cell.
constexpr int kEdgeCorners[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

// The edges each segment joins, by the corners above the level (bit k: corner k); -1 ends the
// list. The two saddles (5 and 10) are resolved in Curv.
constexpr int kSegments[16][4] = {
    {-1, -1, -1, -1}, {3, 0, -1, -1},   {0, 1, -1, -1},   {3, 1, -1, -1},
    {1, 2, -1, -1},   {-1, -1, -1, -1}, {0, 2, -1, -1},   {3, 2, -1, -1},
    {2, 3, -1, -1},   {0, 2, -1, -1},   {-1, -1, -1, -1}, {1, 2, -1, -1},
    {1, 3, -1, -1},   {0, 1, -1, -1},   {3, 0, -1, -1},   {-1, -1, -1, -1}};
// Saddles: segments cutting off corners 1 and 3, or corners 0 and 2.
constexpr int kCutOdd[4] = {0, 1, 2, 3};
// Edges 3 and 0 meet at corner 0, edges 1 and 2 at corner 2, so each pair cuts off one corner.
constexpr int kCutEven[4] = {3, 0, 1, 2};

// The crossing of `level` on edge `edge`, interpolated from the smaller value's corner.
void Crossing(const float s[4], const double x[4][3], int edge, float level, double out[3]) {
  int lo = kEdgeCorners[edge][0];
  int hi = kEdgeCorners[edge][1];
  if (s[lo] > s[hi]) std::swap(lo, hi);
  const double from = s[lo];
  // The edge's corners lie on different sides of the level, so the divisor is not zero. Values 2
  // and 6 with level 3 give t = 0.25.
  const double t = (static_cast<double>(level) - from) / (static_cast<double>(s[hi]) - from);
  for (int k = 0; k < 3; ++k) out[k] = x[lo][k] + t * (x[hi][k] - x[lo][k]);
}

}  // namespace

vis_Contour::vis_Contour() = default;

vis_Contour::~vis_Contour() { Flush(); }

void vis_Contour::SetObject(int type, vgl_DrawFun* drawFun) {
  if (type != kObjectDrawFun) return;
  Flush();
  m_pDrawFun = drawFun;
}

void vis_Contour::SetObject(int type, vis_VisContext* context) {
  if (type == kObjectVisContext) m_pContext = context;
}

void vis_Contour::SetObject(int type, vis_Levels* levels) {
  if (type != kObjectLevels) return;
  // Must come before the lists are rebuilt, because Send reads the old level numbers, batches and
  // counts.
  Flush();
  m_levels.clear();
  if (levels) {
    const int n = levels->GetNumLevels();
    for (int i = 1; i <= n; ++i) {
      float value = 0.0f;
      levels->GetValue(i, &value);
      // The remaining levels keep their numbers, and so their colours: values 5, NaN, 2 end up
      // sorted as 2 (number 3) and 5 (number 1). A NaN would also break the ordering the sort
      // relies on.
      if (!std::isnan(value)) m_levels.push_back({value, i});
    }
  }
  std::stable_sort(m_levels.begin(), m_levels.end(),
                   [](const Level& a, const Level& b) { return a.value < b.value; });
  m_sortedValues.resize(m_levels.size());
  for (std::size_t i = 0; i < m_levels.size(); ++i) m_sortedValues[i] = m_levels[i].value;
  m_batches.clear();
  m_batches.resize(m_levels.size());
  m_batchCounts.assign(m_levels.size(), 0);
}

void vis_Contour::SetObject(int type, vis_ColorMap* colorMap) {
  // Needs no flush: the map is read when a batch is sent, so segments already gathered take their
  // colour from the new map.
  if (type == kObjectColorMap) m_pColorMap = colorMap;
}

void vis_Contour::SetTopology(int shape, int, int) { m_shape = shape; }

void vis_Contour::Curv(const float s[4], const float x[4][3], int, const float[][3]) {
  if (!CanDraw()) return;
  if (std::isnan(s[0]) || std::isnan(s[1]) || std::isnan(s[2]) || std::isnan(s[3])) return;
  const float lo = std::min(std::min(s[0], s[1]), std::min(s[2], s[3]));
  const float hi = std::max(std::max(s[0], s[1]), std::max(s[2], s[3]));
  double points[4][3];
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 3; ++k) points[c][k] = x[c][k];
  // For levels 1, 2, 3 and corners from 1.5 to 3 the places are 1 and 2, so only level 2 is drawn;
  // level 3 does not lie below 3.
  CurvLevels(s, points, LevelPlace(lo), LevelPlace(hi));
}

int vis_Contour::LevelPlace(float value) const {
  // A few levels are counted without branches: a search would mispredict on a rough field.
  const std::size_t n = m_sortedValues.size();
  if (n <= 32) {
    int below = 0;
    for (std::size_t k = 0; k < n; ++k) below += m_sortedValues[k] < value ? 1 : 0;
    return below;
  }
  // The first level not below the value has as many levels before it as the loop above would
  // count.
  return static_cast<int>(std::lower_bound(m_sortedValues.begin(), m_sortedValues.end(), value) -
                          m_sortedValues.begin());
}

void vis_Contour::CurvLevels(const float s[4], const double x[4][3], int lo, int hi) {
  // The levels with corners on both sides: smallest value <= level < largest value.
  for (int slot = lo; slot < hi; ++slot) {
    const float level = m_sortedValues[static_cast<std::size_t>(slot)];
    // Level 2 with corner values 1, 3, 3, 1 sets bits 2 and 4, and entry 6 joins edges 0 and 2.
    const int index = (s[0] > level ? 1 : 0) | (s[1] > level ? 2 : 0) | (s[2] > level ? 4 : 0) |
                      (s[3] > level ? 8 : 0);
    const int* edges = kSegments[index];
    if (index == 5 || index == 10) {
      // Values 4, 0, 4, 0 at level 1 give index 5 and a mean of 2, so kCutOdd is taken.
      const bool meanAbove = (s[0] + s[1] + s[2] + s[3]) * 0.25f > level;
      // Joined upper corners cut off the lower ones: 1 and 3 when 0 and 2 are above.
      edges = (index == 5) == meanAbove ? kCutOdd : kCutEven;
    }
    for (int k = 0; k < 4 && edges[k] >= 0; k += 2) {
      double a[3];
      double b[3];
      Crossing(s, x, edges[k], level, a);
      Crossing(s, x, edges[k + 1], level, b);
      Emit(slot, a, b);
    }
  }
}

void vis_Contour::Emit(int slot, const double a[3], const double b[3]) {
  auto& batch = m_batches[static_cast<std::size_t>(slot)];
  // Allocated at the level's first segment, so a level that no cell crosses costs no vertex
  // memory.
  if (!batch) batch = std::make_unique<std::array<double, 6 * kBatchSegments>>();
  int& count = m_batchCounts[static_cast<std::size_t>(slot)];
  // Each segment takes six doubles, end a then end b, which Send passes on as two vertices.
  double* at = batch->data() + 6 * count;
  std::copy(a, a + 3, at);
  std::copy(b, b + 3, at + 3);
  if (++count == kBatchSegments) Send(slot);
}

void vis_Contour::Send(int slot) {
  const auto index = static_cast<std::size_t>(slot);
  const int count = m_batchCounts[index];
  // An empty batch may never have been allocated, so this return also protects the dereference
  // below.
  if (count == 0 || !m_pDrawFun) return;
  if (m_pColorMap && m_pColorMap->GetNumColors() > 0) {
    // With five levels and three colours, levels 3, 4 and 5 all take colour 2.
    const int color = std::min(m_levels[index].number - 1, m_pColorMap->GetNumColors() - 1);
    float rgb[1][3] = {{0.0f, 0.0f, 0.0f}};
    m_pColorMap->GetRGB(1, color, rgb);
    m_pDrawFun->Color(rgb[0]);
  }
  m_pDrawFun->PolyLineDouble(vgl_DrawFun::kLineSegments, 2 * count,
                             reinterpret_cast<const double(*)[3]>(m_batches[index]->data()));
  m_batchCounts[index] = 0;
}

void vis_Contour::Flush() {
  for (std::size_t i = 0; i < m_levels.size(); ++i) Send(static_cast<int>(i));
}
