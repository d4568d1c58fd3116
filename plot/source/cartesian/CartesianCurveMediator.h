#pragma once
// The mediator of the rectangular plot: it owns the one Cartesian curve group of the graph
// sub-view and hands nearly every curve, marker, probe, snap and coordinate request to it. It
// also carries the x-marker face and maps curve drawings to curve definitions (0 for its own
// curves, 5 otherwise).
#include <memory>
#include <vector>

#include "cartesian/CartesianXMarkerCurveMediator.h"
#include "cartesian/SingleGroupCurveMediator.h"
#include "plot/BaseCurveMediator.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"

class BaseDisplayTypeManager;
class CartesianCurveGroup;
class ICartesianAxisGridController;
class IViewSubViewProvider;

class PLOT_API CartesianCurveMediator : public SingleGroupCurveMediator<BaseCurveMediator>,
                                        public CartesianXMarkerCurveMediator {
 public:
  // With a group of its own for the graph sub-view of the plot type.
  CartesianCurveMediator(BaseDisplayTypeManager* manager, IViewSubViewProvider* subViews,
                         IPlotDoc* doc, PlotType plotType);
  // With the given group, owned from now on; its sub-view is the graph's.
  CartesianCurveMediator(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                         std::unique_ptr<CartesianCurveGroup> group);
  ~CartesianCurveMediator() override;

  // --- IPlotCoordinate: the group's (the base forwards the others to it).
  bool GetScreenYOfZero(double& y, long curveDrawingID) const override;
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext& view) const override;
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override;

  // --- ICurveMediator
  // In two phases (SynchronizeCartesianGroups).
  void SynchronizeCurveData(IProgressMonitor* monitor) override;
  // The base's, then the Cartesian part's.
  bool Synchronize(IVelmarCommand* command) override;
  bool SynchronizeForCommand(IVelmarCommand* command) override;
  bool IsItemValid(const IPlotDataSource& item) const override;
  Units::FullUnitType GetCurveUnits(const ICurveDrawing* curve) const override;
  void AddCurveDrawing(ICurveDrawing& curve) override;
  void RemoveCurveDrawing(ICurveDrawing& curve) override;

  // --- BaseCurveMediator
  // Refused: the curve data are synchronised in two phases.
  void DoSynchronizeCurveData(IProgressMonitor* monitor) override;
  // No other groups: the list is emptied and neither range follows.
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY, ICurveGroup& group,
                       const IPlotRefreshContext& viewCtxt) override;

  // --- BaseCartesianCurveMediator (the Cartesian part)
  void CreateStockSources() override;
  int GetNumUsedYAxes(bool& severalOnOne) const override;
  AString GetYAxisNameForSource(const ICurveDataSource& source) const override;
  void TwoPhaseSyncGetSyncData(CartesianMediatorSyncData& syncData,
                               const CartesianSyncOptions& options, int option) override;
  void TwoPhaseSyncApplySyncData(CartesianMediatorSyncData& syncData,
                                 const CartesianSyncOptions& options, int option) override;

  // --- IHorizontalScrollTarget (and so the x-markers' group): the one group.
  ICartesianCurveGroup* GetScrollCurveGroup() const override;

  // The nice unit of the group's X axis; 90 (reported) without X axis details.
  Units::FullUnitType GetXAxisUnit() const;
  // The group's axis-and-grid face; null without a group.
  ICartesianAxisGridController* GetAxisGridController() const;
  CartesianCurveGroup* GetCurveGroup() const { return m_pCurveGrp.get(); }
  long GetGraphSubViewID() const { return m_graphSubViewID; }

 protected:
  const IPlotCoordinate* GetCoordinateSource() const override;
  ICurveGroup* GetMediatedGroup() const override;
  // --- CartesianXMarkerCurveMediator: the one group (for the graph sub-view only).
  std::vector<ICartesianCurveGroup*> GetXMarkerTagGroups() const override;
  CartesianCurveGroup* GetGroupOfSubView(long subViewID) const override;
  // --- GroupCurveDrawingMapper: the one group, curve definition 0, whatever definition asked.
  std::vector<DefinedGroup> GetDefinedGroups() const override;

 private:
  long m_graphSubViewID;
  std::unique_ptr<CartesianCurveGroup> m_pCurveGrp;
};
