/*
 * Turns a range into property rows and back, answers questions about the manager's plot, and
 * copies argument values between property lists. Rows go out through AddRangeProps and return
 * through ApplyRangeProps, which matches the same row names and hands each end to
 * ApplyRangeValueProp. Plot facts are reached through the manager's display data manager: its
 * owner gives the function catalogue and receives messages, its first managed document gives the x
 * range and unit. Those two come from the installed plot queries, and a query that is not set
 * leaves the output as it was.
 */
#include "tracechardata/TraceCharacteristicsUtils.h"

#include "datamodel/PlotMessagePoster.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/Value.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IUIService.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/ValueProp.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotFunctionCatalogue.h"
#include "plot/IPlotOwner.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotType.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsPlotQueries.h"
#include "tracechardata/TraceCharacteristicsRangeParameters.h"

namespace TraceCharacteristicsUtils {

namespace {
const PropFlags kRangePropFlags = MakePropFlags(256);

IPlotOwner* OwnerOf(const TraceCharacteristicsMgr& mgr) {
  return mgr.GetDisplayDataManager() ? mgr.GetDisplayDataManager()->GetIPlotOwner() : nullptr;
}

bool IsEyePlot(const TraceCharacteristicsMgr& mgr) {
  const long plotType = mgr.GetPlotType();
  return plotType == kEyeDiagramPlot || plotType == kPTPMFEyeDiagramPlot;
}
}  // namespace

bool IsRangeApplicable(const AString& category, const TraceCharacteristicsMgr& mgr) {
  if (!category.EqualsNoCase(kEyeMeasurementsCategory)) return true;
  // The eye category on another kind of plot is a caller's error; the answer is false all the
  // same.
  KX_ASSERT_TEXT(IsEyePlot(mgr), "plotType == kEyeDiagramPlot || plotType == kPTPMFEyeDiagramPlot");
  return false;
}

void GetEyeMeasurementFunctions(std::vector<AString>& names, const TraceCharacteristicsMgr& mgr) {
  IPlotOwner* owner = OwnerOf(mgr);
  IPlotFunctionCatalogue* catalogue = owner ? owner->GetFunctionCatalogue() : nullptr;
  // Without an owner or a catalogue names is left alone, so a caller that passes an empty list
  // finds no eye function.
  if (!catalogue) return;
  catalogue->GetFunctionNames(names, kEyeMeasurementsCategory, owner->GetFunctionListingKind(),
                              owner->GetReportKind());
}

// The names are fetched from the catalogue anew on each call, so a loop over many functions
// repeats that query each time.
bool IsEyeMeasurementFunction(const AString& functionName, const TraceCharacteristicsMgr& mgr) {
  std::vector<AString> names;
  GetEyeMeasurementFunctions(names, mgr);
  for (const AString& name : names) {
    if (!name.EqualsNoCase(functionName)) continue;
    KX_ASSERT_TEXT(IsEyePlot(mgr),
                   "plotType == kEyeDiagramPlot || plotType == kPTPMFEyeDiagramPlot");
    return true;
  }
  return false;
}

bool IsNotEyeMeasurementFunction(const AString& functionName, const TraceCharacteristicsMgr& mgr) {
  // Also true when the plot has no owner or catalogue, since the list searched is then empty.
  return !IsEyeMeasurementFunction(functionName, mgr);
}

void AddRangeMenuProp(PropList& list, const TraceCharacteristicsRangeParameters& range,
                      const TraceCharacteristicsMgr& mgr) {
  std::vector<AString> choices{TraceCharacteristicsRangeParameters::GetTypeName(0),
                               TraceCharacteristicsRangeParameters::GetTypeName(1)};
  // The same marker count that Validate demands of a type 2 range, so the choice is offered only
  // while it could pass that test.
  if (HasTwoXMarkers(mgr)) choices.push_back(TraceCharacteristicsRangeParameters::GetTypeName(2));
  list.AddMenuProp(kRangeProp, choices,
                   TraceCharacteristicsRangeParameters::GetTypeName(range.GetType()),
                   kRangePropFlags);
}

void AddRangeValueProps(PropList& list, const TraceCharacteristicsRangeParameters& range,
                        const TraceCharacteristicsMgr&) {
  for (const auto& [name, text] : {std::pair{kStartOfRangeProp, range.GetStart()},
                                   std::pair{kEndOfRangeProp, range.GetEnd()}}) {
    Value value(0.0, Units::knone);
    value.SetValueText(text);
    list.AddValueProp(name, value, kRangePropFlags);
  }
}

void AddRangeProps(PropList& list, const TraceCharacteristicsRangeParameters& range,
                   const TraceCharacteristicsMgr& mgr, bool all) {
  AddRangeMenuProp(list, range, mgr);
  // Type 3 counts as having ends, so an "Unknown" range shows its start and end rows just as a
  // "Specified" one does.
  if (all || (range.GetType() != 0 && range.GetType() != 2)) AddRangeValueProps(list, range, mgr);
}

bool ApplyRangeValueProp(TraceCharacteristicsRangeParameters& range, bool& changed,
                         const Property& prop, const TraceCharacteristicsMgr& mgr) {
  const AString text = prop.GetValueText();
  Value value(0.0, Units::knone);
  // The parsed value serves only as a check: the range keeps the property's text, not the number.
  if (!value.SetValueText(text)) {
    PlotUtils::PostMessage(1, 45126, -1, {text}, OwnerOf(mgr));
    return false;
  }
  if (prop.PropertyName().EqualsNoCase(kStartOfRangeProp)) {
    range.SetStart(text);
    changed = true;
  } else if (prop.PropertyName().EqualsNoCase(kEndOfRangeProp)) {
    range.SetEnd(text);
    changed = true;
  } else {
    // Here changed stays as the caller set it and the answer is still true, because false is kept
    // for a text that is no number.
    KX_FAIL("A range value is its start or its end");
  }
  return true;
}

bool ApplyRangeProps(TraceCharacteristicsRangeParameters& range, const PropList& list,
                     const TraceCharacteristicsMgr& mgr) {
  // Rows take effect one by one: if the type and start are good and the end is no number, the
  // first two are already in the range when false is returned. A caller that wants all or nothing
  // has to pass a copy.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Property& prop = list[i];
    const AString& name = prop.PropertyName();
    if (name == kRangeProp) {
      // A row of the wrong property kind is reported and skipped, and the rows after it are still
      // applied.
      if (!KX_ASSERT(dynamic_cast<const MenuProp*>(&prop) && "The range type is a menu")) continue;
      // A text that names no type sets type 3 here, without a message.
      range.SetType(TraceCharacteristicsRangeParameters::TypeFromName(prop.GetValueText()));
    } else if (name == kStartOfRangeProp || name == kEndOfRangeProp) {
      if (!KX_ASSERT(dynamic_cast<const ValueProp*>(&prop) && "A range end is a value")) continue;
      bool changed = false;
      if (!ApplyRangeValueProp(range, changed, prop, mgr)) return false;
    } else {
      KX_FAIL("A range row is its type, its start or its end");
    }
  }
  return true;
}

