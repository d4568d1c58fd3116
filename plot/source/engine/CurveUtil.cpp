/*
 * Builds the names, labels and tooltip lines of curves and decides how strongly a curve is drawn
 * while something is selected. Most functions start by asking the document, or the display data
 * manager, which trace, curve and sub-curve a data source id belongs to, and fall back to empty
 * text or an opaque curve when it is unknown. GetCurveTooltipText reads the options through the
 * installed reader, has GetCurveTooltipParts fill just the wanted texts, and that in turn formats
 * the variation through VariationKeyText. The installed reader is the only state kept between
 * calls.
 */
#include "engine/CurveUtil.h"

#include <map>

#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/id/Ids.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxcore/records/VariableValues.h"
#include "kxcore/records/VariationKeyVariableServer.h"
#include "kxcore/units/ReadoutText.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/ICurveMediator.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/ISelectionManager.h"

namespace CurveUtil {

namespace {

// Returned by reference so that the setter and ReadTooltipOptions share one pointer; it is null
// until a reader is installed.
TooltipOptionsReader& InstalledReader() {
  static TooltipOptionsReader reader = nullptr;
  return reader;
}

TooltipOptions ReadTooltipOptions() {
  TooltipOptionsReader reader = InstalledReader();
  if (!KX_ASSERT(reader != nullptr && "the stored defaults install their reader on load")) {
    // Without a reader the defaults of TooltipOptions apply, which switch all three lines on.
    return TooltipOptions{};
  }
  return reader();
}

// A curve without a data source yields id::invalidID, so the caller needs no null check of its
// own.
long SourceID(const ICurveDrawing& curve) {
  const ICurveDataSource* source = curve.GetCurveDataSource();
  return source ? source->GetID() : id::invalidID;
}

// The name is empty when there is no document or the document has no owner.
AString OwnerTraceName(const IPlotDoc* doc, long traceID) {
  IPlotOwner* owner = doc ? doc->GetPlotOwner() : nullptr;
  return owner ? owner->GetTraceName(traceID) : AString();
}

}  // namespace

void SetTooltipOptionsReader(TooltipOptionsReader reader) { InstalledReader() = reader; }

AString GetCurveName(const IPlotDoc* doc, long curveDataSourceID) {
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  long subID = id::invalidID;
  if (!doc ||
      !doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, curveDataSourceID)) {
    return AString();
  }
  // Curve ids count from 0 but are shown from 1, while the sub id is shown unchanged: curve 0 is
  // "Curve1", and with sub id 2 it is "Curve1_2".
  if (subID == id::invalidID) return AString::Format(L"Curve%d", static_cast<int>(curveID + 1));
  return AString::Format(L"Curve%d_%d", static_cast<int>(curveID + 1), static_cast<int>(subID));
}

AString GetCurveName(const IPlotDoc* doc, const ICurveDataSource& source) {
  return GetCurveName(doc, source.GetID());
}

AString GetCurveLabel(const IPlotDoc* doc, long curveDataSourceID, const AString& text) {
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  long subID = id::invalidID;
  const bool bFound = doc && doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID,
                                                                          curveDataSourceID);
  KX_ASSERT(bFound);
  // Reset so that the owner is asked about id::invalidID, whatever the failed lookup left in
  // traceID.
  if (!bFound) traceID = id::invalidID;
  const AString curveName = GetCurveName(doc, curveDataSourceID);
  const AString traceName = OwnerTraceName(doc, traceID);
  if (!bFound) {
    KX_FAIL("A curve label is asked for a curve data source the document knows");
    return traceName + L":" + text;
  }
  // For trace "Gain" and curve "Curve1", an empty text gives "Gain:Curve1" and the text "w=2"
  // gives "Gain:w=2 [Curve1]".
  if (text.IsEmpty()) return AString::Format(L"%s:%s", traceName.c_str(), curveName.c_str());
  return AString::Format(L"%s:%s [%s]", traceName.c_str(), text.c_str(), curveName.c_str());
}

AString GetCurveLabel(const IPlotDoc* doc, const ICurveDataSource& source) {
  return GetCurveLabel(doc, source.GetID(), source.GetVariationText());
}

bool GetTraceName(AString& out, const IPlotDisplayDataManager& dataMgr, long curveDataSourceID) {
  out = AString();
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  if (!dataMgr.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, curveDataSourceID)) {
    return false;
  }
  IPlotOwner* owner = dataMgr.GetIPlotOwner();
  // The result only says whether the id is known: without an owner the function still returns
  // true, with an empty name.
  if (owner) out = owner->GetTraceName(traceID);
  return true;
}

