// Verbs of axes, titles and trace styles, of digital records and signals, of enum display
// schemes and of eye probability traces: the host's remaining plot calls, and the listing of a
// plot's digital hierarchy.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <limits>
#include <list>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CsvColumns.h"
#include "EyeWaveform.h"
#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "fakes/FakeReportDefinitionCmdInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/units/Units.h"
#include "kxpost/enum/EnumTypeRegistry.h"
#include "mfc/core/CString.h"
#include "plot/BasePlotView.h"
#include "plot/CurveDataSource.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/EditEnumDisplaySchemeCmd.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/EnumDisplaySchemeRegistry.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/PlotNameTables.h"
#include "plot/PlotType.h"
#include "plot/SettingRanges.h"

namespace {

// The data context the plot's rows read enum types in when the owner names none.
constexpr long kHostDataContextID = -1;

using Error = ScenarioRunner::Error;

constexpr int kMaxGridSide = 1000;
constexpr std::size_t kMaxSignalValues = 100000;
// The value noise of a generated statistical eye (levels 0 and 1).
constexpr double kDefaultPMFNoise = 0.08;
constexpr double kMinPMFNoise = 0.001;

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

std::string GridNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// The host command that changes the definition of some traces of a report (their enum type
// among others, set beforehand with owner-enum): it changes nothing of the plot itself and
// carries the report-definition record that lists the traces, as the desktop's does.
class ReportDefinitionChangeCmd : public VelmarCommand {
 public:
  ReportDefinitionChangeCmd(FakePlotOwner& owner, std::set<long> traces)
      : VelmarCommand(nullptr, owner.GetDesignEditorInstance(), owner.GetName()),
        m_owner(owner),
        m_traces(std::move(traces)) {}
  bool DoIt() override {
    auto* record = new FakeReportDefinitionCmdInfo;
    for (long trace : m_traces) record->AddChangedTrace(m_owner.GetID(), trace);
    record->SetChangeKind(1);
    m_owner.AddCommandInfo(this, record, m_owner.GetReportDefinitionInfoKey());
    return true;
  }
  AString GetScriptCommandName() const override { return L"ChangeReportDefinition"; }
  AString GetUndoString() const override { return L"Change Report Definition"; }

 private:
  FakePlotOwner& m_owner;
  std::set<long> m_traces;
};

// The owner names what the host added to the plot: a record by its given name, a signal as
// its Y name (the owner knows the trace from then on).
void NameDigitalItem(PlotHost::Plot& plot, long traceID, long variation, long item,
                     const AString& name) {
  FakePlotOwner& owner = plot.report->owner;
  owner.AddTrace(traceID, AString(L"Trace ") + std::to_wstring(traceID))
      .signalNames[{variation, item}] = name;
}

// The enum type that the owner answers for the trace names its enum signals' type.
AString EnumTypeNameOf(PlotHost::Plot& plot, long traceID) {
  const FakePlotOwner::Trace* trace = plot.report->owner.FindTrace(traceID);
  return trace && trace->enumType ? trace->enumType->GetName() : AString(L"State");
}

std::string LineStyleName(int style) {
  if (style < 0 || style >= PlotNameTables::kNumLineStyleNames) return std::to_string(style);
  return PlotNameTables::LineStyleNames()[style].ToUtf8();
}

// A line style by its name (any case); -1 for no name.
int LineStyleByName(const std::string& text) {
  const AString name = AString::FromUtf8(text);
  for (int i = 0; i < PlotNameTables::kNumLineStyleNames; ++i) {
    if (::wcscasecmp(name.c_str(), PlotNameTables::LineStyleNames()[i].c_str()) == 0) return i;
  }
  return -1;
}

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
  Add("add-digital", 8, 1000,
      "add-digital NAME TRACE VAR ITEM [PARENT] csv FILE TIME COLUMN|BUS=BIT,BIT,...  ...",
      &ScenarioRunner::AddDigital);
  Add("update-signal", 6, 6, "update-signal NAME int|char|enum TRACE VAR ITEM DATA",
      &ScenarioRunner::UpdateSignal);
  Add("delete-record", 4, 4, "delete-record NAME TRACE VAR ITEM", &ScenarioRunner::DeleteRecord);
  Add("digital", 1, 1, "digital NAME", &ScenarioRunner::DigitalListing);
  Add("owner-enum", 3, 1000, "owner-enum NAME TRACE TYPE|- [VALUE=TEXT...]",
      &ScenarioRunner::OwnerEnum);
  Add("enum-scheme", 2, 2, "enum-scheme NAME TRACE", &ScenarioRunner::EnumScheme);
  Add("saved-schemes", 0, 0, "saved-schemes", &ScenarioRunner::SavedSchemes);
  Add("edit-enum-scheme", 5, 5,
      "edit-enum-scheme NAME TRACE[,TRACE...] VALUE color 0x00BBGGRR|style S|height H|contrib N",
      &ScenarioRunner::EditEnumScheme);
  Add("report-change", 2, 64, "report-change NAME TRACE...", &ScenarioRunner::ReportChange);
  Add("add-eye-pmf", 6, 8,
      "add-eye-pmf NAME TRACE CURVE gen NX NY [NOISE] | csv FILE TIME VALUE PROBABILITY",
      &ScenarioRunner::AddEyePMF);
  Add("update-eye-pmf", 6, 8,
      "update-eye-pmf NAME TRACE CURVE gen NX NY [NOISE] | csv FILE TIME VALUE PROBABILITY",
      &ScenarioRunner::UpdateEyePMF);
}