bool HasTwoXMarkers(const TraceCharacteristicsMgr& mgr) {
  const IPlotDisplayDataManager* displayMgr = mgr.GetDisplayDataManager();
  if (!displayMgr) return false;
  IXMarkerMgr::XMarkerList xMarkers;
  displayMgr->GetXMarkerMgr().GetAllXMarkers(xMarkers);
  // Exactly two: one marker or three answer false.
  return xMarkers.size() == 2;
}

namespace {
IPlotDoc* FirstManagedDoc(const TraceCharacteristicsMgr& mgr) {
  const IPlotDisplayDataManager* displayMgr = mgr.GetDisplayDataManager();
  // The empty test has to come before front(), which needs at least one element.
  if (!displayMgr || displayMgr->GetManagedPlotDocs().empty()) return nullptr;
  return displayMgr->GetManagedPlotDocs().front();
}
}  // namespace

void GetPlotXRange(double& minimum, double& maximum, const TraceCharacteristicsMgr& mgr) {
  IPlotDoc* doc = FirstManagedDoc(mgr);
  if (!doc) {
    KX_FAIL("The plot's x range is asked of a plot shown in a document");
    return;
  }
  if (const auto xRange = TraceCharacteristicsPlotQueries::Installed().xRange)
    xRange(*doc, minimum, maximum);
}

