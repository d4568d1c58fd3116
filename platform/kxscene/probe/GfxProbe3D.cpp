#include "kxscene/probe/GfxProbe3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kxscene/camera/Matrix4.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxvistools/draw/vgl_DrawFun.h"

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

// Closest points of the probe and the segment q0 q1: the distance and where on the segment
// (0 at q0, 1 at q1).
double ClosestToSegment(const Probe& p, const Pos& q0, const Pos& q1, double& where) {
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
  where = t;
  return Dist(Along(p.a, p.u, s), Along(q0, v, t));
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

// The point at the same barycentric place in triangle (a, b, c) as (x, y) in triangle
// (sa, sb, sc); a when the screen triangle is degenerate.
Pos Barycentric(double x, double y, const Pos& sa, const Pos& sb, const Pos& sc, const Pos& a,
                const Pos& b, const Pos& c) {
  const double det = (sb.y - sc.y) * (sa.x - sc.x) + (sc.x - sb.x) * (sa.y - sc.y);
  if (det == 0.0) return a;
  const double la = ((sb.y - sc.y) * (x - sc.x) + (sc.x - sb.x) * (y - sc.y)) / det;
  const double lb = ((sc.y - sa.y) * (x - sc.x) + (sa.x - sc.x) * (y - sc.y)) / det;
  const double lc = 1.0 - la - lb;
  return {la * a.x + lb * b.x + lc * c.x, la * a.y + lb * b.y + lc * c.y,
          la * a.z + lb * b.z + lc * c.z};
}

bool IsIdentity(const float m[16]) {
  for (int i = 0; i < 16; ++i)
    if (m[i] != (i % 5 == 0 ? 1.0f : 0.0f)) return false;
  return true;
}

// Whether the device's transforms show world points as they are: none set up, or the
// window-pixel camera a draw function starts with.
bool ShowsPointsAsPixels(const IDraw3DDevice& device) {
  const vgl_DrawFun* df = device.GetDrawFun();
  if (df == nullptr || (IsIdentity(df->ModelView()) && IsIdentity(df->Projection()))) return true;
  const double probes[3][3] = {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}};
  for (const auto& world : probes) {
    double window[3];
    // The matrices are single precision: a hundredth of a pixel over a thousand is equal.
    if (!device.WorldToDevice(world, window) || std::fabs(window[0] - world[0]) > 0.01 ||
        std::fabs(window[1] - world[1]) > 0.01)
      return false;
  }
  return true;
}

}  // namespace

// Where a stored point shows on the screen: through the camera of the device's draw
// function when one is set up (curves are registered in their world coordinates and probed
// while their sub-view's camera is current), else the point itself, taken as device pixels
// (the 2D probes register pixel geometry and probe under the draw function's own camera).
class GfxProbe3D::ScreenMapping {
 public:
  explicit ScreenMapping(const IDraw3DDevice* device) {
    long width = 0, height = 0;
    m_projects =
        device != nullptr && !ShowsPointsAsPixels(*device) && device->GetDeviceSize(width, height);
    if (!m_projects) return;
    // One product for all points: a probe may see a million curve points.
    const vgl_DrawFun& df = *device->GetDrawFun();
    m_toClip = Matrix4::FromFloats(df.Projection()) * Matrix4::FromFloats(df.ModelView());
    for (int i = 0; i < 4; ++i) m_viewport[i] = df.Viewport()[i];
    m_height = static_cast<double>(height);
  }
  // What places the points: whether it projects, the camera's product, the viewport and the
  // height.
  std::vector<double> Key() const {
    std::vector<double> key{m_projects ? 1.0 : 0.0, m_height};
    key.insert(key.end(), m_toClip.m.begin(), m_toClip.m.end());
    key.insert(key.end(), std::begin(m_viewport), std::end(m_viewport));
    return key;
  }
  // Device pixels, x right and y down, on the screen plane; NaN when the point has no image.
  Pos operator()(const Pos& p) const {
    if (!m_projects) return {p.x, p.y, 0.0};
    const double in[4] = {p.x, p.y, p.z, 1.0};
    double clip[4];
    m_toClip.Transform(in, clip);
    if (clip[3] == 0.0) {
      const double nan = std::numeric_limits<double>::quiet_NaN();
      return {nan, nan, 0.0};
    }
    const double x = m_viewport[0] + m_viewport[2] * (clip[0] / clip[3] + 1) / 2;
    const double y = m_viewport[1] + m_viewport[3] * (clip[1] / clip[3] + 1) / 2;
    return {x, m_height - y, 0.0};
  }

