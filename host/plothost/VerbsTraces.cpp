// Verbs of traces: add, update, accumulate, delete and list the curves of a plot, with data
// generated or read from CSV columns in the scenario's own folder.
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <utility>
#include <vector>

#include "CsvColumns.h"
#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "kxcore/numeric/AComplex.h"
#include "kxcore/records/ArcParam.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/records/RegionParam.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CurveDataSource.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/IContourDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/PlotNameTables.h"
#include "plot/SettingRanges.h"
#include "plot/TraceType.h"

namespace {

using Error = ScenarioRunner::Error;

constexpr int kMaxGeneratedPoints = 1000000;

const char* const kTraceTypeNames[] = {"Continuous", "Discrete",       "Bar Zero",  "Bar Infinity",
                                       "Stick Zero", "Stick Infinity", "Histogram", "Step",
                                       "Stair",      "PhasePlane",     "CircData",  "CircReg",
                                       "ArcData",    "Digital"};

// A trace type by name (case as in the list, blanks allowed with quotes) or number 0 to 13.
TraceType ParseTraceType(const std::string& text) {
  for (int i = 0; i < 14; ++i)
    if (text == kTraceTypeNames[i]) return static_cast<TraceType>(i);
  int value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size() && value >= 0 && value <= 13)
    return static_cast<TraceType>(value);
  throw Error("TYPE must be a trace type name (Continuous ... Digital) or 0 to 13, not '" + text +
              "'");
}

double ParseScale(const std::string& text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error("SCALE must be a number, not '" + text + "'");
  return value;
}

// The columns of one request, whatever their origin.
struct TraceData {
  std::vector<double> x;
  std::vector<double> y;
  std::vector<AComplex<double>> yc;
  std::vector<CircleParam> circles;
  std::vector<RegionParam> regions;
  std::vector<ArcParam> arcs;
  // Of regions and arcs read from a file.
  std::vector<bool> inside;
  std::vector<std::pair<double, double>> angles;
};

}  // namespace

void ScenarioRunner::AddTraceVerbs() {
  Add("add-trace", 6, 18,
      "add-trace NAME TRACE CURVE real|complex|circle TYPE [Y1..Y4|1..4] [unit CODE] [name TEXT] "
      "gen COUNT [SCALE] | csv FILE X Y...",
      &ScenarioRunner::AddTrace);
  Add("update-trace", 6, 15,
      "update-trace NAME TRACE CURVE real|complex|circle TYPE [Y1..Y4|1..4] [in-place] gen "
      "COUNT [SCALE] | csv FILE X Y...",
      &ScenarioRunner::UpdateTrace);
  Add("accumulate", 3, 3, "accumulate NAME on|off DEPTH", &ScenarioRunner::Accumulate);
  Add("delete-trace", 3, 3, "delete-trace NAME TRACE CURVE", &ScenarioRunner::DeleteTrace);
  Add("delete-all-traces", 1, 1, "delete-all-traces NAME", &ScenarioRunner::DeleteAllTraces);
  Add("refresh", 1, 1, "refresh NAME", &ScenarioRunner::Refresh);
  Add("auto-sync", 1, 1, "auto-sync on|off", &ScenarioRunner::AutoSync);
  Add("curves", 1, 1, "curves NAME", &ScenarioRunner::Curves);
  Add("sweep-name", 3, 3, "sweep-name NAME TRACE TEXT", &ScenarioRunner::SweepName);
}

// A unit by its text ("mV") or its code; "none" for no unit. Unknown units are refused.
Units::FullUnitType ScenarioRunner::ParseUnitWord(const std::string& text) {
  if (text == "none") return Units::knone;
  int code = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (ec == std::errc() && end == text.data() + text.size()) {
    const auto unit = static_cast<Units::FullUnitType>(code);
    if (unit != Units::knone && Units::GetUnitDef(unit)) return unit;
    throw Error("no unit has the code " + text);
  }
  const Units::FullUnitType unit =
      Units::GetFullUnitType(AString::FromUtf8(text), Units::kNoneType);
  if (unit == Units::knone) throw Error("'" + text + "' is no unit");
  return unit;
}

