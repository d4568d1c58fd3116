#pragma once
// Where a view laid out one Cartesian axis: the axis rectangle and the grid rectangle, in the
// view's logical layout space. Both start empty until the layout fills them. Saved as
// "CartesianAxisLayoutAttribute" with "AxisRect" and "GridRect".
#include "plot/BasePlotViewAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API CartesianAxisLayoutAttribute
    : public PlotAttributeImpl<CartesianAxisLayoutAttribute, BasePlotViewAttribute,
                               L"CartesianAxisLayoutAttribute"> {
 public:
  CartesianAxisLayoutAttribute();
  ~CartesianAxisLayoutAttribute() override;

  // Null: layouts are computed, never defaulted.
  static const CartesianAxisLayoutAttribute* GetDefault() { return nullptr; }

  const RECT& GetAxisRect() const { return m_axisRect; }
  void SetAxisRect(const RECT& rect) { m_axisRect = rect; }
  const RECT& GetGridRect() const { return m_gridRect; }
  void SetGridRect(const RECT& rect) { m_gridRect = rect; }

  CartesianAxisLayoutAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  RECT m_axisRect;
  RECT m_gridRect;
};
