/*
 * Makes curves, segments, triangles and rectangles hittable and turns raw hits back into curve and
 * point numbers. The add methods give the geometry to a Plot3DProbe and keep a record beside it
 * for each part. A probe method collects raw hits from the Plot3DProbe, and Translate uses the
 * records to find the segment and point behind a vertex hit. Geometry and records have to be added
 * in step, because a vertex hit with no matching record is dropped.
 */
#include "plot/CurveProbe.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "plot/Plot3DProbe.h"

namespace {

// A record of one edge or triangle: no vertices, no map.
template <class Record>
Record MakeEdgeRecord(long id) {
  Record r;
  r.entityID = id;
  return r;
}

}  // namespace

CurveProbe::CurveProbe() : m_probe(std::make_unique<Plot3DProbe>()) {}

CurveProbe::~CurveProbe() = default;

int CurveProbe::AddCurveSegments(long partID, const std::vector<double>& xVals,
                                 const std::vector<double>& yVals, double z, bool connected) {
  if (!KX_ASSERT(xVals.size() == yVals.size())) return 0;
  // Fewer than two points make no segment, so the result is 0 and no entry is created for the
  // part.
  if (xVals.size() < 2) return xVals.empty() ? 0 : static_cast<int>(xVals.size()) - 1;
  // Connected points share their ends: four points give the edges 0-1, 1-2 and 2-3. Otherwise the
  // points are taken in pairs, giving 0-1 and 2-3, and an odd last point is left out.
  const std::size_t step = connected ? 1 : 2;
  std::vector<Record>& records = m_parts[partID];
  for (std::size_t i = 0; i + 1 < xVals.size(); i += step) {
    const long id = m_probe->AddEdge(partID, {xVals[i], xVals[i + 1]}, {yVals[i], yVals[i + 1]}, z);
    records.push_back(MakeEdgeRecord<Record>(id));
  }
  return static_cast<int>(xVals.size()) - 1;
}

// The other curve overloads end here. The points are registered as vertices, which can be traced
// to a point, and then as one edge along the whole curve. With skipEdge, or with no points, there
// is no edge and entityID stays invalid.
void CurveProbe::AddCurve(long partID, long segmentTag, const IndexMap* indexMap, int startIndex,
                          const std::vector<double>& xVals, const std::vector<double>& yVals,
                          double z, bool skipEdge) {
  if (!KX_ASSERT(xVals.size() == yVals.size())) return;
  Record record;
  record.segmentTag = segmentTag;
  // Together with firstVertexID this gives the range of vertex ids the record answers for, which
  // is how Translate finds it again.
  record.count = static_cast<int>(xVals.size());
  record.hasIndexMap = indexMap != nullptr;
  record.startIndex = startIndex;
  record.entityID = id::invalidID;
  record.firstVertexID = m_probe->AddVertices(partID, xVals, yVals, z);
  if (!skipEdge && !xVals.empty()) record.entityID = m_probe->AddEdge(partID, xVals, yVals, z);
  // The map is copied into the record, so the caller's own may change or go away afterwards.
  if (indexMap != nullptr) record.indexMap = *indexMap;
  m_parts[partID].push_back(std::move(record));
}

void CurveProbe::AddCurve(long partID, long segmentTag, const IndexMap* indexMap,
                          const std::vector<double>& xVals, const std::vector<double>& yVals,
                          double z) {
  AddCurve(partID, segmentTag, indexMap, 0, xVals, yVals, z, false);
}

void CurveProbe::AddCurve(long partID, long segmentTag, int startIndex,
                          const std::vector<double>& xVals, const std::vector<double>& yVals,
                          double z) {
  AddCurve(partID, segmentTag, nullptr, startIndex, xVals, yVals, z, false);
}

// The points can be hit singly but the line between them cannot; point numbers start at 0.
void CurveProbe::AddCurveVertices(long partID, const std::vector<double>& xVals,
                                  const std::vector<double>& yVals, double z) {
  AddCurve(partID, 0, nullptr, 0, xVals, yVals, z, true);
}

void CurveProbe::AddTriangles(long partID, const std::vector<double>& xVals,
                              const std::vector<double>& yVals, double z) {
  // Both checks come before anything is stored, so a bad list adds neither geometry nor records.
  if (!KX_ASSERT(xVals.size() == yVals.size())) return;
  if (!KX_ASSERT(xVals.size() % 3 == 0)) return;
  const std::vector<long> ids = m_probe->AddTriangles(partID, xVals, yVals, z);
  std::vector<Record>& records = m_parts[partID];
  records.reserve(records.size() + ids.size());
  for (const long id : ids) records.push_back(MakeEdgeRecord<Record>(id));
}

void CurveProbe::AddTriangle(long partID, double x0, double y0, double x1, double y1, double x2,
                             double y2, double z) {
  const long id = m_probe->AddTriangle(partID, x0, y0, x1, y1, x2, y2, z);
  m_parts[partID].push_back(MakeEdgeRecord<Record>(id));
}

// The corners are opposite ones, and the two triangles share the diagonal from (x0, y0) to (x1,
// y1).
void CurveProbe::AddRectangle(long partID, double x0, double y0, double x1, double y1, double z) {
  AddTriangle(partID, x0, y0, x0, y1, x1, y1, z);
  AddTriangle(partID, x0, y0, x1, y1, x1, y0, z);
}

