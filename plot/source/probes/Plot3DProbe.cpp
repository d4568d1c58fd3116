/*
 * Stores vertices, edges and triangles by part in a GfxProbe3D engine and runs hit tests on them.
 * The add methods take ids from the probe's own id server unless the caller supplies one, and
 * return them so that a hit can be matched later. Screen probes open the engine with their
 * tolerance before they test, while world probes pass the tolerance with the call. All the points
 * of one add call share a single z.
 */
#include "plot/Plot3DProbe.h"

#include <limits>
#include <map>

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/VelmarIDServer.h"
#include "kxscene/probe/GfxProbe3D.h"

namespace {

// The methods below index both lists by the position in the first, so unequal lengths are reported
// and stop the add.
bool SameCount(const std::vector<double>& x, const std::vector<double>& y) {
  return x.size() == y.size() || KX_FAIL("xValue count should be same as yValue count");
}

CPolyline MakePolyline(const std::vector<double>& x, const std::vector<double>& y, double z) {
  CPolyline line;
  for (std::size_t i = 0; i < x.size(); ++i) line.AddPoint({x[i], y[i], z});
  return line;
}

}  // namespace

Plot3DProbe::Plot3DProbe()
    : m_idServer(std::make_unique<VelmarIDServer>(id::initialID)),
      m_engine(std::make_unique<GfxProbe3D>()) {}

Plot3DProbe::~Plot3DProbe() = default;

// Returns the id of the first vertex, from which CurveProbe counts on to reach the others. An
// empty list gives id::invalidID.
long Plot3DProbe::AddVertices(long partID, const std::vector<double>& xValues,
                              const std::vector<double>& yValues, double z) {
  if (!SameCount(xValues, yValues)) return id::invalidID;
  std::map<long, CPos3D_T<double>> vertices;
  long first = id::invalidID;
  for (std::size_t i = 0; i < xValues.size(); ++i) {
    const long id = m_idServer->GetNewID();
    if (i == 0) first = id;
    // Keyed by id, so the engine receives each point together with the id a hit will name.
    vertices.emplace(id, CPos3D_T<double>(xValues[i], yValues[i], z));
  }
  m_parts.insert(partID);
  m_engine->Vertices(partID, vertices);
  return first;
}

long Plot3DProbe::AddEdge(long partID, const std::vector<double>& xValues,
                          const std::vector<double>& yValues, double z) {
  // Checked here as well as in the overload below, so that a mismatch does not use up an id.
  if (!SameCount(xValues, yValues)) return id::invalidID;
  return AddEdge(partID, m_idServer->GetNewID(), xValues, yValues, z);
}

long Plot3DProbe::AddEdge(long partID, long entityID, const std::vector<double>& xValues,
                          const std::vector<double>& yValues, double z) {
  if (!SameCount(xValues, yValues)) return id::invalidID;
  m_parts.insert(partID);
  // The whole list of points is one polyline under one id, so a hit on any stretch of it names the
  // same entity.
  m_engine->Edges(partID, {{entityID, MakePolyline(xValues, yValues, z)}});
  return entityID;
}

long Plot3DProbe::AddTriangle(long partID, double x0, double y0, double x1, double y1, double x2,
                              double y2, double z) {
  return AddTriangle(partID, m_idServer->GetNewID(), x0, y0, x1, y1, x2, y2, z);
}

// The caller's entityID is used as it is and not checked for reuse; Plot2DProbe::AddRect gives two
// triangles the same one on purpose.
long Plot3DProbe::AddTriangle(long partID, long entityID, double x0, double y0, double x1,
                              double y1, double x2, double y2, double z) {
  m_parts.insert(partID);
  m_engine->Triangles(partID, {entityID}, {x0, y0, z, x1, y1, z, x2, y2, z});
  return entityID;
}