namespace {

// A sample's SI value, or the refusal of one that no double holds.
double SampleToSI(const UnitDefinition& unit, double value, const std::string& source,
                  const std::string& column, std::size_t row) {
  const double si = unit.ConvertToSI(value);
  if (std::isfinite(si) || !std::isfinite(value)) return si;
  const UnitDefinition* plain = Units::GetUnitDef(Units::GetFullUnitType(unit.GetUnitType(), 0));
  const std::string siUnit = plain ? plain->GetUnitString().ToUtf8() : std::string();
  // The shortest text that reads back as the value, as the file may have written it.
  char buffer[32];
  const std::string number(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  throw ScenarioRunner::Error(
      (source.empty() ? std::string() : "'" + source + "': ") + "column '" +
      (column.empty() ? std::string("y") : column) + "' row " + std::to_string(row + 1) + ": " +
      number + " " + unit.GetUnitString().ToUtf8() + " is beyond the largest value " +
      (siUnit.empty() ? std::string("in SI") : "in " + siUnit) + " (1.7977e+308)");
}

}  // namespace

void ScenarioRunner::ToSI(std::vector<double>& values, Units::FullUnitType unit,
                          const std::string& source, const std::string& column) {
  const UnitDefinition* definition = Units::GetUnitDef(unit);
  if (!definition) return;
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = SampleToSI(*definition, values[i], source, column, i);
}

void ScenarioRunner::ToSI(std::vector<AComplex<double>>& values, Units::FullUnitType unit,
                          const std::string& source, const std::string& re, const std::string& im) {
  const UnitDefinition* definition = Units::GetUnitDef(unit);
  if (!definition) return;
  if (!definition->HasSimpleFactorConversion())
    throw Error("complex and circle values take no unit with an offset, such as '" +
                definition->GetUnitString().ToUtf8() + "'");
  for (std::size_t i = 0; i < values.size(); ++i) {
    const AComplex<double> v = values[i];
    values[i] = AComplex<double>(SampleToSI(*definition, v.re, source, re, i),
                                 SampleToSI(*definition, v.im, source, im, i));
  }
}

Units::FullUnitType ScenarioRunner::XUnitOf(const std::string& plot) const {
  const auto unit = m_xUnits.find(plot);
  return unit == m_xUnits.end() ? Units::knone : unit->second;
}

// Names the primary sweep of a trace of the report, as a desktop names its sweep variables.
void ScenarioRunner::SweepName(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, 1000000);
  FakePlotOwner::Trace* trace = plot.report->owner.FindTrace(traceID);
  if (!trace) throw Error("the report has no trace " + a[1]);
  if (a[2].empty()) throw Error("a sweep is named by a text that is not empty");
  trace->NameSweep(AString::FromUtf8(a[2]));
  // The name comes with the trace's data, as a simulator names its sweep: the plots of the
  // report that show the trace take it as they take new data (a constellation plot titles its
  // X axis with it), not only once its data next changes.
  if (m_autoSync) {
    for (const IPlotWrapperV2* wrapper : plot.report->plots)
      for (const std::string& other : m_host.Names()) {
        if (m_host.Find(other)->wrapper.get() != wrapper) continue;
        const auto first = m_sourceIDs.lower_bound(std::make_tuple(other, traceID, 0L));
        if (first != m_sourceIDs.end() && std::get<0>(first->first) == other &&
            std::get<1>(first->first) == traceID)
          m_changedPlots.insert(other);
      }
  }
  m_out << "sweep-name " << a[0] << " " << traceID << ": \"" << a[2] << "\"\n";
}

void ScenarioRunner::AddTrace(const Args& a) {
  GiveToReport("add-trace", a, TraceCommon(a, false));
}
void ScenarioRunner::UpdateTrace(const Args& a) {
  GiveToReport("update-trace", a, TraceCommon(a, true));
}

