#pragma once
// The plot-wide property server of the rectangular plot (the "Cartesian" tab: the horizontal
// scroll bar under the graph), made by the display-type manager with the document and the curve
// mediator, and owned by it. Its tab goes without the server-heading flag.
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"
#include "properties/MediatorProperty.h"

class CartesianCurveMediator;

class PLOT_API CartesianDisplayTypeProperty
    : public MediatorProperty<CartesianCurveMediator, CPlotPropertyServer> {
 public:
  CartesianDisplayTypeProperty(IPlotDoc* doc, CartesianCurveMediator* mediator);
  ~CartesianDisplayTypeProperty() override;

  using CPlotPropertyServer::GetProps;
  // The rows of the Cartesian tab; nothing for another tab.
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  // The scroll bar rows with their heading.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The scroll bar rows of the Cartesian tab; nothing for another tab.
  bool ApplyToAttributeOfTabWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                        const Props& props, CPlotVelmarCommandInfo* record,
                                        long ownerID, int tabType) override;
  // The scroller's attribute for edit, when there is a scroller.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  bool OmitsTabFlag(int tabType) override;
  int CollectTabTypes(std::vector<int>& tabTypes) override;
};
