#include "kxscene/probe/GfxProbe3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Pos = CPos3D_T<double>;

struct V3 {
  double x = 0.0, y = 0.0, z = 0.0;
};
V3 Sub(const Pos& a, const Pos& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Pos Along(const Pos& p, const V3& d, double s) {
  return {p.x + s * d.x, p.y + s * d.y, p.z + s * d.z};
}
double Dist(const Pos& a, const Pos& b) {
  const V3 d = Sub(a, b);
  return std::sqrt(Dot(d, d));
}
Pos Flat(const Pos& p, bool flat) { return flat ? Pos{p.x, p.y, 0.0} : p; }

// A probe: the point a when h is 0, else the segment a + s u for s in [-h, h] (u of unit
// length). Kept around its midpoint so that rays reaching the largest double stay finite.
struct Probe {
  Pos a;
  V3 u{1.0, 0.0, 0.0};
  double h = 0.0;
};

Probe MakeProbe(const Pos& from, const Pos& to, bool isRay) {
  Probe p;
  if (!isRay) {
    p.a = from;
    return p;
  }
  p.a = {from.x / 2 + to.x / 2, from.y / 2 + to.y / 2, from.z / 2 + to.z / 2};
  const V3 half{to.x / 2 - from.x / 2, to.y / 2 - from.y / 2, to.z / 2 - from.z / 2};
  const double m = std::max({std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)});
  if (m == 0.0 || !std::isfinite(m)) return p;
  const V3 s{half.x / m, half.y / m, half.z / m};
  const double n = std::sqrt(Dot(s, s));
  p.u = {s.x / n, s.y / n, s.z / n};
  p.h = m * n;
  return p;
}

// Closest points of the probe and the segment q0 q1: the distance and the point on the
// segment.
double ClosestToSegment(const Probe& p, const Pos& q0, const Pos& q1, Pos& onSegment) {
  const V3 v = Sub(q1, q0);
  const V3 r = Sub(p.a, q0);
  const double vv = Dot(v, v), uv = Dot(p.u, v), ur = Dot(p.u, r), vr = Dot(v, r);
  auto clampS = [&](double s) { return std::clamp(s, -p.h, p.h); };
  double s = 0.0, t = 0.0;
  if (vv == 0.0) {
    s = clampS(-ur);
  } else if (p.h == 0.0) {
    t = std::clamp(vr / vv, 0.0, 1.0);
  } else {
    const double denom = vv - uv * uv;
    s = denom > 1e-12 * vv ? clampS((uv * vr - ur * vv) / denom) : clampS(-ur);
    t = (vr + s * uv) / vv;
    if (t < 0.0 || t > 1.0) {
      t = std::clamp(t, 0.0, 1.0);
      s = clampS(t * uv - ur);
    }
  }
  onSegment = Along(q0, v, t);
  return Dist(Along(p.a, p.u, s), onSegment);
}

double ClosestToPoint(const Probe& p, const Pos& q) {
  const double s = std::clamp(Dot(p.u, Sub(q, p.a)), -p.h, p.h);
  return Dist(Along(p.a, p.u, s), q);
}

// Whether (x, y) lies inside the triangle, seen along z.
bool InsideTriangleXY(double x, double y, const Pos& a, const Pos& b, const Pos& c) {
  auto side = [](double px, double py, const Pos& p, const Pos& q) {
    return (q.x - p.x) * (py - p.y) - (q.y - p.y) * (px - p.x);
  };
  const double d1 = side(x, y, a, b), d2 = side(x, y, b, c), d3 = side(x, y, c, a);
  const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

}  // namespace

GfxProbe3D::GfxProbe3D() = default;
GfxProbe3D::~GfxProbe3D() = default;

void GfxProbe3D::Vertices(long partID, const std::map<long, Pos>& vertices) {
  for (const auto& [id, p] : vertices)
    m_entities.push_back({.part = partID, .id = id, .kind = kGfxProbeVertex, .points = {p}});
}

void GfxProbe3D::Edges(long partID, const std::map<long, CPolyline>& edges) {
  for (const auto& [id, line] : edges) {
    m_entities.push_back(
        {.part = partID, .id = id, .kind = kGfxProbeEdge, .points = line.GetPoints()});
  }
}

