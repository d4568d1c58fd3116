// Verbs of contour traces: add and update a contour graph (a value over an X-Y grid, generated
// or read from CSV columns in the scenario's own folder), list a trace's contour settings with
// the levels and colours they make, and edit them with an undoable host command.
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "CsvColumns.h"
#include "HostAttributeEditCommand.h"
#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/units/Units.h"
#include "kxscene/drawing/ColorKeyPainter.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "kxvistools/vis/vis_Levels.h"
#include "plot/CAxisScalingSettings.h"
#include "plot/CColorMapSettings.h"
#include "plot/CContourAttribute.h"
#include "plot/CReportColorKey.h"
#include "plot/ECartesianAxisScale.h"
#include "plot/EyeMaskAttribute.h"
#include "plot/EyeMaskDefinition.h"
#include "plot/IContourDataSource.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/SettingRanges.h"
#include "plot/TraceType.h"

namespace {

using Error = ScenarioRunner::Error;

constexpr int kMaxContourSide = 2000;
constexpr long kMaxContourID = 1000000;
constexpr double kTwoPi = 6.283185307179586;

std::string ContourNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

double ContourReal(const std::string& text, const char* what) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error(std::string(what) + " must be a finite number, not '" + text + "'");
  return value;
}

// A colour as 0x followed by up to eight hex digits (0x00BBGGRR).
COLORREF ContourColor(const std::string& text) {
  unsigned long value = 0;
  const bool hex =
      text.size() > 2 && text.size() <= 10 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  auto [end, ec] = hex ? std::from_chars(text.data() + 2, text.data() + text.size(), value, 16)
                       : std::from_chars_result{text.data(), std::errc::invalid_argument};
  if (!hex || ec != std::errc() || end != text.data() + text.size() || value > 0x00FFFFFFul)
    throw Error("COLOR must be 0x00BBGGRR, not '" + text + "'");
  return static_cast<COLORREF>(value);
}

// The grid of a contour graph: nx X and ny Y coordinates, nx * ny values row after row.
struct ContourGrid {
  std::vector<double> x;
  std::vector<double> y;
  std::vector<double> values;
};

// `gen NX NY`: X and Y each spread over 0 .. 2 pi, z = sin(x) cos(y).
ContourGrid GenerateContourGrid(int nx, int ny) {
  ContourGrid grid;
  for (int j = 0; j < nx; ++j) grid.x.push_back(nx > 1 ? kTwoPi * j / (nx - 1) : 0.0);
  for (int i = 0; i < ny; ++i) grid.y.push_back(ny > 1 ? kTwoPi * i / (ny - 1) : 0.0);
  for (double y : grid.y)
    for (double x : grid.x) grid.values.push_back(std::sin(x) * std::cos(y));
  return grid;
}

// Where coordinates stop rising all the way or falling all the way (a repeat, or a turn), or
// their count: level lines are traced between neighbouring nodes, and a grid that turns back on
// itself would cross them over each other.
std::size_t FirstTurn(const std::vector<double>& v) {
  for (std::size_t i = 1; i < v.size(); ++i)
    if (!(v[i] > v[i - 1] && v[1] > v[0]) && !(v[i] < v[i - 1] && v[1] < v[0])) return i;
  return v.size();
}

// `csv FILE X Y Z`: one node a row, row after row of the grid (Y outer, X inner). The grid's X
// coordinates are the X values of the first grid row, its Y coordinates the Y values of each
// grid row's first node; every node must lie where that grid puts it, and each coordinate must
// rise or fall from node to node.
ContourGrid ContourGridFromCsv(const CsvColumns& csv) {
  const std::vector<double>& xs = csv.Column(0);
  const std::vector<double>& ys = csv.Column(1);
  ContourGrid grid;
  std::size_t nx = 0;
  while (nx < xs.size() && ys[nx] == ys[0]) ++nx;
  if (xs.size() % nx != 0)
    throw Error("the rows do not form a grid: " + std::to_string(xs.size()) +
                " node(s) in rows of " + std::to_string(nx));
  grid.x.assign(xs.begin(), xs.begin() + static_cast<long>(nx));
  for (std::size_t k = 0; k < xs.size(); k += nx) grid.y.push_back(ys[k]);
  for (std::size_t k = 0; k < xs.size(); ++k)
    if (xs[k] != grid.x[k % nx] || ys[k] != grid.y[k / nx])
      throw Error("the rows do not form a grid: row " + std::to_string(k + 1) + " is at (" +
                  ContourNumber(xs[k]) + ", " + ContourNumber(ys[k]) + ")");
  // The node where the X values of the first grid row, or the Y values of the grid rows, turn.
  const std::size_t xTurn = FirstTurn(grid.x), yTurn = FirstTurn(grid.y);
  if (xTurn < nx || yTurn < grid.y.size()) {
    const std::size_t k = xTurn < nx ? xTurn : yTurn * nx;
    throw Error("the rows do not form a grid: the " + std::string(xTurn < nx ? "X" : "Y") +
                " values must all rise or all fall, and row " + std::to_string(k + 1) + " is at (" +
                ContourNumber(xs[k]) + ", " + ContourNumber(ys[k]) + ")");
  }
  grid.values = csv.Column(2);
  return grid;
}

