#pragma once
// The property server of the grid of a rectangular plot, owned by the grid drawing. It edits
// the grid's CartesianGridDescAttribute and CartesianGridRenderAttribute on the "Grid" tab.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class CartesianGridDataSource;

class PLOT_API CCartesianGridProperty : public CSingleTabPlotPropertyServer {
 public:
  // The grid source may be null.
  CCartesianGridProperty(IPlotDoc* doc, CartesianGridDataSource* source,
                         const IPlotDrawing* drawing);
  ~CCartesianGridProperty() override;

  // The major and minor grid rows; none while either grid attribute is missing.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The description attribute, then the render attribute, both for edit.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  // The check boxes to the description, the colours and styles to the render attribute.
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;
  int GetTabType() const override { return kGridTab; }

  CartesianGridDataSource* GetGridDataSource() const { return m_pGridDataSource; }

 private:
  CartesianGridDataSource* m_pGridDataSource;
};