// Registers many triangles in one engine call, three consecutive points to each. Bad input gives
// an empty list and stores nothing.
std::vector<long> Plot3DProbe::AddTriangles(long partID, const std::vector<double>& xValues,
                                            const std::vector<double>& yValues, double z) {
  std::vector<long> ids;
  if (!SameCount(xValues, yValues) || !KX_ASSERT(xValues.size() % 3 == 0)) return ids;
  const std::size_t count = xValues.size() / 3;
  ids.reserve(count);
  std::vector<double> coords;
  // Three points of three coordinates make nine numbers for each triangle: six points give two ids
  // and 18 numbers.
  coords.reserve(9 * count);
  for (std::size_t i = 0; i < 3 * count; ++i) {
    // A new id is taken at the first corner of each triangle, which keeps ids in the same order as
    // the coordinates.
    if (i % 3 == 0) ids.push_back(m_idServer->GetNewID());
    coords.insert(coords.end(), {xValues[i], yValues[i], z});
  }
  m_parts.insert(partID);
  m_engine->Triangles(partID, ids, coords);
  return ids;
}

void Plot3DProbe::RemoveProbeDataForPart(long partID) {
  // Deletion takes two steps: the part is marked, then whatever is marked is removed, so the order
  // matters.
  m_engine->MarkDelete(partID);
  m_engine->DeleteMarkedEntities(nullptr);
  m_parts.erase(partID);
}

void Plot3DProbe::GetVertices(long partID, std::vector<CPos3D_T<double>>& out) const {
  m_engine->GetVertices(partID, out);
}

void Plot3DProbe::Clear() {
  m_engine->CleanUp();
  m_parts.clear();
  // A new server starts at id::initialID again, so ids given out before the call may come back for
  // other shapes.
  m_idServer = std::make_unique<VelmarIDServer>(id::initialID);
}

bool Plot3DProbe::ProbeScreenCoordinates(IDraw3DDevice* device, int x, int y, int tolerance,
                                         std::list<ProbeInfo>& out) {
  // The tolerance reaches the engine through Open, not through the probe call, so Open has to come
  // first.
  m_engine->Open(4, tolerance);
  return m_engine->Probing(device, x, y, out, nullptr);
}

bool Plot3DProbe::RayProbeScreenCoordinates(IDraw3DDevice* device, double x0, double y0, double x1,
                                            double y1, int tolerance, std::list<ProbeInfo>& out) {
  m_engine->Open(4, tolerance);
  return m_engine->RayProbing(device, x0, y0, x1, y1, out, nullptr);
}

// Tests a single kind of entity around a point in world coordinates; no device is involved.
bool Plot3DProbe::ProbeWorldCoordinates(EGfxProbeEntityType kind, const CPos3D_T<double>& pos,
                                        double tolerance, std::list<ProbeInfo>& out) {
  return m_engine->Interrogate(kind, pos, tolerance, out);
}

// Looks along a line parallel to the y axis through x and z. Only vertices and edges are tested,
// so triangles are not found, and the device is not used.
bool Plot3DProbe::VerticalRayInterrogate(IDraw3DDevice*, double x, double z, double tolerance,
                                         std::list<ProbeInfo>& out) {
  out.clear();
  m_engine->Open(4, 2);
  // The largest finite double in both directions makes the line span every finite y, so no data
  // range is needed.
  constexpr double kBig = std::numeric_limits<double>::max();
  const CPos3D_T<double> from(x, -kBig, z), to(x, kBig, z);
  // Each kind gets its own list, so that the second search cannot disturb the results of the
  // first.
  std::list<ProbeInfo> vertices, edges;
  m_engine->RayInterrogate(kGfxProbeVertex, from, to, tolerance, vertices);
  m_engine->RayInterrogate(kGfxProbeEdge, from, to, tolerance, edges);
  // Vertices are placed ahead of edges, so a caller that takes the first hit gets a point before a
  // line. Splicing moves the entries without copying them.
  out.splice(out.end(), vertices);
  out.splice(out.end(), edges);
  return !out.empty();
}
