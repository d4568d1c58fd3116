#pragma once
// A property server of the plot: the tabs of one plot item in the property window.
#include <utility>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxface/prop/IPropServer.h"
#include "plot/PlotApi.h"

struct PropTabInfo;

// Not yet: the rows and their application come with the property pages
// («property editor framework»); until then a server answers its name and its tabs only.
class PLOT_API IPlotPropertyServer : public IPropServer {
 public:
  using PropServerTabs = std::vector<std::pair<IPropServer*, std::vector<PropTabInfo>>>;

  ~IPlotPropertyServer() override;
  // The name the property window shows the server under.
  virtual AString GetDisplayName() const = 0;
  // Appends the server with one tab record per tab it serves; answers the list's size.
  virtual int AppendPropServerInfo(PropServerTabs& servers) = 0;
};
