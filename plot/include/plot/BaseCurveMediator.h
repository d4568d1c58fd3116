#pragma once
// The common base of the plot kinds' curve mediators. It owns the plot's stock legend source and
// refreshes the legend after curve data or host commands change, carries an interactive zoom or
// pan drag over the linked sub-views of one view, applies camera requests, and saves every
// view's sub-view cameras in "CurveMed". Cameras read from a plot wait until their view makes
// the sub-view's controller and are applied to it once; a camera saved under a sub-view id that
// names no sub-view goes to the plot's one sub-view, or is dropped when the plot has several,
// said either way. The curve groups belong to the kind, which lists them in a fixed order.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "kxcore/io/CBlock_value.h"
#include "plot/ICurveMediator.h"
#include "plot/PlotApi.h"

class ICurveGroup;
class IDisplayTypeManager;
class IPlotDoc;
class IPlotView;
class LegendDataSource;
namespace io {
class CBlock_func;
}

class PLOT_API BaseCurveMediator : public ICurveMediator {
 public:
  using svBlkFuncMap = std::map<long, std::unique_ptr<io::CBlock_func>>;

  // The state of an interactive drag; idle between drags.
  struct SvrcDragState {
    bool m_bInDrag = false;
    long m_viewID;
    float m_camera[6] = {0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 10.0f};
    std::set<ICurveGroup*> m_groups;
    SvrcDragState();
  };

  BaseCurveMediator(IDisplayTypeManager* manager, IPlotDoc* doc);
  ~BaseCurveMediator() override;
  BaseCurveMediator(const BaseCurveMediator&) = delete;
  BaseCurveMediator& operator=(const BaseCurveMediator&) = delete;

  bool ReadCameraBlock(io::CBlock& block) override;
  bool WriteCameraBlock(io::CBlock& block) const override;
  void SynchronizeCurveData(IProgressMonitor* monitor) override;
  bool Synchronize(IVelmarCommand* command) override;
  int GetNumManagedCurves() const override;
  bool IsInInteractiveDrag(const IPlotSubViewRenderController& svrc,
                           const IPlotRefreshContext& viewCtxt) const override;
  void BeginInteractiveDrag(IPlotSubViewRenderController& svrc,
                            const IPlotRefreshContext& viewCtxt) override;
  void EndInteractiveDrag(IPlotSubViewRenderController& svrc,
                          const IPlotRefreshContext& viewCtxt) override;
  bool GetInteractiveDragCamera(float& x0, float& x1, float& y0, float& y1, float& z0, float& z1,
                                const IPlotSubViewRenderController& svrc,
                                const IPlotRefreshContext& viewCtxt) const override;
  void FitAllSubViews(const IPlotRefreshContext& viewCtxt) override;
  void SetCameraSettings(const CameraSettingsRequest& request) override;

  // Makes the stock legend source (with the document's stock id of "Legend") and links it.
  virtual void CreateLegendDataSource();
  // The kind's curve groups, in the fixed order the camera block follows.
  // --- IProbeHitProvider, IPlotSnapEngine: the first curve group, in GetAllCurveGroups order,
  // that finds something answers (a probe hit, a snap record of any kind but nothing).
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;
  CPlotSnappedData SnapToXInScreenCoords(int x, int y, IPlotRefreshContext& context) override;

  virtual void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const = 0;
  virtual void EndDragForGroups(const std::set<ICurveGroup*>& groups,
                                IPlotSubViewRenderController& svrc,
                                const IPlotRefreshContext& viewCtxt);
  // Every group synchronises itself; `changed` becomes true when any group reports a change.
  virtual void SynchronizeGroups(IVelmarCommand* command, bool& changed);
  // The kind's own curve-data synchronisation, run before the legend refresh.
  virtual void DoSynchronizeCurveData(IProgressMonitor* monitor) = 0;
  // The groups that move with `group` in the view, and whether their x and y ranges follow.
  virtual void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY,
                               ICurveGroup& group, const IPlotRefreshContext& viewCtxt) = 0;

  const IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  IPlotDoc* GetPlotDocForEdit() { return m_pDoc; }
  IDisplayTypeManager* GetDisplayTypeManager() const { return m_pDispMgr; }
  // Both report a missing legend source.
  const LegendDataSource* GetLegendDataSource() const;
  LegendDataSource* GetLegendDataSourceForEdit();
  // Refreshes the legend's output when there is a legend source.
  void RefreshLegend();
  ICurveGroup* FindCurveGroupBySubViewID(long subViewID) const;
  // Every group of another sub-view; x follows, y does not.
  void GetOtherCurveGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY,
                           const ICurveGroup& group) const;
  // Reads the saved camera of (view, sub-view) into the controller and forgets it; false when
  // there is none (the controller keeps its own camera). The view's first call settles the
  // cameras of sub-view ids that name none.
  bool ApplySavedCamera(IPlotSubViewRenderController& controller, const IPlotView& view,
                        long subViewID);
  // The view id each camera read with the plot names, once per camera (-1 for a view entry
  // that holds no number).
  std::vector<long> GetSavedCameraViewIDs() const;
  // The plot's view settles on its id: a camera read under another view id goes to that view
  // when the view has none for its sub-view, else it is dropped; each said with 45181.
  void SettleSavedCameraViews(long viewID);
  // A second camera for one (view, sub-view) pair is refused and dropped.
  void StoreSavedCamera(long viewID, long subViewID, std::unique_ptr<io::CBlock_func> camera);
  void ClearSavedCameras();
  const SvrcDragState& GetDragState() const { return m_svrcDragState; }

 private:
  // A camera read under a sub-view id that cannot stand.
  struct StrayCamera {
    long viewID;
    io::CBlock_value saved;
    std::unique_ptr<io::CBlock_func> camera;
  };
  // Hands the view's stray cameras, and those of sub-view ids no group has, to the plot's one
  // sub-view, or drops them; each said with message 45181.
  void SettleStrayCameras(long viewID);
  // Reads a saved camera into the controller of the group's sub-view (null: a sub-view without a
  // group); a fit-all camera the group lays out itself is held to it.
  static void ReadLaidOutCamera(IPlotSubViewRenderController& controller, io::CBlock_func& saved,
                                const ICurveGroup* group);

  SvrcDragState m_svrcDragState;
  IPlotDoc* m_pDoc;
  std::unique_ptr<LegendDataSource> m_pLegendDs;
  IDisplayTypeManager* m_pDispMgr;
  std::map<long, svBlkFuncMap> m_savedCameras;
  std::vector<StrayCamera> m_strayCameras;  // in the saved order
  // The view entry as read, for each view id the saved cameras are kept under.
  std::map<long, io::CBlock_value> m_savedViewEntries;
};
