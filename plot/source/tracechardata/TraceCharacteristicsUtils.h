#pragma once
// What the manager, the commands, the dialog and the property server share about trace
// characteristics: the eye measurements, the property form of a range and its reading back,
// the x-marker count and linking every characteristic into the documents. Stateless.
#include <map>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/PlotApi.h"

class Property;
class PropList;
class TraceCharacteristicsDataSource;
class TraceCharacteristicsMgr;
class TraceCharacteristicsRangeParameters;

namespace TraceCharacteristicsUtils {

inline const wchar_t* const kEyeMeasurementsCategory = L"Eye Measurements";
inline const wchar_t* const kRangeProp = L"Range";
inline const wchar_t* const kStartOfRangeProp = L"Start of Range";
inline const wchar_t* const kEndOfRangeProp = L"End of Range";

// False for the eye measurements (which measure the whole eye), true for any other category.
PLOT_API bool IsRangeApplicable(const AString& category, const TraceCharacteristicsMgr& mgr);
// Whether the owner's catalogue lists the function (ignoring case) among the eye measurements.
PLOT_API bool IsEyeMeasurementFunction(const AString& functionName,
                                       const TraceCharacteristicsMgr& mgr);
PLOT_API bool IsNotEyeMeasurementFunction(const AString& functionName,
                                          const TraceCharacteristicsMgr& mgr);
// The function names of the category "Eye Measurements", in the catalogue's order.
PLOT_API void GetEyeMeasurementFunctions(std::vector<AString>& names,
                                         const TraceCharacteristicsMgr& mgr);

// The menu "Range": "Full", "Specified", and "X Markers" when the plot has two x-markers.
PLOT_API void AddRangeMenuProp(PropList& list, const TraceCharacteristicsRangeParameters& range,
                               const TraceCharacteristicsMgr& mgr);
// The values "Start of Range" and "End of Range", without unit.
PLOT_API void AddRangeValueProps(PropList& list, const TraceCharacteristicsRangeParameters& range,
                                 const TraceCharacteristicsMgr& mgr);
// The menu, then the values when `all` is set or the range is neither "Full" nor "X Markers".
PLOT_API void AddRangeProps(PropList& list, const TraceCharacteristicsRangeParameters& range,
                            const TraceCharacteristicsMgr& mgr, bool all);
// Takes a start or end value; a text that is no number is posted (45126) and answers false,
// the range unchanged.
PLOT_API bool ApplyRangeValueProp(TraceCharacteristicsRangeParameters& range, bool& changed,
                                  const Property& prop, const TraceCharacteristicsMgr& mgr);
// Takes the rows of AddRangeProps back into the range, without validating it.
PLOT_API bool ApplyRangeProps(TraceCharacteristicsRangeParameters& range, const PropList& list,
                              const TraceCharacteristicsMgr& mgr);
PLOT_API bool HasTwoXMarkers(const TraceCharacteristicsMgr& mgr);

// The x range the plot's values cover (SI), as its kind finds it on the first managed
// document; the outputs are left as they were without a document.
PLOT_API void GetPlotXRange(double& minimum, double& maximum, const TraceCharacteristicsMgr& mgr);
// The unit in which the first managed document shows the x values of its first curve; false,
// the output left as it was, without a document or a curve.
PLOT_API bool GetXUnit(Units::FullUnitType& unit, const TraceCharacteristicsMgr& mgr);
// The range's start and end texts become the plot's x range, in the plot's x unit (0 and 1
// without unit on a plot without documents); its type is kept.
PLOT_API void SetRangeToPlotXRange(TraceCharacteristicsRangeParameters& range,
                                   const TraceCharacteristicsMgr& mgr);

// Links (kAddSource) or unlinks every source of the map, in key order, in every managed
// document.
PLOT_API void DoSourceOpForAll(const std::map<long, TraceCharacteristicsDataSource*>& sources,
                               IPlotDisplayDataManager::ESourceOp op,
                               IPlotDisplayDataManager* displayMgr);

// The arguments whose name (ignoring case) and property kind match one of the values take that
// one's value text; answers whether any did. A value named like an argument but of another kind
// is left out, and reported when the caller never expects one (an edit of the argument itself).
PLOT_API bool TakeArgumentValues(PropList& args, const PropList& values, bool reportOtherKind);
// Asks the desktop's message display to show the messages posted so far, after an edit that
// was refused (nothing without a desktop or its UI service).
PLOT_API void ShowPostedMessages();

// The name by which scripts address the manager's plot; empty without an owner.
PLOT_API AString GetPlotScriptName(const TraceCharacteristicsMgr* mgr);

}  // namespace TraceCharacteristicsUtils