 private:
  bool m_projects = false;
  Matrix4 m_toClip;
  double m_viewport[4] = {0, 0, 0, 0};
  double m_height = 0.0;
};

GfxProbe3D::GfxProbe3D() = default;
GfxProbe3D::~GfxProbe3D() = default;

void GfxProbe3D::Vertices(long partID, const std::map<long, Pos>& vertices) {
  m_placed.valid = false;
  for (const auto& [id, p] : vertices)
    m_entities.push_back({.part = partID, .id = id, .kind = kGfxProbeVertex, .points = {p}});
}

void GfxProbe3D::Edges(long partID, const std::map<long, CPolyline>& edges) {
  m_placed.valid = false;
  for (const auto& [id, line] : edges) {
    m_entities.push_back(
        {.part = partID, .id = id, .kind = kGfxProbeEdge, .points = line.GetPoints()});
  }
}

void GfxProbe3D::Triangles(long partID, const std::vector<long>& ids,
                           const std::vector<double>& coords) {
  m_placed.valid = false;
  // Room for a whole batch at once, still growing geometrically when called a triangle a time.
  const std::size_t wanted = m_entities.size() + std::min(ids.size(), coords.size() / 9);
  if (wanted > m_entities.capacity()) m_entities.reserve(std::max(wanted, 2 * m_entities.size()));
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
  m_placed.valid = false;
  std::erase_if(m_entities, [](const Entity& e) { return e.marked; });
}

void GfxProbe3D::CleanUp() {
  m_entities.clear();
  m_placed.valid = false;
}

void GfxProbe3D::GetVertices(long partID, std::vector<Pos>& out) const {
  out.clear();
  for (const Entity& e : m_entities)
    if (e.part == partID && e.kind == kGfxProbeVertex) out.push_back(e.points[0]);
}

void GfxProbe3D::Open(int, int tolerance) { m_tolerance = std::max(tolerance, 0); }

bool GfxProbe3D::Probing(IDraw3DDevice* device, int x, int y, std::list<ProbeInfo>& out,
                         const IVelContext*) {
  const Pos p{static_cast<double>(x), static_cast<double>(y), 0.0};
  const ScreenMapping screen(device);
  return Collect(-1, p, p, false, m_tolerance, &screen, out);
}

bool GfxProbe3D::RayProbing(IDraw3DDevice* device, double x0, double y0, double x1, double y1,
                            std::list<ProbeInfo>& out, const IVelContext*) {
  const ScreenMapping screen(device);
  return Collect(-1, {x0, y0, 0.0}, {x1, y1, 0.0}, true, m_tolerance, &screen, out);
}

bool GfxProbe3D::Interrogate(EGfxProbeEntityType kind, const Pos& pos, double tolerance,
                             std::list<ProbeInfo>& out) const {
  return Collect(kind, pos, pos, false, tolerance, nullptr, out);
}

bool GfxProbe3D::RayInterrogate(EGfxProbeEntityType kind, const Pos& from, const Pos& to,
                                double tolerance, std::list<ProbeInfo>& out) const {
  return Collect(kind, from, to, true, tolerance, nullptr, out);
}

