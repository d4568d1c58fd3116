// Verbs of the rectangular plot: its axes as the curve group keeps them, its axis settings
// through the axis and grid controller the host reaches, the read-out at a pixel, a zoom of
// the graph, and the view's context menu around the host's own item.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "kxscene/view/IViewRenderController.h"
#include "mfc/wnd/CWnd.h"
#include "plot/BaseCurveMediator.h"
#include "plot/BasePlotView.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianCoordinateName.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotDoc.h"
#include "plot/SettingRanges.h"

namespace {

using Error = ScenarioRunner::Error;

const char* const kAxisNames[] = {"X", "Y1", "Y2", "Y3", "Y4"};

std::string Number(double value, int digits = 6) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

double ToReal(const std::string& text, const char* what) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error(std::string(what) + " must be a number, not '" + text + "'");
  return value;
}

IDisplayTypeManager& ManagerOf(PlotHost::Plot& plot, const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc || !doc->GetDisplayTypeManager()) throw Error("plot '" + name + "' has no plot type");
  return *doc->GetDisplayTypeManager();
}

// The axis and grid controller of the plot, as the host wrapper reaches it.
ICartesianAxisGridController& ControllerOf(PlotHost::Plot& plot, const std::string& name) {
  auto* controller = static_cast<ICartesianAxisGridController*>(
      ManagerOf(plot, name).GetInterface(typeid(ICartesianAxisGridController*)));
  if (!controller) throw Error("plot '" + name + "' has no Cartesian axes");
  return *controller;
}

}  // namespace

// The plot's Cartesian curve groups, in the mediator's order: the controller itself on a plot
// of one group, else every group of the curve mediator (the halves of a Bode plot); none for a
// plot without Cartesian axes.
std::vector<ICartesianCurveGroup*> ScenarioRunner::CartesianGroupsOf(const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(Need(name).wrapper.get());
  IDisplayTypeManager* manager = doc ? doc->GetDisplayTypeManager() : nullptr;
  if (!manager) return {};
  auto* controller = static_cast<ICartesianAxisGridController*>(
      manager->GetInterface(typeid(ICartesianAxisGridController*)));
  if (auto* group = dynamic_cast<ICartesianCurveGroup*>(controller)) return {group};
  auto* mediator = dynamic_cast<BaseCurveMediator*>(manager->GetCurveContainerForEdit());
  std::vector<ICurveGroup*> all;
  if (controller && mediator) mediator->GetAllCurveGroups(all);
  std::vector<ICartesianCurveGroup*> groups;
  for (ICurveGroup* group : all)
    if (auto* cartesian = dynamic_cast<ICartesianCurveGroup*>(group)) groups.push_back(cartesian);
  return groups;
}

