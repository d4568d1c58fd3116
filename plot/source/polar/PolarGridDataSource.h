#pragma once
// The grid of a polar chart as a stock source named "PolarGrid": its id keys the
// PolarGridAttribute and the radial axis's PolarRhoAxisAttribute, and it makes the labels of
// the radial circles. Saved as "PolarGridDataSource" holding the polar base's fields.
#include <vector>

#include "plot/PlotApi.h"
#include "polar/BasePolarPlotDataSource.h"
#include "polar/PolarLabel.h"

class PolarCurveGroup;
class VKIFont;

class PLOT_API PolarGridDataSource : public BasePolarPlotDataSource {
 public:
  PolarGridDataSource(long id, PlotAttributeServer* server, int plotType);
  ~PolarGridDataSource() override;

  AString GetItemName() const override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;
  using BasePolarPlotDataSource::Accept;
  void Accept(IPolarPlotDataSourceVisitor& visitor) override;

  // The texts of the n major radial circles, in the radial axis's display unit without the
  // unit's name: from the shown minimum (a polar plot's from 0) by the spacing (a polar plot's
  // spread evenly to the maximum). None without the radial axis attribute or for n below 1.
  void BuildRadialTexts(std::vector<AString>& texts, int n, const PolarCurveGroup& group) const;
  // Appends the labels of the inner major circles (not the centre, not the rim): centred under
  // the horizontal axis to the right of the centre, or, on a radiation pattern, beside the
  // vertical axis above it.
  void BuildRadialLabels(std::vector<PolarLabel>& labels, const PolarLabel::Box& circle,
                         const VKIFont& font, const PolarCurveGroup& group, float scale) const;
};
