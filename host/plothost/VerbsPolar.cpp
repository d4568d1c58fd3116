// The polar family's verbs: the listing of a polar, radiation-pattern or Smith chart's model,
// and the undoable edits of its radial axis, circle axis and grids.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HostAttributeEditCommand.h"
#include "ScenarioRunner.h"
#include "kxcore/id/Ids.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotDoc.h"
#include "plot/PlotType.h"
#include "plot/PolarChartListing.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "plot/SettingRanges.h"

namespace {

using Error = ScenarioRunner::Error;

// The owner's change flag (its bit of value 0x01) on which the chart rebuilds.
constexpr std::size_t kPolarChangedBit = 0;
// These names are turned into attribute ids by GetIDForStockSource. The radial axis edit uses the
// id of the grid name as well, with the attribute type telling the two apart.
const wchar_t* const kGridStockName = L"PolarGrid";
const wchar_t* const kCircleAxisStockName = L"CircleAxis";

// Six significant digits: 0.25 prints as 0.25 and 1234567 as 1.23457e+06, so listed values are
// rounded.
std::string PolarNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// from_chars accepts "inf" and "nan", hence the isfinite test. The end check rejects trailing text
// such as "1.5x", and a value beyond the range of double comes back as an error code.
double PolarReal(const std::string& text, const char* what) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error(std::string(what) + " is not a finite number: '" + text + "'");
  return value;
}

const char* OnOff(bool on) { return on ? "on" : "off"; }

// Returning at all proves that the plot is a PlotDoc with a display type manager that yields a
// polar listing. The verbs below rely on this when they dereference GetDisplayTypeManager()
// without a test.
PlotDoc& PolarDocOf(PlotHost::Plot& plot, const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  IDisplayTypeManager* manager = doc != nullptr ? doc->GetDisplayTypeManager() : nullptr;
  PolarChartListing listing;
  if (manager == nullptr || !GetPolarChartListing(*manager, listing))
    throw Error("plot '" + name + "' is no polar, radiation-pattern or Smith chart");
  return *doc;
}

// The type of the pointer selects which attribute is looked up under the id. The result stays null
// if GetAttrib sets nothing, so callers test it, and they do not own it.
template <class Attribute>
const Attribute* PolarAttribute(PlotDoc& doc, long id) {
  const Attribute* found = nullptr;
  doc.GetDocAttribServer().GetAttrib(&found, id);
  return found;
}

}  // namespace

void ScenarioRunner::AddPolarVerbs() {
  Add("polar", 1, 1, "polar NAME", &ScenarioRunner::Polar);
  // The forms of this verb differ in length, so the counts here are only outer bounds and Rho
  // checks the exact size for each form.
  Add("rho", 2, 5, "rho NAME auto | range MIN MAX [SPACING] | units UNIT | data-units",
      &ScenarioRunner::Rho);
  Add("angle-axis", 3, 4, "angle-axis NAME major N | minor N | format W P",
      &ScenarioRunner::AngleAxis);
  Add("polar-grid", 3, 3, "polar-grid NAME circle|angle|impedance|admittance|labels on|off",
      &ScenarioRunner::PolarGrid);
}