namespace {

ICartesianCurveGroup& GroupOf(const std::vector<ICartesianCurveGroup*>& groups,
                              const std::string& name) {
  if (groups.empty()) throw Error("plot '" + name + "' has no Cartesian curve group");
  return *groups.front();
}

std::string CurveIDs(const std::set<const ICurveDrawing*>& curves) {
  std::vector<long> ids;
  for (const ICurveDrawing* curve : curves)
    if (const auto* drawing = dynamic_cast<const IPlotDrawing*>(curve))
      ids.push_back(drawing->GetDrawingID());
  std::sort(ids.begin(), ids.end());
  std::string text;
  for (long id : ids) {
    text += ' ';
    text += std::to_string(id);
  }
  return ids.empty() ? " none" : text;
}

const char* FormatName(ENumberFormat format) {
  switch (format) {
    case FORMAT_DECIMAL:
      return "decimal";
    case FORMAT_SCIENTIFIC:
      return "scientific";
    case FORMAT_AUTO:
      return "auto";
  }
  return "auto";  // a value outside the enum
}

std::string FormatText(ENumberFormat format, int width, int precision) {
  return std::string(FormatName(format)) + " " + std::to_string(width) + "." +
         std::to_string(precision);
}

// The format of the axis's labels: as the view draws them, or the details' without a view.
std::string LabelFormat(const ICartesianCurveGroup& group, CartesianAxisType axis,
                        const IPlotRefreshContext* view, const CartesianAxisDetails& details) {
  ICartesianCurveGroup::TickLabelFormat format{.format = details.m_niceFormat,
                                               .width = details.m_fieldWidth,
                                               .precision = details.m_fieldPrecision};
  if (view) group.GetTickLabelFormat(axis, *view, format);
  if (format.decades) return format.decadeUnits ? "decades in their own units" : "decades";
  return FormatText(format.format, format.width, format.precision);
}

// The spacing of the major ticks the view draws, in the axis's data unit: the axis's details
// keep the spacing of their last refresh, which a zoom since has made finer or coarser.
double DrawnTickSpacing(const std::vector<double>& valuesSI, const CartesianAxisDetails& d) {
  if (valuesSI.size() < 2) return d.m_tickSpacing;
  // Each end divided first: the span of ticks near both ends of the double range overflows.
  const double gaps = static_cast<double>(valuesSI.size() - 1);
  const double spacingSI = valuesSI.back() / gaps - valuesSI.front() / gaps;
  // The ticks' values carry rounding of their own: the spacing to the digits a tick is set by.
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", Units::ConvertFromSI(spacingSI, d.m_dataFut));
  return std::strtod(text, nullptr);
}

}  // namespace

void ScenarioRunner::AddCartesianVerbs() {
  Add("axes", 1, 1, "axes NAME", &ScenarioRunner::Axes);
  Add("coords", 3, 3, "coords NAME X Y", &ScenarioRunner::Coords);
  Add("zoom", 5, 5, "zoom NAME X0 X1 Y0 Y1", &ScenarioRunner::Zoom);
}

// One axis record: name and units, scale, data and nice ranges, ticks and label format,
// logarithmic ends, the curves it shows and does not show.
void ScenarioRunner::PrintAxisDetails(const CartesianAxisDetails& d, bool log,
                                      const std::string& format, double tickSpacing) {
  m_out << ", '" << d.m_name.ToUtf8() << "' unit " << d.m_dataFut << " nice unit " << d.m_niceFut
        << (log ? ", log" : ", linear") << "\n    data " << Number(d.m_dataMin) << " .. "
        << Number(d.m_dataMax) << ", nice " << Number(d.m_niceMin) << " .. " << Number(d.m_niceMax)
        << ", ticks " << Number(tickSpacing) << ", format " << format << ", log ends "
        << Number(d.m_logMin) << " .. " << Number(d.m_logMax)
        << (d.m_logRangeValid ? "" : " (no positive data)")
        << "\n    curves shown:" << CurveIDs(d.m_curvesShown)
        << "; not shown:" << CurveIDs(d.m_curvesNotShown) << "\n";
}

void ScenarioRunner::PrintKeptAxis(const PlotDoc* doc, const ICartesianCurveGroup& group,
                                   int axis) {
  AString title;
  bool hasTitle = false, hasUnit = false;
  Units::FullUnitType unit = Units::knone;
  std::string kept;
  if (doc &&
      doc->GetHostAxisTitleAndUnit(static_cast<short>(axis), title, hasTitle, unit, hasUnit)) {
    if (hasTitle) kept += ", title '" + title.ToUtf8() + "'";
    if (hasUnit) kept += ", unit " + std::to_string(static_cast<int>(unit));
  }
  const auto type = static_cast<CartesianAxisType>(axis);
  const LineAxisRenderAttribute* attribute = group.GetAxisAttribute(type);
  if (attribute && attribute->GetAxisScale() == AXIS_LOGARTHMIC) kept += ", log";
  ENumberFormat format = FORMAT_AUTO;
  int width = 0, precision = 0;
  if (attribute && attribute->GetManualNumberFormat(format) &&
      attribute->GetManualNumberFormatFields(width, precision))
    kept += ", format " + FormatText(format, width, precision);
  double min = 0, max = 0;
  const auto* controller = dynamic_cast<const ICartesianAxisGridController*>(&group);
  if (controller && controller->GetAxisRange(type, min, max))
    kept += ", range " + Number(min) + " .. " + Number(max);
  if (!kept.empty()) m_out << ", kept:" << kept.substr(1);
}