void GetCurveTransparencyParams(float& transparency, bool& emphasised, long, const IPlotDoc* doc,
                                CartesianAxisType yAxis, const ICurveDrawing& curve) {
  // Set before the lookup, so the early return below leaves the curve opaque and not emphasised.
  transparency = 0.0f;
  emphasised = false;
  const long sourceID = SourceID(curve);
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  long subID = id::invalidID;
  if (!doc || !doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, sourceID)) {
    VelDebug(0, 0, L"CurveUtil::GetCurveTransparencyParams cannot find trc/curve for dsID %d",
             static_cast<int>(sourceID));
    return;
  }
  const ISelectionManager& selection = doc->GetSelectionManager();
  const bool anyCurveSelected = selection.IsAnyCurveSelected();
  const bool curveSelected = selection.IsDrawingSelected(curve);
  bool anyTraceSelected = false;
  bool traceSelected = false;
  // Trace selection counts only while no curve is selected. Once one is, the other curves of a
  // selected trace are no longer emphasised through their trace.
  if (!anyCurveSelected) {
    if (IPlotOwner* owner = doc->GetPlotOwner()) {
      anyTraceSelected = owner->IsAnyTraceSelected();
      traceSelected = owner->IsTraceSelected(traceID);
    }
  }
  const bool anyYAxisSelected = selection.IsAnyYAxisSelected();
  const bool yAxisSelected = selection.IsYAxisSelected(yAxis);

  // Example: with only another trace selected, this curve gets 0.75. If its own y-axis is selected
  // as well, it stays opaque but is not emphasised.
  const bool somethingSelected = anyCurveSelected || anyTraceSelected || anyYAxisSelected;
  if (!somethingSelected) {
    emphasised = curveSelected || traceSelected;
  } else if (curveSelected || traceSelected) {
    emphasised = true;
  } else if (!yAxisSelected) {
    transparency = 0.75f;
  }
  if (core::IsZero(transparency, 0.001)) transparency = 0.0f;
}

void GetCurveTooltipParts(const IPlotDoc* doc, const ICurveDrawing& curve, AString* traceText,
                          AString* solutionText, AString* variationText) {
  // Cleared before any return, so a failed lookup cannot leave the texts of an earlier curve in
  // the caller's strings.
  for (AString* out : {traceText, solutionText, variationText})
    if (out) *out = AString();
  if (!traceText && !solutionText && !variationText) return;

  const ICurveDataSource* source = curve.GetCurveDataSource();
  const long sourceID = source ? source->GetID() : id::invalidID;
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  long subID = id::invalidID;
  if (!source || !doc ||
      !doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, sourceID)) {
    VelDebug(0, 0, L"Cannot find trace corresponding to curveDsID(%d)", static_cast<int>(sourceID));
    return;
  }

  if (traceText) {
    // A curve without a sub id is named by its trace. One with a sub id gets its full name from
    // the digital manager, joined with dots, and stays unnamed if there is no such manager.
    if (subID == id::invalidID) {
      *traceText = OwnerTraceName(doc, traceID);
    } else if (const DigitalHeirarchyMgr* digital = doc->GetDigitalMgr()) {
      digital->GetFullName(*traceText, traceID, curveID, subID, L".");
    }
    const ICurveManager* curves = doc->GetCurveManager();
    const ICurveMediator* mediator = curves ? curves->GetCurveContainer() : nullptr;
    if (mediator) {
      const Units::FullUnitType unit = mediator->GetCurveUnits(&curve);
      const UnitDefinition* definition = Units::GetUnitDef(unit);
      // Nothing is appended for a curve without a unit or for a unit that has no definition.
      if (unit != Units::knone && definition) {
        *traceText += L" [";
        *traceText += definition->GetUnitString();
        *traceText += L"] ";
      }
    }
  }

  const AString variation = source->GetVariationText();
  const AString solution = source->GetSolutionName();
  if (variationText && !variation.IsEmpty()) *variationText = VariationKeyText(doc, variation);
  if (solutionText && !solution.IsEmpty()) *solutionText = solution;
}

AString VariationKeyText(const IPlotDoc* doc, const AString& variation) {
  const VariationKeyVariableServer server(variation);
  const VariableValues& variables = server.GetVariables();
  if (variables.empty()) return variation;
  // The key is shown, never looked up: its numbers are read-outs like any other on the plot.
  const ReadoutText::Style style = PlotUtils::GetReadoutStyle(doc);
  std::map<AString, AString> shown;
  for (const VariableValues::Variable& variable : variables) {
    // Variables that are not numbers get no entry in the map, so no read-out text replaces theirs.
    if (!variable.isNumber) continue;
    const Units::FullUnitType unit = Units::GetFullUnitType(variable.unitText, Units::kNoneType);
    // A number with a known unit is converted to SI before it is formatted, so 2 with "mm" goes in
    // as 0.002 together with its unit. Otherwise the text that followed the number is put back
    // after it unchanged, so it is not lost.
    shown[variable.name] =
        unit != Units::knone
            ? ReadoutText::Text(Units::ConvertToSI(variable.number, unit), unit, style, true)
            : ReadoutText::Number(variable.number, style) + variable.unitText;
  }
  return VariableValues::BuildVariationKey(variables, L"%.10G", &shown, nullptr);
}

void GetCurveTooltipText(const IPlotDoc* doc, const ICurveDrawing& curve,
                         std::vector<AString>& lines) {
  const TooltipOptions options = ReadTooltipOptions();
  AString trace;
  AString solution;
  AString variation;
  // A null pointer for a switched-off option keeps that text from being built at all.
  GetCurveTooltipParts(doc, curve, options.showTraceName ? &trace : nullptr,
                       options.showSolutionName ? &solution : nullptr,
                       options.showVariationKey ? &variation : nullptr);
  lines.clear();
  // The unit's text ends in a blank, for text that follows it; a tooltip line ends there.
  if (options.showTraceName) lines.push_back(trace.TrimRight());
  // A switched-on option adds its line even when the text is empty, so the number of lines depends
  // on the options and not on the curve.
  if (options.showVariationKey) lines.push_back(variation);
  if (options.showSolutionName) lines.push_back(solution);
}

}  // namespace CurveUtil