void ScenarioRunner::Polar(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = PolarDocOf(plot, a[0]);
  PolarChartListing listing;
  // The result needs no test, since PolarDocOf has just obtained a listing from the same manager.
  GetPolarChartListing(*doc.GetDisplayTypeManager(), listing);
  m_out << "polar " << a[0] << ": plot type " << listing.plotType << "\n";
  // The radial axis as the chart shows it: the plots of a report share its settings, each with
  // the range of its own curves.
  if (const PolarRhoAxisAttribute* rho = listing.rho) {
    // These starting values are what gets printed if a getter leaves its output untouched.
    double min = 0, max = 0, dataMin = 0, dataMax = 0, spacing = 0;
    Units::FullUnitType unit = Units::knone, dataUnit = Units::knone;
    // The returned flag is read as manual or automatic mode, not as success: the range is printed
    // in both cases.
    const bool manual = rho->GetRhoRange(min, max);
    rho->GetDataRange(dataMin, dataMax, dataUnit);
    rho->GetTickSpacing(spacing);
    rho->GetDisplayUnits(unit);
    m_out << "  rho " << PolarNumber(min) << " .. " << PolarNumber(max) << " "
          << (manual ? "manual" : "auto") << ", data " << PolarNumber(dataMin) << " .. "
          << PolarNumber(dataMax) << ", spacing " << PolarNumber(spacing) << ", unit "
          << static_cast<int>(unit) << ", divisions " << rho->GetNumDivisions() << "\n";
  }
  m_out << "  major radii";
  for (double r : listing.majorRadii) m_out << " " << PolarNumber(r);
  m_out << "\n  minor radii " << listing.minorRadii.size();
  // Minor radii can be many, so only their count and the two ends are listed. front() and back()
  // are undefined on an empty list, which prints just the 0.
  if (!listing.minorRadii.empty())
    m_out << ", " << PolarNumber(listing.minorRadii.front()) << " .. "
          << PolarNumber(listing.minorRadii.back());
  m_out << "\n";
  if (const auto* axis = PolarAttribute<PolarCircleAxisAttribute>(
          doc, doc.GetIDForStockSource(kCircleAxisStockName))) {
    int width = 0, precision = 0;
    // Printed as width, point, precision: a width of 5 with precision 2 appears as "5.2".
    axis->GetDecimalFieldParams(width, precision);
    m_out << "  angle major " << axis->GetMajorDivCount() << ", minor " << axis->GetMinorDivCount()
          << ", format " << width << "." << precision << ", texts";
    for (const AString& text : listing.angleTexts) m_out << " " << text.ToUtf8();
    m_out << "\n";
  }
  // The grid switches sit in the render attribute, kept under invalidID, while the label switch
  // sits in the grid attribute under its stock id. The line is printed only if both are found.
  const auto* render = PolarAttribute<PolarPlotRenderAttribute>(doc, id::invalidID);
  const auto* grid =
      PolarAttribute<PolarGridAttribute>(doc, doc.GetIDForStockSource(kGridStockName));
  if (render != nullptr && grid != nullptr)
    m_out << "  grids circle " << OnOff(render->GetShowCircleGrid()) << ", angle "
          << OnOff(render->GetShowAngleGrid()) << ", impedance "
          << OnOff(render->GetShowImpedanceGrid()) << ", admittance "
          << OnOff(render->GetShowAdmittanceGrid()) << ", ShowGridLabels "
          << OnOff(grid->GetShowGridLabels()) << "\n";
  for (const PolarChartCurveRanges& c : listing.curves)
    m_out << "  curve " << c.drawingID << " source " << c.sourceID << ": x " << PolarNumber(c.xMin)
          << " .. " << PolarNumber(c.xMax) << ", y " << PolarNumber(c.yMin) << " .. "
          << PolarNumber(c.yMax) << "\n";
}

// Runs an undoable edit of the chart attribute kept for the id, recording the owner's flag.
template <class ChartAttribute>
void ScenarioRunner::EditPolarAttribute(PlotHost::Plot& plot, PlotDoc& doc, long id,
                                        std::function<void(ChartAttribute&)> edit,
                                        const wchar_t* script, const wchar_t* undo,
                                        const std::string& said) {
  // The edit is moved into the command, which applies it when executed, so whatever the function
  // captures must not refer to locals of the calling verb.
  const bool ran = plot.report->owner.ExecuteCommand(new HostAttributeEditCommand(
      doc, plot.report->owner, id, std::move(edit), {kPolarChangedBit, id::invalidID, std::nullopt},
      {script, undo}));
  m_out << said << ": " << (ran ? "ok" : "not run") << "\n";
}