std::string ScenarioRunner::DetailsLabelFormat(const CartesianAxisDetails& d) {
  return FormatText(d.m_niceFormat, d.m_fieldWidth, d.m_fieldPrecision);
}

// Per axis of each curve group: shown or not, name and units, data and nice ranges, ticks and
// label format, logarithmic ends, and the curves it shows and does not show.
void ScenarioRunner::Axes(const Args& a) {
  const std::vector<ICartesianCurveGroup*> groups = CartesianGroupsOf(a[0]);
  GroupOf(groups, a[0]);
  m_out << "axes " << a[0] << ":\n";
  // With a view, the labels as its next paint draws them.
  CWnd* window = FindView(a[0]);
  auto* plotView = dynamic_cast<BasePlotView*>(window);
  if (plotView) plotView->UpdateLayout(false);
  const auto* view = dynamic_cast<const IPlotRefreshContext*>(window);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (groups.size() > 1) m_out << "  group " << g + 1 << " of " << groups.size() << ":\n";
    PrintGroupAxes(*groups[g], view, dynamic_cast<const PlotDoc*>(Need(a[0]).wrapper.get()));
  }
}

void ScenarioRunner::PrintGroupAxes(const ICartesianCurveGroup& group,
                                    const IPlotRefreshContext* view, const PlotDoc* doc) {
  for (int i = AXIS_X; i <= AXIS_Y4; ++i) {
    const auto axis = static_cast<CartesianAxisType>(i);
    const CartesianAxisDetails* d = group.GetAxisDetails(axis);
    const LineAxisRenderAttribute* attribute = group.GetAxisAttribute(axis);
    const bool shown = d && (axis == AXIS_X || !d->m_curvesShown.empty());
    m_out << "  " << kAxisNames[i] << ": " << (shown ? "shown" : "not shown");
    if (!d) {
      // An axis no curve uses yet keeps what the host set on it for the curves to come.
      PrintKeptAxis(doc, group, i);
      m_out << "\n";
      continue;
    }
    const bool log = attribute && attribute->GetAxisScale() == AXIS_LOGARTHMIC;
    std::vector<double> values;
    std::vector<AString> labels;
    const bool labelled = shown && view && group.GetTickLabels(axis, *view, values, labels);
    PrintAxisDetails(*d, log, LabelFormat(group, axis, view, *d),
                     labelled && !log ? DrawnTickSpacing(values, *d) : d->m_tickSpacing);
    if (!labelled) continue;
    m_out << "    labels:";
    for (std::size_t k = 0; k < labels.size() && k < values.size(); ++k)
      m_out << (k ? ", " : " ") << Number(values[k], 12) << " \"" << labels[k].ToUtf8() << "\"";
    m_out << "\n";
  }
}

// The read-out fields of the plot and their texts at a pixel of its view.
void ScenarioRunner::Coords(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  IDisplayTypeManager& manager = ManagerOf(plot, a[0]);
  const int x = ToInt(a[1], "X", 0, kMaxWindowSide);
  const int y = ToInt(a[2], "Y", 0, kMaxWindowSide);
  CWnd& window = NeedPointableView(a[0]);
  auto* view = dynamic_cast<IPlotRefreshContext*>(&window);
  if (!view) throw Error("the view of plot '" + a[0] + "' has no read-out");
  // As the desktop's pointer does: a view reads positions out only once it is laid out.
  if (auto* plotView = dynamic_cast<BasePlotView*>(&window)) plotView->UpdateLayout(false);
  std::vector<CartesianCoordinateName> names;
  manager.GetReadoutNames(names);
  std::vector<AString> texts;
  const bool answered = manager.GetPlotCoordinateText(texts, x, y, *view, false);
  m_out << "coords " << a[0] << " " << x << " " << y << ":";
  if (!answered) {
    m_out << " no read-out\n";
    return;
  }
  m_out << "\n";
  for (std::size_t i = 0; i < names.size() || i < texts.size(); ++i)
    m_out << "  " << (i < names.size() ? names[i].m_name.ToUtf8() : std::string("?")) << ": "
          << (i < texts.size() ? texts[i].ToUtf8() : std::string()) << "\n";
}

