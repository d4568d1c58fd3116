#pragma once
// The mediator of a Bode plot: it owns the magnitude half and the phase half (two Bode curve
// groups), routes every curve drawing to the half its role tag names, answers coordinates as
// the pair of the two halves, keeps the two X axes one (an edit of the phase half's X axis is
// copied to the magnitude half, and zooming or panning either half moves the X window of both),
// and takes the host's axis settings for both halves.
#include <memory>
#include <vector>

#include "plot/BaseCurveMediator.h"
#include "plot/PlotApi.h"
#include "stacked/SharedXAxisCurveMediator.h"

class BaseDisplayTypeManager;
class BodeCurveGroup;
class IViewSubViewProvider;

class PLOT_API BodeCurveMediator : public BaseCurveMediator, public SharedXAxisCurveMediator {
 public:
  BodeCurveMediator(BaseDisplayTypeManager* manager, IViewSubViewProvider* subViews, IPlotDoc* doc);
  ~BodeCurveMediator() override;

  // --- ICurveMediator
  // In two phases (SynchronizeCartesianGroups).
  void SynchronizeCurveData(IProgressMonitor* monitor) override;
  // The base's, then the Cartesian part's.
  bool Synchronize(IVelmarCommand* command) override;
  bool SynchronizeForCommand(IVelmarCommand* command) override;
  // The units of the half holding the curve.
  Units::FullUnitType GetCurveUnits(const ICurveDrawing* curve) const override;
  bool IsCurveValid(const ICurveDrawing& curve) const override;
  // A marker's curve definition names the half: 2 the magnitude, 3 the phase.
  bool IsItemValid(const IPlotDataSource& item) const override;
  // By the drawing's role tag; an untagged drawing joins neither half.
  void AddCurveDrawing(ICurveDrawing& curve) override;
  void RemoveCurveDrawing(ICurveDrawing& curve) override;
  void UpdateCurveDrawing(ICurveDrawing& curve) override;

  // --- BaseCurveMediator
  // The magnitude half, then the phase half.
  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override;
  // The X axis shared, then both halves rebuilt from one set of synchronisation data or each
  // synchronised on its own.
  void SynchronizeGroups(IVelmarCommand* command, bool& changed) override;
  // Refused: the curve data are synchronised in two phases.
  void DoSynchronizeCurveData(IProgressMonitor* monitor) override;
  // The other half: X follows, Y does not.
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY, ICurveGroup& group,
                       const IPlotRefreshContext& viewCtxt) override;

  // --- BaseCartesianCurveMediator (the Cartesian part)
  // The scroller source, then the phase half's stock sources, then the magnitude half's.
  void CreateStockSources() override;
  int GetNumUsedYAxes(bool& severalOnOne) const override;
  // The magnitude Y axis's name, " : ", the phase Y axis's name.
  AString GetYAxisNameForSource(const ICurveDataSource& source) const override;
  void TwoPhaseSyncGetSyncData(CartesianMediatorSyncData& syncData,
                               const CartesianSyncOptions& options, int option) override;
  void TwoPhaseSyncApplySyncData(CartesianMediatorSyncData& syncData,
                                 const CartesianSyncOptions& options, int option) override;

  // --- IPlotCoordinate: the half holding the curve answers for it (the base forwards the others
  // to it).
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                        long curveDrawingID) const override;
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                 long curveDrawingID,
                                 const IPlotRefreshContext& view) const override;
  bool GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override;
  // "X", "Gain" and "Phase".
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override;
  // 0, 1 and 2 for every curve.
  int GetCoordinateIndicesForCurve(std::vector<int>& indices, long curveDrawingID) const override;

  // --- IHorizontalScrollTarget (and so the x-markers' group): the phase half.
  ICartesianCurveGroup* GetScrollCurveGroup() const override;

  // --- ICartesianAxisGridController: both halves, the magnitude half first (the base passes
  // the others on). The automatic range is set with the refresh flag; a manual range is refused
  // with a message: the halves follow their data.
  void SetAxisAutoRange(CartesianAxisType axis, bool refresh) override;
  void SetAxisRange(CartesianAxisType axis, double min, double max, bool refresh) override;
  bool TakesAxisRange(CartesianAxisType) const override { return false; }

  BodeCurveGroup* GetMagnitudeGroup() const { return m_pMagGrp.get(); }
  BodeCurveGroup* GetPhaseGroup() const { return m_pPhaseGrp.get(); }
  long GetMagSubViewID() const { return m_magSubViewID; }
  long GetPhaseSubViewID() const { return m_phaseSubViewID; }
  // The half of a sub-plot kind (2 or 3); null, reported, for any other kind.
  BodeCurveGroup* GetGroupOfKind(long kind) const;
  // The half that holds the curve drawing; null when neither does.
  BodeCurveGroup* GetGroupOfCurve(long curveDrawingID) const;

 private:
  // --- SharedXAxisCurveMediator
  CartesianCurveGroup* GetGroupHoldingCurve(long curveDrawingID) const override;
  // --- GroupCurveDrawingMapper: the magnitude half, then the phase half, under their kinds (2
  // and 3).
  std::vector<DefinedGroup> GetDefinedGroups() const override;
  // The half the drawing's role tag names; null for an untagged drawing.
  BodeCurveGroup* GetGroupOfTag(const ICurveDrawing& curve) const;
  // Whether both halves measured one X data range (true while either has no X record).
  bool HalvesShareXRange() const;
  std::vector<ICartesianAxisGridController*> GetAxisGridGroups() const override;
  // --- CartesianXMarkerCurveMediator: the x-marker values on the curves of both halves; the
  // half of a sub-view.
  std::vector<ICartesianCurveGroup*> GetXMarkerTagGroups() const override;
  CartesianCurveGroup* GetGroupOfSubView(long subViewID) const override;

  long m_magSubViewID;
  long m_phaseSubViewID;
  std::unique_ptr<BodeCurveGroup> m_pMagGrp;
  std::unique_ptr<BodeCurveGroup> m_pPhaseGrp;
};
