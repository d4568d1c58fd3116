#pragma once
// The base of the layout managers that lay one Cartesian curve group out in two stages: the
// rectangles (data area and axis strips), then the tick formats, which follow the curves. A
// stage done stays valid until the layout is invalidated; losing the rectangles loses the tick
// formats too.
#include "cartesian/CartesianLayoutData.h"
#include "cartesian/CartesianLayoutHelper.h"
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
  // The owner (a stacked plot) moves the bands under the plot itself: see GroupDrawings.
  void SetBandsPlacedByOwner(bool placed) { m_bandsPlacedByOwner = placed; }

 protected:
  // The group's record is kept under groupID, the scroller's thumb area under thumbAreaID.
  BaseCartesianGroupLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context, long groupID,
                                  long thumbAreaID);

  // Both stages into `layout` within `available`, or the stage that is missing; the result of
  // the computation. The group's ids go into `layout` when the rectangles are laid out anew.
  // The axes measure their labels in the formats the view published last (a saved plot's, or
  // those of the zoom before): when the layout gives them other formats, these are published
  // and the rectangles laid out once more, so that every strip fits the labels it will draw and
  // the first layout after a load is the one every later layout gives.
  bool ComputeGroupLayout(IDraw3DDevice* device, const DrawingList& drawings,
                          const CartesianLayoutHelper::GroupDrawings& group, const RECT& available,
                          int rightAllowance, int leftAllowance, CartesianLayoutData& layout);
  // Publishes the tick formats of `layout` in the view, under the group's id.
  void PublishTickFormats(const CartesianLayoutData& layout);
  // Whether the view's published label formats are not those of `layout`.
  bool PublishedFormatsDiffer(const CartesianLayoutData& layout) const;

  IPlotRefreshContext& m_context;
  const long m_groupID;
  const long m_thumbAreaID;
  // The stages done: the rectangles, the tick formats.
  bool m_bLayoutDataInitialized = false;
  bool m_bCurveDepLayoutDataInitialized = false;
  CartesianLayoutData m_layoutData;
  bool m_bandsPlacedByOwner = false;
};
