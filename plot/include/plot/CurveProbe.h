#pragma once
// The probe of the curves of a curve group: curve points and segments registered per curve
// (the part id), and engine answers turned back into curve point indices.
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "kxcore/geom/CPos3D_T.h"
#include "plot/PlotApi.h"

class IDraw3DDevice;
class Plot3DProbe;

class PLOT_API CurveProbe {
 public:
  // How far from a curve's line (pixels, from its middle) a press still picks the curve, on every
  // plot kind and for digital signals alike. A line is one or two pixels wide, narrower than a
  // hand can hit, so a press this near picks it; farther, it would take presses meant for the
  // grid, the axes and the items beside the curve.
  static constexpr int kPickReach = 4;

  // One hit: an edge or triangle (curve flag true) or a vertex with its curve point.
  struct Result {
    bool isCurve = false;
    long m_curveID = 0;  // the part id: the curve (data source) the hit belongs to
    double x = 0.0, y = 0.0, z = 0.0;
    long segmentTag = 0;
    long indexInSegment = 0;
    long pointIndex = 0;
  };
  using IndexMap = std::map<unsigned, int>;

  CurveProbe();
  ~CurveProbe();
  CurveProbe(const CurveProbe&) = delete;
  CurveProbe& operator=(const CurveProbe&) = delete;

  // One edge per segment (connected: 0-1, 1-2, ...; else 0-1, 2-3, ...); the number of values
  // less one.
  int AddCurveSegments(long partID, const std::vector<double>& xVals,
                       const std::vector<double>& yVals, double z, bool connected);
  // The values as vertices and, unless skipped, one edge through them all.
  void AddCurve(long partID, long segmentTag, const IndexMap* indexMap, int startIndex,
                const std::vector<double>& xVals, const std::vector<double>& yVals, double z,
                bool skipEdge);
  void AddCurve(long partID, long segmentTag, const IndexMap* indexMap,
                const std::vector<double>& xVals, const std::vector<double>& yVals, double z);
  void AddCurve(long partID, long segmentTag, int startIndex, const std::vector<double>& xVals,
                const std::vector<double>& yVals, double z);
  void AddCurveVertices(long partID, const std::vector<double>& xVals,
                        const std::vector<double>& yVals, double z);
  void AddTriangles(long partID, const std::vector<double>& xVals, const std::vector<double>& yVals,
                    double z);
  void AddTriangle(long partID, double x0, double y0, double x1, double y1, double x2, double y2,
                   double z);
  void AddRectangle(long partID, double x0, double y0, double x1, double y1, double z);
  // Rectangle after rectangle, four numbers each (x0, y0, x1, y1): as AddRectangle on each in
  // turn, in one pass.
  void AddRectangles(long partID, const std::vector<double>& corners, double z);
  void RemoveProbeDataForPart(long partID);
  // The engine forgets its geometry; the part records stay (callers remove a part before they
  // register it again).
  void ClearProbe();

  bool ProbeScreenPoint(std::list<Result>& out, IDraw3DDevice* device, int x, int y, int tolerance);
  bool ProbeScreenVerticalLine(std::list<Result>& out, IDraw3DDevice* device, int x, int tolerance);
  bool ProbeVertical(std::list<Result>& out, IDraw3DDevice* device, double x, double z,
                     double tolerance);

  bool HasPart(long partID) const { return m_parts.count(partID) != 0; }
  // The curve points registered for a curve (x and y as registered, in the order given).
  void GetCurvePoints(long partID, std::vector<CPos3D_T<double>>& out) const;

 private:
  struct Record {
    long entityID = 0;
    long segmentTag = 0;
    int count = 0;
    long firstVertexID = 0;
    bool hasIndexMap = false;
    int startIndex = 0;
    IndexMap indexMap;
  };
  template <class Infos>
  bool Translate(const Infos& infos, std::list<Result>& out) const;
  // Clears `out`, lets the probe fill in the geometry hits, and translates them.
  template <class Probe>
  bool CollectHits(std::list<Result>& out, Probe probe) const;

  std::map<long, std::vector<Record>> m_parts;
  std::unique_ptr<Plot3DProbe> m_probe;
};