// --- Axes, titles and trace styles

void ScenarioRunner::Axis(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  IPlotWrapperV2& w = *plot.wrapper;
  const std::string& what = a[2];
  const std::size_t extra = a.size() - 3;
  // The rows of a digital plot are drawn on linear axes only; asking it for a logarithmic
  // scale is a caller's error the plot checks.
  const bool log = what == "log" || (what == "scale" && extra == 1 && a[3] == "log");
  if (log && w.GetPlotType() == kPTDigitalPlot)
    throw Error("plot '" + a[0] + "' is a digital plot: its axes are linear only");
  // A scale request is no request a digital plot, whose axes are linear, takes; a polar chart's
  // axes have neither a scale nor a view window to set. The plot checks that its caller sends
  // none of them.
  const bool scale =
      (what == "log" || what == "linear") ? extra == 0 : what == "scale" && extra == 1;
  if (scale && w.GetPlotType() == kPTDigitalPlot)
    throw Error("plot '" + a[0] + "' is a digital plot: its axes are linear, with no scale to set");
  const PlotType plotType = w.GetPlotType();
  const bool polar = plotType == kPTPolarPlot || plotType == kPTRadiationPatternPlot ||
                     plotType == kPTSmithChartPlot;
  if (polar && scale)
    throw Error("plot '" + a[0] + "' is a polar chart: its axes have no scale to set");
  if (polar && what == "view-window" && (extra == 1 || extra == 2))
    throw Error("plot '" + a[0] + "' is a polar chart: its axes have no view window to set");
  if (CartesianAxis(a)) {
    // Done through the plot's axis and grid controller.
  } else if (const auto axis = static_cast<short>(ToAxis(a[1], -32768, 32767));
             what == "title" && extra == 1) {
    // A stacked or digital plot names its rows by their traces: the host may title its X axis
    // only (asking for another is a caller's error the plot checks).
    const PlotType type = w.GetPlotType();
    if (axis != 0 && (type == kPTStackedPlot || type == kPTDigitalPlot))
      throw Error("plot '" + a[0] +
                  "' names its rows by their traces: only its X axis takes a title");
    w.SetAxisName(axis, CString(a[3].c_str()), true);
  } else if (what == "log" && extra == 0) {
    w.SetAxisLogScale(axis, true);
  } else if (what == "linear" && extra == 0) {
    w.SetAxisLinearScale(axis, true);
  } else if (what == "sci" && extra == 1 && (a[3] == "on" || a[3] == "off")) {
    w.SetAxisScientificNotation(axis, a[3] == "on", true);
  } else if (what == "units" && extra == 1) {
    // A stacked or digital plot's rows take the units of their traces: the host may set the
    // unit of its X axis only (asking for another is a caller's error the plot checks).
    const PlotType type = w.GetPlotType();
    if (axis != 0 && (type == kPTStackedPlot || type == kPTDigitalPlot))
      throw Error("plot '" + a[0] +
                  "' shows each row in its trace's unit: only its X axis takes a unit");
    // A unit of the unit table, the one list every unit the plot saves is read back from.
    w.SetAxisUnitInfo(axis, 0, 0, ParseUnitWord(a[3]), true);
  } else if (what == "auto" && extra == 0) {
    w.SetAxisAutoScale(axis, true, true);
  } else if (what == "range" && extra == 4) {
    w.SetAxisRescaleInfo(axis, ToNumber(a[3], "MIN"), ToNumber(a[4], "MAX"),
                         ToSetting(a[5], "DIV1", SettingRanges::kAxisDivisions),
                         ToSetting(a[6], "DIV2", SettingRanges::kAxisDivisions));
  } else {
    throw Error("usage: " + m_verbs.at("axis").usage);
  }
  m_out << "axis " << a[0] << " " << a[1] << " " << what;
  for (std::size_t i = 3; i < a.size(); ++i) m_out << " " << a[i];
  std::string answer = "done";
  if (what == "range")
    answer = AxisRangeTaken(a[0], ToAxis(a[1], -32768, 32767), ToNumber(a[3], "MIN"),
                            ToNumber(a[4], "MAX"));
  else if (what == "view-window")
    answer = ViewWindowTaken(a);
  else if (what == "units" && w.GetPlotType() == kPTDigitalPlot &&
           Units::ConvertToUnitType(ParseUnitWord(a[3])) != Units::kTimeType)
    answer = "refused, a digital plot's X axis shows time (see messages)";
  // The plot ignores a request for an axis index it does not have.
  if (const int index = ToAxis(a[1], -32768, 32767); index < 0 || index > 4)
    answer = "refused (the plot has no axis " + a[1] + ": its axes are X, Y1 .. Y4, or 0 .. 4)";
  m_out << ": " << answer << "\n";
}

