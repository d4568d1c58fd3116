#pragma once
// The link visitor of a digital waveform plot: every curve source gets a row of its own, drawn
// by a record drawing (a record), a digital row drawing (an integer, character or enum signal)
// or an ordinary curve (anything else: an analog signal; a text column, which its builder
// refuses, still gets its empty row). The legend is the digital legend, whose records expand
// and collapse through the plot's tree state and whose rows scroll with the plot's rows. Every
// other source is linked as in a stacked plot.
#include "plot/PlotApi.h"
#include "stacked/StackedDataSourceLinkVisitor.h"

class DigitalCurveMediator;
class DigitalDisplayTypeManager;

class PLOT_API DigitalDataSourceLinkVisitor : public StackedDataSourceLinkVisitor {
 public:
  // The legend's vertical cell margin, in pixels.
  static constexpr long kLegendVerticalMargin = 2;

  DigitalDataSourceLinkVisitor(IPlotDoc& doc, DigitalDisplayTypeManager& manager,
                               DigitalCurveMediator* mediator);
  ~DigitalDataSourceLinkVisitor() override;

  void VisitCurve(ICurveDataSource& source) override;
  std::unique_ptr<IPlotDrawing> CreateLegendDrawing(ILegendDataSource& source,
                                                    IPlotDoc& doc) override;
  // The stacked configuration (the base's, rows scrolled with the plot's rows, no drawing
  // query, no hover highlight), then the vertical cell margin.
  void ValidateLegendBinding(IPlotDrawing& legend) override;

 private:
  DigitalDisplayTypeManager& m_manager;
  DigitalCurveMediator* m_pDigitalMediator;
};
