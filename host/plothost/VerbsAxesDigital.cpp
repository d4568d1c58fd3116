// Verbs of axes, titles and trace styles, of digital records and signals and of eye
// probability traces: the host's remaining plot calls, and the listing of a plot's digital
// hierarchy.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ScenarioRunner.h"
#include "kxcore/units/Units.h"
#include "mfc/core/CString.h"
#include "plot/BasePlotView.h"
#include "plot/CurveDataSource.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"

namespace {

using Error = ScenarioRunner::Error;

constexpr int kMaxGridSide = 1000;
constexpr std::size_t kMaxSignalValues = 100000;

double ToNumber(const std::string& text, const char* what) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error(std::string(what) + " must be a number, not '" + text + "'");
  return value;
}

// Comma-separated whole numbers in [min, max], at most kMaxSignalValues of them.
std::vector<int> ToValues(const std::string& text, int min, int max) {
  std::vector<int> values;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + comma;
    auto [end, ec] = std::from_chars(first, last, value);
    if (first == last || ec != std::errc() || end != last || value < min || value > max)
      throw Error("DATA must be comma-separated whole numbers from " + std::to_string(min) +
                  " to " + std::to_string(max) + ", not '" + text + "'");
    if (values.size() == kMaxSignalValues) throw Error("DATA holds too many values");
    values.push_back(value);
    start = comma + 1;
  }
  return values;
}

IPlotWrapperDigitalExtension& Digital(PlotHost::Plot& plot, const std::string& name) {
  auto* digital = dynamic_cast<IPlotWrapperDigitalExtension*>(plot.wrapper.get());
  if (!digital) throw Error("plot '" + name + "' takes no digital traces");
  return *digital;
}

PlotDoc& DocOf(PlotHost::Plot& plot, const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + name + "' is no plot document");
  return *doc;
}

std::string Flag(bool on) { return on ? "true" : "false"; }

}  // namespace

void ScenarioRunner::AddAxesDigitalVerbs() {
  Add("axis", 3, 7,
      "axis NAME AXIS title TEXT|log|linear|sci on|off|units UNIT|auto|range MIN MAX [DIV1 DIV2]|"
      "scale linear|log|auto-units|auto-scale|format auto|decimal|scientific [W P]|view-window "
      "MODE [WIDTH]",
      &ScenarioRunner::Axis);
  Add("x-axis", 3, 3, "x-axis NAME TITLE UNIT", &ScenarioRunner::XAxis);
  Add("fit-x", 1, 1, "fit-x NAME", &ScenarioRunner::FitX);
  Add("plot-title", 2, 2, "plot-title NAME TEXT", &ScenarioRunner::PlotTitle);
  Add("design-name", 2, 2, "design-name NAME TEXT", &ScenarioRunner::DesignName);
  Add("trace-style", 5, 5, "trace-style NAME TRACE CURVE STYLE WIDTH", &ScenarioRunner::TraceStyle);
  Add("trace-color", 4, 4, "trace-color NAME TRACE CURVE 0x00BBGGRR", &ScenarioRunner::TraceColor);
  Add("add-record", 5, 6, "add-record NAME RECORD TRACE VAR ITEM [PARENT]",
      &ScenarioRunner::AddRecord);
  Add("add-signal", 6, 7, "add-signal NAME int|char|enum TRACE VAR ITEM [PARENT] DATA",
      &ScenarioRunner::AddSignal);
  Add("update-signal", 6, 6, "update-signal NAME int|char|enum TRACE VAR ITEM DATA",
      &ScenarioRunner::UpdateSignal);
  Add("delete-record", 4, 4, "delete-record NAME TRACE VAR ITEM", &ScenarioRunner::DeleteRecord);
  Add("digital", 1, 1, "digital NAME", &ScenarioRunner::DigitalListing);
  Add("add-eye-pmf", 6, 6, "add-eye-pmf NAME TRACE CURVE gen NX NY", &ScenarioRunner::AddEyePMF);
  Add("update-eye-pmf", 6, 6, "update-eye-pmf NAME TRACE CURVE gen NX NY",
      &ScenarioRunner::UpdateEyePMF);
}

// --- Axes, titles and trace styles

