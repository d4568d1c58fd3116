#pragma once
// The sample kind's curve mediator, on the engine's base: one curve group with one sub-view,
// whose cameras it saves with the plot; it keeps the curve drawings it is given.
#include <list>

#include "plot/BaseCurveMediator.h"
#include "support/samplekind/SampleCurveGroup.h"

class IViewSubViewProvider;

class SampleCurveMediator : public BaseCurveMediator {
 public:
  // The sample kind's one sub-view.
  static constexpr long kSubViewID = 1;

  explicit SampleCurveMediator(IDisplayTypeManager* manager = nullptr, IPlotDoc* doc = nullptr,
                               IViewSubViewProvider* provider = nullptr);
  ~SampleCurveMediator() override;
  bool SynchronizeForCommand(IVelmarCommand*) override { return true; }
  bool IsCurveValid(const ICurveDrawing&) const override { return true; }
  bool IsItemValid(const IPlotDataSource&) const override { return true; }
  Units::FullUnitType GetCurveUnits(const ICurveDrawing*) const override { return Units::knone; }
  int GetNumManagedCurves() const override { return static_cast<int>(m_curves.size()); }
  // The curve joins the one group.
  void AddCurveDrawing(ICurveDrawing& curve) override;
  void RemoveCurveDrawing(ICurveDrawing& curve) override { m_curves.remove(&curve); }
  void UpdateCurveDrawing(ICurveDrawing&) override {}

  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override;
  // The group builds every curve.
  void DoSynchronizeCurveData(IProgressMonitor* monitor) override;
  // One group: nothing moves with it.
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY, ICurveGroup& group,
                       const IPlotRefreshContext&) override {
    GetOtherCurveGroups(out, linkX, linkY, group);
  }

  SampleCurveGroup& GetGroup() { return m_group; }

  std::list<ICurveDrawing*> m_curves;
  int m_curveDataCalls = 0;

 private:
  SampleCurveGroup m_group;
};
