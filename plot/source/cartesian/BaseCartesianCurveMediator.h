#pragma once
// The Cartesian part of every mediator whose curves live in Cartesian curve groups. Beside the
// mediator's BaseCurveMediator, which the kind derives from as well and hands to this part, it
// adds the horizontal scroller (its stock source, linked while its render attribute's
// "Visibility" is set, and the IHorizontalScrollTarget face through which the scroller moves
// the X view window), the two-phase synchronisation of curve data across its groups (around
// which a view that showed the X view-window policy's window keeps following it), the reaction
// to host commands that change the scroller or the X axis view window, and the visual Y scaling
// of its groups. A Cartesian-family plot has at most one view.
#include <memory>
#include <vector>

#include "cartesian/IHorizontalScrollTarget.h"
#include "engine/PlotCoordinateForwarder.h"
#include "kxcore/string/AString.h"
#include "plot/BaseCurveMediator.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotSnapEngine.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class BasePlotView;
class CartesianCamSetting;
class CartesianCurveGroup;
class CartesianGroupSyncData;
class ICartesianCurveGroup;
class CartesianHorizScrollerDataSource;
class CartesianMediatorSyncData;
class ICurveDataSource;
class IPlotDataSource;
class IPlotSubViewRenderController;
class IPlotView;

// The two phases' options: the get phase passes the first flag to the groups, the apply phase
// the second (a forced apply) and the int.
struct CartesianSyncOptions {
  bool m_bRebuild = false;
  bool m_bForceApply = false;
  int m_option = 0;
};

// Probing and snapping (the mediator's faces) go through its curve groups its own way; the
// coordinate services of a curve go to the group that holds it. The kind synchronises its curve
// data with SynchronizeCartesianGroups and follows a host command with
// SynchronizeScrollerAndViewWindow after the BaseCurveMediator step; its own one-phase step is
// refused with RefuseOnePhaseSynchronization.
class PLOT_API BaseCartesianCurveMediator : public IHorizontalScrollTarget,
                                            public PlotCoordinateForwarder {
 public:
  // The document's owner flag raised when the scroller's render attribute changed.
  static constexpr unsigned kScrollerChangedFlag = 0x200;
  // Data-source flags raised when an axis's view-window settings changed.
  static constexpr unsigned kViewWindowFlags = 0x400 | 0x800;

  // The mediator is the kind itself, already made: its BaseCurveMediator is built before this
  // part and outlives it.
  explicit BaseCartesianCurveMediator(BaseCurveMediator& mediator);
  ~BaseCartesianCurveMediator() override;
  BaseCartesianCurveMediator(const BaseCartesianCurveMediator&) = delete;
  BaseCartesianCurveMediator& operator=(const BaseCartesianCurveMediator&) = delete;

  // The mediator this part belongs to.
  BaseCurveMediator& GetMediatorBase() const { return m_mediator; }

  // After the BaseCurveMediator step of a host command: the scroller linked or unlinked when
  // its render attribute changed, the X view window applied again when the scroll group's X
  // axis settings changed. True.
  bool SynchronizeScrollerAndViewWindow(IVelmarCommand* command);
  // Cartesian-family mediators synchronise in two phases: their one-phase step is a fault.
  static void RefuseOnePhaseSynchronization();

  // The legend source, then the scroller source (linked when its "Visibility" is set).
  virtual void CreateStockSources();
  // The synchronisation of curve data of every Cartesian-family mediator; the second argument
  // is ignored.
  virtual void SynchronizeCartesianGroups(const CartesianSyncOptions& options, int unused);
  // False when the source's curve has factor 1 (or no group shows it).
  virtual bool GetVisualYScaleForSource(double& scale, const IPlotDataSource& source) const;
  virtual bool GetVisualYScale(double& scale, const ICurveDrawing& curve) const;
  virtual void ApplyBestVerticalFit(long viewID);
  virtual void ClearVisualYScales();
  // 1 and true here; the number of Y axes with curves in the derived mediators.
  virtual int GetNumUsedYAxes(bool& severalOnOne) const;
  virtual AString GetYAxisNameForSource(const ICurveDataSource& source) const;
  virtual void TwoPhaseSyncGetSyncData(CartesianMediatorSyncData& syncData,
                                       const CartesianSyncOptions& options, int option) = 0;
  virtual void TwoPhaseSyncApplySyncData(CartesianMediatorSyncData& syncData,
                                         const CartesianSyncOptions& options, int option) = 0;
  // The controller of the sub-view in the view; the caller owns it. Null when the mediator
  // makes none for that sub-view.
  virtual std::unique_ptr<IPlotSubViewRenderController> CreateSubViewRenderController(
      long subViewID, const IPlotRefreshContext& viewContext) = 0;

  // What the display-type manager calls when a view asks for a sub-view controller: the
  // controller of CreateSubViewRenderController for the view's refresh context, or null.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view);

  // --- IHorizontalScrollTarget
  bool GetScrollWindow(float& x0, float& x1, const IPlotRefreshContext& view) const override;
  void ClampScrollWindow(float& x0, float& x1, const IPlotRefreshContext& view) const override;
  void SetScrollWindow(const IPlotRefreshContext& view, float x0, float x1, bool clamp) override;
  void BeginScrollDrag(const IPlotRefreshContext& view) override;
  void EndScrollDrag(const IPlotRefreshContext& view) override;

  // Link or unlink the scroller source (which makes or removes the scroller drawing); nothing
  // while there is no scroller source.
  void AttachScroller();
  void DetachScroller();

  // The id under which the view's layout publishes the scroller's thumb area.
  long GetScrollerLayoutID() const { return m_scrollerLayoutID; }
  const CartesianHorizScrollerDataSource* GetScrollerSource() const { return m_pHScrollerDs.get(); }

 protected:
  // The document's active view, else its first view; null without views.
  BasePlotView* GetAffectedView();
  // Re-applies the X axis view window in the view (the policy's window, fit-all y).
  void ReapplyViewWindow(BasePlotView& view);
  IPlotSubViewRenderController* GetScrollController(const IPlotRefreshContext& view) const;
  // After a synchronisation: a view whose camera (captured before it) followed the X view
  // window moves to the window over the group's new X details, Y 0 to 1.
  void FollowViewWindow(const CartesianCamSetting& camSetting, ICartesianCurveGroup& group,
                        BasePlotView& view, const CartesianGroupSyncData& groupData);
  // A Cartesian group answers these two its own way: the y of the curve's origin in the
  // group's normalised square, and its read-out names, each a field of one unit's width. No
  // group, no answer.
  static bool GetScreenYOfZeroIn(const CartesianCurveGroup* group, double& y, long curveDrawingID);
  static int GetCoordinateNamesOf(const CartesianCurveGroup* group,
                                  std::vector<CartesianCoordinateName>& names);

 private:
  BaseCurveMediator& m_mediator;
  long m_scrollerLayoutID;
  std::unique_ptr<CartesianHorizScrollerDataSource> m_pHScrollerDs;
};
