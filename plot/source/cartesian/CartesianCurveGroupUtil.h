#pragma once
// Fills the axis details of a Cartesian curve group: resets a record for an axis, merges the
// names, units and data ranges of the axis's curves into it, applies the axis's settings
// (LineAxisRenderAttribute) and overrides, and computes the nice range, tick spacing,
// logarithmic ends and label format. Also what the Cartesian and eye groups share about the
// one sub-view each lives in: its controllers, its camera window and the release of the stock
// sources they own.
#include <functional>
#include <map>
#include <memory>

#include "engine/PlotUtils.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianAxisType.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/PlotApi.h"

class BaseCurveBuilder;
class CartesianGroupSyncData;
class CPlotVelmarCommandInfo;
class IPlotDataSource;
class IPlotSubViewRenderController;
class IVelmarCommand;
class IViewSubViewProvider;
class CartesianAxisOverride;
class CartesianCurveGroupLayoutAttribute;
class ICartesianAxisGridController;
class ICartesianCurveGroup;
class ICurveGroup;
class IPlotDoc;
class IPlotRefreshContext;
class ISubViewRenderController;
class LineAxisRenderAttribute;
class PlotAttributeServer;

namespace CartesianCurveGroupUtil {

// The label tick count stays below this; a finer manual spacing labels with the automatic one.
inline constexpr int kMaxExpectedNumTicksInNiceUnits = PlotUtils::kMaxLabelledTicks;

// The first whole multiple of the tick spacing at or above min (a rounding's slack allowed): where
// an axis's major ticks start when its range does not start on one. min itself where that is
// not finite.
PLOT_API double FirstTickAtOrAbove(double min, double spacing);
// The spacing of labels no closer than `least`: the smallest of 1, 2 and 5 times a power of ten
// times the spacing the axis reports, so that every label stands at a value the axis calls nice
// (0.2 V on an axis of 0.1 V ticks, not 0.125 V; 1.25 on one of 0.625, not 1). `least` itself
// where it is no coarser than `reported`, or where either is not a positive finite number.
PLOT_API double NiceMultipleOf(double reported, double least);
// The record becomes a new one of this axis type with the axis's default name ("X", "Y1" ..
// "Y4"); another type is reported and keeps the name "X".
PLOT_API void ResetAxisDetails(CartesianAxisDetails& details, CartesianAxisType axisType);
// The first name is taken; a later different one gives the axis's default name.
PLOT_API void MergeAxisName(CartesianAxisType axisType, CartesianAxisDetails& details,
                            const AString& name, bool first);
// Equal units stay; units of one family give the family's default unit; otherwise no unit.
PLOT_API Units::FullUnitType MergeUnits(Units::FullUnitType a, Units::FullUnitType b);
PLOT_API void MergeAxisUnits(CartesianAxisType axisType, CartesianAxisDetails& details,
                             Units::FullUnitType unit, bool first);
// Sets (first) or widens both the current range and the data range.
PLOT_API void MergeAxisDataRange(CartesianAxisType axisType, CartesianAxisDetails& details,
                                 double min, double max, bool first);
// Non-finite values are ignored; otherwise the smaller one is kept.
PLOT_API void MergeSmallestPositive(CartesianAxisType axisType, CartesianAxisDetails& details,
                                    double value, bool first);
// The unit (the axis's manual unit first), the name and the widening range of the override.
// A missing attribute is reported and skips the axis.
PLOT_API void ApplyAxisOverride(const CartesianAxisOverride& axisOverride,
                                const LineAxisRenderAttribute* attribute,
                                CartesianAxisDetails& details);
// The nice range, tick spacing, logarithmic ends and label format of the axis from its merged
// data and its settings; with a controller, an automatic spacing fits the visible window. A
// `shown` unit of the axis's kind is the unit its numbers are read in, unless the user chose one.
PLOT_API void ComputeAxisScaling(CartesianAxisDetails& det,
                                 const LineAxisRenderAttribute& attribute,
                                 const ISubViewRenderController* controller,
                                 Units::FullUnitType shown = Units::knone);
// The one unit two axes that show the real and the imaginary part of a complex value read in:
// the unit the user chose on one of them, else the larger of the units each would take for its
// own range. None (each axis keeps its own) when their units are of different kinds or the user
// chose a unit on both.
PLOT_API Units::FullUnitType SharedPartUnit(const CartesianAxisDetails& real,
                                            const LineAxisRenderAttribute& realAttribute,
                                            const CartesianAxisDetails& imaginary,
                                            const LineAxisRenderAttribute& imaginaryAttribute);
// One X axis for the groups of a two-phase synchronisation (by sub-view id): the X records of
// the groups that `contributes` accepts are merged (unit, name, data range, smallest positive)
// and scaled once with `settings`; every group with an X record then takes the merged one with
// its own curve lists. A contributing group without an X record is reported and left out;
// nothing changes when no group contributes.
PLOT_API void ShareXAxis(
    std::map<long, CartesianGroupSyncData>& groups, const LineAxisRenderAttribute& settings,
    const std::function<bool(long subViewID, const CartesianGroupSyncData&)>& contributes);
// Whether any Y axis of the group's record shows a curve.
PLOT_API bool ShowsCurves(const CartesianGroupSyncData& group);
// For an axis that shows no curve: non-finite ends fall back to 0.1 .. 1 with spacing 0.1 (in
// `unit`, stored back in SI), and a manual spacing giving more than 1000 divisions, or one not
// finite in `unit`, is replaced by the automatic one (forced).
PLOT_API void MakeMinMaxTickSpacingSane(bool& forced, double& minSI, double& maxSI, bool manualTick,
                                        double& tickSI, Units::FullUnitType unit,
                                        const CartesianAxisDetails& det);
// The nice spacing of the part of the axis the controller's camera shows, in the data unit.
PLOT_API double GetTickSpacingForVisibleWindow(const CartesianAxisDetails& details,
                                               const ISubViewRenderController* controller);

// The SI tick spacing and minor divisions a view draws for an axis of the group: a manual
// spacing when it gives at most 1000 divisions, else the wider of the visible window's and the
// view layout's spacing; then made 10 times finer or coarser until the camera window shows
// between 1 and 20 ticks.
PLOT_API void GetTickSpacingForView(double& tickSI, int& minorDivisions, const IPlotDoc& doc,
                                    CartesianAxisType axis, const ICartesianCurveGroup& group,
                                    const IPlotRefreshContext& view);
// The override's name and unit go to the group without recomputing anything.
PLOT_API void ApplyOverrideToGroup(const CartesianAxisOverride& axisOverride,
                                   CartesianAxisType axis, ICartesianAxisGridController& group);
// Linear output 0 .. 1 in `unit`, with the axis's infinity mapping.
PLOT_API void PrepareCurveBuilderForUnits(CartesianAxisType axis, BaseCurveBuilder& builder,
                                          const LineAxisRenderAttribute& attribute,
                                          Units::FullUnitType unit);
// The axis's current (or logarithmic) range onto 0 .. 1; a zero span is opened to 1.
PLOT_API void PrepareCurveBuilderForRange(CartesianAxisType axis, BaseCurveBuilder& builder,
                                          const CartesianAxisDetails& details,
                                          const LineAxisRenderAttribute& attribute);
// The view's layout attribute of the sub-view: the id owner's store first, then the server's
// default chain.
PLOT_API bool FindGroupLayoutAttribute(const CartesianCurveGroupLayoutAttribute*& out,
                                       const PlotAttributeServer& viewServer, long subViewID);

// The document's settings of an axis source (null without a source); the edit form clones the
// user default numbered by the axis index when the source has none yet.
PLOT_API const LineAxisRenderAttribute* GetAxisAttribute(const IPlotDoc* doc,
                                                         const IPlotDataSource* axisSource);
PLOT_API LineAxisRenderAttribute* GetAxisAttributeForEdit(IPlotDoc* doc,
                                                          const IPlotDataSource* axisSource,
                                                          CartesianAxisType axis);
// The plot's change record of a host command and the plot owner's id (0 without an owner).
PLOT_API CPlotVelmarCommandInfo* GetOwnersChangeRecord(IPlotDoc* doc, IVelmarCommand* command,
                                                       long& ownerID);
// The sub-view's controller in the view; the sub-view's only controller. Null when none.
PLOT_API IPlotSubViewRenderController* FindSubViewController(IViewSubViewProvider* provider,
                                                             long subViewID,
                                                             const IPlotRefreshContext& view);
PLOT_API IPlotSubViewRenderController* FindOnlySubViewController(
    const IViewSubViewProvider* provider, long subViewID);
// The controller's current camera window; the whole unit square without a controller (a view
// before its first paint).
PLOT_API void GetViewWindow(const IPlotSubViewRenderController* controller, float& x0, float& x1,
                            float& y0, float& y1);
// The group's camera window along the axis in the view (X's for the X axis, Y's for the
// others), normalised, cut to the part whose values the axis holds as finite doubles in its
// unit and in SI (on a logarithmic axis from 1e-307 to 1e308); false when no part is left.
PLOT_API bool GetAxisViewWindow(const ICartesianCurveGroup& group, CartesianAxisType axis,
                                const IPlotRefreshContext& view, double& w0, double& w1);
// A stock source a group owns, unlinked before it is deleted so that the manager drops its
// drawings first; nothing for a source not made.
template <class Source>
void ReleaseStockSource(IDisplayTypeManager* manager, std::unique_ptr<Source>& source) {
  if (!source) return;
  if (manager != nullptr) manager->UnlinkDataSource(*source);
  source.reset();
}

}  // namespace CartesianCurveGroupUtil