// The graph's camera of the plot's view, normalised, as the mouse zoom sets it.
void ScenarioRunner::Zoom(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  IDisplayTypeManager& manager = ManagerOf(plot, a[0]);
  const ICartesianCurveGroup& group = GroupOf(CartesianGroupsOf(a[0]), a[0]);
  // A camera is single precision: a limit beyond it has no value there.
  auto limit = [](const std::string& text, const char* what) {
    const double value = ToReal(text, what);
    if (std::fabs(value) > std::numeric_limits<float>::max())
      throw Error(std::string(what) + " is beyond single precision: '" + text + "'");
    return static_cast<float>(value);
  };
  const float x0 = limit(a[1], "X0"), x1 = limit(a[2], "X1");
  const float y0 = limit(a[3], "Y0"), y1 = limit(a[4], "Y1");
  if (!(x0 < x1) || !(y0 < y1)) throw Error("zoom limits must be X0 < X1 and Y0 < Y1");
  CWnd& window = NeedView(a[0]);
  auto* view = dynamic_cast<IPlotView*>(&window);
  auto* cameras = dynamic_cast<IViewRenderController*>(&window);
  if (!view || !cameras) throw Error("the view of plot '" + a[0] + "' takes no camera");
  IPlotSubViewRenderController* c =
      manager.GetOrCreateSubViewController(*view, group.GetSubViewID());
  if (!c) throw Error("plot '" + a[0] + "' has no graph to zoom");
  cameras->SetSubViewCamera(x0, x1, y0, y1, 0, 1, c, true, true, false);
  float cx0, cx1, cy0, cy1, cz0, cz1;
  c->GetCurrentCameraSettings(cx0, cx1, cy0, cy1, cz0, cz1);
  m_out << "zoom " << a[0] << ": " << Number(cx0) << " " << Number(cx1) << " " << Number(cy0) << " "
        << Number(cy1) << "\n";
}

std::string ScenarioRunner::AxisRangeTaken(const std::string& name, int axis, double min,
                                           double max) {
  PlotHost::Plot& plot = Need(name);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  IDisplayTypeManager* manager = doc ? doc->GetDisplayTypeManager() : nullptr;
  auto* group =
      manager ? dynamic_cast<ICartesianCurveGroup*>(static_cast<ICartesianAxisGridController*>(
                    manager->GetInterface(typeid(ICartesianAxisGridController*))))
              : nullptr;
  const int index = axis >= AXIS_X && axis <= AXIS_Y4 ? axis : -1;
  // A kind whose axes follow their data refuses the range, with its message.
  const auto* controller = manager
                               ? static_cast<const ICartesianAxisGridController*>(
                                     manager->GetInterface(typeid(ICartesianAxisGridController*)))
                               : nullptr;
  if (controller && index >= 0 &&
      !controller->TakesAxisRange(static_cast<CartesianAxisType>(index)))
    return "refused, the plot's axes take no manual range (see messages)";
  // An axis refuses a range it cannot draw, with its message, and keeps the one it had.
  double takenMin = 0.0, takenMax = 0.0;
  if (group && controller && index >= 0 &&
      (!controller->GetAxisRange(static_cast<CartesianAxisType>(index), takenMin, takenMax) ||
       takenMin != min || takenMax != max))
    return "refused, the axis cannot draw that range (see messages)";
  const CartesianAxisDetails* d =
      group && index >= 0 ? group->GetAxisDetails(static_cast<CartesianAxisType>(index)) : nullptr;
  if (!d) return "done";
  return "done, range " + Number(Units::ConvertToSI(d->m_niceMin, d->m_dataFut)) + " .. " +
         Number(Units::ConvertToSI(d->m_niceMax, d->m_dataFut));
}

