#pragma once
// One stack (row) of a stack-type plot: a Cartesian curve group named "Stack<id>" that holds at
// most one curve. Its stack behaviour (stack id, grid and axes shown, the X-axis stack's shared
// X axis) is its StackRow part.
#include "cartesian/CartesianCurveGroup.h"
#include "plot/PlotApi.h"
#include "stacked/StackRow.h"

class BaseStackedCurveMediator;

class PLOT_API StackedCurveGroup : public CartesianCurveGroup {
 public:
  // With a builder of its own.
  StackedCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc, long stackID,
                    IViewSubViewProvider* subViewOwner, BaseStackedCurveMediator* mediator,
                    long subViewID);
  // With the caller's builder, which the group does not own.
  StackedCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc, BaseCurveBuilder& builder,
                    long stackID, IViewSubViewProvider* subViewOwner,
                    BaseStackedCurveMediator* mediator, long subViewID);
  ~StackedCurveGroup() override;

  const StackRow* GetStackRow() const override { return &m_stackRow; }

  // --- The stack's hooks and display policy (StackRow).
  void OnGridSourceCreated(CartesianGridDataSource* source, CartesianGridDescAttribute* attribute,
                           IPlotDoc* doc, bool created) override {
    m_stackRow.OnGridSourceCreated(source, attribute, doc, created);
  }
  void OnAxisSourceCreated(CartesianLineAxisDataSource* source, IPlotDoc* doc,
                           LineAxisRenderAttribute* attribute, bool created) override {
    m_stackRow.OnAxisSourceCreated(source, doc, attribute, created);
  }
  bool ShowsGrid() const override { return m_stackRow.ShowsGrid(); }
  bool ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const override {
    return m_stackRow.ShouldDisplay(axis, axisHasCurves, groupHasCurves);
  }
  long GetAxisLayoutSubViewID(CartesianAxisType axis) const override {
    return m_stackRow.GetAxisLayoutSubViewID(axis);
  }
  int OverrideYAxis(int axis) const override { return StackRow::OverrideYAxis(axis); }

 private:
  StackRow m_stackRow;
};