long ScenarioRunner::TraceCommon(const Args& a, bool update) {
  const char* verb = update ? "update-trace" : "add-trace";
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, 1000000);
  const long curveID = ToInt(a[2], "CURVE", 0, 1000000);
  const std::string form = a[3];
  if (form != "real" && form != "complex" && form != "circle")
    throw Error("FORM must be real, complex or circle, not '" + form + "'");
  const TraceType type = ParseTraceType(a[4]);
  std::size_t next = 5;
  // The Y axis the curve is drawn against (a word that is no keyword of the verb, nor the data's
  // origin); Y1 when not given.
  rep::YAxis yAxis = rep::kY1Axis;
  if (next < a.size() && a[next] != "in-place" && a[next] != "unit" && a[next] != "name" &&
      a[next] != "gen" && a[next] != "csv")
    yAxis = static_cast<rep::YAxis>(ToAxis(a[next++], rep::kY1Axis, rep::kY4Axis));
  bool inPlace = false;
  if (update && next < a.size() && a[next] == "in-place") {
    inPlace = true;
    ++next;
  }
  // The unit of the Y values (none when not given); an update reads its values in the unit
  // the curve was added with.
  const auto key = std::make_tuple(a[0], traceID, curveID);
  Units::FullUnitType yUnit = Units::knone;
  if (!update && next + 1 < a.size() && a[next] == "unit") {
    yUnit = ParseUnitWord(a[next + 1]);
    next += 2;
  } else if (update) {
    const auto known = m_yUnits.find(key);
    if (known != m_yUnits.end()) yUnit = known->second;
  }
  // The trace's name, as its owner would give it; without one a trace read from a file's
  // column takes the column's name.
  std::string givenName;
  if (!update && next + 1 < a.size() && a[next] == "name") {
    givenName = a[next + 1];
    if (givenName.empty()) throw Error("a trace is named by a text that is not empty");
    next += 2;
  }
  if (next >= a.size()) throw Error(std::string("usage: ") + m_verbs.at(verb).usage);

  TraceData d;
  // Where each column came from, as a refused value names it.
  std::string source, columnNames[4] = {"x", "y", "y", "radius"};
  const std::string origin = a[next++];
  // The sweep column as the scenario names it; a file with a header line names it by its header,
  // also where the scenario gives its number.
  std::string sweepColumn = origin == "csv" && next + 1 < a.size() ? a[next + 1] : "";
  // The file's name of the Y column of a real trace; a complex trace's or a figure's columns
  // are its parts, which name it only where both parts carry one name (a simulator's vector
  // written as its real and imaginary columns).
  std::string columnName;
  // Circle records: centre and radius; regions add the inside flag, arcs the start and stop
  // angles.
  const std::size_t yColumns = form == "real"           ? 1
                               : form == "complex"      ? 2
                               : type == TRACE_CIRC_REG ? 4
                               : type == TRACE_ARC_DATA ? 5
                                                        : 3;
  if (origin == "gen") {
    if (next >= a.size() || a.size() > next + 2) throw Error("usage: ... gen COUNT [SCALE]");
    const int count = ToInt(a[next], "COUNT", 1, kMaxGeneratedPoints);
    const double scale = next + 1 < a.size() ? ParseScale(a[next + 1]) : 1.0;
    for (int i = 0; i < count; ++i) {
      const double x = i;
      d.x.push_back(x);
      d.y.push_back(scale * std::sin(x / 4.0));
      d.yc.emplace_back(scale * std::cos(x / 4.0), scale * std::sin(x / 4.0));
    }
  } else if (origin == "csv") {
    if (a.size() != next + 2 + yColumns)
      throw Error("a " + form + " trace from csv names FILE, the X column and " +
                  std::to_string(yColumns) + " Y column(s)");
    const std::string& file = a[next];
    std::string error;
    const int fd = HostFolder(m_scenarioDir, "the scenario's folder").OpenForReading(file, error);
    if (fd < 0) throw Error(error);
    CsvColumns csv;
    // "nan" and "inf" are gaps, which the curve passes over, as a simulator writes them where a
    // value is undefined.
    const bool read = csv.Read(fd, Args(a.begin() + static_cast<long>(next) + 1, a.end()), error,
                               CsvColumns::NotANumber::Gap);
    ::close(fd);
    if (!read) throw Error("'" + file + "': " + error);
    source = file;
    for (std::size_t k = 0; k < std::size(columnNames) && k <= yColumns; ++k)
      columnNames[k] = csv.ColumnName(k);
    d.x = csv.Take(0);
    if (!csv.Headerless()) sweepColumn = csv.ColumnName(0);
    if (form == "real") {
      d.y = csv.Take(1);
      columnName = csv.ColumnName(1);
    }
    if (form == "complex") {
      for (std::size_t i = 0; i < d.x.size(); ++i)
        d.yc.emplace_back(csv.Column(1)[i], csv.Column(2)[i]);
      if (::strcasecmp(csv.ColumnName(1).c_str(), csv.ColumnName(2).c_str()) == 0)
        columnName = csv.ColumnName(1);
    }
    if (form == "circle")
      for (std::size_t i = 0; i < d.x.size(); ++i) {
        d.yc.emplace_back(csv.Column(1)[i], csv.Column(2)[i]);
        d.y.push_back(csv.Column(3)[i]);
        if (yColumns == 4) d.inside.push_back(csv.Column(4)[i] != 0.0);
        if (yColumns == 5) d.angles.emplace_back(csv.Column(4)[i], csv.Column(5)[i]);
      }
  } else {
    throw Error("the data must come from 'gen' or 'csv', not '" + origin + "'");
  }
  // The samples are in the units the scenario named; the module keeps them in SI.
  ToSI(d.x, XUnitOf(a[0]), source, columnNames[0]);
  if (form == "real") ToSI(d.y, yUnit, source, columnNames[1]);
  if (form == "complex") ToSI(d.yc, yUnit, source, columnNames[1], columnNames[2]);
  if (form == "circle") {
    ToSI(d.yc, yUnit, source, columnNames[1], columnNames[2]);
    ToSI(d.y, yUnit, source, columnNames[3]);
  }
  const unsigned count = static_cast<unsigned>(d.x.size());
  if (form == "circle") {
    // Generated figures: circles centred at (x, 0) with radius 1 + |y|; regions inside at even
    // points; arcs over the upper half.
    const bool gen = origin == "gen";
    for (unsigned i = 0; i < count; ++i) {
      const AComplex<double> centre = gen ? AComplex<double>(d.x[i], 0) : d.yc[i];
      const double radius = gen ? 1.0 + std::fabs(d.y[i]) : d.y[i];
      d.circles.emplace_back(centre, radius);
      d.regions.emplace_back(centre, radius, gen ? i % 2 == 0 : d.inside.empty() || d.inside[i]);
      const auto [start, stop] =
          gen || d.angles.empty() ? std::pair(0.0, std::numbers::pi) : d.angles[i];
      d.arcs.emplace_back(centre, radius, start, stop);
    }
  }

  auto known = m_sourceIDs.find(key);
  const long hostID = known == m_sourceIDs.end() ? -1 : known->second;
  const AString yName = L"y";
  const rep::YAxis y1 = yAxis;
  IPlotWrapperV2& w = *plot.wrapper;
  long id = -1;
  // A real trace's columns are handed over: the plot and the report share them, and the host
  // keeps no copy of its own.
  IPlotWrapperV2::SharedReals sweep;
  if (form == "real") {
    sweep = std::make_shared<const std::vector<double>>(std::move(d.x));
    auto y = std::make_shared<const std::vector<double>>(std::move(d.y));
    id = update ? w.UpdateTrace(hostID, L"", yName, L"", sweep, std::move(y), yUnit, y1, type, 0,
                                false, inPlace, traceID, curveID, false, nullptr)
                : w.AddTrace(L"", yName, L"", sweep, std::move(y), yUnit, y1, type, 0, false,
                             traceID, curveID, false, nullptr);
  } else if (form == "complex")
    id = update ? w.UpdateTrace(hostID, L"", yName, L"", count, d.x.begin(), d.yc.begin(), yUnit,
                                y1, type, 0, false, inPlace, traceID, curveID, false, nullptr)
                : w.AddTrace(L"", yName, L"", count, d.x.begin(), d.yc.begin(), yUnit, y1, type, 0,
                             false, traceID, curveID, false, nullptr);
  else
    id = update ? w.UpdateTrace(hostID, L"", yName, L"", count, d.x.begin(), d.circles.begin(),
                                d.regions.begin(), d.arcs.begin(), yUnit, y1, type, 0, false,
                                inPlace, traceID, curveID, false, nullptr)
                : w.AddTrace(L"", yName, L"", count, d.x.begin(), d.circles.begin(),
                             d.regions.begin(), d.arcs.begin(), yUnit, y1, type, 0, false, traceID,
                             curveID, false, nullptr);
  if (id != -1) {
    m_sourceIDs[key] = id;
    m_yUnits[key] = yUnit;
    // The report knows its traces, as the host's report does: a saved plot keeps what they show.
    FakePlotOwner::Trace& trace = HostTraceFromColumn(plot, traceID, columnName);
    if (!givenName.empty()) trace.name = AString::FromUtf8(givenName);
    // A sweep read from a file is named by its column, as a simulator names its sweep variable.
    if (origin == "csv" && trace.primarySweepName.empty())
      trace.NameSweep(AString::FromUtf8(sweepColumn));
    if (sweep)
      plot.report->owner.GiveCurveSweep(traceID, curveID, std::move(sweep));
    else
      plot.report->owner.GiveCurveSweep(traceID, curveID, d.x);
    // The sweep is in the unit the X axis names, as the desktop's sweep column says.
    if (trace.primarySweepColumn) trace.primarySweepColumn->SetUnits(XUnitOf(a[0]));
  }
  m_out << verb << " " << a[0] << " trace " << traceID << " curve " << curveID << " " << form << " "
        << kTraceTypeNames[type] << (yAxis != rep::kY1Axis ? " y" + std::to_string(yAxis) : "")
        << (inPlace ? " in-place" : "") << ", " << count << " point(s): source id " << id << "\n";
  return id;
}

