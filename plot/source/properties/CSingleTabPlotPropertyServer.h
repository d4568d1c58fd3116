#pragma once
// The base of every property server that serves exactly one tab: the tab-wise operations of
// the framework in terms of the server's one tab.
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"

class PLOT_API CSingleTabPlotPropertyServer : public CPlotPropertyServer {
 public:
  using CPlotPropertyServer::CPlotPropertyServer;
  using CPlotPropertyServer::OmitsTabFlag;

  // The rows of the server's own tab; nothing for another tab.
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  using CPlotPropertyServer::GetProps;
  bool ApplyToDataSourceCloneOfTab(bool& checkNames, IPlotDataSource& clone, const Props& props,
                                   int tabType) override;
  bool ApplyToAttributeOfTabWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                        const Props& props, CPlotVelmarCommandInfo* record,
                                        long ownerID, int tabType) override;
  bool OmitsTabFlag(int tabType) override;
  int CollectTabTypes(std::vector<int>& tabTypes) override;

  virtual bool ApplyToDataSourceClone(bool& checkNames, IPlotDataSource& clone, const Props& props);
  virtual bool ApplyToAttributeWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                           const Props& props, CPlotVelmarCommandInfo* record,
                                           long ownerID);
  virtual bool OmitsTabFlag();
  virtual bool ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                CPlotVelmarCommandInfo* record, long ownerID);
  virtual int GetTabType() const = 0;
};
