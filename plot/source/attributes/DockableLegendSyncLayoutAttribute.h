#pragma once
// Row heights that a docked legend takes over from the stacks of a stacked or digital plot,
// so that legend rows line up with plot stacks: the header row's height, a reserve at the
// bottom and one cell height per curve. Rebuilt by the stacked layout on every layout, so it
// saves nothing: its "DockableLegendSyncLayoutAttribute" block is empty. A view attribute
// without a class default. Negative heights are reported and stored all the same.
#include <map>

#include "plot/BasePlotViewAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API DockableLegendSyncLayoutAttribute
    : public PlotAttributeImpl<DockableLegendSyncLayoutAttribute, BasePlotViewAttribute,
                               L"DockableLegendSyncLayoutAttribute"> {
 public:
  DockableLegendSyncLayoutAttribute();  // as after Reset
  ~DockableLegendSyncLayoutAttribute() override;

  // Null: synced layouts are computed, never defaulted.
  static const DockableLegendSyncLayoutAttribute* GetDefault() { return nullptr; }

  // Whether a header height was set; the height is written only then.
  bool GetSyncedHeight(int& height) const;
  void SetSyncedHeight(int height);
  // Applied by the legend only when positive and smaller than the legend's height.
  int GetBottomReserve() const { return m_bottomReserve; }
  void SetBottomReserve(int ht);
  // Adds the curve's cell height; a curve that has one keeps it.
  void SetCurveCellHeight(int curveID, int curveCellHeight);
  bool GetCurveCellHeight(int curveID, int& height) const;
  int GetNumCurves() const { return static_cast<int>(m_curveCellHeights.size()); }
  // No header height, no reserve, no curves.
  void Reset();

  DockableLegendSyncLayoutAttribute* CloneAttribute() const override { return NewCopy(); }
  // An empty block; reading only checks that the block is there (2 when not). Nothing is
  // recorded on the object.
  io::ReadError DoDataExchange(io::CBlock& parent, bool reading) override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  bool m_syncedHeightSet;
  int m_syncedHeaderHeight;
  int m_bottomReserve;
  std::map<int, int> m_curveCellHeights;
};
