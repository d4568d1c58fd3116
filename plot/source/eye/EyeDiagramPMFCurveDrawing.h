#pragma once
// Draws one statistical eye trace in the eye sub-view: its inner-eye contour as lines, recorded
// once into a display list, and, when the eye filter picks this trace and the composite is
// shown, the trace's own probability cloud. Cloud settings are the plot's, not the curve's.
#include <memory>

#include "eye/BaseEyeCurveDrawing.h"
#include "eye/IEyeCurveDrawing.h"
#include "plot/PlotApi.h"

class EyeDiagramPMFDataSource;
class vgl_DList;

class PLOT_API EyeDiagramPMFCurveDrawing : public BaseEyeCurveDrawing, public IEyeCurveDrawing {
 public:
  EyeDiagramPMFCurveDrawing(long drawingID, ICurveMediator* mediator,
                            EyeDiagramEyeCurveGroup* group, EyeDiagramPMFDataSource* source,
                            float cloudDepth, float lineDepth, IPlotDoc* doc);
  ~EyeDiagramPMFCurveDrawing() override;

  // The curve label and ":PMFCloudAndInnerEye".
  AString GetName() const override;
  AString GetTypeName() const override { return L"PMF Eye Cloud and Inner Eye Curve"; }
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int unused) override;

  // Drops the cloud, the inner eye's list and its probe geometry.
  void ClearRenderData() override;
  // Records the inner eye and the cloud when there is no inner-eye list.
  void SynchronizeDLists() override;
  void AcceptEye(IEyeDrawingVisitor& visitor) override;

  // The eye group's probe, which sees the inner-eye lines and, while a cloud is drawn, this
  // trace's cloud cells.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& view) override;

  EyeDiagramPMFDataSource* GetPMFDataSource() const { return m_pPMFSource; }
  bool HasInnerEyeList() const { return m_innerEyeList != nullptr; }

 private:
  // False without the inner-eye list.
  bool Refresh3DVKI(IDraw3DDevice* device, IPlotRefreshContext* context, bool highlight,
                    bool opaquePass);

  EyeDiagramPMFDataSource* m_pPMFSource;
  std::unique_ptr<vgl_DList> m_innerEyeList;
};
