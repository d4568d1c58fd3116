#pragma once
// Draws one transient eye trace in the eye sub-view: the density cloud of its folded samples
// (recorded once into a display list and replayed), the folded waveform as one polyline per
// unit interval (or per two on the front panel, or only those in the zoom window), or both,
// as the curve's view type says. Lines are drawn afresh on every refresh.
#include <vector>

#include "eye/BaseEyeCurveDrawing.h"
#include "eye/IEyeCurveDrawing.h"
#include "plot/PlotApi.h"

class EyeDisplayTypeAttribute;
class EyeMeasurementData;
class vgl_DrawFun;

class PLOT_API EyeCurveDrawing : public BaseEyeCurveDrawing, public IEyeCurveDrawing {
 public:
  // Host message posted when the lines cannot be drawn on a vector device.
  static constexpr int kNoLinesOnVectorDeviceMessage = 45149;
  // Narrower zoom windows (normalised) than this make the curve unpickable in zoom mode.
  static constexpr double kMinPickableZoomWidth = 0.1;

  EyeCurveDrawing(long drawingID, ICurveMediator* mediator, EyeDiagramEyeCurveGroup* group,
                  ICurveDataSource* source, float cloudDepth, float lineDepth, IPlotDoc* doc);
  ~EyeCurveDrawing() override;

  // The curve label and ":Eye".
  AString GetName() const override;
  AString GetTypeName() const override { return L"Eye Diagram Curve"; }
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;

  void SynchronizeDLists() override;
  void AcceptEye(IEyeDrawingVisitor& visitor) override;

  // No hit while the zoom window is too narrow or the cloud shown alone is fully transparent;
  // else the eye group's probe.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& view) override;

 private:
  // The folded waveform's polylines in the opaque pass.
  void DrawLines(vgl_DrawFun* df, const EyeMeasurementData& data,
                 const EyeDisplayTypeAttribute& eye, IPlotRefreshContext* context) const;
  // The full-signal sub-view's X window, normalised; 0 and 1 without one.
  void GetZoomWindow(float& x0, float& x1, const IPlotRefreshContext* view) const;
};