void ScenarioRunner::XAxis(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const Units::FullUnitType unit = ParseUnitWord(a[2]);
  // The unit is the one the plot's X samples are read in: samples sent before in a unit of
  // another scale would silently change their meaning.
  const Units::FullUnitType before = XUnitOf(a[0]);
  const bool sameScale = Units::ConvertToSI(0.0, unit) == Units::ConvertToSI(0.0, before) &&
                         Units::ConvertToSI(1.0, unit) == Units::ConvertToSI(1.0, before);
  const bool hasSamples = std::any_of(m_sourceIDs.begin(), m_sourceIDs.end(),
                                      [&](const auto& e) { return std::get<0>(e.first) == a[0]; });
  if (!sameScale && hasSamples)
    throw Error("plot '" + a[0] +
                "' holds X values read in another unit: name the X axis's unit "
                "before its traces");
  m_xUnits[a[0]] = unit;
  const bool answer = plot.wrapper->AddXAxis(AString::FromUtf8(a[1]), unit, true);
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
  const int style = ToSetting(a[3], "STYLE", SettingRanges::kLineStyle);
  const int width = ToSetting(a[4], "WIDTH", SettingRanges::kLineWidth);
  if (!DocOf(plot, a[0]).GetCurveForID(id)) m_keptStyles[a[0]].insert(id);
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
  if (!DocOf(plot, a[0]).GetCurveForID(id)) m_keptStyles[a[0]].insert(id);
  plot.wrapper->SetTraceLineColor(id, color, true);
  m_out << "trace-color " << a[0] << " source " << id << " " << Hex(color) << ": done\n";
}

// --- Digital records and signals

namespace {

// What a signal of `add-digital` takes from the file: one integer column, or a bus's bit
// columns, the most significant first.
struct FileSignal {
  std::string name;
  std::size_t column = 0;  // the first of its columns among those read
  std::size_t bits = 0;    // 0: one integer column
};

}  // namespace

CsvColumns ScenarioRunner::ReadScenarioColumns(const std::string& file,
                                               const std::vector<std::string>& names) {
  std::string error;
  const int fd = HostFolder(m_scenarioDir, "the scenario's folder").OpenForReading(file, error);
  if (fd < 0) throw Error(error);
  CsvColumns csv;
  const bool read = csv.Read(fd, names, error);
  ::close(fd);
  if (!read) throw Error("'" + file + "': " + error);
  return csv;
}

