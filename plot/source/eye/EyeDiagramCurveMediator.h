#pragma once
// The curve mediator of eye diagrams (plot types 5 and 26). It owns the eye sub-view's curve
// group, which always exists, and through its Cartesian base the plot's horizontal scroller.
// What the property servers ask of it is here: the eye group, its axis details with their units
// and its axis value texts, and the curve the eye filter picks.
#include <memory>
#include <vector>

#include "cartesian/BaseCartesianCurveMediator.h"
#include "kxcore/string/AString.h"
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class CartesianAxisDetails;
class EyeDiagramEyeCurveGroup;
class ICurveDrawing;
class IViewSubViewProvider;

class PLOT_API EyeDiagramCurveMediator : public BaseCartesianCurveMediator {
 public:
  // The data manager's key of the eye sub-view, under plot type 5 whatever the plot type.
  static constexpr long kEyeSubViewKey = 4;
  // The eye group's axes: 0 X, 1 to 4 the Y axes.
  static constexpr int kNumEyeAxes = 5;

  EyeDiagramCurveMediator(IDisplayTypeManager* manager, IViewSubViewProvider* subViews,
                          IPlotDoc* doc);
  ~EyeDiagramCurveMediator() override;

  // Never null after construction.
  EyeDiagramEyeCurveGroup* GetEyeCurveGroup() const { return m_pEyeGroup.get(); }
  long GetEyeSubViewID() const { return m_eyeSubViewID; }

  // The eye group's detail of an axis (0 X, 1 to 4 the Y axes); null when the axis has none.
  const CartesianAxisDetails* GetEyeAxisDetails(int axis) const;
  // The eye group's text of a value (SI) on an axis, with its unit.
  AString GetEyeAxisValueText(int axis, double si) const;
  // The curve the eye filter picks by condition and function, with the measurement value and
  // the axis the function is tied to; false for function 0 and when no curve qualifies.
  bool GetFilteredCurveDrawingID(int condition, int function, double& value,
                                 const ICurveDrawing*& curve, bool& hasAxis, int& axis) const;

  // --- BaseCurveMediator
  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override;
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY, ICurveGroup& group,
                       const IPlotRefreshContext& viewCtxt) override;
  void CreateStockSources() override;

  // --- ICurveMediator
  bool IsCurveValid(const ICurveDrawing& curve) const override;
  bool IsItemValid(const IPlotDataSource& item) const override;
  Units::FullUnitType GetCurveUnits(const ICurveDrawing* curve) const override;
  void AddCurveDrawing(ICurveDrawing& curve) override;
  void RemoveCurveDrawing(ICurveDrawing& curve) override;
  void UpdateCurveDrawing(ICurveDrawing& curve) override;

  // --- BaseCartesianCurveMediator
  void TwoPhaseSyncGetSyncData(CartesianMediatorSyncData& syncData,
                               const CartesianSyncOptions& options, int option) override;
  void TwoPhaseSyncApplySyncData(CartesianMediatorSyncData& syncData,
                                 const CartesianSyncOptions& options, int option) override;
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewRenderController(
      long subViewID, const IPlotRefreshContext& viewContext) override;
  ICartesianCurveGroup* GetScrollCurveGroup() const override;

 private:
  long m_eyeSubViewID;
  std::unique_ptr<EyeDiagramEyeCurveGroup> m_pEyeGroup;
};
