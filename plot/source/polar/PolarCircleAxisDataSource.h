#pragma once
// The angle ("circle") axis of a polar chart as a stock source named "CircleAxis": its id keys
// the PolarCircleAxisAttribute, and it makes the angle labels around the chart's circle. Saved
// as "PolarCircleAxisDataSource" holding the polar base's fields.
#include <vector>

#include "plot/PlotApi.h"
#include "polar/BasePolarPlotDataSource.h"
#include "polar/PolarLabel.h"

class VKIFont;

class PLOT_API PolarCircleAxisDataSource : public BasePolarPlotDataSource {
 public:
  // The most angle texts or labels one call makes; more (a damaged count) make none.
  static constexpr int kMaxAngleLabels = 360;

  PolarCircleAxisDataSource(long id, PlotAttributeServer* server, int plotType);
  ~PolarCircleAxisDataSource() override;

  AString GetItemName() const override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;
  using BasePolarPlotDataSource::Accept;
  void Accept(IPolarPlotDataSourceVisitor& visitor) override;

  // The n angle texts in degrees, label i at i·360/n anticlockwise from the right: steps of 30
  // (polar plot: 0, 30 ...; radiation pattern: 90, 60 ... -180, 150, 120) or 10 (Smith: 0 ...
  // 180, -170 ...), right for 12 and 36 divisions. Empty for n below 1 or above the cap.
  void BuildAngleTexts(std::vector<AString>& texts, int n) const;
  // Appends the n labels around the circle (a rectangle in window pixels, y up: left, top,
  // right, bottom), each in a box of three (Smith: four) character widths, 5 pixels out.
  void BuildAngleLabels(std::vector<PolarLabel>& labels, const PolarLabel::Box& circle,
                        const VKIFont& font, int n, float scale) const;
};
