#pragma once
// The line of a Nyquist plot's extent lines (at the smallest and largest real and imaginary
// parts of the data): solid, 1 wide, grey 0x00C8C8C8 by default. Saved as
// "NyquistGridRenderAttribute" holding "GridLine" (the line's own block).
#include "plot/BasePlotDocAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API NyquistGridRenderAttribute
    : public PlotAttributeImpl<NyquistGridRenderAttribute, BasePlotDocAttribute,
                               L"NyquistGridRenderAttribute"> {
 public:
  static constexpr COLORREF kDefaultColor = 0x00C8C8C8;

  NyquistGridRenderAttribute();
  ~NyquistGridRenderAttribute() override;

  const LineRenderAttribute& GetGridLine() const { return m_gridLine; }
  LineRenderAttribute& GetGridLineForEdit() { return m_gridLine; }

  NyquistGridRenderAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  LineRenderAttribute m_gridLine;
};
