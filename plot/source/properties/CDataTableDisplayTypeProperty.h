#pragma once
// The plot-wide property server of the data table, on the "Data Table" tab: made by the
// display-type manager with the document alone, and owned by it.
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"

class PLOT_API CDataTableDisplayTypeProperty : public CPlotPropertyServer {
 public:
  // The "Data Table" tab.
  static constexpr int kDataTableTab = 45129;

  explicit CDataTableDisplayTypeProperty(IPlotDoc* doc);
  ~CDataTableDisplayTypeProperty() override;

  // Not yet: the table's rows (name rows, min-max and pare-to rows, paging, look) come with
  // «data table servers»; until then the tab lists none and applies nothing.
  using CPlotPropertyServer::GetProps;
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  // The owner name, a colon and "DataTableDisplayTypeProperty".
  AString GetDisplayName() const override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  bool ApplyToAttributeOfTabWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                        const Props& props, CPlotVelmarCommandInfo* record,
                                        long ownerID, int tabType) override;
  int CollectTabTypes(std::vector<int>& tabTypes) override;
};