void ScenarioRunner::GiveToReport(const std::string& verb, const Args& a, long id) {
  if (id == -1 || m_givingToReport) return;
  PlotHost::Plot& plot = Need(a[0]);
  if (plot.report->plots.size() < 2) return;
  bool accumulating = false;
  int depth = 0;
  DataManagerOf(a[0]).GetAccumulateOption(accumulating, depth);
  if (accumulating) return;
  const long traceID = ToInt(a[1], "TRACE", 0, 1000000);
  const long curveID = ToInt(a[2], "CURVE", 0, 1000000);
  // The other plots of the report that hold the curve, in the order the report made them.
  std::vector<std::string> others;
  for (const IPlotWrapperV2* wrapper : plot.report->plots)
    for (const std::string& other : m_host.Names())
      if (other != a[0] && m_host.Find(other)->wrapper.get() == wrapper &&
          m_sourceIDs.contains(std::make_tuple(other, traceID, curveID)))
        others.push_back(other);
  if (others.empty()) return;
  std::ostringstream quiet;
  std::streambuf* shown = m_out.rdbuf(quiet.rdbuf());
  m_givingToReport = true;
  try {
    for (const std::string& other : others) {
      Args given = a;
      given[0] = other;
      m_verbs.at(verb).run(given);
      if (m_autoSync) m_changedPlots.insert(other);
    }
  } catch (...) {
    m_givingToReport = false;
    m_out.rdbuf(shown);
    throw;
  }
  m_givingToReport = false;
  m_out.rdbuf(shown);
}

