/*
 * Registers flat shapes with a Plot3DProbe at z = 0 and answers which of them lie near a pixel.
 * Shapes get a new id, or the caller's where an overload takes one. A rectangle is stored as two
 * triangles, so the probe method has to merge their hits afterwards, using the id pairs kept by
 * AddRectReturnID.
 */
#include "probes/Plot2DProbe.h"

#include <iterator>

#include "kxcore/diag/Assert.h"
#include "mfc/core/CRect.h"
#include "plot/Plot3DProbe.h"

Plot2DProbe::Plot2DProbe() : m_probe(std::make_unique<Plot3DProbe>()) {}

Plot2DProbe::~Plot2DProbe() = default;

long Plot2DProbe::AddLineSegment(long partID, double x0, double y0, double x1, double y1) {
  return m_probe->AddEdge(partID, {x0, x1}, {y0, y1}, 0.0);
}

long Plot2DProbe::AddLineSegment(long partID, long entityID, double x0, double y0, double x1,
                                 double y1) {
  return m_probe->AddEdge(partID, entityID, {x0, x1}, {y0, y1}, 0.0);
}

long Plot2DProbe::AddVertex(long partID, double x, double y) {
  return m_probe->AddVertices(partID, {x}, {y}, 0.0);
}

long Plot2DProbe::AddTriangle(long partID, double x0, double y0, double x1, double y1, double x2,
                              double y2) {
  return m_probe->AddTriangle(partID, x0, y0, x1, y1, x2, y2, 0.0);
}

long Plot2DProbe::AddTriangle(long partID, long entityID, double x0, double y0, double x1,
                              double y1, double x2, double y2) {
  return m_probe->AddTriangle(partID, entityID, x0, y0, x1, y1, x2, y2, 0.0);
}

// Both triangles carry the caller's entityID, so their hits already agree and no pair has to be
// remembered.
void Plot2DProbe::AddRect(long partID, long entityID, const CRect& r) {
  const double l = r.left, t = r.top, rt = r.right, b = r.bottom;
  m_probe->AddTriangle(partID, entityID, l, t, l, b, rt, t, 0.0);
  m_probe->AddTriangle(partID, entityID, l, b, rt, b, rt, t, 0.0);
}

long Plot2DProbe::AddRectReturnID(long partID, const CRect& r) {
  const double l = r.left, t = r.top, rt = r.right, b = r.bottom;
  const long f = m_probe->AddTriangle(partID, l, t, l, b, rt, t, 0.0);
  const long s = m_probe->AddTriangle(partID, l, b, rt, b, rt, t, 0.0);
  // Both ids lead to the second one, which is also returned. If the triangles got ids 7 and 8, a
  // hit on either is reported as 8.
  m_rectIDs[f] = s;
  m_rectIDs[s] = s;
  return s;
}

bool Plot2DProbe::ProbeScreenCoordinates(IDraw3DDevice* device, int x, int y, int tolerance,
                                         std::list<ProbeInfo>& out) {
  const bool hit = m_probe->ProbeScreenCoordinates(device, x, y, tolerance, out);
  if (!hit) return hit;
  for (ProbeInfo& info : out) {
    if (info.type != kGfxProbeTriangle) continue;
    std::vector<long>& ids = info.ids;
    // A triangle hit holds the part and the triangle's id; only the second is replaced.
    if (!KX_ASSERT(ids.size() == 2)) continue;
    auto it = m_rectIDs.find(ids[1]);
    // Ids not in the map belong to plain triangles or to AddRect and stay as they are.
    if (it != m_rectIDs.end()) ids[1] = it->second;
  }
  // A point near a rectangle's diagonal is within reach of both its triangles: the rectangle
  // answers once, at the nearer one.
  for (auto it = out.begin(); it != out.end(); ++it) {
    // This has to follow the id replacement above, because only then do the two halves of a
    // rectangle compare equal. The earlier entry in the list is the one kept.
    if (it->type != kGfxProbeTriangle) continue;
    for (auto later = std::next(it); later != out.end();) {
      // erase returns the next entry, so the iterator stays valid and must not be advanced as
      // well.
      if (later->type == kGfxProbeTriangle && later->ids == it->ids)
        later = out.erase(later);
      else
        ++later;
    }
  }
  return hit;
}

void Plot2DProbe::Clear() {
  m_probe->Clear();
  // The cleared probe numbers its ids from the start again, so an old pair left here would rename
  // an unrelated new triangle.
  m_rectIDs.clear();
}
