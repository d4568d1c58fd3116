#pragma once
// The plot-wide property server of a digital waveform plot, made by the display-type manager with
// the document and the digital curve mediator, and owned by it: the "Digital" tab (the colour of
// value texts, the horizontal scroll bar, and the stack heights per row kind) and the "Grid" tab
// (the lines and border of the grid the rows share).
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"
#include "properties/MediatorProperty.h"

class IPlotDataSource;
class DigitalCurveMediator;

class PLOT_API DigitalDisplayTypeProperty
    : public MediatorProperty<DigitalCurveMediator, CPlotPropertyServer> {
 public:
  DigitalDisplayTypeProperty(IPlotDoc* doc, DigitalCurveMediator* mediator);
  ~DigitalDisplayTypeProperty() override;

  using CPlotPropertyServer::GetProps;
  // The "Digital" or the "Grid" rows; any other tab is reported and lists nothing.
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  bool ApplyToAttributeOfTabWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                        const Props& props, CPlotVelmarCommandInfo* record,
                                        long ownerID, int tabType) override;
  // The "Digital" rows, then the "Grid" rows.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The stack layout, the digital setting, the scroller's attribute, then the grid's two.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  int CollectTabTypes(std::vector<int>& tabTypes) override;

  virtual bool ApplyToDigitalTabAttribute(IVelmarCommand* command, IPlotAttribute& clone,
                                          const Props& props, CPlotVelmarCommandInfo* record,
                                          long ownerID);
  virtual bool ApplyToGridTabAttribute(IVelmarCommand* command, IPlotAttribute& clone,
                                       const Props& props, CPlotVelmarCommandInfo* record,
                                       long ownerID);

 private:
  void ListDigitalRows(PropList& list, IDesignEditorInstance* context, bool listAll);
  void ListGridRows(PropList& list);
  // The grid source of the document's digital manager; null (nothing to edit) for another
  // manager, reported ("pGridDS") when the digital manager has none.
  IPlotDataSource* GridSource() const;
};
