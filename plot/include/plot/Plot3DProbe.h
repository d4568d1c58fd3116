#pragma once
// The module's probe store over the 3D view library's probe engine: geometry registered under
// part ids gets entity ids from the store's own id server; queries answer the engine's
// results. Mismatched x and y vectors are refused and leave the store unchanged.
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "kxcore/geom/CPos3D_T.h"
#include "kxscene/probe/EGfxProbeEntityType.h"
#include "kxscene/probe/ProbeInfo.h"
#include "plot/PlotApi.h"

class GfxProbe3D;
class IDraw3DDevice;
class VelmarIDServer;

class PLOT_API Plot3DProbe {
 public:
  Plot3DProbe();
  ~Plot3DProbe();
  Plot3DProbe(const Plot3DProbe&) = delete;
  Plot3DProbe& operator=(const Plot3DProbe&) = delete;

  // The id of the first vertex (the others follow it); id::invalidID when nothing was added.
  long AddVertices(long partID, const std::vector<double>& xValues,
                   const std::vector<double>& yValues, double z);
  // One polyline through all the points.
  long AddEdge(long partID, const std::vector<double>& xValues, const std::vector<double>& yValues,
               double z);
  long AddEdge(long partID, long entityID, const std::vector<double>& xValues,
               const std::vector<double>& yValues, double z);
  long AddTriangle(long partID, double x0, double y0, double x1, double y1, double x2, double y2,
                   double z);
  long AddTriangle(long partID, long entityID, double x0, double y0, double x1, double y1,
                   double x2, double y2, double z);
  // Triangle after triangle, three points each; the new ids in turn (none when the counts
  // differ or are not a multiple of three).
  std::vector<long> AddTriangles(long partID, const std::vector<double>& xValues,
                                 const std::vector<double>& yValues, double z);
  void RemoveProbeDataForPart(long partID);
  // Forgets all geometry; ids start again at id::initialID.
  void Clear();

  bool ProbeScreenCoordinates(IDraw3DDevice* device, int x, int y, int tolerance,
                              std::list<ProbeInfo>& out);
  bool RayProbeScreenCoordinates(IDraw3DDevice* device, double x0, double y0, double x1, double y1,
                                 int tolerance, std::list<ProbeInfo>& out);
  bool ProbeWorldCoordinates(EGfxProbeEntityType kind, const CPos3D_T<double>& pos,
                             double tolerance, std::list<ProbeInfo>& out);
  // Vertices along the vertical line through (x, z), then edges, whatever their distance.
  bool VerticalRayInterrogate(IDraw3DDevice* device, double x, double z, double tolerance,
                              std::list<ProbeInfo>& out);

  bool HasPart(long partID) const { return m_parts.count(partID) != 0; }
  // The vertices registered under the part, in registration order.
  void GetVertices(long partID, std::vector<CPos3D_T<double>>& out) const;

 private:
  std::unique_ptr<VelmarIDServer> m_idServer;
  std::set<long> m_parts;
  std::unique_ptr<GfxProbe3D> m_engine;
};
