#pragma once
// The property server of the grid of a Nyquist plot, owned by the grid drawing, on the "Grid"
// tab: the extent lines' NyquistGridRenderAttribute in front of the Cartesian grid's rows.
#include "plot/PlotApi.h"
#include "properties/CCartesianGridProperty.h"

class CartesianGridDataSource;

class PLOT_API CNyquistGridProperty : public CCartesianGridProperty {
 public:
  CNyquistGridProperty(IPlotDoc* doc, CartesianGridDataSource* source, const IPlotDrawing* drawing);
  ~CNyquistGridProperty() override;

  // The extent line rows, then the Cartesian grid's; none at all without the line's attribute.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The Cartesian grid's attributes, then the extent line's, all for edit.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  // The extent line's colour and style; any other attribute goes to the Cartesian grid.
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;
};
