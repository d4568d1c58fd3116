#pragma once
// The makers of the property servers of the polar family. The property servers sit above the
// plot kinds they edit: the property subsystem installs its makers when the module loads, and
// the polar kind makes its servers through them. Before a maker is installed it makes nothing.
#include <memory>

class IPlotDoc;
class IPlotPropertyServer;

struct PolarPropertyServers {
  // The display-type property of a plot of the type (2, 3 or 4).
  using DisplayTypeMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc, int plotType);

  DisplayTypeMaker makeDisplayType = nullptr;

  static void Install(const PolarPropertyServers& makers);
  static const PolarPropertyServers& Installed();
};
