#pragma once
// The horizontal histogram of an eye plot: a histogram of the eye taken along a sampler line at
// one Y level (in SI), and that line. One per plot, inside the plot-wide eye settings. Saved as
// "EyeHistogramAttribute" { "HorizontalSamplerLine" { "LineRenderAttribute" { ... } },
// "HistogramLineNormal", "HorizontalHistogramFill", "HorizontalHistogramTransparency",
// "HorizontalHistogramYValue", "HorizontalHistogramShow", "HorizHistColor" }; a transparency
// read outside 0..1 becomes 0, with message 45181.
#include "plot/BasePlotDocAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API EyeHistogramAttribute
    : public PlotAttributeImpl<EyeHistogramAttribute, BasePlotDocAttribute,
                               L"EyeHistogramAttribute"> {
 public:
  // Hidden and filled, transparency 0.3, yellow, at 0; a solid red sampler line 2 wide.
  EyeHistogramAttribute();
  ~EyeHistogramAttribute() override;

  bool GetLineNormalization() const { return m_lineNormal; }
  void SetLineNormalization(bool normal) { m_lineNormal = normal; }
  bool GetShowHistogram() const { return m_show; }
  void SetShowHistogram(bool show) { m_show = show; }
  double GetSamplerYValue() const { return m_yValue; }
  void SetSamplerYValue(double y) { m_yValue = y; }
  bool GetFillHistogram() const { return m_fill; }
  void SetFillHistogram(bool fill) { m_fill = fill; }
  double GetTransparency() const { return m_transparency; }
  // Stores nothing outside SettingRanges::kTransparency, and answers false then.
  bool SetTransparency(double transparency);
  COLORREF GetHistogramColor() const { return m_color; }
  void SetHistogramColor(COLORREF color) { m_color = color; }
  const LineRenderAttribute& GetSamplerLine() const { return m_samplerLine; }
  LineRenderAttribute& GetSamplerLineForEdit() { return m_samplerLine; }

  EyeHistogramAttribute* CloneAttribute() const override { return NewCopy(); }
  // The sampler line is valid and the transparency lies in 0..1.
  bool IsValid() const override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  bool m_lineNormal;
  bool m_show;
  double m_yValue;
  bool m_fill;
  double m_transparency;
  COLORREF m_color;
  LineRenderAttribute m_samplerLine;
};