void ScenarioRunner::AddDigital(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  IPlotWrapperDigitalExtension& d = Digital(plot, a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxID);
  const long variation = ToInt(a[2], "VAR", 0, kMaxID);
  const long firstItem = ToInt(a[3], "ITEM", 0, kMaxID);
  std::size_t next = 4;
  const long parent = a[next] != "csv" ? ToInt(a[next++], "PARENT", 0, kMaxID) : -1;
  if (a.size() < next + 4 || a[next] != "csv")
    throw Error("usage: " + m_verbs.at("add-digital").usage);
  if (parent != -1) {
    const std::string refused = RefusedParent(a[0], traceID, variation, parent);
    if (!refused.empty()) {
      m_out << "add-digital " << a[0] << " item " << firstItem << " under " << parent
            << ": refused (" << refused << "), source id -1\n";
      return;
    }
  }
  const std::string& file = a[next + 1];
  std::vector<std::string> columns{a[next + 2]};
  std::vector<FileSignal> signals;
  for (std::size_t i = next + 3; i < a.size(); ++i) {
    const std::string& word = a[i];
    FileSignal signal;
    signal.column = columns.size();
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) {
      signal.name = word;
      columns.push_back(word);
    } else {
      signal.name = word.substr(0, equals);
      const std::string list = word.substr(equals + 1);
      for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        columns.push_back(list.substr(start, comma - start));
        if (columns.back().empty()) signal.name.clear();
        start = comma + 1;
        ++signal.bits;
      }
      if (signal.name.empty())
        throw Error(
            "a bus is NAME=COLUMN,COLUMN,... (its bit columns, the most significant "
            "first), not '" +
            word + "'");
      if (signal.bits > 31) throw Error("a bus has at most 31 bit columns, not '" + word + "'");
      // One column after "=" is an integer column under another name.
      if (signal.bits == 1) signal.bits = 0;
    }
    signals.push_back(signal);
  }
  const CsvColumns csv = ReadScenarioColumns(file, columns);
  // The times are in the unit of the plot's X axis.
  std::vector<double> time = csv.Column(0);
  ToSI(time, XUnitOf(a[0]), file, columns[0]);
  for (std::size_t r = 1; r < time.size(); ++r)
    if (time[r] < time[r - 1])
      throw Error("'" + file + "': the times of column '" + columns[0] +
                  "' must not decrease (row " + std::to_string(r + 1) + ")");
  const auto count = static_cast<unsigned>(csv.Rows());
  for (std::size_t k = 0; k < signals.size(); ++k) {
    const long item = firstItem + static_cast<long>(k);
    const long signalTrace = parent == -1 ? traceID + static_cast<long>(k) : traceID;
    const std::string refused = RefusedMove(plot, a[0], signalTrace, variation, item, parent);
    if (refused.empty()) continue;
    m_out << "add-digital " << a[0] << " item " << item;
    if (parent != -1) m_out << " under " << parent;
    m_out << ": refused (" << refused << "), source id -1\n";
    return;
  }
  for (std::size_t k = 0; k < signals.size(); ++k) {
    const FileSignal& signal = signals[k];
    std::vector<int> values(csv.Rows());
    for (std::size_t r = 0; r < values.size(); ++r) {
      if (signal.bits == 0) {
        const double v = csv.Column(signal.column)[r];
        if (v != std::floor(v) || std::fabs(v) > 1e9)
          throw Error("'" + file + "': row " + std::to_string(r + 1) + " of column '" +
                      columns[signal.column] + "' is no whole number from -1e9 to 1e9");
        values[r] = static_cast<int>(v);
        continue;
      }
      for (std::size_t b = 0; b < signal.bits; ++b) {
        const double bit = csv.Column(signal.column + b)[r];
        if (bit != 0 && bit != 1)
          throw Error("'" + file + "': row " + std::to_string(r + 1) + " of bit column '" +
                      columns[signal.column + b] + "' is neither 0 nor 1");
        values[r] = values[r] * 2 + static_cast<int>(bit);
      }
    }
    const long item = firstItem + static_cast<long>(k);
    // A signal at the top is a trace of its own, as on the desktop, and its row is named by its
    // trace: the signals are traces TRACE, TRACE + 1, ..., each named by its signal. Below a
    // record the signals are items of the record's trace, named by their own names.
    const long signalTrace = parent == -1 ? traceID + static_cast<long>(k) : traceID;
    const AString yName = AString::FromUtf8(signal.name);
    const long id =
        d.AddIntDigitalSignalTrace(L"", yName, L"", count, time.begin(), values.begin(),
                                   signalTrace, variation, nullptr, item, parent, 0, false, true);
    if (id != -1) {
      m_digitalItems[{a[0], signalTrace, variation, item}] = "int";
      if (parent == -1) HostTraceFromColumn(plot, signalTrace, signal.name);
      NameDigitalItem(plot, signalTrace, variation, item, yName);
      plot.report->owner.GiveCurveSweep(signalTrace, variation, time);
    }
    m_out << "add-digital " << a[0] << " item " << item;
    if (parent != -1) m_out << " under " << parent;
    m_out << " '" << signal.name << "' from ";
    if (signal.bits == 0) {
      m_out << "column '" << columns[signal.column] << "'";
    } else {
      m_out << signal.bits << " bit columns";
      for (std::size_t b = 0; b < signal.bits; ++b)
        m_out << " '" << columns[signal.column + b] << "'";
    }
    m_out << ", " << count << " value(s): source id " << id;
    if (parent == -1) m_out << ", trace " << signalTrace;
    m_out << "\n";
  }
}

void ScenarioRunner::AddRecord(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[2], "TRACE", 0, kMaxID);
  const long variation = ToInt(a[3], "VAR", 0, kMaxID);
  const long item = ToInt(a[4], "ITEM", 0, kMaxID);
  const long parent = a.size() > 5 ? ToInt(a[5], "PARENT", 0, kMaxID) : -1;
  IPlotWrapperDigitalExtension& digital = Digital(plot, a[0]);
  std::string refused = parent == -1 ? "" : RefusedParent(a[0], traceID, variation, parent);
  if (refused.empty()) refused = RefusedMove(plot, a[0], traceID, variation, item, parent);
  if (!refused.empty()) {
    m_out << "add-record " << a[0] << " '" << a[1] << "' item " << item;
    if (parent != -1) m_out << " under " << parent;
    m_out << ": refused (" << refused << "), source id -1\n";
    return;
  }
  const long id = digital.AddDigitalRecordTrace(AString::FromUtf8(a[1]), L"y", L"", traceID,
                                                variation, nullptr, item, parent, 0, true);
  if (id != -1) {
    NameDigitalItem(plot, traceID, variation, item, AString::FromUtf8(a[1]));
    m_digitalItems[{a[0], traceID, variation, item}] = "record";
  }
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
  std::string refused = update         ? RefusedUpdate(plot, a[0], kind, traceID, variation, item)
                        : parent == -1 ? ""
                                       : RefusedParent(a[0], traceID, variation, parent);
  if (refused.empty() && !update)
    refused = RefusedMove(plot, a[0], traceID, variation, item, parent);
  if (!refused.empty()) {
    m_out << verb << " " << a[0] << " " << kind << " item " << item;
    if (parent != -1) m_out << " under " << parent;
    m_out << ": refused (" << refused << "), source id -1\n";
    return;
  }
  // An enum signal's values are the codes of its trace's enum type, which the owner gives: the
  // plot draws them by that type's scheme and takes none without it.
  const int plotType = plot.wrapper->GetPlotType();
  const FakePlotOwner::Trace* owned = plot.report->owner.FindTrace(traceID);
  if (kind == "enum" && (plotType == kPTDigitalPlot || plotType == kPTDataTable) &&
      !(owned && owned->enumType))
    throw Error("trace " + a[2] + " has no enum type: give it one with owner-enum first");
  const std::vector<int> values =
      kind == "char" ? ToValues(a.back(), 0, 255) : ToValues(a.back(), -1000000, 1000000);
  std::vector<double> x;
  std::vector<char> chars;
  for (std::size_t i = 0; i < values.size(); ++i) {
    x.push_back(static_cast<double>(i));
    chars.push_back(static_cast<char>(values[i]));
  }
  ToSI(x, XUnitOf(a[0]));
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
                                           EnumTypeNameOf(plot, traceID), traceID, variation,
                                           nullptr, item, parent, 0, false, true);
  if (id != -1 && !update) NameDigitalItem(plot, traceID, variation, item, yName);
  if (id != -1) m_digitalItems[{a[0], traceID, variation, item}] = kind;
  // The report's sweep of the trace is the signal's times, as a data table lines it up by.
  if (id != -1) plot.report->owner.GiveCurveSweep(traceID, variation, x);
  m_out << verb << " " << a[0] << " " << kind << " item " << item;
  if (parent != -1) m_out << " under " << parent;
  m_out << ", " << count << " value(s): source id " << id << "\n";
}

