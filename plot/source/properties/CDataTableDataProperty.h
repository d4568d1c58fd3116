#pragma once
// The property server of a data table column (a trace column or the primary sweep), on the
// "Data Filter" tab: made by the column's drawing with the document, the column's data source
// and the drawing, and owned by it.
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"

class PLOT_API CDataTableDataProperty : public CPlotPropertyServer {
 public:
  // The "Data Filter" tab.
  static constexpr int kDataFilterTab = 45130;

  CDataTableDataProperty(IPlotDoc* doc, IPlotDataSource* source, const IPlotDrawing* drawing);
  ~CDataTableDataProperty() override;

  // Not yet: the column's rows (unit, formats, limits, pare-to) come with «data table servers»;
  // until then the tab lists none and applies nothing.
  using CPlotPropertyServer::GetProps;
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  // The owner name, a colon and the column drawing's name.
  AString GetDisplayName() const override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  bool ApplyToAttributeOfTabWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                        const Props& props, CPlotVelmarCommandInfo* record,
                                        long ownerID, int tabType) override;
  int CollectTabTypes(std::vector<int>& tabTypes) override;
};