// The report forgets a trace once none of its plots shows a curve of it.
void ScenarioRunner::ForgetUnusedTraces(PlotHost::Plot& plot) {
  std::vector<long> traceIDs;
  plot.report->owner.GetTraceIDs(traceIDs);
  for (long traceID : traceIDs) {
    const bool used = std::any_of(m_sourceIDs.begin(), m_sourceIDs.end(), [&](const auto& e) {
      const PlotHost::Plot* other = m_host.Find(std::get<0>(e.first));
      return other && other->report == plot.report && std::get<1>(e.first) == traceID;
    });
    if (!used) plot.report->owner.RemoveTrace(traceID);
  }
}

void ScenarioRunner::Accumulate(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  if (a[1] != "on" && a[1] != "off") throw Error("usage: accumulate NAME on|off DEPTH");
  const int depth = ToSetting(a[2], "DEPTH", SettingRanges::kAccumulateDepth);
  plot.wrapper->SetAccumulateOption(a[1] == "on", static_cast<short>(depth));
  m_out << "accumulate " << a[0] << " " << a[1] << " depth " << depth;
  // Reports of some kinds have no accumulate mode: the plot answers off, whatever it is sent.
  bool on = false;
  int held = 0;
  if (auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get()))
    doc->GetDisplayDataManager().GetAccumulateOption(on, held);
  if (on != (a[1] == "on") || held != depth)
    m_out << ": refused (a report of kind " << plot.report->owner.GetReportKind()
          << " has no accumulate mode)";
  m_out << "\n";
}

