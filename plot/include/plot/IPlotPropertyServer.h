#pragma once
// A property server of the plot: the tabs of one plot item in the property window.
#include <utility>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IPropServer;
struct PropTabInfo;

// Not yet: the rows, their application and the host's server face come with the property
// pages; until then a server answers its name and its tabs only.
class PLOT_API IPlotPropertyServer {
 public:
  using PropServerTabs = std::vector<std::pair<IPropServer*, std::vector<PropTabInfo>>>;

  virtual ~IPlotPropertyServer();
  // The name the property window shows the server under.
  virtual AString GetDisplayName() const = 0;
  // Appends the server with one tab record per tab it serves; answers the list's size.
  virtual int AppendPropServerInfo(PropServerTabs& servers) = 0;
};
