#pragma once
// The sample kind's view as the plot-kind table makes it. The base view passes the library's
// zoom, pan and fit-all requests to the plot's curve mediator and keeps its id in its saved
// block, so the sample kind needs nothing more here.
#include "support/samplekind/SamplePlotView.h"

class SampleCameraView : public SamplePlotView {
 public:
  using SamplePlotView::SamplePlotView;
};
