#pragma once
// The density cloud of an eye grid, shared by the eye curve drawings: one coloured point per
// occupied cell, recorded once into a display list and replayed on every refresh, and one pick
// rectangle per run of occupied cells in a column. Dropped after a relevant change and rebuilt.
#include <memory>

#include "plot/PlotApi.h"

class CurveProbe;
class EyeCloudRenderAttribute;
class EyeCurveTransform;
class EyeDiagramBinData;
class IDraw3DDevice;
class IPlotDoc;
class IPlotRefreshContext;
class IVelmarCommand;
class vgl_DList;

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

  // Records the cloud of the grid when there is no list yet.
  void BuildCloud(const EyeCurveTransform& transform, const EyeCloudRenderAttribute& cloud,
                  bool frontPanelEye, const EyeDiagramBinData& grid);
  // Replays the list in the pass the cloud transparency picks; false without a list.
  bool Refresh3DVKI(IDraw3DDevice* device, IPlotRefreshContext* context,
                    const EyeCloudRenderAttribute& cloud, bool opaquePass);
  // Drops the list and the pick rectangles.
  void EndDList();
  // Drops them when the command's change record flags the part's change id.
  void SynchronizeWithCommand(IVelmarCommand* command);

  bool HasDList() const { return m_dList != nullptr; }
  const vgl_DList* GetDList() const { return m_dList.get(); }
  long GetDataSourceID() const { return m_dataSourceID; }
  float GetDepth() const { return m_depth; }

 private:
  IPlotDoc* m_pDoc;
  CurveProbe* m_pProbe;
  long m_dataSourceID;
  long m_probePartID;
  long m_changeID;
  float m_depth;
  std::unique_ptr<vgl_DList> m_dList;
};
