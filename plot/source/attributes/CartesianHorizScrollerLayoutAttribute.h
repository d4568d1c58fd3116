#pragma once
// Where a view laid out the horizontal scroller: the grid rectangle it scrolls, the scroll axis
// rectangle and the area the thumb moves in, in the view's logical layout space. All start
// empty until the layout fills them. Saved as "CartesianHorizScrollerLayoutAttribute" with
// "GridRect", "ScrollAxisRect" and "ScrollThumbAreaRect".
#include "plot/BasePlotViewAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API CartesianHorizScrollerLayoutAttribute
    : public PlotAttributeImpl<CartesianHorizScrollerLayoutAttribute, BasePlotViewAttribute,
                               L"CartesianHorizScrollerLayoutAttribute"> {
 public:
  CartesianHorizScrollerLayoutAttribute();
  ~CartesianHorizScrollerLayoutAttribute() override;

  // Null: layouts are computed, never defaulted.
  static const CartesianHorizScrollerLayoutAttribute* GetDefault() { return nullptr; }

  const RECT& GetGridRect() const { return m_gridRect; }
  void SetGridRect(const RECT& rect) { m_gridRect = rect; }
  const RECT& GetScrollAxisRect() const { return m_scrollAxisRect; }
  void SetScrollAxisRect(const RECT& rect) { m_scrollAxisRect = rect; }
  const RECT& GetScrollThumbAreaRect() const { return m_scrollThumbAreaRect; }
  void SetScrollThumbAreaRect(const RECT& rect) { m_scrollThumbAreaRect = rect; }

  CartesianHorizScrollerLayoutAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  RECT m_gridRect;
  RECT m_scrollAxisRect;
  RECT m_scrollThumbAreaRect;
};
