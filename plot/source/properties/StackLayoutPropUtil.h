#pragma once
// The stack layout rows of the stack-type plots' display-type servers: whether the rows fit the
// view ("Auto Fit Stacks") and their fixed height in pixels ("Stack Height"), kept in the plot's
// StackedLayoutModeAttribute. While the rows fit the view, listing them stores the height the
// active view gives a row, so that turning auto-fit off keeps the rows as they are.
#include <vector>

#include "plot/PlotApi.h"
#include "properties/PropRows.h"

class BaseStackedCurveMediator;
class CPlotVelmarCommandInfo;
class IDesignEditorInstance;
class IPlotAttribute;
class IPlotDoc;
class Property;
class PropList;
class StackedLayoutModeAttribute;

namespace StackLayoutPropUtil {

// The stack layout's rows, listed by the stacked kinds (the digital kind lists a height a kind
// of row in place of the one height).
enum class StackRow : int {
  kStackLayout = kStackRowBlock + 1,
  kAutoFitStacks,
  kStackHeight,
};
inline constexpr auto kStackRows = MakePropRows<StackRow>({
    {StackRow::kStackLayout, L"Stack Layout"},
    {StackRow::kAutoFitStacks, L"Auto Fit Stacks"},
    {StackRow::kStackHeight, L"Stack Height"},
});

// The owner change flags: auto-fit switched, height edited.
inline constexpr unsigned kAutoFitChangedBit = 4;
inline constexpr unsigned kStackHeightChangedBit = 5;

// "Stack Layout" (when asked), "Auto Fit Stacks", and "Stack Height" while auto-fit is off or
// with listAll; nothing without the layout attribute.
PLOT_API void AddStackLayoutProps(PropList& list, BaseStackedCurveMediator* mediator,
                                  IDesignEditorInstance* context, bool listAll, bool heading);
// The stack rows applied to a clone of the layout attribute, its height first taken from the
// mediator's rows as they were listed; false for another attribute or when no row applied.
PLOT_API bool ApplyStackLayoutProps(IPlotAttribute& clone, const std::vector<Property*>& props,
                                    CPlotVelmarCommandInfo* record, long ownerID,
                                    BaseStackedCurveMediator* mediator);
// The value of an "Auto Fit Stacks" check-box row; false for another row, and false after its
// check ("cp") for a row of that name of another kind.
PLOT_API bool ReadAutoFitRow(const Property& row, bool& autoFit);
// While auto-fit is on: the height in pixels the active view gives the first row.
PLOT_API void SynchronizeStackHeight(StackedLayoutModeAttribute& attribute,
                                     BaseStackedCurveMediator* mediator);
// The plot-wide attribute (id -1) for edit; null, reported ("pSLMA"), without one.
PLOT_API StackedLayoutModeAttribute* GetStackedLayoutModeAttributeForEdit(IPlotDoc* doc);

}  // namespace StackLayoutPropUtil
