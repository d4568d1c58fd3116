#pragma once
// The per-view probe of tables, legends, notes, the header, axes, grids, the scroller and
// markers: lines, vertices, triangles and rectangles in client pixels. Both triangles of a
// rectangle registered with AddRectReturnID answer one id.
#include <list>
#include <map>
#include <memory>

#include "kxscene/probe/ProbeInfo.h"
#include "plot/PlotApi.h"

class CRect;
class IDraw3DDevice;
class Plot3DProbe;

class PLOT_API Plot2DProbe {
 public:
  Plot2DProbe();
  ~Plot2DProbe();
  Plot2DProbe(const Plot2DProbe&) = delete;
  Plot2DProbe& operator=(const Plot2DProbe&) = delete;

  long AddLineSegment(long partID, double x0, double y0, double x1, double y1);
  long AddLineSegment(long partID, long entityID, double x0, double y0, double x1, double y1);
  long AddVertex(long partID, double x, double y);
  long AddTriangle(long partID, double x0, double y0, double x1, double y1, double x2, double y2);
  long AddTriangle(long partID, long entityID, double x0, double y0, double x1, double y1,
                   double x2, double y2);
  void AddRect(long partID, long entityID, const CRect& rect);
  long AddRectReturnID(long partID, const CRect& rect);
  bool ProbeScreenCoordinates(IDraw3DDevice* device, int x, int y, int tolerance,
                              std::list<ProbeInfo>& out);
  void Clear();

 private:
  std::unique_ptr<Plot3DProbe> m_probe;
  std::map<long, long> m_rectIDs;
};