void ScenarioRunner::DeleteTrace(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, 1000000);
  const long curveID = ToInt(a[2], "CURVE", 0, 1000000);
  auto it = m_sourceIDs.find(std::make_tuple(a[0], traceID, curveID));
  if (it == m_sourceIDs.end())
    throw Error("plot '" + a[0] + "' has no trace " + a[1] + " curve " + a[2]);
  const long id = it->second;
  m_sourceIDs.erase(it);
  const bool answer = plot.wrapper->DeleteTrace(id, true);
  ForgetUnusedTraces(plot);
  m_out << "delete-trace " << a[0] << " trace " << traceID << " curve " << curveID << " (source id "
        << id << "): " << (answer ? "true" : "false") << "\n";
}

void ScenarioRunner::DeleteAllTraces(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  plot.wrapper->DeleteAllTraces(true);
  std::erase_if(m_sourceIDs, [&](const auto& e) { return std::get<0>(e.first) == a[0]; });
  std::erase_if(m_digitalItems, [&](const auto& e) { return std::get<0>(e.first) == a[0]; });
  ForgetUnusedTraces(plot);
  m_out << "delete-all-traces " << a[0] << ": done\n";
}

void ScenarioRunner::Refresh(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  plot.wrapper->UpdatePlot(true, nullptr);
  // As the host does after changing traces: the curves take their traces' states again.
  plot.wrapper->DoSynchronize(nullptr);
  m_changedPlots.erase(a[0]);
  m_out << "refresh " << a[0] << ": done\n";
}

// Whether the host synchronises plots whose traces changed by itself (on at start). Off, a
// plot keeps its unsynchronised state until `refresh`.
void ScenarioRunner::AutoSync(const Args& a) {
  if (a[0] != "on" && a[0] != "off") throw Error("usage: auto-sync on|off");
  m_autoSync = a[0] == "on";
  if (!m_autoSync) m_changedPlots.clear();
  m_out << "auto-sync: " << a[0] << "\n";
}

