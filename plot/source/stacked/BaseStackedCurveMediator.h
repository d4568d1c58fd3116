#pragma once
// The mediator of a stack-type plot: one stack (a Cartesian curve group with its own sub-view,
// grid and Y axis) per curve, and the X-axis stack, which holds no curve and carries the shared
// X axis at the bottom. It gives each curve its stack, routes probes, snapping, coordinates and
// x-marker tags to the stacks holding curves, keeps one X range and one X axis setting for all
// stacks, makes the stacks' sub-view controllers (new ones start at the X window shown) and owns
// the row scroll position that the stacks and the docked legend share. The kind of group a stack
// gets is the derived mediator's.
#include <memory>
#include <vector>

#include "engine/VerticalRowScrollCoordinator.h"
#include "plot/BaseCurveMediator.h"
#include "plot/IStackedRows.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"
#include "stacked/IStackOwner.h"
#include "stacked/SharedXAxisCurveMediator.h"
#include "stacked/StackedGroupManager.h"

class BaseDisplayTypeManager;
class CPlotVelmarCommandInfo;
class IViewSubViewProvider;
class CartesianCurveGroup;

// The owner change flags of the stack layout setting: auto-fit switched, stack height edited.
inline constexpr unsigned long kStackAutoFitChangedFlag = 1ul << 4;
inline constexpr unsigned long kStackHeightChangedFlag = 1ul << 5;

