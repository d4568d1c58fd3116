#pragma once
// The probe engine: vertices, polylines and triangles stored under part ids with entity ids,
// and queries for what lies near a screen point, along a screen ray, near a world point or
// along a world ray. Without a transformation context screen probes take the stored
// coordinates as device pixels (x right, y down), which is how the plot's 2D probes register
// them. Answers are ordered by distance; a tie keeps the order of registration.
#include <list>
#include <map>
#include <vector>

#include "kxcore/geom/CPos3D_T.h"
#include "kxscene/probe/CPolyline.h"
#include "kxscene/probe/EGfxProbeEntityType.h"
#include "kxscene/probe/ProbeInfo.h"

class IDraw3DDevice;
class IProgressMonitor;
class IVelContext;

class GfxProbe3D {
 public:
  using Pos = CPos3D_T<double>;

  GfxProbe3D();
  ~GfxProbe3D();
  GfxProbe3D(const GfxProbe3D&) = delete;
  GfxProbe3D& operator=(const GfxProbe3D&) = delete;

  void Vertices(long partID, const std::map<long, Pos>& vertices);
  void Edges(long partID, const std::map<long, CPolyline>& edges);
  // Nine coordinates (three points) per id.
  void Triangles(long partID, const std::vector<long>& ids, const std::vector<double>& coords);

  // Marks every entity of the part; DeleteMarkedEntities removes the marked ones.
  void MarkDelete(long partID);
  void DeleteMarkedEntities(IProgressMonitor* monitor);
  void CleanUp();

  // Sets up the screen probes: the mode is accepted for the host's engines (the plot always
  // passes 4); the tolerance is in pixels, negative counts as zero.
  void Open(int mode, int tolerance);
  bool Probing(IDraw3DDevice* device, int x, int y, std::list<ProbeInfo>& out,
               const IVelContext* transformation);
  bool RayProbing(IDraw3DDevice* device, double x0, double y0, double x1, double y1,
                  std::list<ProbeInfo>& out, const IVelContext* transformation);
  // World queries over one kind of entity.
  bool Interrogate(EGfxProbeEntityType kind, const Pos& pos, double tolerance,
                   std::list<ProbeInfo>& out) const;
  bool RayInterrogate(EGfxProbeEntityType kind, const Pos& from, const Pos& to, double tolerance,
                      std::list<ProbeInfo>& out) const;

  std::size_t GetNumEntities() const { return m_entities.size(); }
  // The vertices stored under the part, in the order they were stored.
  void GetVertices(long partID, std::vector<Pos>& out) const;

 private:
  struct Entity {
    long part = 0;
    long id = 0;
    EGfxProbeEntityType kind = kGfxProbeVertex;
    std::vector<Pos> points;
    bool marked = false;
  };

  class ScreenMapping;
  // The entities' points as the last screen probe placed them, with each entity's box on the
  // screen: probes one after another under the same camera (a hover, a press on each pixel
  // of an edge) place every point once, and a point probe skips the entities whose box lies
  // beyond its reach. Any change of the entities or of the camera places them again.
  struct Placed {
    std::vector<Pos> points;      // the entities' points in turn
    std::vector<double> boxes;    // four an entity: least x, least y, greatest x, greatest y
    std::vector<double> mapping;  // the camera they were placed through
    bool valid = false;
  };
  // Every entity (of `kind`, or all with kind < 0) within the tolerance of the point or of
  // the segment from `from` to `to`: on the screen through `screen`, in space without it.
  bool Collect(int kind, const Pos& from, const Pos& to, bool isRay, double tolerance,
               const ScreenMapping* screen, std::list<ProbeInfo>& out) const;
  const Placed& PlaceOnScreen(const ScreenMapping& screen) const;

  std::vector<Entity> m_entities;
  int m_tolerance = 0;
  mutable Placed m_placed;
};
