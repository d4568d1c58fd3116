#pragma once
// The property server of the plot header, owned by the header drawing: the title and subtitle
// fonts, the company name and whether the design name shows, on the one tab "Header". Edits
// change the live header after putting its look and data into the command's undo.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class IPlotHeaderDataSource;

class PLOT_API CHeaderProperty : public CSingleTabPlotPropertyServer {
 public:
  // The drawing is the owner; neither it nor the source is owned.
  CHeaderProperty(IPlotDoc* doc, IPlotHeaderDataSource* source, const IPlotDrawing* drawing);
  ~CHeaderProperty() override;

  bool ApplyPropChanges(PropChanges& propChanges, IVelmarCommand* command, int tabType) override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetTabType() const override { return kHeaderTab; }

  // One changed row; true when the header's look and data were reached on this tab, whether
  // or not the row's name was known.
  bool ApplyProp(IVelmarCommand* command, Property& prop, int tabType);

 private:
  IPlotHeaderDataSource* m_pHeaderSource;
};
