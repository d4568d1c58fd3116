#pragma once
// A property server of the plot: the tabs and rows of one plot item (or of the plot itself) in
// the host's property editor. Beyond the host's interface it appends itself, with one tab
// record per tab it serves, to the server lists that drawings, the document and the property
// server manager exchange.
#include <utility>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxface/prop/IPropServer.h"
#include "plot/PlotApi.h"

struct PropTabInfo;

class PLOT_API IPlotPropertyServer : public IPropServer {
 public:
  using PropServerTabs = std::vector<std::pair<IPropServer*, std::vector<PropTabInfo>>>;

  ~IPlotPropertyServer() override;
  using IPropServer::GetProps;
  // Lists with listAll false.
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType) override;
  // Appends the server with one tab record per tab it serves; answers the list's size.
  virtual int AppendPropServerInfo(PropServerTabs& servers) = 0;
};
