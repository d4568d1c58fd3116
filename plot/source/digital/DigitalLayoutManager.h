#pragma once
// The layout manager of a digital waveform view: the stacked layout with rows that follow each
// other without gaps. Fitted to the view, every row gets the same height, at least ten scaled
// pixels, and that height is kept as the plot's fixed heights, so that switching fitting off
// keeps the rows as they are; with fixed heights each row takes the height of its digital trace
// kind, or the analog height. A docked legend narrows the plot on its side, with no margin there.
#include <map>
#include <memory>
#include <vector>

#include "plot/PlotApi.h"
#include "stacked/BaseStackedLayoutManager.h"

class CDigitalLayoutModeAttribute;
class DigitalCurveMediator;

class PLOT_API DigitalLayoutManager : public BaseStackedLayoutManager {
 public:
  // The minimum row height in pixels, before scaling for the device.
  static constexpr double kMinRowPixels = 10.0;

  // The document's display-type manager must be a digital one (reported otherwise).
  DigitalLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context);
  ~DigitalLayoutManager() override;

  void GetRowHeights(bool& fixed, std::map<long, int>& heights, const std::vector<long>& sortedIDs,
                     const RECT& area, int minHeight, IPlotRefreshContext& view) const override;
  // Docked legends take their own side of the plot area.
  void PreLayout(BasicLayoutManager& basic,
                 std::map<long, std::unique_ptr<CartesianLayoutManager>>& stackManagers,
                 const DrawingList& nonStackDrawings, const StackDrawings& stackDrawings) override;
  const BaseStackedCurveMediator* GetMediator() const override;
  BaseStackedCurveMediator* GetMediatorForEdit() override;
  BaseStackedDisplayTypeManager* GetDisplayTypeManagerForEdit() override;
  const BaseStackedDisplayTypeManager* GetDisplayTypeManager() const override;
  // The gap above the X band is not part of the legend's bottom height.
  bool IsGapOutsideLegendRows() const override { return true; }
  // Fitted rows follow each other from the common top without gaps; fixed rows keep their rects.
  void FitRows(LayoutDataMap& idDataMap, const std::vector<long>& sortedIDs, int plotBottom,
               int xBandHeight, bool fixed, int rowHeight) const override;

 private:
  // The fixed pixel height of a data stack's row: its digital kind's, or the analog height.
  int GetFixedRowPixels(long stackID, const CDigitalLayoutModeAttribute& mode) const;
  int PixelsToLogical(int pixels, IPlotRefreshContext& view) const;
  int LogicalToPixels(int logical, IPlotRefreshContext& view) const;

  DigitalCurveMediator* m_pCurveMediator = nullptr;
};