void ScenarioRunner::Axis(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  IPlotWrapperV2& w = *plot.wrapper;
  const std::string& what = a[2];
  const std::size_t extra = a.size() - 3;
  if (CartesianAxis(a)) {
    // Done through the plot's axis and grid controller.
  } else if (const auto axis = static_cast<short>(ToInt(a[1], "AXIS", -32768, 32767));
             what == "title" && extra == 1) {
    w.SetAxisName(axis, CString(a[3].c_str()), true);
  } else if (what == "log" && extra == 0) {
    w.SetAxisLogScale(axis, true);
  } else if (what == "linear" && extra == 0) {
    w.SetAxisLinearScale(axis, true);
  } else if (what == "sci" && extra == 1 && (a[3] == "on" || a[3] == "off")) {
    w.SetAxisScientificNotation(axis, a[3] == "on", true);
  } else if (what == "units" && extra == 1) {
    const int unit = ToInt(a[3], "UNIT", 0, 1000);
    w.SetAxisUnitInfo(axis, 0, 0, static_cast<Units::FullUnitType>(unit), true);
  } else if (what == "auto" && extra == 0) {
    w.SetAxisAutoScale(axis, true, true);
  } else if (what == "range" && extra == 4) {
    w.SetAxisRescaleInfo(axis, ToNumber(a[3], "MIN"), ToNumber(a[4], "MAX"),
                         ToInt(a[5], "DIV1", 0, 1000), ToInt(a[6], "DIV2", 0, 1000));
  } else {
    throw Error("usage: " + m_verbs.at("axis").usage);
  }
  m_out << "axis " << a[0] << " " << a[1] << " " << what;
  for (std::size_t i = 3; i < a.size(); ++i) m_out << " " << a[i];
  m_out << ": done" << (what == "range" ? AxisRangeTaken(a[0], a[1]) : std::string()) << "\n";
}

void ScenarioRunner::XAxis(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const int unit = ToInt(a[2], "UNIT", 0, 1000);
  const bool answer =
      plot.wrapper->AddXAxis(AString::FromUtf8(a[1]), static_cast<Units::FullUnitType>(unit), true);
  m_out << "x-axis " << a[0] << " '" << a[1] << "' unit " << unit << ": " << Flag(answer) << "\n";
}

// The host's request to fit the X view window (FitXAxisViewWindow): the graph's X window as the
// view then shows it, normalised.
void ScenarioRunner::FitX(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = DocOf(plot, a[0]);
  plot.wrapper->FitXAxisViewWindow();
  IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  auto* group =
      manager ? dynamic_cast<ICartesianCurveGroup*>(static_cast<ICartesianAxisGridController*>(
                    manager->GetInterface(typeid(ICartesianAxisGridController*))))
              : nullptr;
  IPlotSubViewRenderController* camera =
      group ? group->GetSubViewRenderController(NeedPlotView(a[0])) : nullptr;
  m_out << "fit-x " << a[0];
  if (!camera) {
    m_out << ": no window\n";
    return;
  }
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  camera->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  char text[64];
  std::snprintf(text, sizeof text, "%.4g %.4g", x0, x1);
  m_out << ": window " << text << "\n";
}

void ScenarioRunner::PlotTitle(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  plot.wrapper->SetPlotTitle(AString::FromUtf8(a[1]), true);
  m_out << "plot-title " << a[0] << " '" << a[1] << "': done\n";
}

void ScenarioRunner::DesignName(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  plot.wrapper->SetDesignName(CString(a[1].c_str()), true);
  m_out << "design-name " << a[0] << " '" << a[1] << "': design name now '"
        << DocOf(plot, a[0]).GetDisplayDataManager().GetDesignName().ToUtf8() << "'\n";
}

void ScenarioRunner::TraceStyle(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long id =
      DocOf(plot, a[0])
          .GetCurveDataSourceID(ToInt(a[1], "TRACE", 0, kMaxID), ToInt(a[2], "CURVE", 0, kMaxID));
  const int style = ToInt(a[3], "STYLE", -100, 100);
  const int width = ToInt(a[4], "WIDTH", 0, 100);
  plot.wrapper->SetTraceLineStyle(id, style, width, true);
  m_out << "trace-style " << a[0] << " source " << id << " style " << style << " width " << width
        << ": done\n";
}