// The level values, each after a blank.
std::string LevelValues(const vis_Levels& levels) {
  std::string out;
  for (int i = 1; i <= levels.GetNumLevels(); ++i) {
    float value = 0;
    levels.GetValue(i, &value);
    out.append(" ").append(ContourNumber(value));
  }
  return out;
}

// The colours of a colour map as 0x00BBGGRR, each after a blank.
std::string ColorValues(const vis_ColorMap& colors) {
  std::string out;
  for (int k = 0; k < colors.GetNumColors(); ++k) {
    float rgb[1][3] = {};
    colors.GetRGB(1, k, rgb);
    const auto byte = [](float c) { return static_cast<std::uint32_t>(std::lround(c * 255.0f)); };
    out.append(" ").append(
        ScenarioRunner::Hex(byte(rgb[0][0]) | byte(rgb[0][1]) << 8 | byte(rgb[0][2]) << 16));
  }
  return out;
}

// The host's command that switches the colour keys of contour traces between linear and
// logarithmic levels.
class HostContourKeyScaleCommand : public VelmarCommand {
 public:
  HostContourKeyScaleCommand(PlotDisplayDataManager& mgr, std::vector<long> traceIDs,
                             ECartesianAxisScale scale)
      : VelmarCommand(nullptr, nullptr, L"plothost"),
        m_mgr(mgr),
        m_traceIDs(std::move(traceIDs)),
        m_scale(scale) {}
  bool DoIt() override {
    m_mgr.SetContourColorKeyScale(m_traceIDs, m_scale, this);
    return true;
  }
  AString GetScriptCommandName() const override { return L"SetContourColorKeyScale"; }
  AString GetUndoString() const override { return L"Color Key Scale"; }

 private:
  PlotDisplayDataManager& m_mgr;
  std::vector<long> m_traceIDs;
  ECartesianAxisScale m_scale;
};

// The plot's contour sources of a trace, by source id.
std::list<const IContourDataSource*> ContourSourcesOf(PlotDoc& doc, long traceID) {
  std::list<const ICurveDataSource*> curves;
  doc.GetAllCurveDataSources(curves);
  std::list<const IContourDataSource*> out;
  for (const ICurveDataSource* curve : curves) {
    // Only a contour graph's ids are asked for: a digital plot's curves have ids of their own.
    const auto* contour = dynamic_cast<const IContourDataSource*>(curve);
    if (!contour) continue;
    long trace = -1;
    long curveID = -1;
    doc.GetTraceAndCurveIDFromCurveDataSourceID(trace, curveID, curve->GetID());
    if (trace == traceID) out.push_back(contour);
  }
  return out;
}

}  // namespace

void ScenarioRunner::AddContourVerbs() {
  Add("add-contour", 8, 11,
      "add-contour NAME TRACE CURVE UPPER LOWER STEP gen NX NY | csv FILE X Y Z",
      &ScenarioRunner::AddContour);
  Add("update-contour", 5, 9,
      "update-contour NAME TRACE CURVE [in-place] gen NX NY | csv FILE X Y Z",
      &ScenarioRunner::UpdateContour);
  Add("contour", 2, 2, "contour NAME TRACE", &ScenarioRunner::Contour);
  Add("contour-set", 3, 253,
      "contour-set NAME TRACE auto | limits MIN MAX | values V... | divisions N | log on|off | "
      "spectrum NAME | ramp COLOR | uniform COLOR | mask X Y X Y X Y... | mask-transparency T | "
      "mask off",
      &ScenarioRunner::ContourSet);
  Add("contour-key-scale", 3, 66, "contour-key-scale NAME linear|log TRACE...",
      &ScenarioRunner::ContourKeyScale);
  Add("color-keys", 1, 1, "color-keys NAME", &ScenarioRunner::ColorKeys);
}

