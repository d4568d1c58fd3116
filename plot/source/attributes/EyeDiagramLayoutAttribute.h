#pragma once
// The per-view layout settings of an eye plot: whether the histogram and the full-waveform
// Cartesian plot are shown and the share of the plot each takes. Saved as
// "EyeDiagramLayoutAttribute" with "ShowHistogram", "HistogramPlotRatio", "ShowCartesianPlot"
// and "CartesianPlotRatio". The values are kept and restored (a saved ratio outside 0 to 1 is
// repaired to the attribute's own with message 45181); the eye layout splits the plot area by
// fixed fractions and does not read them.
#include "plot/BasePlotViewAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API EyeDiagramLayoutAttribute
    : public PlotAttributeImpl<EyeDiagramLayoutAttribute, BasePlotViewAttribute,
                               L"EyeDiagramLayoutAttribute"> {
 public:
  static constexpr double kDefaultHistogramPlotRatio = 0.15;
  static constexpr double kDefaultCartesianPlotRatio = 0.25;

  EyeDiagramLayoutAttribute();  // both shown, ratios 0.15 and 0.25
  ~EyeDiagramLayoutAttribute() override;

  bool GetShowHistogram() const { return m_showHistogram; }
  void SetShowHistogram(bool show) { m_showHistogram = show; }
  double GetHistogramPlotRatio() const { return m_histogramPlotRatio; }
  void SetHistogramPlotRatio(double ratio) { m_histogramPlotRatio = ratio; }
  bool GetShowCartesianPlot() const { return m_showCartesianPlot; }
  void SetShowCartesianPlot(bool show) { m_showCartesianPlot = show; }
  double GetCartesianPlotRatio() const { return m_cartesianPlotRatio; }
  void SetCartesianPlotRatio(double ratio) { m_cartesianPlotRatio = ratio; }

  EyeDiagramLayoutAttribute* CloneAttribute() const override { return NewCopy(); }
  // Both ratios are finite shares of the plot, 0 to 1.
  bool IsValid() const override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  bool m_showHistogram;
  double m_histogramPlotRatio;
  bool m_showCartesianPlot;
  double m_cartesianPlotRatio;
};