void ScenarioRunner::TraceColor(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long id =
      DocOf(plot, a[0])
          .GetCurveDataSourceID(ToInt(a[1], "TRACE", 0, kMaxID), ToInt(a[2], "CURVE", 0, kMaxID));
  const std::string& text = a[3];
  std::uint32_t color = 0;
  const bool hex = text.size() == 10 && text.compare(0, 2, "0x") == 0;
  auto [end, ec] =
      std::from_chars(text.data() + (hex ? 2 : 0), text.data() + text.size(), color, 16);
  if (!hex || ec != std::errc() || end != text.data() + text.size())
    throw Error("COLOR must be 0x and eight hex digits (0x00BBGGRR), not '" + text + "'");
  plot.wrapper->SetTraceLineColor(id, color, true);
  m_out << "trace-color " << a[0] << " source " << id << " " << Hex(color) << ": done\n";
}

// --- Digital records and signals

void ScenarioRunner::AddRecord(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[2], "TRACE", 0, kMaxID);
  const long variation = ToInt(a[3], "VAR", 0, kMaxID);
  const long item = ToInt(a[4], "ITEM", 0, kMaxID);
  const long parent = a.size() > 5 ? ToInt(a[5], "PARENT", 0, kMaxID) : -1;
  const long id = Digital(plot, a[0])
                      .AddDigitalRecordTrace(AString::FromUtf8(a[1]), L"y", L"", traceID, variation,
                                             nullptr, item, parent, 0, true);
  m_out << "add-record " << a[0] << " '" << a[1] << "' item " << item;
  if (parent != -1) m_out << " under " << parent;
  m_out << ": source id " << id << "\n";
}

void ScenarioRunner::SignalCommon(const Args& a, bool update) {
  const char* verb = update ? "update-signal" : "add-signal";
  PlotHost::Plot& plot = Need(a[0]);
  IPlotWrapperDigitalExtension& d = Digital(plot, a[0]);
  const std::string& kind = a[1];
  if (kind != "int" && kind != "char" && kind != "enum")
    throw Error("KIND must be int, char or enum, not '" + kind + "'");
  const long traceID = ToInt(a[2], "TRACE", 0, kMaxID);
  const long variation = ToInt(a[3], "VAR", 0, kMaxID);
  const long item = ToInt(a[4], "ITEM", 0, kMaxID);
  const long parent = !update && a.size() == 7 ? ToInt(a[5], "PARENT", 0, kMaxID) : -1;
  const std::vector<int> values =
      kind == "char" ? ToValues(a.back(), 0, 255) : ToValues(a.back(), -1000000, 1000000);
  std::vector<double> x;
  std::vector<char> chars;
  for (std::size_t i = 0; i < values.size(); ++i) {
    x.push_back(static_cast<double>(i));
    chars.push_back(static_cast<char>(values[i]));
  }
  const auto count = static_cast<unsigned>(values.size());
  const AString name = AString::FromUtf8(a[4]);
  const AString yName = AString(L"s") + name;
  long id = -1;
  if (kind == "int")
    id =
        update
            ? d.UpdateIntDigitalSignalTrace(L"", yName, L"", count, x.begin(), values.begin(),
                                            traceID, variation, nullptr, item, -1, 0, false, true)
            : d.AddIntDigitalSignalTrace(L"", yName, L"", count, x.begin(), values.begin(), traceID,
                                         variation, nullptr, item, parent, 0, false, true);
  else if (kind == "char")
    id =
        update
            ? d.UpdateCharDigitalSignalTrace(L"", yName, L"", count, x.begin(), chars.begin(),
                                             traceID, variation, nullptr, item, -1, 0, false, true)
            : d.AddCharDigitalSignalTrace(L"", yName, L"", count, x.begin(), chars.begin(), traceID,
                                          variation, nullptr, item, parent, 0, false, true);
  else
    id = update
             ? d.UpdateEnumDigitalSignalTrace(L"", yName, L"", count, x.begin(), values.begin(),
                                              traceID, variation, nullptr, item, -1, 0, false, true)
             : d.AddEnumDigitalSignalTrace(L"", yName, L"", count, x.begin(), values.begin(),
                                           L"State", traceID, variation, nullptr, item, parent, 0,
                                           false, true);
  m_out << verb << " " << a[0] << " " << kind << " item " << item;
  if (parent != -1) m_out << " under " << parent;
  m_out << ", " << count << " value(s): source id " << id << "\n";
}

