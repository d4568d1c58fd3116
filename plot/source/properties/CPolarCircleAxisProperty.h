#pragma once
// The property server of the angle axis of a polar plot, radiation pattern or Smith chart, owned
// by the axis drawing, on the "Axis" tab: the axis's font, line, divisions and label format
// (its PolarCircleAxisAttribute), then the radial axis's rows.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class PolarCircleAxisDataSource;

class PLOT_API CPolarCircleAxisProperty : public CSingleTabPlotPropertyServer {
 public:
  CPolarCircleAxisProperty(IPlotDoc* doc, PolarCircleAxisDataSource* source,
                           const IPlotDrawing* drawing);
  ~CPolarCircleAxisProperty() override;

  // No rows at all without the axis's attribute.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The axis's attribute, then the rho axis attribute.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  // The label format rows record source flag 5 on the axis's source.
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;
  int GetTabType() const override { return kAxisTab; }
};
