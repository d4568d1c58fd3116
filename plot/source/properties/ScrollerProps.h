#pragma once
// The rows of the horizontal scroll bar under the graph, shared by the display-type servers of
// the Cartesian family: whether it shows, its colours and thumb transparency, and the active
// view's X window as a start and a width in X axis values.
#include <vector>

#include "plot/PlotApi.h"

class BaseCartesianCurveMediator;
class CartesianHorizScrollerRenderAttribute;
class CPlotVelmarCommandInfo;
class IDesignEditorInstance;
class IPlotAttribute;
class IVelmarCommand;
class MUndoableObject;
class Property;
class PropList;

namespace ScrollerProps {

// The change-record owner bit raised when "Show X Scrollbar" is applied.
inline constexpr unsigned kScrollerShownFlag = 9;

// The scroll bar rows (the heading "X Scrollbar" first when asked); nothing when the mediator
// has no scroller. The window rows need the document's active view.
PLOT_API void AddScrollerProps(PropList& list, BaseCartesianCurveMediator* mediator,
                               IDesignEditorInstance* context, bool listAll, bool heading);
// Applies the changed scroll bar rows to a clone of the scroller's attribute, the window rows to
// the active view at once; false for another attribute, and without an active view.
PLOT_API bool ApplyScrollerProps(IVelmarCommand* command, BaseCartesianCurveMediator* mediator,
                                 IPlotAttribute& clone, const std::vector<Property*>& props,
                                 CPlotVelmarCommandInfo* record, long ownerID);
// Appends the scroller's attribute, for edit, to a server's list of edited attributes; nothing
// without scroller.
PLOT_API void AppendScrollerAttributeForEdit(BaseCartesianCurveMediator* mediator,
                                             std::vector<MUndoableObject*>& attributes);

}  // namespace ScrollerProps