const GfxProbe3D::Placed& GfxProbe3D::PlaceOnScreen(const ScreenMapping& screen) const {
  std::vector<double> key = screen.Key();
  if (m_placed.valid && m_placed.mapping == key) return m_placed;
  m_placed.points.clear();
  m_placed.boxes.clear();
  for (const Entity& e : m_entities) {
    const double inf = std::numeric_limits<double>::infinity();
    double box[4] = {inf, inf, -inf, -inf};
    for (const Pos& p : e.points) {
      const Pos& at = m_placed.points.emplace_back(screen(p));
      // A point without an image (NaN) leaves the box open: the entity is always measured.
      if (std::isnan(at.x) || std::isnan(at.y)) {
        box[0] = box[1] = -inf;
        box[2] = box[3] = inf;
      }
      box[0] = std::min(box[0], at.x), box[1] = std::min(box[1], at.y);
      box[2] = std::max(box[2], at.x), box[3] = std::max(box[3], at.y);
    }
    m_placed.boxes.insert(m_placed.boxes.end(), std::begin(box), std::end(box));
  }
  m_placed.mapping = std::move(key);
  m_placed.valid = true;
  return m_placed;
}

bool GfxProbe3D::Collect(int kind, const Pos& from, const Pos& to, bool isRay, double tolerance,
                         const ScreenMapping* screen, std::list<ProbeInfo>& out) const {
  out.clear();
  // Screen probes measure on the screen plane, where the points are placed once for every
  // probe under the same camera; world probes in space.
  const Placed* onScreen = screen != nullptr ? &PlaceOnScreen(*screen) : nullptr;
  const Probe probe = screen != nullptr ? MakeProbe({from.x, from.y, 0.0}, {to.x, to.y, 0.0}, isRay)
                                        : MakeProbe(from, to, isRay);
  std::vector<ProbeInfo> found;
  std::vector<Pos> placed;
  std::size_t first = 0;  // the entity's first point among the placed ones
  for (std::size_t k = 0; k < m_entities.size(); first += m_entities[k].points.size(), ++k) {
    const Entity& e = m_entities[k];
    if (kind >= 0 && e.kind != kind) continue;
    if (onScreen != nullptr) {
      // A point further than the tolerance from the entity's box is further from the entity.
      const double* box = &onScreen->boxes[4 * k];
      if (!isRay && (probe.a.x < box[0] - tolerance || probe.a.y < box[1] - tolerance ||
                     probe.a.x > box[2] + tolerance || probe.a.y > box[3] + tolerance))
        continue;
      const auto begin = onScreen->points.begin() + static_cast<std::ptrdiff_t>(first);
      placed.assign(begin, begin + static_cast<std::ptrdiff_t>(e.points.size()));
    } else {
      placed = e.points;
    }
    double best = std::numeric_limits<double>::infinity();
    Pos at;
    if (e.kind == kGfxProbeVertex) {
      best = ClosestToPoint(probe, placed[0]);
      at = e.points[0];
    } else {
      const std::size_t n = e.points.size();
      const std::size_t segments = e.kind == kGfxProbeTriangle ? 3 : (n > 1 ? n - 1 : n);
      for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t j = (i + 1) % n;
        double where = 0.0;
        const double d = ClosestToSegment(probe, placed[i], placed[j], where);
        if (d < best) {
          best = d;
          at = Along(e.points[i], Sub(e.points[j], e.points[i]), where);
        }
      }
      if (e.kind == kGfxProbeTriangle &&
          InsideTriangleXY(probe.a.x, probe.a.y, placed[0], placed[1], placed[2])) {
        best = 0.0;
        at = Barycentric(probe.a.x, probe.a.y, placed[0], placed[1], placed[2], e.points[0],
                         e.points[1], e.points[2]);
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
  // Points before lines before faces, as a picking engine favours the smaller target (a curve
  // point lies on its line too, at no greater distance); nearer first within a kind.
  std::stable_sort(found.begin(), found.end(), [](const ProbeInfo& a, const ProbeInfo& b) {
    if (a.type != b.type) return a.type > b.type;
    return a.distance < b.distance;
  });
  out.assign(found.begin(), found.end());
  return !out.empty();
}
