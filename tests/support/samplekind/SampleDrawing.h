#pragma once
// A plain drawing of the sample plot kind: it shows one source, answers one visit of its kind
// and draws nothing. Tests make drawings of every kind with it.
#include "plot/IPlotDrawing.h"

class SampleDrawing : public virtual IPlotDrawing {
 public:
  // The visit the drawing's Accept calls (curves are SampleCurveDrawing).
  enum class Kind {
    kTraceCharacteristics,
    kDeltaMarker,
    kMarker,
    kPlotHeader,
    kDeltaMarkerLegend,
    kMarkerLegend,
    kStage,
    kLegend,
    kCurve,
    kNote,
    kOther,
  };

  SampleDrawing(long id, const IPlotDataSource* source, IPlotDoc* doc, Kind kind,
                AString typeName = L"sample");
  ~SampleDrawing() override;

  // What the manager and the document ask of it, counted for tests.
  int m_invalidations = 0;
  bool m_lastNotify = false;
  int m_updateCommands = 0;
  int m_syncCommands = 0;

  bool Draw(IDraw3DDevice* device, IView3DContext* context, bool opaquePass) override;
  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetName() const override;
  AString GetTypeName() const override { return m_typeName; }
  // The category's text, as the plot drawings show it.
  AString GetCategoryName() const override;
  long GetDrawingID() const override { return m_id; }
  const IPlotDataSource* GetDataSource() const override { return m_pSource; }
  IPlotDoc* GetPlotDoc() const override { return m_pDoc; }
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }
  int GetDrawingCategory() const override;
  void InvalidateProbeData() override {}
  void ClearProbeDataNeedsRefreshing() override {}
  bool DoesProbeDataNeedRefreshing() const override { return false; }
  void SetNeedsRebuild() override {}
  void Invalidate(bool notify) override;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawHighlighted(IDraw3DDevice*, IPlotRefreshContext*, int) override { return true; }
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  bool DrawItemHighlight(IDraw3DDevice*, IPlotRefreshContext*, long) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override { return nullptr; }
  IPlotSnapEngine* GetSnapEngine() override { return nullptr; }
  IPlotPropertyServer* GetPropertyServerByName(const AString&) override { return nullptr; }
  int ForwardToPropertyServer(PropServerTabs&) override { return 0; }
  bool IsAttributeValid(const IPlotAttribute*) const override { return true; }
  bool CanDelete() const override { return false; }
  bool OnUpdateCommand(IVelmarCommand* command) override;
  bool NeedsUpdateForCommand(IVelmarCommand* command) override;

 private:
  long m_id;
  const IPlotDataSource* m_pSource;
  IPlotDoc* m_pDoc;
  Kind m_kind;
  AString m_typeName;
};