// Whether every graph of the plot shows the view window asked for: a width the X axis cannot
// show is refused by the plot with its message.
std::string ScenarioRunner::ViewWindowTaken(const Args& a) {
  const int mode = ToSetting(a[3], "MODE", SettingRanges::kViewWindowMode);
  const double width = a.size() > 4 ? ToReal(a[4], "WIDTH") : 0.0;
  for (const ICartesianCurveGroup* group : CartesianGroupsOf(a[0])) {
    const LineAxisRenderAttribute* x = group->GetAxisAttribute(AXIS_X);
    if (!x) continue;
    if (static_cast<int>(x->GetViewWindowMode()) != mode ||
        (mode != 0 && x->GetViewWindowWidth() != width))
      return "refused, the X axis cannot show that window (see messages)";
  }
  return "done";
}

// The forms of `axis` that go through the axis and grid controller; false for any other form.
bool ScenarioRunner::CartesianAxis(const Args& a) {
  const std::string& what = a[2];
  const std::size_t extra = a.size() - 3;
  const bool known = (what == "scale" && extra == 1) || (what == "auto-units" && extra == 0) ||
                     (what == "range" && extra == 2) || (what == "auto-scale" && extra == 0) ||
                     (what == "format" && (extra == 1 || extra == 3)) ||
                     (what == "view-window" && (extra == 1 || extra == 2));
  if (!known) return false;
  PlotHost::Plot& plot = Need(a[0]);
  ICartesianAxisGridController& axes = ControllerOf(plot, a[0]);
  const auto axis = static_cast<CartesianAxisType>(ToAxis(a[1], AXIS_X, AXIS_Y4));
  if (what == "scale") {
    if (a[3] != "linear" && a[3] != "log") throw Error("scale must be linear or log");
    axes.SetAxisScale(axis, a[3] == "log" ? AXIS_LOGARTHMIC : AXIS_LINEAR, true);
  } else if (what == "auto-units") {
    axes.SetAxisAutoUnits(axis, true);
  } else if (what == "range") {
    // A range the axis cannot draw is refused by the plot with its message.
    axes.SetAxisRange(axis, ToReal(a[3], "MIN"), ToReal(a[4], "MAX"), true);
  } else if (what == "auto-scale") {
    axes.SetAxisAutoRange(axis, true);
  } else if (what == "format") {
    const ENumberFormat format = a[3] == "auto"         ? FORMAT_AUTO
                                 : a[3] == "decimal"    ? FORMAT_DECIMAL
                                 : a[3] == "scientific" ? FORMAT_SCIENTIFIC
                                                        : throw Error(
                                                              "format must be auto, decimal or "
                                                              "scientific");
    if (extra == 3)
      axes.SetAxisNumberFormatFields(axis, ToSetting(a[4], "W", SettingRanges::kFieldWidth),
                                     ToSetting(a[5], "P", SettingRanges::kPrecision), true);
    axes.SetAxisNumberFormat(axis, format, true);
  } else {
    const int mode = ToSetting(a[3], "MODE", SettingRanges::kViewWindowMode);
    const double width = extra == 2 ? ToReal(a[4], "WIDTH") : 0.0;
    if (axis != AXIS_X) throw Error("only the X axis has a view window");
    if (mode != 0 && extra != 2) throw Error("a moving view window needs a WIDTH");
    // The plot takes the width or refuses it with its message (ViewWindowTaken tells which).
    axes.SetXAxisViewWindow(static_cast<EViewWindowMode>(mode), width);
  }
  plot.wrapper->UpdatePlot(true, nullptr);
  return true;
}
