#pragma once
// The base of the layout managers that lay one Cartesian curve group out in two stages: the
// rectangles (data area and axis strips), then the tick formats, which follow the curves. A
// stage done stays valid until the layout is invalidated; losing the rectangles loses the tick
// formats too.
#include "cartesian/CartesianLayoutData.h"
#include "cartesian/ICartesianLayoutManager.h"
#include "plot/BaseLayoutManager.h"
#include "plot/PlotApi.h"

class PLOT_API BaseCartesianGroupLayoutManager : public BaseLayoutManager,
                                                 public ICartesianLayoutManager {
 public:
  using DrawingList = IPlotDrawingLayoutManager::DrawingList;

  ~BaseCartesianGroupLayoutManager() override;

  // --- BaseLayoutManager
  // Both stages are lost: the rectangles here, the tick formats by ResetKindLayout.
  void OnInvalidate() override;
  bool IsKindLayoutValid() const override;
  void OnLayoutValid() override;

  const CartesianLayoutData& GetCartesianLayoutData() const { return m_layoutData; }
  bool IsLayoutDataInitialized() const { return m_bLayoutDataInitialized; }
  bool IsCurveDepLayoutDataInitialized() const { return m_bCurveDepLayoutDataInitialized; }

 protected:
  // The group's record is kept under groupID, the scroller's thumb area under thumbAreaID.
  BaseCartesianGroupLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context, long groupID,
                                  long thumbAreaID);

  IPlotRefreshContext& m_context;
  // The stages done: the rectangles, the tick formats.
  bool m_bLayoutDataInitialized = false;
  bool m_bCurveDepLayoutDataInitialized = false;
  CartesianLayoutData m_layoutData;
};
