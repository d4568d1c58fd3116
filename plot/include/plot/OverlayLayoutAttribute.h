#pragma once
// Where a floating overlay (a note, a floating table or legend) sits: its rectangle in logical
// plot units (0 to 10000 each way) and whether the overlay keeps its own stored size and
// position. The layout code reads the fields directly. A view attribute without a class
// default: a drawing with no stored layout places itself. Saved as "OverlayLayoutAttribute"
// with "BoundingRect", "ModifySize" and "ModifyPosition". A saved place the user moved or sized
// that has no width (or no height) reads as the whole plot's width (height), with message 45181.
#include "plot/BasePlotViewAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API OverlayLayoutAttribute
    : public PlotAttributeImpl<OverlayLayoutAttribute, BasePlotViewAttribute,
                               L"OverlayLayoutAttribute"> {
 public:
  OverlayLayoutAttribute();  // (0, 0, 10000, 10000), neither size nor position kept
  ~OverlayLayoutAttribute() override;

  // Null: overlay layouts are computed, never defaulted.
  static const OverlayLayoutAttribute* GetDefault() { return nullptr; }

  void SetLayout(const RECT& rect, bool modifySize, bool modifyPosition);

  OverlayLayoutAttribute* CloneAttribute() const override { return NewCopy(); }

  RECT m_boundingRect;
  bool m_modifySize;
  bool m_modifyPosition;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;
};
