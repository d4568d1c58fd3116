#pragma once
// The curve services of a mediator that keeps every curve in one group: probing, snapping, the
// curve check and a curve's data update go to the group, which is also the mediator's only
// group. Without a group each answers nothing. The kind names its group.
#include <memory>
#include <vector>

#include "plot/CPlotSnappedData.h"
#include "plot/ICurveGroup.h"
#include "plot/IPlotProbeHit.h"

class CScreen3DDevice;
class ICurveDrawing;
class IPlotRefreshContext;

template <class Base>
class SingleGroupCurveMediator : public Base {
 public:
  // --- IProbeHitProvider, IPlotSnapEngine: the group's.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override {
    ICurveGroup* group = GetMediatedGroup();
    return group ? group->ProbeForScreen(x, y, device, context) : nullptr;
  }
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override {
    ICurveGroup* group = GetMediatedGroup();
    return group ? group->Snap(x, y, context) : CPlotSnappedData();
  }
  CPlotSnappedData SnapToXInScreenCoords(int x, int y, IPlotRefreshContext& context) override {
    ICurveGroup* group = GetMediatedGroup();
    return group ? group->SnapToXInScreenCoords(x, y, context) : CPlotSnappedData();
  }

  // --- ICurveMediator
  bool IsCurveValid(const ICurveDrawing& curve) const override {
    const ICurveGroup* group = GetMediatedGroup();
    return group && group->IsCurveValid(curve);
  }
  void UpdateCurveDrawing(ICurveDrawing& curve) override {
    if (ICurveGroup* group = GetMediatedGroup()) group->AddCurveToData(&curve);
  }

  // --- BaseCurveMediator
  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override {
    if (ICurveGroup* group = GetMediatedGroup()) out.push_back(group);
  }

 protected:
  using Base::Base;

  // The one group; null while there is none.
  virtual ICurveGroup* GetMediatedGroup() const = 0;
};
