#pragma once
// How a Cartesian grid looks: the major and minor grid lines (each a whole line attribute) and
// the border colour. Saved as "CartesianGridRenderAttribute" holding "MajorGrid" and
// "MinorGrid" (each with its line's own block) and then "BorderColor".
#include "plot/BasePlotDocAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API CartesianGridRenderAttribute
    : public PlotAttributeImpl<CartesianGridRenderAttribute, BasePlotDocAttribute,
                               L"CartesianGridRenderAttribute"> {
 public:
  // Black border; solid lines 1 wide, minor 0x00F0F0F0, major 0x00E1E1E1.
  CartesianGridRenderAttribute();
  ~CartesianGridRenderAttribute() override;

  const COLORREF& GetBorderColor() const { return m_borderColor; }
  void SetBorderColor(const COLORREF& color) { m_borderColor = color; }
  const LineRenderAttribute& GetMinorGrid() const { return m_minorGrid; }
  LineRenderAttribute& GetMinorGridForEdit() { return m_minorGrid; }
  const LineRenderAttribute& GetMajorGrid() const { return m_majorGrid; }
  LineRenderAttribute& GetMajorGridForEdit() { return m_majorGrid; }

  CartesianGridRenderAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  COLORREF m_borderColor;
  LineRenderAttribute m_minorGrid;
  LineRenderAttribute m_majorGrid;
};