bool GetXUnit(Units::FullUnitType& unit, const TraceCharacteristicsMgr& mgr) {
  IPlotDoc* doc = FirstManagedDoc(mgr);
  const TraceCharacteristicsPlotQueries& queries = TraceCharacteristicsPlotQueries::Installed();
  std::vector<long> curveIDs;
  if (doc && queries.curveSourceIDs) queries.curveSourceIDs(*doc, curveIDs);
  // An empty list covers a missing document, a query that is not set and a plot without curves
  // alike; past this line doc cannot be null.
  if (curveIDs.empty()) return KX_FAIL("The plot's x unit is asked of a plot with a curve");
  // x starts as the caller's unit, so without an axisUnits query unit keeps its value and the
  // answer is still true. y is there only to complete the call.
  Units::FullUnitType x = unit, y = Units::knone;
  if (queries.axisUnits) queries.axisUnits(*doc, curveIDs.front(), x, y);
  unit = x;
  return true;
}

void SetRangeToPlotXRange(TraceCharacteristicsRangeParameters& range,
                          const TraceCharacteristicsMgr& mgr) {
  double minimum = 0.0, maximum = 1.0;
  Units::FullUnitType unit = Units::knone;
  // Asked first because both getters report a failure without a document; the defaults then give
  // the range 0 to 1.
  if (FirstManagedDoc(mgr)) {
    GetPlotXRange(minimum, maximum, mgr);
    // The answer can be ignored: on false, unit is still knone and the ends are written without a
    // unit.
    GetXUnit(unit, mgr);
  }
  range.SetStart(Value(minimum, unit).GetValueText());
  range.SetEnd(Value(maximum, unit).GetValueText());
}

void DoSourceOpForAll(const std::map<long, TraceCharacteristicsDataSource*>& sources,
                      IPlotDisplayDataManager::ESourceOp op, IPlotDisplayDataManager* displayMgr) {
  if (!displayMgr) return;
  // Each source is dereferenced, so the map must hold no null pointers.
  for (const auto& [id, source] : sources) displayMgr->DoSourceOp(*source, op);
}

AString GetPlotScriptName(const TraceCharacteristicsMgr* mgr) {
  IPlotOwner* owner = mgr ? OwnerOf(*mgr) : nullptr;
  return owner ? owner->GetScriptName() : AString();
}

bool TakeArgumentValues(PropList& args, const PropList& values, bool reportOtherKind) {
  bool taken = false;
  for (std::size_t v = 0; v < values.size(); ++v) {
    const Property& value = values[v];
    // Only the first argument with a matching name is considered. If two values of the right kind
    // share a name, the later one wins, since values are taken in list order.
    for (std::size_t a = 0; a < args.size(); ++a) {
      Property& arg = args[a];
      if (!arg.PropertyName().EqualsNoCase(value.PropertyName())) continue;
      if (arg.GetKind() != value.GetKind()) {
        if (reportOtherKind) KX_FAIL("An argument keeps its property kind");
        break;
      }
      // The argument keeps its own spelling of the name, which may differ in case from the
      // value's.
      arg.Reset(arg.PropertyName(), value.GetValueText());
      taken = true;
      break;
    }
  }
  return taken;
}

void ShowPostedMessages() {
  IDesktop* desktop = GetGlobalIDesktop();
  if (IUIService* ui = desktop ? desktop->GetUIService() : nullptr)
    ui->ShowMessages(0, 0, 0, AString());
}

}  // namespace TraceCharacteristicsUtils
