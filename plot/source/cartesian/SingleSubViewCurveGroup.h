#pragma once
// The base of the Cartesian-family curve groups that live in one sub-view of the plot (the
// Cartesian group and the eye group): the sub-view's id and its controllers, found through the
// plot's sub-view provider, and the camera window of the view the group shows in.
#include <memory>

#include "cartesian/ICartesianCurveGroupImpl.h"
#include "plot/CartesianAxisType.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/PlotApi.h"

class CartesianAxisDetails;
class IPlotRefreshContext;
class IPlotSubViewRenderController;
class IViewSubViewProvider;

class PLOT_API SingleSubViewCurveGroup : public ICartesianCurveGroupImpl {
 public:
  ~SingleSubViewCurveGroup() override;

  // --- ICurveGroup
  long GetSubViewID() const override { return m_subViewID; }
  IPlotSubViewRenderController* GetSubViewRenderController(
      const IPlotRefreshContext& view) const override;
  // The current camera of the group's controller in the view; the whole unit square while the
  // view has no controller yet (before its first paint).
  void GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                     const IPlotRefreshContext& view) const override;

  // --- ICartesianCurveGroupImpl: axes kept as the data fill them.
  void AdjustAxisRange(double&, double&) override {}
  void AdjustAxisDetails(CartesianAxisDetails&) override {}
  IPlotSubViewRenderController* GetSubViewRenderController() const override;
  using ICartesianCurveGroupImpl::GetSubViewRenderController;

 protected:
  SingleSubViewCurveGroup(long subViewID, IViewSubViewProvider* subViewOwner);

  // The camera window along the axis in the view: X's for the X axis, Y's for the others.
  void GetAxisViewWindow(CartesianAxisType axis, const IPlotRefreshContext& view, double& w0,
                         double& w1) const;
  // A stock source the group owns, unlinked before it is deleted so that the manager drops its
  // drawings first; nothing for a source not made.
  template <class Source>
  static void ReleaseStockSource(IDisplayTypeManager* manager, std::unique_ptr<Source>& source) {
    if (!source) return;
    if (manager != nullptr) manager->UnlinkDataSource(*source);
    source.reset();
  }

  const long m_subViewID;
  IViewSubViewProvider* const m_pSubViewOwner;
};