class PLOT_API BaseStackedCurveMediator : public BaseCurveMediator,
                                          public SharedXAxisCurveMediator,
                                          public IStackedRows,
                                          public IStackOwner {
 public:
  BaseStackedCurveMediator(BaseDisplayTypeManager* manager, IViewSubViewProvider* subViews,
                           IPlotDoc* doc);
  ~BaseStackedCurveMediator() override;

  // --- IProbeHitProvider, IPlotSnapEngine: the stacks holding curves (the X-axis stack while it
  // is alone), first answer wins; the x-only snap takes the nearest hit in X over all stacks.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;
  CPlotSnappedData SnapToXInScreenCoords(int x, int y, IPlotRefreshContext& context) override;

  // --- ICurveMediator
  // In two phases (SynchronizeCartesianGroups).
  void SynchronizeCurveData(IProgressMonitor* monitor) override;
  // The X axes of all stacks made one after a command that edited a source of this plot.
  bool SynchronizeForCommand(IVelmarCommand* command) override;
  // The base's and the Cartesian part's, and the views lay their rows out again after an edit
  // of the stack layout.
  bool Synchronize(IVelmarCommand* command) override;
  // The units of the stack holding the curve.
  Units::FullUnitType GetCurveUnits(const ICurveDrawing* curve) const override;
  bool IsCurveValid(const ICurveDrawing& curve) const override;
  bool IsItemValid(const IPlotDataSource& item) const override;
  void AddCurveDrawing(ICurveDrawing& curve) override;
  void RemoveCurveDrawing(ICurveDrawing& curve) override;
  void UpdateCurveDrawing(ICurveDrawing& curve) override;

  // --- BaseCurveMediator
  // The sorted stacks.
  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override;
  // The update kinds of all stacks answered by one synchronisation of the whole plot.
  void SynchronizeGroups(IVelmarCommand* command, bool& changed) override;
  // Refused: the curve data are synchronised in two phases.
  void DoSynchronizeCurveData(IProgressMonitor* monitor) override;
  // Every other stack: X follows, Y does not.
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY, ICurveGroup& group,
                       const IPlotRefreshContext& viewCtxt) override;

  // --- BaseCartesianCurveMediator (the Cartesian part)
  // The scroller source, the X-axis stack when there is none yet, every stack's sources.
  void CreateStockSources() override;
  // Gathers every stack's data and gives them one X range.
  void TwoPhaseSyncGetSyncData(CartesianMediatorSyncData& syncData,
                               const CartesianSyncOptions& options, int option) override;
  void TwoPhaseSyncApplySyncData(CartesianMediatorSyncData& syncData,
                                 const CartesianSyncOptions& options, int option) override;
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewRenderController(
      long subViewID, const IPlotRefreshContext& viewContext) override;

  // --- IPlotCoordinate: the stack holding the curve answers for it (the base forwards the
  // others to it); the probed stacks for a screen point, the first data stack's names.
  bool GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override;
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override;

  // --- IHorizontalScrollTarget (and so the x-markers' group): the first data stack.
  ICartesianCurveGroup* GetScrollCurveGroup() const override;

  // --- ICartesianAxisGridController: every stack (the base passes the others on). Titles and
  // units stay for stacks made later; the automatic range is set without a refresh; a manual
  // range is refused with a message: the rows follow their data.
  void SetAxisTitle(CartesianAxisType axis, const AString& title, bool refresh) override;
  void SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit, bool refresh) override;
  void SetAxisAutoRange(CartesianAxisType axis, bool refresh) override;
  void SetAxisRange(CartesianAxisType axis, double min, double max, bool refresh) override;
  bool TakesAxisRange(CartesianAxisType) const override { return false; }

  // --- IStackedRows
  void GetStackedRows(std::vector<StackedRowInfo>& out, long viewID) const override;
  int GetTopRowIdx() const override { return m_rowScrollCoordinator.GetTopRowIdx(); }
  bool ScrollRowsTo(int topRow) override;

  // --- Own virtual operations
  // A new group for the stack.
  std::unique_ptr<CartesianCurveGroup> CreateStackGroup(long stackID, long subViewID) override = 0;
  virtual std::vector<CartesianCurveGroup*> GetStackGroups() const;
  // The X-axis stack first, then the data stacks as SortDataStackGroups orders them.
  virtual std::vector<CartesianCurveGroup*> GetSortedStackGroups() const;
  // Copies the X-axis stack's X axis setting to every other stack under the command.
  virtual void CrossSyncXAxis(IVelmarCommand* command, CPlotVelmarCommandInfo& record,
                              long ownerID);
  virtual void OnStackCurveUpdated(ICurveDrawing& curve);
  virtual std::vector<CartesianCurveGroup*> SortDataStackGroups(
      const std::vector<CartesianCurveGroup*>& dataStacks) const;
  // The stack ids in the order the rows are laid out, walked from the end (the top row last),
  // the X-axis stack's first when the list holds it: here by stack id (the top row has the
  // smallest), as StackedUtil sorts them.
  void SortRowStackIDs(std::vector<long>& stackIDs) const override;

  // --- Stacks
  long GetXAxisGroupStackID() const;
  const CartesianCurveGroup* GetXAxisStackGroup() const;
  CartesianCurveGroup* GetXAxisStackGroupForEdit();
  // True only for the X-axis stack while other stacks exist.
  bool IsXAxisStackGroup(const CartesianCurveGroup& group) const;
  // The first data stack in creation order; the X-axis stack while it is alone.
  CartesianCurveGroup* GetFirstDataStackGroup() const override;
  long GetStackSubViewID(long stackID) const;
  const StackedGroupManager& GetStackGroupManager() const override { return *m_pStackGrpMgr; }
  StackedGroupManager& GetStackGroupManagerForEdit() { return *m_pStackGrpMgr; }
  // The stack holding the curve drawing; null when none does.
  CartesianCurveGroup* GetStackOfCurve(long curveDrawingID) const;
  VerticalRowScrollCoordinator& GetRowScrollCoordinator() { return m_rowScrollCoordinator; }
  const VerticalRowScrollCoordinator& GetRowScrollCoordinator() const {
    return m_rowScrollCoordinator;
  }
  const StackedGroupManager::XAxisSettings& GetPlotWrapperXAxisSettings() const {
    return m_xAxisSettings;
  }
  IViewSubViewProvider* GetViewSubViewProvider() const { return m_pSubViewProvider; }
  bool AreStockSourcesCreated() const { return m_bStockSourcesCreated; }
  // The plot type under which the data manager keeps the stacks' sub-view ids.
  PlotType GetStackPlotType() const override;
  IPlotDoc* GetStackDocument() override { return GetPlotDocForEdit(); }

 protected:
  // --- GroupCurveDrawingMapper: every stack, curve definition 0, whatever definition asked.
  std::vector<DefinedGroup> GetDefinedGroups() const override;
  std::vector<ICartesianAxisGridController*> GetAxisGridGroups() const override;
  // --- CartesianXMarkerCurveMediator: every data stack draws its own tags; the stack of a
  // sub-view.
  std::vector<ICartesianCurveGroup*> GetXMarkerTagGroups() const override;
  CartesianCurveGroup* GetGroupOfSubView(long subViewID) const override;
  // --- SharedXAxisCurveMediator
  CartesianCurveGroup* GetGroupHoldingCurve(long curveDrawingID) const override;
  // The stacks that answer probes, snaps and read-outs: every data stack, or the X-axis stack
  // while it is alone.
  std::vector<CartesianCurveGroup*> GetProbedStacks() const;

 private:
  // The stacks as their rows are laid out, the top row first and the X-axis stack last.
  std::vector<const CartesianCurveGroup*> GetRowsTopFirst() const;
  // Puts the legend's curves in the order of their rows.
  void OrderLegendByRows();
  // Merges the X axis details of the data stacks' entries and scales them once.
  void MergeXAxes(CartesianMediatorSyncData& syncData) const;

  VerticalRowScrollCoordinator m_rowScrollCoordinator;
  IViewSubViewProvider* m_pSubViewProvider;
  StackedGroupManager::XAxisSettings m_xAxisSettings;
  std::unique_ptr<StackedGroupManager> m_pStackGrpMgr;
  bool m_bStockSourcesCreated = false;
};