void ScenarioRunner::Rho(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = PolarDocOf(plot, a[0]);
  const std::string& what = a[1];
  // Each branch below only checks its arguments and builds the edit. Nothing in the chart changes
  // before the call at the end, so a throw on the way leaves it as it was.
  std::function<void(PolarRhoAxisAttribute&)> edit;
  if (what == "auto" && a.size() == 2) {
    edit = [](PolarRhoAxisAttribute& rho) { rho.SetAutoMode(true); };
  } else if (what == "range" && (a.size() == 4 || a.size() == 5)) {
    const double min = PolarReal(a[2], "MIN"), max = PolarReal(a[3], "MAX");
    std::optional<double> spacing;
    // An absent spacing stays distinct from any number: it is then neither checked as the user's
    // own value nor written to the axis.
    if (a.size() == 5) spacing = PolarReal(a[4], "SPACING");
    // The chart's own rule decides, with the spacing in force when none is given.
    double shownSpacing = 0.2;
    // The starting 0.2 remains only if no radial axis is listed or its getter sets nothing.
    PolarChartListing listing;
    if (GetPolarChartListing(*doc.GetDisplayTypeManager(), listing) && listing.rho)
      listing.rho->GetTickSpacing(shownSpacing);
    std::vector<AString> args;
    const bool radiationPattern =
        doc.GetDisplayTypeManager()->GetPlotType() == kPTRadiationPatternPlot;
    // Zero means the range is accepted. The fourth argument is true except for radiation patterns,
    // whose range may start below 0, as the messages show. For example, 0 to 10 with a spacing of
    // 0.005 asks for 2000 circles, over the 1000 named below.
    switch (PolarRhoAxisAttribute::RangeProblem(min, max, spacing.value_or(shownSpacing),
                                                !radiationPattern, args)) {
      case 0:
        break;
      case 45143:
        throw Error(radiationPattern ? "the rho range needs MIN below MAX, no end nor their "
                                       "span subnormal"
                                     : "the rho range needs MIN below MAX, MIN from 0 on and "
                                       "MAX above 0, no end nor their span subnormal");
      // Every other code is put down to the spacing. The wording depends on whether the user gave
      // one or the range clashed with the one in force.
      default:
        throw Error(spacing ? "the rho spacing must be above 0 and give at most 1000 circles"
                            : "the rho range at the spacing in force gives more than 1000 "
                              "circles: give a SPACING");
    }
    // Values are captured by copy because the edit runs inside the command. The range is set after
    // the switch to manual mode so that the given numbers have the last word, and a spacing is
    // written only if one was given.
    edit = [min, max, spacing](PolarRhoAxisAttribute& rho) {
      rho.SwitchToManualAsShown();
      rho.SetManualDataRange(min, max);
      if (spacing) rho.SetManualTickSpacing(*spacing);
    };
  } else if (what == "units" && a.size() == 3) {
    // A unit of the unit table, as an axis takes: the chart stores whatever code it is given,
    // and one no unit has would label the circles with nothing the next load could read.
    const Units::FullUnitType unit = ParseUnitWord(a[2]);
    // Both steps are needed: the unit is stored as the manual one, and data units are turned off.
    // The data-units form below flips only that flag and leaves the stored unit alone.
    edit = [unit](PolarRhoAxisAttribute& rho) {
      rho.SetUseDataUnits(false);
      rho.SetManualUnits(unit);
    };
  } else if (what == "data-units" && a.size() == 2) {
    edit = [](PolarRhoAxisAttribute& rho) { rho.SetUseDataUnits(true); };
  } else {
    // Reached for an unknown word and also for a known one with the wrong number of arguments,
    // such as "range" with only MIN.
    throw Error("usage: " + m_verbs.at("rho").usage);
  }
  // The attribute type is deduced from the type of edit, so this call reaches the radial axis
  // although the id comes from the grid's name.
  EditPolarAttribute(plot, doc, doc.GetIDForStockSource(kGridStockName), std::move(edit),
                     L"EditPolarRhoAxis", L"Edit Radial Axis", "rho " + a[0] + " " + what);
}