void ScenarioRunner::AddSignal(const Args& a) { SignalCommon(a, false); }
void ScenarioRunner::UpdateSignal(const Args& a) { SignalCommon(a, true); }

void ScenarioRunner::DeleteRecord(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long item = ToInt(a[3], "ITEM", 0, kMaxID);
  Digital(plot, a[0])
      .DeleteRecordAndChildren(ToInt(a[1], "TRACE", 0, kMaxID), ToInt(a[2], "VAR", 0, kMaxID),
                               item);
  m_out << "delete-record " << a[0] << " item " << item << ": done\n";
}

// The hierarchy as the host's other modules see it: each record with its children in the
// manager's order (signals first), indented by depth.
void ScenarioRunner::DigitalListing(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = DocOf(plot, a[0]);
  const DigitalHeirarchyMgr* mgr = doc.GetDigitalMgr();
  if (!mgr) throw Error("plot '" + a[0] + "' has no digital hierarchy");
  std::vector<DigitalRecordDataSource*> records;
  m_out << "digital " << a[0] << ": " << mgr->GetAllDigitalRecords(records) << " record(s)\n";
  std::function<void(long, int)> show = [&](long parent, int depth) {
    std::vector<long> children;
    mgr->GetChildIDs(children, parent, false);
    for (long id : children) {
      m_out << std::string(static_cast<std::size_t>(2 * depth + 2), ' ');
      if (const DigitalRecordDataSource* record = mgr->GetRecordDataSource(id)) {
        m_out << "record " << id << " '" << record->GetRecordName().ToUtf8() << "'\n";
        show(id, depth + 1);
      } else if (const auto* signal = dynamic_cast<const CurveDataSource*>(doc.GetCurveForID(id))) {
        m_out << "signal " << id << " '" << signal->GetYName().ToUtf8() << "' "
              << signal->GetPointCount() << " value(s)\n";
      } else {
        m_out << "item " << id << " (no source)\n";
      }
    }
  };
  show(-1, 0);
}

// --- Eye probability traces

void ScenarioRunner::EyePMFCommon(const Args& a, bool update) {
  const char* verb = update ? "update-eye-pmf" : "add-eye-pmf";
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxID);
  const long curveID = ToInt(a[2], "CURVE", 0, kMaxID);
  if (a[3] != "gen") throw Error(std::string("usage: ") + m_verbs.at(verb).usage);
  const int nx = ToInt(a[4], "NX", 0, kMaxGridSide);
  const int ny = ToInt(a[5], "NY", 0, kMaxGridSide);
  std::vector<double> x, y, p;
  for (int i = 0; i < nx; ++i) x.push_back(i * 1e-10);
  for (int j = 0; j < ny; ++j) y.push_back(-1.0 + 2.0 * j / std::max(1, ny - 1));
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j)
      p.push_back(std::exp(-y[static_cast<std::size_t>(j)] * y[static_cast<std::size_t>(j)] * 4.0));
  const rep::YAxis y1 = static_cast<rep::YAxis>(1);
  const AString yName = L"eye";
  IPlotWrapperV2& w = *plot.wrapper;
  const auto key = std::make_tuple(a[0], traceID, curveID);
  auto known = m_sourceIDs.find(key);
  const long hostID = known == m_sourceIDs.end() ? -1 : known->second;
  const long id =
      update
          ? w.UpdateEyePMFTrace(hostID, L"", yName, L"", x.begin(), static_cast<unsigned>(nx),
                                y.begin(), static_cast<unsigned>(ny), p.begin(),
                                static_cast<unsigned>(p.size()), Units::kVolt, y1, 0, false,
                                traceID, curveID, nullptr)
          : w.AddEyePMFTrace(L"", yName, L"", x.begin(), static_cast<unsigned>(nx), y.begin(),
                             static_cast<unsigned>(ny), p.begin(), static_cast<unsigned>(p.size()),
                             Units::kVolt, y1, 0, traceID, curveID, nullptr);
  if (id != -1) m_sourceIDs[key] = id;
  m_out << verb << " " << a[0] << " trace " << traceID << " curve " << curveID << ", " << nx << "x"
        << ny << ": source id " << id << "\n";
}

void ScenarioRunner::AddEyePMF(const Args& a) { EyePMFCommon(a, false); }
void ScenarioRunner::UpdateEyePMF(const Args& a) { EyePMFCommon(a, true); }