void GfxProbe3D::Triangles(long partID, const std::vector<long>& ids,
                           const std::vector<double>& coords) {
  for (std::size_t i = 0; i < ids.size() && 9 * i + 8 < coords.size(); ++i) {
    const double* c = &coords[9 * i];
    m_entities.push_back({.part = partID,
                          .id = ids[i],
                          .kind = kGfxProbeTriangle,
                          .points = {{c[0], c[1], c[2]}, {c[3], c[4], c[5]}, {c[6], c[7], c[8]}}});
  }
}

void GfxProbe3D::MarkDelete(long partID) {
  for (Entity& e : m_entities)
    if (e.part == partID) e.marked = true;
}

void GfxProbe3D::DeleteMarkedEntities(IProgressMonitor*) {
  std::erase_if(m_entities, [](const Entity& e) { return e.marked; });
}

void GfxProbe3D::CleanUp() { m_entities.clear(); }

void GfxProbe3D::Open(int, int tolerance) { m_tolerance = std::max(tolerance, 0); }

bool GfxProbe3D::Probing(IDraw3DDevice*, int x, int y, std::list<ProbeInfo>& out,
                         const IVelContext*) {
  const Pos p{static_cast<double>(x), static_cast<double>(y), 0.0};
  return Collect(-1, p, p, false, m_tolerance, true, out);
}

bool GfxProbe3D::RayProbing(IDraw3DDevice*, double x0, double y0, double x1, double y1,
                            std::list<ProbeInfo>& out, const IVelContext*) {
  return Collect(-1, {x0, y0, 0.0}, {x1, y1, 0.0}, true, m_tolerance, true, out);
}

bool GfxProbe3D::Interrogate(EGfxProbeEntityType kind, const Pos& pos, double tolerance,
                             std::list<ProbeInfo>& out) const {
  return Collect(kind, pos, pos, false, tolerance, false, out);
}

bool GfxProbe3D::RayInterrogate(EGfxProbeEntityType kind, const Pos& from, const Pos& to,
                                double tolerance, std::list<ProbeInfo>& out) const {
  return Collect(kind, from, to, true, tolerance, false, out);
}

bool GfxProbe3D::Collect(int kind, const Pos& from, const Pos& to, bool isRay, double tolerance,
                         bool flat, std::list<ProbeInfo>& out) const {
  out.clear();
  const Probe probe = MakeProbe(Flat(from, flat), Flat(to, flat), isRay);
  std::vector<ProbeInfo> found;
  for (const Entity& e : m_entities) {
    if (kind >= 0 && e.kind != kind) continue;
    double best = std::numeric_limits<double>::infinity();
    Pos at;
    if (e.kind == kGfxProbeVertex) {
      best = ClosestToPoint(probe, Flat(e.points[0], flat));
      at = e.points[0];
    } else {
      const std::size_t n = e.points.size();
      const std::size_t segments = e.kind == kGfxProbeTriangle ? 3 : (n > 1 ? n - 1 : n);
      for (std::size_t i = 0; i < segments; ++i) {
        Pos on;
        const double d =
            ClosestToSegment(probe, Flat(e.points[i], flat), Flat(e.points[(i + 1) % n], flat), on);
        if (d < best) {
          best = d;
          at = {on.x, on.y, flat ? e.points[0].z : on.z};
        }
      }
      if (e.kind == kGfxProbeTriangle &&
          InsideTriangleXY(probe.a.x, probe.a.y, e.points[0], e.points[1], e.points[2])) {
        best = 0.0;
        at = {probe.a.x, probe.a.y, e.points[0].z};
      }
    }
    if (!(best <= tolerance)) continue;
    ProbeInfo info;
    info.ids = {e.part, e.id};
    info.type = e.kind;
    info.pos = at;
    info.distance = best;
    found.push_back(std::move(info));
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const ProbeInfo& a, const ProbeInfo& b) { return a.distance < b.distance; });
  out.assign(found.begin(), found.end());
  return !out.empty();
}