// Why the plot would refuse an update of the signal (the module checks these of its caller):
// only a digital plot or a data table updates digital signals, not while it accumulates, and
// an update keeps the signal's kind. Empty when the update may go ahead.
std::string ScenarioRunner::RefusedUpdate(PlotHost::Plot& plot, const std::string& name,
                                          const std::string& kind, long traceID, long variation,
                                          long item) {
  const int type = plot.wrapper->GetPlotType();
  if (type != kPTDigitalPlot && type != kPTDataTable)
    return "plot type " + std::to_string(type) +
           " updates no digital signal: only a digital plot (24) and a data table (25) do";
  if (DocOf(plot, name).GetDisplayDataManager().GetAccumulateMode())
    return "the plot accumulates: a digital signal is updated with accumulation off";
  // The plot knows an item by its number: an item of another trace or kind is not this one.
  for (const auto& [key, held] : m_digitalItems) {
    const auto& [plotName, heldTrace, heldVariation, heldItem] = key;
    if (plotName != name || heldItem != item) continue;
    if (heldTrace != traceID || heldVariation != variation)
      return "item " + std::to_string(item) + " belongs to trace " + std::to_string(heldTrace) +
             " variation " + std::to_string(heldVariation);
    if (held != kind)
      return "item " + std::to_string(item) + " is a " + held +
             (held == "record" ? "" : " signal") + ": it takes no " + kind + " values";
  }
  return "";
}

// Why the plot would refuse item PARENT as a record (to put an item under, or to delete; the
// module checks this of its caller): empty when the host added a record of that trace,
// variation and item.
std::string ScenarioRunner::RefusedParent(const std::string& name, long traceID, long variation,
                                          long parent) const {
  const auto known = m_digitalItems.find({name, traceID, variation, parent});
  if (known == m_digitalItems.end())
    return "item " + std::to_string(parent) + " of trace " + std::to_string(traceID) +
           " was never added";
  if (known->second != "record")
    return "item " + std::to_string(parent) + " is a signal, not a record";
  return "";
}

std::string ScenarioRunner::RefusedMove(PlotHost::Plot& plot, const std::string& name, long traceID,
                                        long variation, long item, long parent) {
  if (m_digitalItems.count({name, traceID, variation, item}) == 0) return "";
  PlotDoc& doc = DocOf(plot, name);
  const DigitalHeirarchyMgr* mgr = doc.GetDigitalMgr();
  if (!mgr) return "";
  const long held = mgr->GetParentID(doc.GetCurveDataSourceID(traceID, variation, item));
  long heldTrace = -1, heldVariation = -1, heldItem = -1;
  if (held != id::invalidID)
    doc.GetTraceAndCurveIDFromCurveDataSourceID(heldTrace, heldVariation, heldItem, held);
  if (heldItem == parent) return "";
  return "item " + std::to_string(item) + " is " +
         (heldItem == -1 ? std::string("at the top") : "under item " + std::to_string(heldItem)) +
         ": an item added again keeps its place";
}

void ScenarioRunner::AddSignal(const Args& a) { SignalCommon(a, false); }
void ScenarioRunner::UpdateSignal(const Args& a) { SignalCommon(a, true); }

