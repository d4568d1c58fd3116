#pragma once
// The layout of one view of a stack-type plot: the plot's common items (header, legends, notes,
// tables) as in any plot, then one horizontal row per data stack from the top, in increasing
// stack id, with the shared X axis band (the X-axis stack's axis, x-marker boxes and scroller)
// at the bottom. The rows fit the area or keep a fixed height and then overflow; their axes
// line up; they scroll by the mediator's top row; and the docked curve legend is told where
// each curve's row lies, so its rows line up and scroll with them.
#include <map>
#include <memory>
#include <vector>

#include "cartesian/CartesianLayoutData.h"
#include "engine/BasicLayoutManager.h"
#include "plot/IPlotDrawingLayoutManager.h"
#include "plot/PlotApi.h"

class BaseStackedCurveMediator;
class BaseStackedDisplayTypeManager;
class CartesianLayoutManager;
class IPlotDoc;
class IPlotRefreshContext;
class ICurveLegend;

class PLOT_API BaseStackedLayoutManager : public IPlotDrawingLayoutManager {
 public:
  using StackDrawings = std::map<long, DrawingList>;
  using LayoutDataMap = std::map<long, CartesianLayoutData>;

  BaseStackedLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context);
  ~BaseStackedLayoutManager() override;

  // --- IPlotDrawingLayoutManager: the common items' manager and every stack's.
  void Invalidate() override;
  void ResetKindLayout() override;
  void OnDrawingsChanged(const DrawingList& drawings) override;
  bool IsSynchronized() const override;
  // False when the layout was valid already or a stack's layout failed.
  bool Layout(IDraw3DDevice* device, const DrawingList& drawings) override;
  void ApplyKindLayout(IDraw3DDevice* device, const DrawingList& drawings) override;
  void ApplyLayout(IDraw3DDevice* device, const DrawingList& drawings) override;

  // The stack ids of the map in the mediator's row order: the X-axis stack's first, the top row
  // last.
  virtual void GetSortedStackIDs(std::vector<long>& out, const StackDrawings& stackDrawings) const;
  // Top to bottom from the area top, each stack its height; the X-axis stack gets the last.
  virtual void GetStackRects(std::map<long, RECT>& out, const std::vector<long>& sortedIDs,
                             const RECT& area, const std::map<long, int>& heights) const;
  // The height of every stack (logical), fitted to the area or fixed by the plot's setting.
  virtual void GetRowHeights(bool& fixed, std::map<long, int>& heights,
                             const std::vector<long>& sortedIDs, const RECT& area, int minHeight,
                             IPlotRefreshContext& view) const;
  // Empties the heights, not fixed; false (reported) without stacks.
  static bool StartRowHeights(bool& fixed, std::map<long, int>& heights,
                              const std::vector<long>& sortedIDs);
  virtual void PreLayout(BasicLayoutManager& basic,
                         std::map<long, std::unique_ptr<CartesianLayoutManager>>& stackManagers,
                         const DrawingList& nonStackDrawings, const StackDrawings& stackDrawings);
  virtual const BaseStackedCurveMediator* GetMediator() const = 0;
  virtual BaseStackedCurveMediator* GetMediatorForEdit() = 0;
  virtual BaseStackedDisplayTypeManager* GetDisplayTypeManagerForEdit() = 0;
  virtual const BaseStackedDisplayTypeManager* GetDisplayTypeManager() const = 0;
  // False: the gap between the last row and the X band belongs to the legend's bottom reserve.
  virtual bool IsGapOutsideLegendRows() const { return false; }
  // Fits the rows between the common top and the X band (see the layout pass).
  virtual void FitRows(LayoutDataMap& idDataMap, const std::vector<long>& sortedIDs, int plotBottom,
                       int xBandHeight, bool fixed, int rowHeight) const;

  // Moves the X band down, closes or keeps the gap above it, makes room for the legend's scroll
  // bar on overflow and scrolls the rows; answers the gap below the last row.
  int ArrangeRows(LayoutDataMap& idDataMap, PlotLayoutData& basicData,
                  const std::vector<long>& sortedIDs, int plotBottom, bool fixed, int rowHeight,
                  IDraw3DDevice* device);
  // The drawings of the common items and of each stack.
  void SplitDrawings(DrawingList& nonStack, StackDrawings& stackDrawings,
                     const DrawingList& drawings) const;
  // The X band's height in the X-axis stack's layout; 0 (reported) without one.
  static int GetXBandHeight(const LayoutDataMap& idDataMap, long xAxisStackID);

  BaseLayoutManager* GetFloatingTableLayout() override { return &m_basic; }
  const BasicLayoutManager& GetBasicLayoutManager() const { return m_basic; }
  const CartesianLayoutManager* GetStackLayoutManager(long stackID) const;
  IPlotRefreshContext& GetRefreshContext() const { return m_context; }
  IPlotDoc& GetPlotDoc() const { return m_doc; }
  // The device of the layout pass under way (null outside one), for pixel sizes.
  IDraw3DDevice* GetLayoutDevice() const { return m_pLayoutDevice; }

 private:
  void SyncStackManagers(const StackDrawings& stackDrawings);
  void SyncLegend(const ICurveLegend& legend, const std::vector<long>& sortedIDs,
                  const StackDrawings& stackDrawings, const LayoutDataMap& layoutDataMap,
                  int bottomHeight, const PlotLayoutData& basicData, IDraw3DDevice* device);
  int PixelsToLogicalY(int pixels, IDraw3DDevice* device) const;
  int PixelsToLogicalX(int pixels, IDraw3DDevice* device) const;
  int LogicalToPixelsY(int logical, IDraw3DDevice* device) const;

  IPlotDoc& m_doc;
  IPlotRefreshContext& m_context;
  BasicLayoutManager m_basic;
  std::map<long, std::unique_ptr<CartesianLayoutManager>> m_layoutMgrMap;
  // The device of the layout pass under way, for pixel sizes.
  IDraw3DDevice* m_pLayoutDevice = nullptr;
};