// Each rectangle takes four numbers, x0, y0, x1, y1, and becomes six vertices. Corners {0, 0, 2,
// 1} give the triangles (0,0) (0,1) (2,1) and (0,0) (2,1) (2,0).
void CurveProbe::AddRectangles(long partID, const std::vector<double>& corners, double z) {
  if (!KX_ASSERT(corners.size() % 4 == 0)) return;
  std::vector<double> xVals;
  std::vector<double> yVals;
  xVals.reserve(corners.size() / 4 * 6);
  yVals.reserve(corners.size() / 4 * 6);
  for (std::size_t i = 0; i + 3 < corners.size(); i += 4) {
    const double x0 = corners[i], y0 = corners[i + 1], x1 = corners[i + 2], y1 = corners[i + 3];
    // The two triangles of AddRectangle, in its order.
    xVals.insert(xVals.end(), {x0, x0, x1, x0, x1, x1});
    yVals.insert(yVals.end(), {y0, y1, y1, y0, y1, y0});
  }
  AddTriangles(partID, xVals, yVals, z);
}

// The records go together with the geometry, so that no record is left to claim a vertex id of the
// removed part.
void CurveProbe::RemoveProbeDataForPart(long partID) {
  m_parts.erase(partID);
  m_probe->RemoveProbeDataForPart(partID);
}

void CurveProbe::ClearProbe() { m_probe->Clear(); }

void CurveProbe::GetCurvePoints(long partID, std::vector<CPos3D_T<double>>& out) const {
  m_probe->GetVertices(partID, out);
}

bool CurveProbe::ProbeScreenPoint(std::list<Result>& out, IDraw3DDevice* device, int x, int y,
                                  int tolerance) {
  return CollectHits(out, [&](std::list<ProbeInfo>& infos) {
    m_probe->ProbeScreenCoordinates(device, x, y, tolerance, infos);
  });
}

bool CurveProbe::ProbeScreenVerticalLine(std::list<Result>& out, IDraw3DDevice* device, int x,
                                         int tolerance) {
  return CollectHits(out, [&](std::list<ProbeInfo>& infos) {
    // The ray runs down the full height of the device at x. With no device the height stays 0.
    long width = 0, height = 0;
    if (device != nullptr) device->GetDeviceSize(width, height);
    m_probe->RayProbeScreenCoordinates(device, x, 0.0, x, static_cast<double>(height), tolerance,
                                       infos);
  });
}

// Takes x and z in the plot's own coordinates, not in pixels, and finds whatever lies there at any
// height.
bool CurveProbe::ProbeVertical(std::list<Result>& out, IDraw3DDevice* device, double x, double z,
                               double tolerance) {
  return CollectHits(out, [&](std::list<ProbeInfo>& infos) {
    m_probe->VerticalRayInterrogate(device, x, z, tolerance, infos);
  });
}

template <class Probe>
bool CurveProbe::CollectHits(std::list<Result>& out, Probe probe) const {
  // Emptied first, so the returned flag speaks for this probe alone and not for earlier results.
  out.clear();
  std::list<ProbeInfo> infos;
  probe(infos);
  return Translate(infos, out);
}

template <class Infos>
bool CurveProbe::Translate(const Infos& infos, std::list<Result>& out) const {
  for (const ProbeInfo& info : infos) {
    const std::vector<long>& hitIds = info.ids;
    // The first id names the part, which is reported as the curve; a hit without it cannot be
    // assigned.
    if (hitIds.empty()) continue;
    Result r{.m_curveID = hitIds[0], .x = info.pos.x, .y = info.pos.y, .z = info.pos.z};
    // Edge and triangle hits need no record: they are reported as the curve itself, with no point
    // number worked out.
    if (info.type != kGfxProbeVertex) {
      r.isCurve = true;
      out.push_back(r);
      continue;
    }
    // A vertex hit carries the vertex id second, after the part.
    if (!KX_ASSERT(hitIds.size() >= 2)) continue;
    auto part = m_parts.find(r.m_curveID);
    if (part == m_parts.end()) continue;
    const long vertex = hitIds[1];
    for (const Record& rec : part->second) {
      // Skips records without vertices and those whose id range does not hold the vertex. With
      // firstVertexID 10 and count 3, the ids 10, 11 and 12 match.
      if (rec.count <= 0 || vertex < rec.firstVertexID || vertex >= rec.firstVertexID + rec.count)
        continue;
      r.segmentTag = rec.segmentTag;
      r.indexInSegment = vertex - rec.firstVertexID;
      if (rec.hasIndexMap) {
        auto it = rec.indexMap.find(static_cast<unsigned>(r.indexInSegment));
        // The record was the right one but its map has no entry for this vertex, so the hit is
        // dropped and no other record is tried.
        if (it == rec.indexMap.end()) break;
        r.pointIndex = it->second;
      } else {
        // Without a map the points are numbered in a row: vertex 12 in a record with firstVertexID
        // 10 and startIndex 100 has index 2 and is point 102.
        r.pointIndex = r.indexInSegment + rec.startIndex;
      }
      out.push_back(r);
      break;
    }
  }
  // Hits dropped above do not count, so the result can be false although the probe found
  // something.
  return !out.empty();
}
