#pragma once
// The stack behaviour of one row of a stack-type plot, a part that the row's Cartesian group
// holds (a stacked row and a digital row alike). A row is named "Stack<id>" and shows its own
// grid and one Y axis (every curve goes to Y2). The X-axis stack, which holds no curve, carries
// the shared X axis; every other stack takes a copy of its X axis settings and shows no X axis.
// The axis and grid sources of a stack carry its stack id. The group forwards its stock source
// hooks, its display policy and its axis-layout sub-view here.
#include "kxcore/string/AString.h"
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class BaseStackedCurveMediator;
class CartesianCurveGroup;
class CartesianGridDataSource;
class CartesianGridDescAttribute;
class CartesianLineAxisDataSource;
class IPlotDoc;
class LineAxisRenderAttribute;

class PLOT_API StackRow {
 public:
  // The part of `group`, which outlives it.
  StackRow(CartesianCurveGroup& group, long stackID, BaseStackedCurveMediator* mediator);
  StackRow(const StackRow&) = delete;
  StackRow& operator=(const StackRow&) = delete;

  // "Stack%d" with the stack id.
  static AString GetStackName(long stackID);
  // The stack id (an id, so not negative) of a stock source named "<stack name>_<part>"; false
  // for another name.
  static bool GetStackIDOfStockName(const AString& stockName, long& stackID);
  // The stack id of a group that is a row (asserted).
  static long StackIDOf(const CartesianCurveGroup& row);

  long GetStackID() const { return m_stackID; }
  BaseStackedCurveMediator* GetMediator() const { return m_pMediator; }
  // Whether this is the X-axis stack while other stacks exist.
  bool IsXAxisStack() const;

  // --- Stock source hooks: the stack id on the sources; a new grid without minor lines; a
  // data stack's X axis copied from the X-axis stack; a new Y axis without title.
  void OnGridSourceCreated(CartesianGridDataSource* source, CartesianGridDescAttribute* attribute,
                           IPlotDoc* doc, bool created) const;
  void OnAxisSourceCreated(CartesianLineAxisDataSource* source, IPlotDoc* doc,
                           LineAxisRenderAttribute* attribute, bool created) const;

  // --- Display policy
  // The X-axis stack shows its grid only while it is the only stack.
  bool ShowsGrid() const;
  // A lone stack shows what any Cartesian group shows; else the X-axis stack only its X axis,
  // a data stack only its Y axes that have curves.
  bool ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const;
  // A data stack's X ticks are those of the X-axis stack.
  long GetAxisLayoutSubViewID(CartesianAxisType axis) const;
  // Every curve on Y2.
  static int OverrideYAxis(int axis);

 private:
  CartesianCurveGroup& m_group;
  long m_stackID;
  BaseStackedCurveMediator* m_pMediator;
};
