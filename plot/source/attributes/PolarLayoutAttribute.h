#pragma once
// Where a view laid out a polar chart: the bounding square of the polar circle, and two further
// rectangles kept for the axis and its labels, in the view's logical layout units 0..10000 with
// y growing upwards (top at or above bottom). All start empty until the layout fills them.
// Saved as "PolarLayoutAttribute" with "PolarCircleRect", "AxisRect" and "AxisLabelRect".
#include "plot/BasePlotViewAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API PolarLayoutAttribute
    : public PlotAttributeImpl<PolarLayoutAttribute, BasePlotViewAttribute,
                               L"PolarLayoutAttribute"> {
 public:
  PolarLayoutAttribute();
  ~PolarLayoutAttribute() override;

  // Null: layouts are computed, never defaulted.
  static const PolarLayoutAttribute* GetDefault() { return nullptr; }

  // The square; with topDown its top and bottom are turned to y growing downwards
  // (10000 - value).
  RECT GetPolarCircleRect(bool topDown) const;
  void SetPolarCircleRect(const RECT& rect) { m_polarCircleRect = rect; }
  const RECT& GetAxisRect() const { return m_axisRect; }
  void SetAxisRect(const RECT& rect) { m_axisRect = rect; }
  const RECT& GetAxisLabelRect() const { return m_axisLabelRect; }
  void SetAxisLabelRect(const RECT& rect) { m_axisLabelRect = rect; }

  PolarLayoutAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  RECT m_polarCircleRect;
  RECT m_axisRect;
  RECT m_axisLabelRect;
};
