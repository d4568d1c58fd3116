#pragma once
// One stack (row) of a stack-type plot: a Cartesian curve group named "Stack<id>" that holds at
// most one curve and shows its own grid and one Y axis (every curve goes to Y2). The X-axis
// stack, which holds no curve, carries the shared X axis; every other stack takes a copy of its
// X axis settings and shows no X axis. The axis and grid sources of a stack carry its stack id.
#include "cartesian/CartesianCurveGroup.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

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

  // "Stack%d" with the stack id.
  static AString GetStackName(long stackID);
  // The stack id (an id, so not negative) of a stock source named "<stack name>_<part>"; false
  // for another name.
  static bool GetStackIDOfStockName(const AString& stockName, long& stackID);

  long GetStackID() const { return m_stackID; }
  BaseStackedCurveMediator* GetMediator() const { return m_pMediator; }
  // Whether this is the X-axis stack while other stacks exist.
  bool IsXAxisStack() const;

  // --- Stock source hooks: the stack id on the sources; a new grid without minor lines; a
  // data stack's X axis copied from the X-axis stack; a new Y axis without title.
  void OnGridSourceCreated(CartesianGridDataSource* source, CartesianGridDescAttribute* attribute,
                           IPlotDoc* doc, bool created) override;
  void OnAxisSourceCreated(CartesianLineAxisDataSource* source, IPlotDoc* doc,
                           LineAxisRenderAttribute* attribute, bool created) override;

  // --- ICartesianGroupDisplayPolicy
  // The X-axis stack shows its grid only while it is the only stack.
  bool ShowsGrid() const override;
  bool ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const override;

  // --- ICartesianCurveGroup: a data stack's X ticks are those of the X-axis stack.
  long GetAxisLayoutSubViewID(CartesianAxisType axis) const override;

  // --- ICartesianYAxisOverrider: every curve on Y2.
  int OverrideYAxis(int axis) const override { return axis != 0 ? AXIS_Y2 : 0; }

 private:
  long m_stackID;
  BaseStackedCurveMediator* m_pMediator;
};