void ScenarioRunner::AddContour(const Args& a) {
  GiveToReport("add-contour", a, ContourCommon(a, false));
}
void ScenarioRunner::UpdateContour(const Args& a) {
  GiveToReport("update-contour", a, ContourCommon(a, true));
}

long ScenarioRunner::ContourCommon(const Args& a, bool update) {
  const char* verb = update ? "update-contour" : "add-contour";
  const std::string usage = std::string("usage: ") + m_verbs.at(verb).usage;
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxContourID);
  const long curveID = ToInt(a[2], "CURVE", 0, kMaxContourID);
  std::size_t next = 3;
  double upper = 0;
  double lower = 0;
  double step = 0;
  bool inPlace = false;
  if (!update) {
    upper = ContourReal(a[next++], "UPPER");
    lower = ContourReal(a[next++], "LOWER");
    step = ContourReal(a[next++], "STEP");
  } else if (a[next] == "in-place") {
    inPlace = true;
    ++next;
  }
  if (next >= a.size()) throw Error(usage);
  const std::string origin = a[next++];
  ContourGrid grid;
  // The Y column's name titles the Y axis; the value's names the levels and, as a simulator
  // names a trace by its variable, the trace (its colour key); the X column's names the sweep,
  // which titles the X axis. A file with a header line names them by its header.
  AString yName = L"y";
  AString valueName = L"z";
  std::string xColumn, valueColumn;
  if (origin == "gen") {
    if (a.size() != next + 2) throw Error(usage);
    grid = GenerateContourGrid(ToInt(a[next], "NX", 0, kMaxContourSide),
                               ToInt(a[next + 1], "NY", 0, kMaxContourSide));
  } else if (origin == "csv") {
    if (a.size() != next + 4)
      throw Error("a contour from csv names FILE and its X, Y and Z columns");
    const std::string& file = a[next];
    std::string error;
    const int fd = HostFolder(m_scenarioDir, "the scenario's folder").OpenForReading(file, error);
    if (fd < 0) throw Error(error);
    CsvColumns csv;
    const bool read = csv.Read(fd, Args(a.begin() + static_cast<long>(next) + 1, a.end()), error);
    ::close(fd);
    if (!read) throw Error("'" + file + "': " + error);
    grid = ContourGridFromCsv(csv);
    const auto named = [&](std::size_t column) {
      return csv.Headerless() ? a[next + 1 + column] : csv.ColumnName(column);
    };
    xColumn = named(0);
    yName = AString::FromUtf8(named(1));
    valueColumn = named(2);
    valueName = AString::FromUtf8(valueColumn);
  } else {
    throw Error("the grid must come from 'gen' or 'csv', not '" + origin + "'");
  }

  const auto key = std::make_tuple(a[0], traceID, curveID);
  auto known = m_sourceIDs.find(key);
  const long hostID = known == m_sourceIDs.end() ? -1 : known->second;
  // The plot updates only a contour graph as one: the host checks what the curve holds first,
  // in any plot of the report (its plots share the curve's source id).
  if (update) {
    for (const auto& [known, sourceID] : m_sourceIDs) {
      if (std::get<1>(known) != traceID || std::get<2>(known) != curveID) continue;
      PlotHost::Plot* other = m_host.Find(std::get<0>(known));
      if (!other || other->report != plot.report) continue;
      auto* doc = dynamic_cast<PlotDoc*>(other->wrapper.get());
      const ICurveDataSource* held = doc ? doc->GetCurveForID(sourceID) : nullptr;
      if (held && !dynamic_cast<const IContourDataSource*>(held))
        throw Error("trace " + a[1] + " curve " + a[2] +
                    " holds other data than a contour graph: update it with the verb that added "
                    "it");
    }
  }
  const rep::YAxis y1 = rep::kY1Axis;
  IPlotWrapperV2& w = *plot.wrapper;
  // Named before the data comes: the plot titles its X axis by the sweep as the grid comes. A
  // trace the plot then refuses is no trace of the report.
  const bool traceKnown = plot.report->owner.FindTrace(traceID) != nullptr;
  if (!xColumn.empty()) {
    FakePlotOwner::Trace& trace = HostTraceFromColumn(plot, traceID, valueColumn);
    if (trace.primarySweepName.empty()) trace.NameSweep(AString::FromUtf8(xColumn));
  }
  const long id =
      update ? w.UpdateContourGraph(hostID, L"", yName, valueName, grid.x, grid.y, grid.values,
                                    Units::knone, y1, Units::knone, TRACE_CONTINUOUS, 0, inPlace,
                                    traceID, curveID, false, nullptr)
             : w.AddContourGraph(L"", yName, valueName, grid.x, grid.y, grid.values, Units::knone,
                                 y1, Units::knone, TRACE_CONTINUOUS, upper, lower, step, 0, traceID,
                                 curveID, false, nullptr);
  if (id != -1) {
    m_sourceIDs[key] = id;
    HostTraceFromColumn(plot, traceID, valueColumn);
  } else if (!traceKnown) {
    plot.report->owner.RemoveTrace(traceID);
  }
  m_out << verb << " " << a[0] << " trace " << traceID << " curve " << curveID
        << (inPlace ? " in-place" : "") << ", " << grid.x.size() << "x" << grid.y.size() << ", "
        << grid.values.size() << " value(s): source id " << id << "\n";
  return id;
}