void ScenarioRunner::DeleteRecord(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxID);
  const long variation = ToInt(a[2], "VAR", 0, kMaxID);
  const long item = ToInt(a[3], "ITEM", 0, kMaxID);
  IPlotWrapperDigitalExtension& digital = Digital(plot, a[0]);
  // The plot deletes records only (anything else is a fault of its caller, which it checks).
  const std::string refused = RefusedParent(a[0], traceID, variation, item);
  if (!refused.empty()) {
    m_out << "delete-record " << a[0] << " item " << item << ": refused (" << refused << ")\n";
    return;
  }
  digital.DeleteRecordAndChildren(traceID, variation, item);
  m_digitalItems.erase({a[0], traceID, variation, item});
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
  // The path name the owner's names make, as legends and curve names show it.
  auto fullName = [&](long id) {
    long trace = -1, curve = -1, item = -1;
    AString name;
    if (doc.GetTraceAndCurveIDFromCurveDataSourceID(trace, curve, item, id))
      mgr->GetFullName(name, trace, curve, item, L".");
    return "full name '" + name.ToUtf8() + "'";
  };
  std::function<void(long, int)> show = [&](long parent, int depth) {
    std::vector<long> children;
    mgr->GetChildIDs(children, parent, false);
    for (long id : children) {
      m_out << std::string(static_cast<std::size_t>(2 * depth + 2), ' ');
      if (const DigitalRecordDataSource* record = mgr->GetRecord(id)) {
        m_out << "record " << id << " '" << record->GetRecordName().ToUtf8() << "', "
              << fullName(id) << "\n";
        show(id, depth + 1);
      } else if (const auto* signal = dynamic_cast<const CurveDataSource*>(doc.GetCurveForID(id))) {
        m_out << "signal " << id << " '" << signal->GetYName().ToUtf8() << "' "
              << signal->GetPointCount() << " value(s), " << fullName(id) << "\n";
      } else {
        m_out << "item " << id << " (no source)\n";
      }
    }
  };
  show(-1, 0);
  std::vector<long> bottomUp;
  mgr->GetRecordIDsBottomUp(bottomUp);
  m_out << "  records bottom-up:";
  for (long id : bottomUp) m_out << " " << id;
  m_out << "\n";
}

// --- Enum types and enum display schemes

EnumDisplaySchemeManager& ScenarioRunner::SchemeManagerOf(PlotHost::Plot& plot,
                                                          const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("'" + name + "' is no plot of this module");
  EnumDisplaySchemeManager* mgr = doc->GetDisplayDataManager().GetEnumDisplaySchemeManagerForEdit();
  if (!mgr)
    throw Error("plot '" + name + "' keeps no enum display schemes (its report kind is " +
                std::to_string(plot.report->owner.GetReportKind()) + ", not 4 or 12)");
  return *mgr;
}

bool ScenarioRunner::ApplyEnumScheme(PlotHost::Plot& plot, EnumDisplaySchemeManager& mgr,
                                     const EnumDisplayScheme& scheme,
                                     const std::vector<long>& traces, std::string& undoText) {
  FakePlotOwner& owner = plot.report->owner;
  const VelmarCommandContext context(nullptr, nullptr, owner.GetDesignEditorInstance(),
                                     owner.GetName());
  auto* command = new EditEnumDisplaySchemeCmd(context, scheme, traces, &mgr);
  undoText = command->GetUndoString().ToUtf8();
  return owner.ExecuteCommand(command);
}

void ScenarioRunner::OwnerEnum(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxID);
  FakePlotOwner& owner = plot.report->owner;
  if (a[2] == "-") {
    if (a.size() > 3) throw Error("a trace that is not enum-valued has no enum values");
    FakePlotOwner::Trace* trace = owner.FindTrace(traceID);
    if (trace) trace->enumType.reset();
    m_out << "owner-enum " << a[0] << " trace " << traceID << ": not enum-valued\n";
    return;
  }
  postp::EnumTypeInfo type(AString::FromUtf8(a[2]));
  std::set<int> codes;
  for (std::size_t i = 3; i < a.size(); ++i) {
    const std::size_t eq = a[i].find('=');
    if (eq == std::string::npos) throw Error("an enum value is VALUE=TEXT, not '" + a[i] + "'");
    const int code = ToInt(a[i].substr(0, eq), "VALUE", 0, 1000000000);
    if (!codes.insert(code).second)
      throw Error("the enum value " + std::to_string(code) + " is given twice");
    type.AddEnumValue(code, AString::FromUtf8(a[i].substr(eq + 1)));
  }
  FakePlotOwner::Trace& trace =
      owner.AddTrace(traceID, AString(L"Trace ") + std::to_wstring(traceID));
  trace.enumType = type;
  // The host's data store knows the type as well, in the data context that enum columns are read
  // in when the owner names none.
  postp::EnumTypeRegistry::Register(kHostDataContextID, type);
  m_out << "owner-enum " << a[0] << " trace " << traceID << " '" << a[2] << "': " << codes.size()
        << " value(s)\n";
}

void ScenarioRunner::EnumScheme(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxID);
  const EnumDisplayScheme* scheme =
      SchemeManagerOf(plot, a[0]).GetEnumDisplaySchemeForTrace(traceID);
  m_out << "enum-scheme " << a[0] << " trace " << traceID;
  if (!scheme) {
    m_out << ": none (the trace is not enum-valued)\n";
    return;
  }
  std::set<int> values;
  m_out << ": " << scheme->GetEnumValueParams(values) << " value(s)\n";
  for (int value : values) {
    char height[32];
    std::snprintf(height, sizeof height, "%g", scheme->GetRelativeLineHeight(value));
    m_out << "  " << value << ": color " << Hex(scheme->GetColor(value)) << " style "
          << LineStyleName(scheme->GetLineStyle(value)) << " height " << height << " contrib "
          << scheme->GetBusContribution(value) << "\n";
  }
}

