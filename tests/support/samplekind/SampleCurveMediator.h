#pragma once
// The sample kind's curve mediator, on the engine's base: one curve group with one sub-view,
// whose cameras it saves with the plot; it keeps the curve drawings it is given. Each curve is
// shown by one drawing of curve definition 0, which markers of that definition sit on; the
// coordinate service reads the curves' data and places values in the group's sub-view.
#include <list>

#include "plot/BaseCurveMediator.h"
#include "plot/ICurveDrawingMapper.h"
#include "plot/IPlotCoordinate.h"
#include "support/samplekind/SampleCurveGroup.h"

class IViewSubViewProvider;

class SampleCurveMediator : public BaseCurveMediator,
                            public IPlotCoordinate,
                            public ICurveDrawingMapper {
 public:
  // The sample kind's one sub-view.
  static constexpr long kSubViewID = 1;

  explicit SampleCurveMediator(IDisplayTypeManager* manager = nullptr, IPlotDoc* doc = nullptr,
                               IViewSubViewProvider* provider = nullptr);
  ~SampleCurveMediator() override;
  bool SynchronizeForCommand(IVelmarCommand*) override { return true; }
  bool IsCurveValid(const ICurveDrawing&) const override { return true; }
  // Markers only of curve definition 0 on one of its curves; anything else is valid.
  bool IsItemValid(const IPlotDataSource& item) const override;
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

  // --- IPlotCoordinate
  // The sweep value and the curve's y there, linearly between its points.
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                        long curveDrawingID) const override;
  // (x, y) values through the group's normalisation and camera into its sub-view.
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                 long curveDrawingID,
                                 const IPlotRefreshContext& view) const override;
  // --- ICurveDrawingMapper
  unsigned GetCurveDefinitions(std::vector<long>& out, long curveSourceID) const override;
  long CheckCurve(long curveDrawingID) const override;
  long GetCurveDrawingID(long curveSourceID, long curveDefinition) const override;

  ICurveDrawing* FindCurve(long drawingID) const;
  SampleCurveGroup& GetGroup() { return m_group; }

  std::list<ICurveDrawing*> m_curves;
  int m_curveDataCalls = 0;

 private:
  SampleCurveGroup m_group;
};