// The trace's contour settings as the plot reads them, with the levels and colours they give
// the toolkit.
void ScenarioRunner::Contour(const Args& a) {
  auto* doc = dynamic_cast<PlotDoc*>(Need(a[0]).wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' is no plot document");
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxContourID);
  if (ContourSourcesOf(*doc, traceID).empty())
    throw Error("plot '" + a[0] + "' has no contour graph of trace " + a[1]);
  const CContourAttribute* attribute = nullptr;
  if (!doc->GetDocAttribServer().GetAttrib(&attribute, traceID) || !attribute)
    throw Error("trace " + a[1] + " has no contour settings");
  CAxisScalingSettings scaling = attribute->GetScaling();
  const CColorMapSettings& map = attribute->GetColorMap();
  m_out << "contour " << a[0] << " trace " << traceID << ": " << scaling.GetScaleTypeName().ToUtf8()
        << ", range " << ContourNumber(scaling.GetMin()) << " .. "
        << ContourNumber(scaling.GetMax()) << ", " << scaling.GetNumDivisions() << " division(s), "
        << (scaling.IsLog() ? "Log" : "Linear") << ", method " << scaling.GetLevelMethod() << ", "
        << (attribute->IsValid() ? "valid" : "invalid") << "\n  user levels:";
  for (double level : scaling.GetUserLevels()) m_out << " " << ContourNumber(level);
  vis_Levels levels;
  scaling.SetupLevels(levels);
  m_out << "\n  levels:" << LevelValues(levels);
  m_out << "\n  colour map: " << map.GetColorMapTypeName().ToUtf8() << ", spectrum "
        << map.GetColorSpectrumName().ToUtf8() << ", ramp " << Hex(map.GetRampColor())
        << ", uniform " << Hex(map.GetUniformColor()) << "\n  colours:";
  vis_ColorMap colors;
  map.FillColorMap(colors, levels.GetNumLevels());
  m_out << ColorValues(colors);
  const EyeMaskAttribute& mask = attribute->GetMask();
  m_out << "\n  mask: " << (mask.GetShowMask() ? "shown" : "hidden") << ", "
        << mask.GetMaskDefinition().GetMaskPoints().size() << " point(s), transparency "
        << ContourNumber(mask.GetMaskTransparency()) << ", fill " << Hex(mask.GetMaskFillColor())
        << ", the owner "
        << (doc->GetPlotOwner() && doc->GetPlotOwner()->HasMask(traceID) ? "shows a mask"
                                                                         : "shows no mask")
        << "\n";
}