void ScenarioRunner::AngleAxis(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = PolarDocOf(plot, a[0]);
  const std::string& what = a[1];
  // Built first and applied once at the end, as in Rho, so a setting out of range throws before
  // any command exists.
  std::function<void(PolarCircleAxisAttribute&)> edit;
  if (what == "major" && a.size() == 3) {
    // The axis keeps more than 3 major divisions.
    const int n = ToSetting(a[2], "N", SettingRanges::kCircleMajorDivisions);
    edit = [n](PolarCircleAxisAttribute& axis) { axis.SetMajorDivCount(n); };
  } else if (what == "minor" && a.size() == 3) {
    const int n = ToSetting(a[2], "N", SettingRanges::kCircleMinorDivisions);
    edit = [n](PolarCircleAxisAttribute& axis) { axis.SetMinorDivCount(n); };
  } else if (what == "format" && a.size() == 4) {
    // Width and precision are both validated before the edit is built, since one call sets them
    // together.
    const int width = ToSetting(a[2], "W", SettingRanges::kFieldWidth);
    const int precision = ToSetting(a[3], "P", SettingRanges::kPrecision);
    edit = [width, precision](PolarCircleAxisAttribute& axis) {
      axis.SetDecimalFieldParams(width, precision);
    };
  } else {
    throw Error("usage: " + m_verbs.at("angle-axis").usage);
  }
  EditPolarAttribute(plot, doc, doc.GetIDForStockSource(kCircleAxisStockName), std::move(edit),
                     L"EditPolarCircleAxis", L"Edit Angle Axis", "angle-axis " + a[0] + " " + what);
}

void ScenarioRunner::PolarGrid(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = PolarDocOf(plot, a[0]);
  const std::string& family = a[1];
  // Checked before the family is looked at, so everything after it can treat any word other than
  // "on" as off.
  if (a[2] != "on" && a[2] != "off") throw Error("usage: " + m_verbs.at("polar-grid").usage);
  const bool on = a[2] == "on";
  const std::string said = "polar-grid " + a[0] + " " + family + " " + a[2];
  // Labels belong to a different attribute than the four grid families, with another id, so they
  // are handled here and leave early. The template argument is spelled out because a lambda gives
  // nothing to deduce it from.
  if (family == "labels") {
    EditPolarAttribute<PolarGridAttribute>(
        plot, doc, doc.GetIDForStockSource(kGridStockName),
        [on](PolarGridAttribute& grid) { grid.SetShowGridLabels(on); }, L"EditPolarGrid",
        L"Edit Grid", said);
    return;
  }
  // Picks the setter by name as a pointer to member, so one edit serves all four families: "angle"
  // selects SetShowAngleGrid. An unknown word yields null, which must be caught before the edit is
  // built, as calling through it would be undefined.
  void (PolarPlotRenderAttribute::*set)(bool) =
      family == "circle"       ? &PolarPlotRenderAttribute::SetShowCircleGrid
      : family == "angle"      ? &PolarPlotRenderAttribute::SetShowAngleGrid
      : family == "impedance"  ? &PolarPlotRenderAttribute::SetShowImpedanceGrid
      : family == "admittance" ? &PolarPlotRenderAttribute::SetShowAdmittanceGrid
                               : nullptr;
  if (set == nullptr) throw Error("usage: " + m_verbs.at("polar-grid").usage);
  // The lambda copies the member pointer and the flag, and applies them to whichever attribute
  // object the command passes in.
  EditPolarAttribute<PolarPlotRenderAttribute>(
      plot, doc, id::invalidID, [on, set](PolarPlotRenderAttribute& r) { (r.*set)(on); },
      L"EditPolarGrid", L"Edit Grid", said);
}
