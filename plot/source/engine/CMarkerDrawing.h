#pragma once
// A point marker on the plot: its name drawn as a label whose lower-left corner sits on the
// marker's screen position, a highlight box around the label, a probe hit on the label, a snap
// target for the pointer, the XOR feedback label while it is dragged, and cached coordinates
// refreshed when a host command touches its curve. A marker on a curve follows the curve's
// values at its primary sweep value; a free marker sits at its (primary, secondary) sweep
// values.
#include <memory>
#include <vector>

#include "kxcore/units/Value.h"
#include "plot/BasePlotDrawing.h"
#include "plot/IPlotSnapEngine.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class ICurveDrawing;
class IMarkerDataSource;
class IPlotCoordinate;

class PLOT_API CMarkerDrawing : public BasePlotDrawing,
                                public IProbeHitProvider,
                                public IPlotSnapEngine {
 public:
  CMarkerDrawing(const long& drawingID, float depth, IMarkerDataSource* source,
                 const IPlotCoordinate* coordinate, IPlotDoc* doc);
  ~CMarkerDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  using BasePlotDrawing::Draw;
  bool GetBoundingBox(double min[3], double max[3]) const override;
  // "Marker: " and the marker's name.
  AString GetName() const override;
  AString GetTypeName() const override { return GetName(); }
  bool HasLegendFlag() const override { return false; }

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }
  int GetDrawingCategory() const override { return kMarkersCategory; }
  // The cached values are recomputed at the next draw.
  void SetNeedsRebuild() override { m_valuesStale = true; }
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int unused) override;
  bool DrawOverlay(IDraw3DDevice* device, IPlotRefreshContext* context) override;
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override { return this; }
  IPlotSnapEngine* GetSnapEngine() override { return this; }
  bool CanDelete() const override { return true; }
  // Whether a host command touched the marker's curve; if so the values are stale.
  bool NeedsUpdateForCommand(IVelmarCommand* command) override;

  // --- IProbeHitProvider: a CProbeMarkerHit on the label.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;
  // --- IPlotSnapEngine: within 10 pixels of the label.
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;

  // --- The drag adapter's operations.
  // The adapter's first erase then draws nothing.
  void BeginDrag();
  void SetFeedbackAnchor(int x, int y) {
    m_feedbackX = x;
    m_feedbackY = y;
  }
  // The label in feedback colour at the anchor, or nothing once after BeginDrag or a redraw.
  void DrawDragFeedback(IDraw3DDevice* device, IPlotRefreshContext* context);
  // The drag is over: redraws no longer concern its feedback.
  void EndDrag() { m_dragging = false; }

  const IMarkerDataSource* GetMarkerSource() const { return m_pMarkerSource; }
  float GetDepth() const { return m_depth; }
  // Top-down pixels of the label as last drawn; empty when the last draw left the marker out.
  const RECT& GetLabelRect() const { return m_labelRect; }
  // Where the label is drawn at the next paint (top-down pixels); false when it is not drawn.
  bool ComputeLabelRect(IDraw3DDevice* device, IPlotRefreshContext* context, RECT& label);
  bool AreValuesStale() const { return m_valuesStale; }
  bool IsDragging() const { return m_dragging; }

  // Whether the marker is shown on the plot: a free marker always, an attached one when the
  // plot's mediator accepts it.
  bool IsShown() const;
  // The id of the curve drawing that shows the marker's curve; invalid for none.
  long GetCurveDrawingID() const;
  bool HasValues() const;
  void RecomputeValues();

 private:
  void DrawLabel(IDraw3DDevice* device, IPlotRefreshContext* context, bool feedback,
                 bool highlight);
  // The label's box (top-down pixels) and font; false when the label is not drawn.
  bool PlaceLabel(IDraw3DDevice* device, IPlotRefreshContext* context, bool feedback, RECT& label,
                  LOGFONTA& logFont);
  bool IsCurveSelected() const;
  bool IsMarkerSelected() const;
  bool IsPointInCurveGroup(int x, int y, IPlotRefreshContext& context, IDraw3DDevice* device) const;
  bool MarkStale() {
    m_valuesStale = true;
    return true;
  }

  float m_depth;
  IMarkerDataSource* m_pMarkerSource;
  const IPlotCoordinate* m_pPlotCoordinate;
  RECT m_labelRect{0, 0, 0, 0};
  int m_feedbackX = 0;
  int m_feedbackY = 0;
  bool m_skipNextFeedback = true;
  std::vector<Value> m_values;
  bool m_valuesStale = true;
  bool m_dragging = false;
};