// Edits the trace's contour settings as the contour property tab does: an undoable command
// that records the trace as edited. Settings that would not validate are refused, with the
// plot's messages, and change nothing.
void ScenarioRunner::ContourSet(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' is no plot document");
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxContourID);
  if (ContourSourcesOf(*doc, traceID).empty())
    throw Error("plot '" + a[0] + "' has no contour graph of trace " + a[1]);
  const std::string& what = a[2];
  const Args rest(a.begin() + 3, a.end());
  std::function<void(CContourAttribute&)> edit;
  const auto need = [&](std::size_t n, const char* form) {
    if (rest.size() != n) throw Error(std::string("usage: contour-set NAME TRACE ") + form);
  };
  // A count of divisions outside the setting's range is refused with its message.
  const auto refusedCount = [&](double count) {
    if (SettingRanges::kContourDivisions.Admits(count)) return false;
    SettingRanges::kContourDivisions.Refuse(count);
    m_out << "contour-set " << a[0] << " " << traceID << " " << what << ": refused\n";
    return true;
  };
  if (what == "auto") {
    need(0, "auto");
    edit = [](CContourAttribute& c) {
      c.GetScalingForEdit().SetScaleType(CAxisScalingSettings::kAuto);
    };
  } else if (what == "limits") {
    need(2, "limits MIN MAX");
    const double min = ContourReal(rest[0], "MIN");
    const double max = ContourReal(rest[1], "MAX");
    edit = [min, max](CContourAttribute& c) {
      c.GetScalingForEdit().SetScaleType(CAxisScalingSettings::kUserLimits);
      c.GetScalingForEdit().SetMinMax(min, max);
    };
  } else if (what == "values") {
    if (rest.empty()) throw Error("usage: contour-set NAME TRACE values V...");
    std::vector<double> values;
    for (const std::string& v : rest) values.push_back(ContourReal(v, "V"));
    if (refusedCount(static_cast<double>(values.size()))) return;
    edit = [values](CContourAttribute& c) {
      CAxisScalingSettings& s = c.GetScalingForEdit();
      s.SetScaleType(CAxisScalingSettings::kSpecifyValues);
      s.SetNumDivisions(static_cast<unsigned>(values.size()));
      s.SetUserLevels(values);
    };
  } else if (what == "divisions") {
    need(1, "divisions N");
    // Any whole number: the setting's range refuses a count outside it.
    const int n = ToInt(rest[0], "N", INT_MIN, INT_MAX);
    if (refusedCount(n)) return;
    edit = [n](CContourAttribute& c) {
      c.GetScalingForEdit().SetNumDivisions(static_cast<unsigned>(n));
    };
  } else if (what == "log") {
    need(1, "log on|off");
    if (rest[0] != "on" && rest[0] != "off") throw Error("log is on or off, not '" + rest[0] + "'");
    const bool log = rest[0] == "on";
    edit = [log](CContourAttribute& c) { c.GetScalingForEdit().SetLog(log); };
  } else if (what == "spectrum") {
    need(1, "spectrum NAME");
    std::vector<AString> names;
    CColorMapSettings::GetColorSpectrumNames(names);
    int index = -1;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i].ToUtf8() == rest[0]) index = static_cast<int>(i);
    if (index < 0) throw Error("no colour spectrum is named '" + rest[0] + "'");
    edit = [index](CContourAttribute& c) {
      c.GetColorMapForEdit().SetColorMapType(CColorMapSettings::kSpectrum);
      c.GetColorMapForEdit().SetColorSpectrum(index);
    };
  } else if (what == "ramp" || what == "uniform") {
    need(1, "ramp|uniform COLOR");
    const COLORREF color = ContourColor(rest[0]);
    const bool ramp = what == "ramp";
    edit = [color, ramp](CContourAttribute& c) {
      CColorMapSettings& map = c.GetColorMapForEdit();
      map.SetColorMapType(ramp ? CColorMapSettings::kRamp : CColorMapSettings::kUniform);
      if (ramp)
        map.SetRampColor(color);
      else
        map.SetUniformColor(color);
    };
  } else if (what == "mask" && rest.size() == 1 && rest[0] == "off") {
    edit = [](CContourAttribute& c) { c.GetMaskForEdit().SetShowMask(false); };
  } else if (what == "mask") {
    if (rest.size() < 6 || rest.size() % 2 != 0)
      throw Error("a mask is a polygon of at least three points, each X Y");
    std::vector<EyeMaskDefinition::MaskPoint> points;
    for (std::size_t i = 0; i < rest.size(); i += 2)
      points.emplace_back(ContourReal(rest[i], "X"), ContourReal(rest[i + 1], "Y"));
    // The points lie in the grid's own coordinates: the units of its X and Y columns.
    const ICurveDataSource* grid = ContourSourcesOf(*doc, traceID).front();
    const Units::FullUnitType xUnit = grid->GetXUnits(), yUnit = grid->GetYUnits();
    edit = [points, xUnit, yUnit](CContourAttribute& c) {
      c.GetMaskForEdit().SetShowMask(true);
      c.GetMaskForEdit().GetMaskDefinitionForEdit().SetUnits(xUnit, yUnit);
      c.GetMaskForEdit().GetMaskDefinitionForEdit().SetMaskPoints(points);
    };
  } else if (what == "mask-transparency") {
    need(1, "mask-transparency T");
    const double t = ToDecimalSetting(rest[0], "T", SettingRanges::kTransparency);
    edit = [t](CContourAttribute& c) { c.GetMaskForEdit().SetMaskTransparency(t); };
  } else {
    throw Error(
        "contour-set changes auto, limits, values, divisions, log, spectrum, ramp, "
        "uniform, mask or mask-transparency, not '" +
        what + "'");
  }

  // The edit is tried on a copy first: settings that do not validate are never committed.
  const CContourAttribute* current = nullptr;
  doc->GetDocAttribServer().GetAttrib(&current, traceID);
  CContourAttribute trial;
  if (current) trial.Assign(current);
  edit(trial);
  if (!trial.IsValid()) {
    m_out << "contour-set " << a[0] << " " << traceID << " " << what << ": refused\n";
    return;
  }
  HostAttributeEditCommand::Change change;
  change.editedSourceID = traceID;
  const bool ran = plot.report->owner.ExecuteCommand(new HostAttributeEditCommand(
      *doc, plot.report->owner, traceID, edit, change, {L"", L"Edit Contour"}));
  m_out << "contour-set " << a[0] << " " << traceID << " " << what << ": "
        << (ran ? "ok" : "not run") << "\n";
}