void ScenarioRunner::SavedSchemes(const Args&) {
  std::list<SavedEnumDisplayScheme> saved;
  ReadSavedSchemes(GetEnumDisplayRegistryAccess(), saved);
  m_out << "saved-schemes: " << saved.size() << " scheme(s)\n";
  for (const SavedEnumDisplayScheme& record : saved) {
    const std::vector<int> values = record.GetEnumValues();
    m_out << "  '" << record.GetName().ToUtf8() << "': " << values.size() << " value(s)\n";
    const EnumDisplayScheme& scheme = record.GetScheme();
    for (const int value : values) {
      char height[32];
      std::snprintf(height, sizeof height, "%g", scheme.GetRelativeLineHeight(value));
      m_out << "    " << value << " '" << record.GetStringRepresentation(value).ToUtf8()
            << "': color " << Hex(scheme.GetColor(value)) << " style "
            << LineStyleName(scheme.GetLineStyle(value)) << " height " << height << " contrib "
            << scheme.GetBusContribution(value) << "\n";
    }
  }
}

void ScenarioRunner::EditEnumScheme(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  EnumDisplaySchemeManager& mgr = SchemeManagerOf(plot, a[0]);
  std::vector<long> traces;
  for (int trace : ToValues(a[1], 0, kMaxID)) traces.push_back(trace);
  // Every listed trace has its scheme, as it would have once drawn.
  for (long trace : traces) {
    if (!mgr.GetEnumDisplaySchemeForTrace(trace))
      throw Error("trace " + std::to_string(trace) + " of '" + a[0] + "' is not enum-valued");
  }
  EnumDisplayScheme edited = *mgr.GetEnumDisplaySchemeForTrace(traces.front());
  const int value = ToInt(a[2], "VALUE", 0, 1000000000);
  std::set<int> values;
  edited.GetEnumValueParams(values);
  if (!values.count(value))
    throw Error("the scheme of trace " + std::to_string(traces.front()) + " has no value " +
                std::to_string(value));
  const std::string& field = a[3];
  if (field == "color") {
    edited.SetColor(value, ParseColor(a[4]));
  } else if (field == "style") {
    int style = LineStyleByName(a[4]);
    if (style < 0)
      style = ToSetting(a[4], "S (a line-style name or number)", SettingRanges::kLineStyle);
    edited.SetLineStyle(value, style);
  } else if (field == "height") {
    edited.SetRelativeLineHeight(value,
                                 ToDecimalSetting(a[4], "H", SettingRanges::kEnumLineHeight));
  } else if (field == "contrib") {
    edited.SetBusContribution(value, ToSetting(a[4], "N", SettingRanges::kBusContribution));
  } else {
    throw Error("usage: " + m_verbs.at("edit-enum-scheme").usage);
  }
  std::string undo;
  const bool ran = ApplyEnumScheme(plot, mgr, edited, traces, undo);
  m_out << "edit-enum-scheme " << a[0] << " " << a[1] << " value " << value << " " << field << " "
        << a[4] << ": " << (ran ? "done" : "not done") << " (" << undo << ")\n";
}

void ScenarioRunner::ReportChange(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  std::set<long> traces;
  FakePlotOwner& owner = plot.report->owner;
  // The desktop lists only traces of the report whose definition it changed.
  for (std::size_t i = 1; i < a.size(); ++i) {
    const long trace = ToInt(a[i], "TRACE", 0, kMaxID);
    if (!owner.FindTrace(trace)) throw Error("plot '" + a[0] + "' has no trace " + a[i]);
    traces.insert(trace);
  }
  const bool ran = owner.ExecuteCommand(new ReportDefinitionChangeCmd(owner, traces));
  m_out << "report-change " << a[0] << ":";
  for (long trace : traces) m_out << " " << trace;
  m_out << (ran ? " changed" : " not run") << "\n";
}

// --- Eye probability traces

