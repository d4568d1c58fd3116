#pragma once
// The layout of a table or legend that can float or dock at the left or right edge: one
// OverlayLayoutAttribute per dock mode (EDockMode), made on demand, with the widths of all
// modes kept equal. A view attribute without a class default. Saved as
// "DockableOverlayLayoutAttribute" with one sub-block "Dock_<mode>" per mode that has a layout.
#include <map>

#include "plot/BasePlotViewAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API DockableOverlayLayoutAttribute
    : public PlotAttributeImpl<DockableOverlayLayoutAttribute, BasePlotViewAttribute,
                               L"DockableOverlayLayoutAttribute"> {
 public:
  DockableOverlayLayoutAttribute();  // no mode has a layout
  ~DockableOverlayLayoutAttribute() override;

  // Null: overlay layouts are computed, never defaulted.
  static const DockableOverlayLayoutAttribute* GetDefault() { return nullptr; }

  // The mode's layout, made first when missing (as wide as the layout of another mode).
  OverlayLayoutAttribute& GetLayoutForDockMode(int mode);
  // The mode's layout takes the rectangle (and keeps its flags, or takes the given ones);
  // the other modes' layouts then take its width and flags.
  void SetLayoutForDockMode(const RECT& rect, int mode);
  void SetLayoutForDockMode(const RECT& rect, bool modifySize, bool modifyPosition, int mode);

  bool HasLayoutForDockMode(int mode) const { return m_dockOlaMap.contains(mode); }
  // Makes a default layout for a mode that has none, as wide as an existing one.
  void EnsureDockMode(int mode);
  // Every other mode's layout takes the source mode's width and flags: a right-docked layout
  // keeps its right edge, a left-docked one its left edge, a floating one its centre. With
  // `adopt` the source is instead the first other mode (0, 1, 2) that has a layout, so that
  // `srcMode`'s new layout takes its width. Only modes 0 to 2 are synced.
  void SyncDockModeWidths(int srcMode, bool adopt);

  DockableOverlayLayoutAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  std::map<int, OverlayLayoutAttribute> m_dockOlaMap;
};

// The rectangle in which an overlay is placed within the reference rectangle `ref` (the plot
// area) for a dock mode. Answers false when the stored rectangle is used as it is (a floating
// overlay that keeps both its size and its position), true when it was placed: a kept size
// goes at the reference's top left, a kept position takes the reference's height, and docked
// overlays span the reference's height.
PLOT_API bool GetOverlayRectInPlot(RECT& out, const RECT& ref, int mode,
                                   const OverlayLayoutAttribute& layout, bool useReferenceWidth);