// Switches the colour keys of contour traces between linear and logarithmic levels by one
// undoable host command.
void ScenarioRunner::ContourKeyScale(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' is no plot document");
  if (a[1] != "linear" && a[1] != "log")
    throw Error("a colour key's scale is linear or log, not '" + a[1] + "'");
  std::vector<long> traceIDs;
  for (std::size_t k = 2; k < a.size(); ++k) {
    traceIDs.push_back(ToInt(a[k], "TRACE", 0, kMaxContourID));
    if (ContourSourcesOf(*doc, traceIDs.back()).empty())
      throw Error("plot '" + a[0] + "' has no contour graph of trace " + a[k]);
  }
  const bool ran = plot.report->owner.ExecuteCommand(new HostContourKeyScaleCommand(
      doc->GetDisplayDataManager(), traceIDs, a[1] == "log" ? AXIS_LOGARTHMIC : AXIS_LINEAR));
  m_out << "contour-key-scale " << a[0] << " " << a[1] << ": " << (ran ? "ok" : "not run") << "\n";
}

// The plot's colour keys as the view shows them: trace, title, automatic levels, unit text,
// the levels as labelled and the colours.
void ScenarioRunner::ColorKeys(const Args& a) {
  auto* doc = dynamic_cast<PlotDoc*>(Need(a[0]).wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' is no plot document");
  std::vector<IColorKey*> keys;
  doc->GetAllColorKeys(keys);
  m_out << "color-keys " << a[0] << ": " << keys.size() << "\n";
  for (IColorKey* key : keys) {
    const auto* traceKey = dynamic_cast<const CReportColorKey*>(key);
    AString title, unit;
    key->GetTitle(title);
    vis_Levels levels;
    vis_ColorMap colors;
    key->SetupLevelsAndColorMap(&levels, &colors);
    m_out << "  trace " << (traceKey ? traceKey->GetTraceID() : -1) << " '" << title.ToUtf8()
          << "', " << (key->AreLevelsAutomatic() ? "automatic" : "user") << " levels, unit text '"
          << (key->GetUnitText(unit) ? unit.ToUtf8() : std::string())
          << "'\n    levels:" << LevelValues(levels) << "\n    labels:";
    // The texts the view draws beside the bar, as it draws them.
    for (const ColorKeyPainter::Label& label : ColorKeyPainter::Gather(*key).labels)
      m_out << " \"" << label.text.ToUtf8() << "\"";
    m_out << "\n    colours:" << ColorValues(colors) << "\n";
  }
}