// The plot's curves as the host's other modules see them through the exported document.
void ScenarioRunner::Curves(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' is no plot document");
  std::list<const ICurveDataSource*> curves;
  doc->GetAllCurveDataSources(curves);
  m_out << "curves " << a[0] << ": " << curves.size() << "\n";
  for (const ICurveDataSource* curve : curves) {
    const long id = curve->GetID();
    long traceID = -1;
    long curveID = -1;
    // A digital plot's signals are told apart by their item below the curve: the form with
    // the item serves every plot kind.
    long itemID = -1;
    doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, itemID, id);
    const CurveRenderAttribute* cra = nullptr;
    doc->GetDocAttribServer().GetAttrib(&cra, id);
    const int type = cra ? static_cast<int>(cra->GetTraceType()) : -1;
    m_out << "  source " << id << ": trace " << traceID << " curve " << curveID << ", ";
    // A probability grid has no point count: its X and Y ranges instead; a contour grid its
    // sizes.
    if (const auto* pmf = dynamic_cast<const EyeDiagramPMFDataSource*>(curve))
      m_out << "eye PMF x " << pmf->GetXMin() << " .. " << pmf->GetXMax() << " y " << pmf->GetYMin()
            << " .. " << pmf->GetYMax() << ", ";
    else if (const auto* contour = dynamic_cast<const IContourDataSource*>(curve))
      m_out << "contour grid " << contour->GetNx() << "x" << contour->GetNy() << ", "
            << contour->GetNz() << " value(s), ";
    else
      m_out << curve->GetPointCount() << " point(s), ";
    m_out << (type >= 0 && type < 14 ? kTraceTypeNames[type] : "no trace type")
          << (doc->IsAccumulateCurve(id) ? ", accumulated" : "");
    if (cra) {
      const LineRenderAttribute& line = cra->GetLineRenderAttrib();
      const int symbol = static_cast<int>(cra->GetCurveSymbol());
      m_out << ", line " << Hex(line.GetColor()) << " width " << line.GetWidth() << ", symbol ";
      if (symbol >= 0 && symbol < PlotNameTables::kNumCurveSymbolNames)
        m_out << PlotNameTables::CurveSymbolNames()[symbol].ToUtf8();
      else
        m_out << '#' << symbol;
      m_out << (cra->GetShowcurveSymbols() ? " shown" : " hidden");
    }
    // What the curve's drawings were given to draw.
    std::list<const IPlotDrawing*> drawings;
    doc->GetDrawings(id, drawings);
    for (const IPlotDrawing* drawing : drawings) {
      const auto* drawn = dynamic_cast<const ICurveDrawing*>(drawing);
      if (!drawn) continue;
      std::vector<double> xs, ys;
      m_out << ", " << drawn->GetNumSegments() << " segment(s), " << drawn->GetAllPoints(xs, ys)
            << " drawn point(s)";
      if (const auto* curve = dynamic_cast<const CurveDrawing*>(drawn))
        m_out << ", split by reduction: " << (curve->GetSecondaryFlag() ? "yes" : "no");
    }
    m_out << "\n";
  }
  // Styles sent before their curve came, which the plot keeps for it.
  for (const long id : m_keptStyles[a[0]]) {
    const CurveRenderAttribute* cra = nullptr;
    if (doc->GetCurveForID(id) || !doc->GetDocAttribServer().GetExplicitAttrib(&cra, id, 1) || !cra)
      continue;
    // (the form with the item, as above: a style sent to a digital plot is kept there too)
    long traceID = -1, curveID = -1, itemID = -1;
    doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, itemID, id);
    const LineRenderAttribute& line = cra->GetLineRenderAttrib();
    const int style = static_cast<int>(line.GetStyle());
    m_out << "  kept for source " << id << ": trace " << traceID << " curve " << curveID
          << " (no curve yet), line " << Hex(line.GetColor()) << " width " << line.GetWidth()
          << " style " << style << "\n";
  }
  bool accumulate = false;
  int depth = 0;
  doc->GetDisplayDataManager().GetAccumulateOption(accumulate, depth);
  m_out << "  accumulate " << (accumulate ? "on" : "off") << ", depth " << depth << "\n";
}
