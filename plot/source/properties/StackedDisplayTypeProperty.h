#pragma once
// The plot-wide property server of a stacked plot (the "Stacked" tab): the horizontal scroll bar
// and the stack layout (rows fitted to the view or of a fixed height). Made by the display-type
// manager with the document and the stacked curve mediator, and owned by it.
#include "plot/PlotApi.h"
#include "properties/MediatorTabProperty.h"

class StackedCurveMediator;

class PLOT_API StackedDisplayTypeProperty : public MediatorTabProperty<StackedCurveMediator> {
 public:
  StackedDisplayTypeProperty(IPlotDoc* doc, StackedCurveMediator* mediator);
  ~StackedDisplayTypeProperty() override;

  // ListProps: the scroll bar rows with their heading, then the stack layout rows with theirs.
  // GetAttributesForEdit: the stack layout setting (reported "pSLMA" when missing), then the
  // scroller's.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  bool ApplyToAttributeWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                   const Props& props, CPlotVelmarCommandInfo* record,
                                   long ownerID) override;
};
