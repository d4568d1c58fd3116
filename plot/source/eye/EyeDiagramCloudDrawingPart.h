#pragma once
// The density cloud of an eye grid, shared by the eye curve drawings: one coloured point per
// occupied cell, recorded once and replayed on every refresh, and one pick rectangle per run of
// occupied cells in a column. Dropped after a relevant change and rebuilt.
//
// A fine grid has hundreds of thousands of occupied cells. They are kept as their points and a
// list of the places where the colour changes, not as a display list of one call a point: a
// display list would store each call's header, its count and its coordinates apart, and
// building it was most of the cloud's first paint. Replaying makes the same calls in the same
// order (point size, then a colour where it changes, then one point), so every device draws
// exactly what it drew from the display list.
#include <cstddef>
#include <vector>

#include "plot/PlotApi.h"

class CurveProbe;
class EyeCloudRenderAttribute;
class EyeCurveTransform;
class EyeDiagramBinData;
class IDraw3DDevice;
class IPlotDoc;
class IPlotRefreshContext;
class IVelmarCommand;
class vgl_DrawFun;

class PLOT_API EyeDiagramCloudDrawingPart {
 public:
  // Colour-table entries a cloud uses at most.
  static constexpr int kMaxCloudColors = 250;
  // Change flags of the part's change id that drop the list: 2, 4, 8, 16.
  static constexpr unsigned long kCloudChangeFlags = 0x2 | 0x4 | 0x8 | 0x10;

  // The probe registry may be null (nothing is registered then).
  EyeDiagramCloudDrawingPart(IPlotDoc* doc, float depth, long dataSourceID, long probePartID,
                             long changeID, CurveProbe* probe);
  ~EyeDiagramCloudDrawingPart();
  EyeDiagramCloudDrawingPart(const EyeDiagramCloudDrawingPart&) = delete;
  EyeDiagramCloudDrawingPart& operator=(const EyeDiagramCloudDrawingPart&) = delete;

  // Records the cloud of the grid when there is no record yet.
  void BuildCloud(const EyeCurveTransform& transform, const EyeCloudRenderAttribute& cloud,
                  bool frontPanelEye, const EyeDiagramBinData& grid);
  // Replays the record in the pass the cloud transparency picks; false without one.
  bool Refresh3DVKI(IDraw3DDevice* device, IPlotRefreshContext* context,
                    const EyeCloudRenderAttribute& cloud, bool opaquePass);
  // Drops the record and the pick rectangles.
  void EndDList();
  // Drops them when the command's change record flags the part's change id.
  void SynchronizeWithCommand(IVelmarCommand* command);

  bool HasDList() const { return m_built; }
  // The points the record holds (one an occupied cell); 0 without a record.
  std::size_t RecordedPoints() const { return m_points.size() / 3; }
  long GetDataSourceID() const { return m_dataSourceID; }
  float GetDepth() const { return m_depth; }

 private:
  IPlotDoc* m_pDoc;
  CurveProbe* m_pProbe;
  long m_dataSourceID;
  long m_probePartID;
  long m_changeID;
  float m_depth;
  // A colour change: from the point `from` on, the table's entry `index`.
  struct ColorChange {
    std::size_t from;
    int index;
  };
  void Replay(vgl_DrawFun& df) const;

  bool m_built = false;
  int m_pointSize = 3;
  std::vector<float> m_points;        // x, y, z of each point, in drawing order
  std::vector<ColorChange> m_colors;  // in point order; empty for a uniform cloud
  std::vector<float> m_table;         // r, g, b of each colour entry
};