long ScenarioRunner::EyePMFCommon(const Args& a, bool update) {
  const char* verb = update ? "update-eye-pmf" : "add-eye-pmf";
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxID);
  const long curveID = ToInt(a[2], "CURVE", 0, kMaxID);
  std::vector<double> x, y, p;
  // The names of the time, value and probability columns: the sweep (the X axis's title) is
  // named by the time column, as a simulator names its sweep variable.
  std::vector<std::string> names;
  if (a[3] == "csv" && a.size() == 8) {
    ReadPMFGrid(Args(a.begin() + 4, a.end()), x, y, p, names);
  } else if (a[3] == "gen" && a.size() <= 7) {
    const int nx = ToInt(a[4], "NX", 0, kMaxGridSide);
    const int ny = ToInt(a[5], "NY", 0, kMaxGridSide);
    const double noise = a.size() > 6 ? ToNumber(a[6], "NOISE") : kDefaultPMFNoise;
    if (!(noise >= kMinPMFNoise && noise <= 1))
      throw Error("NOISE must lie in [0.001, 1], not " + a[6]);
    EyeWaveform::GenerateStatisticalEye(nx, ny, noise, x, y, p);
  } else {
    throw Error(std::string("usage: ") + m_verbs.at(verb).usage);
  }
  const auto nx = static_cast<unsigned>(x.size());
  const auto ny = static_cast<unsigned>(y.size());
  // A statistical eye draws one unit interval of its grid (the times' axis, rising): times that
  // span less would leave an empty frame.
  if (plot.wrapper->GetPlotType() == kPTPMFEyeDiagramPlot && !(nx >= 2 && x.back() - x[0] >= 1))
    throw Error(
        "a statistical eye draws one unit interval of its grid: its times must span at "
        "least 1 UI (0 to 1), not " +
        (nx == 0 ? std::string("none") : GridNumber(x[0]) + " to " + GridNumber(x.back())));
  // The owner knows the trace from then on, so the legend names it; a grid read from a file
  // names it by its value column, as a transient eye's waveform does. The curve takes the
  // trace's name, which titles the eye's Y axis as the transient eye's is.
  FakePlotOwner::Trace& trace =
      HostTraceFromColumn(plot, traceID, names.size() > 1 ? names[1] : std::string());
  if (!names.empty() && !names[0].empty() && trace.primarySweepName.empty())
    trace.NameSweep(AString::FromUtf8(names[0]));
  const rep::YAxis y1 = static_cast<rep::YAxis>(1);
  const AString yName = trace.name;
  IPlotWrapperV2& w = *plot.wrapper;
  const auto key = std::make_tuple(a[0], traceID, curveID);
  auto known = m_sourceIDs.find(key);
  const long hostID = known == m_sourceIDs.end() ? -1 : known->second;
  const long id = update
                      ? w.UpdateEyePMFTrace(hostID, L"", yName, L"", x.begin(), nx, y.begin(), ny,
                                            p.begin(), static_cast<unsigned>(p.size()),
                                            Units::kVolt, y1, 0, false, traceID, curveID, nullptr)
                      : w.AddEyePMFTrace(L"", yName, L"", x.begin(), nx, y.begin(), ny, p.begin(),
                                         static_cast<unsigned>(p.size()), Units::kVolt, y1, 0,
                                         traceID, curveID, nullptr);
  if (id != -1) m_sourceIDs[key] = id;
  m_out << verb << " " << a[0] << " trace " << traceID << " curve " << curveID << ", " << nx << "x"
        << ny << ": source id " << id << "\n";
  return id;
}

void ScenarioRunner::AddEyePMF(const Args& a) {
  GiveToReport("add-eye-pmf", a, EyePMFCommon(a, false));
}
void ScenarioRunner::UpdateEyePMF(const Args& a) {
  GiveToReport("update-eye-pmf", a, EyePMFCommon(a, true));
}

// A statistical channel simulator writes its probability grid a node a row: time, value and the
// probability there, in any order of the nodes. The distinct times and values are the grid's
// axes; every node must be given once.
void ScenarioRunner::ReadPMFGrid(const Args& words, std::vector<double>& x, std::vector<double>& y,
                                 std::vector<double>& p, std::vector<std::string>& names) {
  const std::string& file = words[0];
  const CsvColumns csv = ReadScenarioColumns(file, {words[1], words[2], words[3]});
  names.clear();
  // A file without a header names nothing: its columns are numbers, not variables.
  for (std::size_t c = 0; c < 3; ++c)
    names.push_back(csv.Headerless() ? std::string() : csv.ColumnName(c));
  const std::vector<double>& t = csv.Column(0);
  const std::vector<double>& v = csv.Column(1);
  const std::vector<double>& probability = csv.Column(2);
  auto axis = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
  };
  x = axis(t);
  y = axis(v);
  const std::size_t nx = x.size(), ny = y.size();
  if (nx < 2 || ny < 2 || nx > kMaxGridSide || ny > kMaxGridSide)
    throw Error("'" + file + "': a probability grid has 2 to " + std::to_string(kMaxGridSide) +
                " times and values, not " + std::to_string(nx) + " x " + std::to_string(ny));
  p.assign(nx * ny, -1.0);
  for (std::size_t r = 0; r < csv.Rows(); ++r) {
    if (!(probability[r] >= 0))
      throw Error("'" + file + "': row " + std::to_string(r + 1) +
                  ": a probability is not negative");
    const auto i = static_cast<std::size_t>(std::lower_bound(x.begin(), x.end(), t[r]) - x.begin());
    const auto j = static_cast<std::size_t>(std::lower_bound(y.begin(), y.end(), v[r]) - y.begin());
    double& node = p[j * nx + i];
    if (node >= 0)
      throw Error("'" + file + "': row " + std::to_string(r + 1) + " gives the node at time " +
                  GridNumber(t[r]) + ", value " + GridNumber(v[r]) + " a second time");
    node = probability[r];
  }
  if (csv.Rows() != nx * ny)
    throw Error("'" + file + "': " + std::to_string(csv.Rows()) + " rows do not fill the grid of " +
                std::to_string(nx) + " times by " + std::to_string(ny) + " values");
}
