// The eye measurement verb: a generated PRBS-7 waveform, a CSV waveform or a generated
// probability grid measured through the module's host entry; the results by name, the mask
// violations and the density grid as a grey PNG. The eye settings verbs: each edits the plot's
// eye settings (or one eye curve's) as the eye property pages do, in one undoable host
// command, and eye masks go to and come from "*.mask" files in the output folder.
#include <png.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <sstream>

#include "CsvColumns.h"
#include "EyeWaveform.h"
#include "HostAttributeEditCommand.h"
#include "HostFolder.h"
#include "PlotHost.h"
#include "ScenarioRunner.h"
#include "fakes/FakeReportDefinitionCmdInfo.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/id/Ids.h"
#include "kxcore/records/LongFileName.h"
#include "kxcore/units/Value.h"
#include "kxpost/column/Column.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/dlg/CFileDialog.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/BasePlotView.h"
#include "plot/EyeCurveAttribute.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/EyeMaskFile.h"
#include "plot/EyeMeasureForHost.h"
#include "plot/EyePlotAccess.h"
#include "plot/ICurveDataSource.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/PlotType.h"
#include "plot/SettingRanges.h"

namespace {

using Error = ScenarioRunner::Error;

constexpr double kMaxSamples = 20'000'000;
constexpr int kMaxGridSide = 4000;
// The document's menu command that exports the eye mask violations.
constexpr UINT kExportEyeMaskViolationCommand = 45565;

double ParseNumber(const std::string& text, const std::string& what) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error(what + " must be a finite number, not '" + text + "'");
  return value;
}

double ParseInRange(const std::string& text, const std::string& what, double lo, double hi) {
  const double value = ParseNumber(text, what);
  if (value < lo || value > hi) {
    std::ostringstream why;
    why << what << " must lie in [" << lo << ", " << hi << "], not " << text;
    throw Error(why.str());
  }
  return value;
}

double ParsePositive(const std::string& text, const std::string& what) {
  const double value = ParseNumber(text, what);
  if (!(value > 0)) throw Error(what + " must be a positive number, not " + text);
  return value;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// The mask file: "limits LOWER UPPER" and polygon points "X Y" (time from the start of the
// two-unit-interval window, value), one a line; '#' starts a comment.
void ReadMask(const std::string& text, const std::string& file, EyeMeasureForHostInput& in) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string where = "'" + file + "' line " + std::to_string(number) + ": ";
    if (w[0] == "limits" && w.size() == 3) {
      in.showLimits = true;
      in.lowerLimit = ParseNumber(w[1], where + "LOWER");
      in.upperLimit = ParseNumber(w[2], where + "UPPER");
    } else if (w.size() == 2) {
      in.maskPoints.emplace_back(ParseNumber(w[0], where + "X"), ParseNumber(w[1], where + "Y"));
    } else {
      throw Error(where + "a mask line is 'limits LOWER UPPER' or a point 'X Y'");
    }
  }
  if (in.maskPoints.size() == 1 || in.maskPoints.size() == 2)
    throw Error("'" + file + "': a mask polygon needs at least three points");
}

std::string ReadFile(const std::string& folder, const std::string& file) {
  std::string why;
  const int fd = HostFolder(folder, "the scenario's folder").OpenForReading(file, why);
  if (fd < 0) throw Error(why);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(fd);
  return text;
}

// The grid as an 8-bit grey image: a column per X bin, the lowest row at the bottom, density 1
// white.
std::string GreyPng(const EyeMeasureForHostResult& r) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<std::size_t>(r.numXBins));
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw Error("cannot encode the grid image");
  }
  png_set_write_fn(
      png, &bytes,
      [](png_structp p, png_bytep data, png_size_t size) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), size);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(r.numXBins),
               static_cast<png_uint_32>(r.numYBins), 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = r.numYBins - 1; y >= 0; --y) {
    for (int x = 0; x < r.numXBins; ++x) {
      const double v = r.grid[static_cast<std::size_t>(x) * r.numYBins + y];
      row[x] = static_cast<png_byte>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// --- Eye settings

constexpr long kPlotLevelID = -1;
constexpr std::size_t kMaxMaskFileSize = 16u << 20;
constexpr const char* kOutFolder = "the output folder";

// The owner flags the eye property pages record, by bit.
constexpr std::size_t kMaskDefinitionChangedBit = 6;
constexpr std::size_t kMaskShownBit = 7;
constexpr std::size_t kHistogramShownBit = 8;
constexpr std::size_t kFrontPanelSwitchedBit = 11;
constexpr std::size_t kFullWaveSwitchedBit = 12;
constexpr std::size_t kFilterChangedBit = 13;
// The eye curve's source flags.
constexpr std::size_t kViewTypeChangedBit = 0;
constexpr std::size_t kNumColorsChangedBit = 2;

using Change = HostAttributeEditCommand::Change;

PlotDoc& EyeDocOf(PlotHost::Plot& plot, const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + name + "' is no plot document");
  return *doc;
}

bool OnOff(const std::string& text, const std::string& what) {
  if (text == "on") return true;
  if (text == "off") return false;
  throw Error(what + " must be on or off, not '" + text + "'");
}

// The position of `text` among the names, or of a whole number below their count.
int NameOrIndex(const std::string& text, const std::vector<AString>& names,
                const std::string& what) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (AString::FromUtf8(text) == names[i]) return static_cast<int>(i);
  int index = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (ec == std::errc() && end == text.data() + text.size() && index >= 0 &&
      index < static_cast<int>(names.size()))
    return index;
  std::string known;
  for (const AString& n : names) known += (known.empty() ? "'" : ", '") + n.ToUtf8() + "'";
  throw Error(what + " must be one of " + known + " or its position, not '" + text + "'");
}

// A value with its unit ("20ps", "-5 mV"), finite.
Value ParseValue(const std::string& text, const std::string& what) {
  Value value;
  if (!value.SetValueText(AString::FromUtf8(text)) || !std::isfinite(value.GetValue()))
    throw Error(what + " must be a finite value with its unit, not '" + text + "'");
  return value;
}

// "X,Y" as two finite numbers.
EyeMaskDefinition::MaskPoint ParsePoint(const std::string& text) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) throw Error("a mask point is X,Y, not '" + text + "'");
  return {ParseNumber(text.substr(0, comma), "X of '" + text + "'"),
          ParseNumber(text.substr(comma + 1), "Y of '" + text + "'")};
}

// A waveform from the words at `first`: "gen prbs COUNT SPU NOISE JITTER" (a PRBS-7 NRZ waveform
// of unit interval `ui`) or "csv FILE X Y" (read from the scenario's folder; `yColumnName`, when
// given, gets the file's name of the Y column). Answers the index after its words; throws when
// the words are neither.
std::size_t ReadEyeWaveform(const std::vector<std::string>& a, std::size_t first, double ui,
                            const std::string& folder, std::vector<double>& x,
                            std::vector<double>& y, std::string* yColumnName = nullptr) {
  if (a.size() >= first + 6 && a[first] == "gen" && a[first + 1] == "prbs") {
    const double bits = ParseInRange(a[first + 2], "COUNT", 1, kMaxSamples);
    const double spu = ParseInRange(a[first + 3], "SPU", 1, kMaxSamples);
    const double noise = ParseInRange(a[first + 4], "NOISE", 0, 1);
    const double jitter = ParseInRange(a[first + 5], "JITTER", 0, 0.1);
    if (bits != std::floor(bits) || spu != std::floor(spu))
      throw Error("COUNT and SPU must be whole numbers");
    if (bits * spu > kMaxSamples) throw Error("COUNT x SPU must be at most 20000000 samples");
    EyeWaveform::GeneratePRBS(static_cast<std::size_t>(bits), static_cast<std::size_t>(spu), noise,
                              jitter, ui, x, y);
    return first + 6;
  }
  if (a.size() >= first + 4 && a[first] == "csv") {
    std::string error;
    const int fd = HostFolder(folder, "the scenario's folder").OpenForReading(a[first + 1], error);
    if (fd < 0) throw Error(error);
    CsvColumns csv;
    // The eye folds the waveform by time: times that go back would fold nothing.
    csv.RequireFirstColumnRising();
    const bool read = csv.Read(fd, {a[first + 2], a[first + 3]}, error);
    ::close(fd);
    if (!read) throw Error("'" + a[first + 1] + "': " + error);
    x = csv.Take(0);
    y = csv.Take(1);
    if (yColumnName) *yColumnName = csv.ColumnName(1);
    return first + 4;
  }
  throw Error("an eye waveform is 'gen prbs COUNT SPU NOISE JITTER' or 'csv FILE X Y'");
}

// What the host answers for a trace's eye settings (its eye dialog's values).
struct EyeSettings {
  std::map<long, FakePlotOwner::Trace::EyePeriod> periods;
  std::optional<FakePlotOwner::EyeSetting> delay, crossing, center;
  static EyeSettings Of(const FakePlotOwner::Trace& trace) {
    return {trace.eyePeriods, trace.eyeDelay, trace.eyeCrossingAmplitude, trace.eyeCenter};
  }
  void GiveTo(FakePlotOwner::Trace& trace) const {
    trace.eyePeriods = periods;
    trace.eyeDelay = delay;
    trace.eyeCrossingAmplitude = crossing;
    trace.eyeCenter = center;
  }
};

// The plot's curve sources of the trace (of its one curve when given), accumulated ones too.
std::vector<const ICurveDataSource*> CurvesOf(PlotDoc& doc, long traceID,
                                              std::optional<long> curveID) {
  std::list<const ICurveDataSource*> curves;
  doc.GetAllCurveDataSources(curves);
  std::vector<const ICurveDataSource*> out;
  for (const ICurveDataSource* curve : curves) {
    // The form with the sub-curve id answers on every plot kind, digital ones included.
    long t = 0, c = 0, sub = 0;
    if (!doc.GetTraceAndCurveIDFromCurveDataSourceID(t, c, sub, curve->GetID())) continue;
    if (t == traceID && (!curveID || c == *curveID)) out.push_back(curve);
  }
  return out;
}

// The desktop's command around a trace it sends again: it changes nothing itself, takes no
// place on the undo stack and lists the trace as redefined.
class TraceSentAgainCommand : public VelmarCommand {
 public:
  TraceSentAgainCommand(FakePlotOwner& owner, long traceID)
      : VelmarCommand(nullptr, owner.GetDesignEditorInstance(), owner.GetName()),
        m_owner(owner),
        m_traceID(traceID) {
    SetUndoable(false);
  }
  bool DoIt() override {
    auto* record = new FakeReportDefinitionCmdInfo;
    record->AddChangedTrace(m_owner.GetID(), m_traceID);
    m_owner.AddCommandInfo(this, record, m_owner.GetReportDefinitionInfoKey());
    return true;
  }
  AString GetScriptCommandName() const override { return L"SendTraceAgain"; }

 private:
  FakePlotOwner& m_owner;
  long m_traceID;
};

// The desktop's edit of a trace's eye settings: the trace's definition changes (the command
// carries the report-definition record that lists the trace, so the trace's characteristics
// are measured afresh) and the trace is sent again, so that every plot of the report folds and
// measures its eyes with the new settings. Undo and redo give the settings back and do the same.
class EyeSettingsCommand : public VelmarCommand {
 public:
  EyeSettingsCommand(PlotHost::Report& report, long traceID, std::optional<long> curveID,
                     EyeSettings after)
      : VelmarCommand(nullptr, report.owner.GetDesignEditorInstance(), report.owner.GetName()),
        m_report(report),
        m_traceID(traceID),
        m_curveID(curveID),
        m_after(std::move(after)) {}

  bool DoIt() override {
    FakePlotOwner::Trace* trace = m_report.owner.FindTrace(m_traceID);
    if (!trace) return false;
    m_before = EyeSettings::Of(*trace);
    auto* record = new FakeReportDefinitionCmdInfo;
    record->AddChangedTrace(m_report.owner.GetID(), m_traceID);
    m_report.owner.AddCommandInfo(this, record, m_report.owner.GetReportDefinitionInfoKey());
    Give(m_after);
    return true;
  }
  bool UndoIt() override {
    const bool undone = VelmarCommand::UndoIt();
    Give(m_before);
    return undone;
  }
  bool RedoIt() override {
    const bool redone = VelmarCommand::RedoIt();
    Give(m_after);
    return redone;
  }
  AString GetScriptCommandName() const override { return L"EditTraceEyeSettings"; }
  AString GetUndoString() const override { return L"Edit Trace Eye Settings"; }

 private:
  // The settings, then the trace's curves sent again: each plot measures their eyes afresh.
  void Give(const EyeSettings& settings) {
    FakePlotOwner::Trace* trace = m_report.owner.FindTrace(m_traceID);
    if (!trace) return;  // the host deleted the trace since
    settings.GiveTo(*trace);
    for (IPlotWrapperV2* wrapper : m_report.plots) {
      auto* doc = dynamic_cast<PlotDoc*>(wrapper);
      if (!doc) continue;
      const std::vector<const ICurveDataSource*> curves = CurvesOf(*doc, m_traceID, m_curveID);
      for (const ICurveDataSource* curve : curves) doc->RefreshOutput(*curve, true);
      if (!curves.empty()) wrapper->UpdatePlot(true, nullptr);
    }
  }

  PlotHost::Report& m_report;
  long m_traceID;
  std::optional<long> m_curveID;
  EyeSettings m_before;
  EyeSettings m_after;
};

}  // namespace

void ScenarioRunner::AddEyeVerbs() {
  Add("add-eye", 7, 9, "add-eye PLOT TRACE CURVE gen prbs COUNT SPU NOISE JITTER | csv FILE X Y",
      &ScenarioRunner::AddEye);
  Add("eye-measure", 5, 17,
      "eye-measure gen prbs COUNT SPU NOISE JITTER | csv FILE X Y | pmf gen NX NY  UI "
      "[delay auto|D] [crossing auto|C] [center auto|C] [mask FILE] [grid FILE.png]",
      &ScenarioRunner::EyeMeasure);
  Add("eye-set", 3, 260,
      "eye-set PLOT front-panel|full-wave|show-comp on|off | range full|zoom | overlay N | "
      "comp-trans T | filter COND FUNC | histogram show|fill|normal on|off | histogram y V | "
      "mask show on|off | mask points X,Y ... | mask limits U L on|off | mask offset X Y",
      &ScenarioRunner::EyeSet);
  Add("eye-curve", 5, 5,
      "eye-curve PLOT TRACE CURVE view cloud|line|both | hist-color 0x00BBGGRR | colors N",
      &ScenarioRunner::EyeCurve);
  Add("eye-mask-export", 2, 2, "eye-mask-export PLOT FILE", &ScenarioRunner::EyeMaskExport);
  Add("eye-mask-import", 2, 2, "eye-mask-import PLOT FILE", &ScenarioRunner::EyeMaskImport);
  Add("eye-owner", 4, 6,
      "eye-owner PLOT TRACE CURVE period UI OFFSET | no-period | delay auto|D | crossing auto|C | "
      "center auto|C",
      &ScenarioRunner::EyeOwner);
  Add("env", 2, 2, "env NAME VALUE|unset", &ScenarioRunner::Env);
  Add("export-eye-violations", 2, 2, "export-eye-violations PLOT FILE|cancel",
      &ScenarioRunner::ExportEyeViolations);
  Add("script-eye-violations", 2, 2, "script-eye-violations PLOT FILE",
      &ScenarioRunner::ScriptEyeViolations);
  Add("eye-data", 1, 1, "eye-data PLOT", &ScenarioRunner::EyeData);
}

// The eye sub-view as its curve group keeps it: per eye curve its measurement, the composite
// cloud, the legend filter's table and the eye's X and Y1 axes.
void ScenarioRunner::EyeData(const Args& a) {
  PlotDoc& doc = EyeDocOf(Need(a[0]), a[0]);
  // With a view, the axes as its next paint lays them out.
  if (auto* view = dynamic_cast<BasePlotView*>(FindView(a[0]))) view->UpdateLayout(false);
  EyePlotData data;
  if (!EyePlotAccess::GetEyePlotData(doc, data))
    throw Error("plot '" + a[0] + "' has no eye sub-view");
  auto grid = [](const EyePlotGrid& g) {
    return "grid " + std::to_string(g.numXBins) + "x" + std::to_string(g.numYBins) +
           (g.twoUI ? " two-UI" : " one-UI");
  };
  m_out << "eye-data " << a[0] << ": " << data.curves.size() << " eye curve(s)\n";
  for (const EyePlotCurve& curve : data.curves) {
    m_out << "  curve drawing " << curve.drawingID << " source " << curve.sourceID << ": "
          << (curve.valid ? "valid" : "invalid");
    if (curve.results.empty()) {
      m_out << ", not measured\n";
      continue;
    }
    m_out << ", " << grid(curve.grid) << ", "
          << (curve.maskViolations ? std::to_string(*curve.maskViolations) + " mask violation(s)"
                                   : "not mask-checked")
          << "\n    results:";
    for (const auto& [name, value] : curve.results) m_out << " " << name << " " << Number(value);
    m_out << "\n";
  }
  m_out << "  composite: " << (data.composite ? grid(*data.composite) : "none") << "\n";
  for (const EyePlotExtreme& extreme : data.extremes) {
    m_out << "  filter " << (extreme.condition == 0 ? "Min" : "Max") << " \""
          << AString(extreme.measurement).ToUtf8() << "\": ";
    if (extreme.drawingID == id::invalidID)
      m_out << "none\n";
    else
      m_out << "drawing " << extreme.drawingID << ", " << Number(extreme.value) << "\n";
  }
  const std::pair<const char*, const std::optional<CartesianAxisDetails>*> axes[] = {
      {"X", &data.xAxis}, {"Y1", &data.y1Axis}};
  for (const auto& [name, details] : axes) {
    m_out << "  " << name << " axis";
    if (!*details) {
      m_out << " none\n";
      continue;
    }
    PrintAxisDetails(**details, false, DetailsLabelFormat(**details), (*details)->m_tickSpacing);
  }
}

void ScenarioRunner::ExportEyeViolations(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' has no document of this module");
  const bool cancel = a[1] == "cancel";
  std::string real, why;
  if (!cancel && !HostFolder(m_outDir, kOutFolder).Resolve(a[1], real, why)) throw Error(why);
  // A user cannot choose the item the menu shows disabled.
  CCmdUI item;
  item.m_nID = kExportEyeMaskViolationCommand;
  item.DoUpdate(doc, FALSE);
  if (!item.m_bEnabled) {
    m_out << "export-eye-violations " << a[0] << " " << a[1]
          << ": not offered (the menu item is disabled on a plot without eye curves)\n";
    return;
  }
  ModalDriver::QueueFileDialog([&](CFileDialog& dlg) -> INT_PTR {
    if (cancel) return IDCANCEL;
    dlg.SetChosenPath(real.c_str());
    if (::access(real.c_str(), F_OK) == 0) ModalDriver::QueueMessageBoxAnswer(IDYES);
    return IDOK;
  });
  const std::size_t before = plot.report->owner.m_executeCount;
  doc->OnCmdMsg(kExportEyeMaskViolationCommand, CN_COMMAND, nullptr, nullptr);
  m_out << "export-eye-violations " << a[0] << " " << a[1] << ": ";
  if (cancel || plot.report->owner.m_executeCount == static_cast<int>(before)) {
    m_out << "cancelled\n";
    return;
  }
  PrintEyeViolationsFile(real);
}

void ScenarioRunner::ScriptEyeViolations(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  std::string real, why;
  if (!HostFolder(m_outDir, kOutFolder).Resolve(a[1], real, why)) throw Error(why);
  AString error;
  const int result = mgr.ExportEyeMaskViolation(error, LongFileName(AString::FromUtf8(real)));
  m_out << "script-eye-violations " << a[0] << " " << a[1] << ": " << result;
  if (!error.empty()) m_out << " \"" << error.ToUtf8() << "\"";
  m_out << "\n";
  const FakePlotOwner& owner = Need(a[0]).report->owner;
  ScriptArgInfo list;
  for (const ScriptArgInfo& arg : owner.m_lastScriptArgs) list.AddElement(arg);
  // The file path is the host's: the output folder is the run's.
  std::string args = list.ToText().ToUtf8();
  for (std::size_t at = args.find(real); at != std::string::npos; at = args.find(real))
    args.replace(at, real.size(), a[1]);
  m_out << "  " << owner.m_lastCommandName.ToUtf8() << " " << args << "\n";
  if (result == 0) PrintEyeViolationsFile(real);
}

void ScenarioRunner::PrintEyeViolationsFile(const std::string& path) {
  std::ifstream contents(path, std::ios::binary);
  if (!contents) {
    m_out << "not written\n";
    return;
  }
  m_out << "written\n";
  for (std::string line; std::getline(contents, line);) m_out << "  " << line << "\n";
}

void ScenarioRunner::EyeMeasure(const Args& a) {
  EyeMeasureForHostInput in;
  std::size_t next = 0;
  std::string usage = "usage: " + m_verbs.at("eye-measure").usage;
  if (a[0] == "gen" && a.size() >= 7 && a[1] == "prbs") {
    in.unitInterval = ParsePositive(a[6], "UI");
    next = ReadEyeWaveform(a, 0, in.unitInterval, m_scenarioDir, in.x, in.y);
    ++next;
  } else if (a[0] == "csv" && a.size() >= 5) {
    in.unitInterval = ParsePositive(a[4], "UI");
    next = ReadEyeWaveform(a, 0, in.unitInterval, m_scenarioDir, in.x, in.y);
    ++next;
  } else if (a[0] == "pmf" && a.size() >= 5 && a[1] == "gen") {
    // The grid of add-eye-pmf: NX times 1e-10 apart, NY values from -1 to 1, probability
    // exp(-4 y^2); its times are read in unit intervals of UI.
    const int nx = ToInt(a[2], "NX", 2, kMaxGridSide);
    const int ny = ToInt(a[3], "NY", 2, kMaxGridSide);
    const double ui = ParsePositive(a[4], "UI");
    for (int i = 0; i < nx; ++i) in.x.push_back(i * 1e-10 / ui);
    for (int j = 0; j < ny; ++j) in.y.push_back(-1.0 + 2.0 * j / (ny - 1));
    in.pmf.resize(static_cast<std::size_t>(nx) * ny);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        in.pmf[static_cast<std::size_t>(j) * nx + i] = std::exp(-in.y[j] * in.y[j] * 4.0);
    in.isPMF = true;
    next = 5;
  } else {
    throw Error(usage);
  }

  std::string gridFile;
  for (; next < a.size(); next += 2) {
    const std::string& key = a[next];
    if (next + 1 >= a.size()) throw Error("'" + key + "' needs a value; " + usage);
    const std::string& value = a[next + 1];
    const bool automatic = value == "auto";
    if (key == "delay") {
      in.autoDelay = automatic;
      if (!automatic) in.delay = ParseNumber(value, "the delay");
    } else if (key == "crossing") {
      in.autoCrossing = automatic;
      if (!automatic) in.crossing = ParseNumber(value, "the crossing level");
    } else if (key == "center") {
      in.autoCenter = automatic;
      if (!automatic) in.center = ParseNumber(value, "the eye center");
    } else if (key == "mask") {
      if (in.isPMF) throw Error("a probability eye has no mask check");
      ReadMask(ReadFile(m_scenarioDir, value), value, in);
    } else if (key == "grid") {
      gridFile = value;
    } else {
      throw Error("unknown option '" + key + "'; " + usage);
    }
  }

  EyeMeasureForHostResult result;
  std::string error;
  if (!MeasureEyeForHost(in, result, error)) throw Error("eye-measure: " + error);
  m_out << "eye-measure: " << (result.measured ? "measured" : "not measured") << ", grid "
        << result.numXBins << "x" << result.numYBins << "\n";
  for (const auto& [name, value] : result.results)
    m_out << "  " << name << " " << Number(value) << "\n";
  m_out << "  violations " << result.violations.size() << "\n";
  for (const auto& v : result.violations)
    m_out << "  violation fold " << v.uiIndex << " at " << Number(v.x) << " " << Number(v.y) << " "
          << v.type << "\n";
  if (!gridFile.empty()) {
    if (result.grid.empty()) throw Error("eye-measure: there is no grid to write");
    std::string why;
    if (!HostFolder(m_outDir, "the output folder").Write(gridFile, GreyPng(result), why))
      throw Error(why);
    m_out << "grid " << gridFile << ": " << result.numXBins << "x" << result.numYBins << " grey\n";
  }
}

void ScenarioRunner::EyeSet(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = EyeDocOf(plot, a[0]);
  const std::string usage = "usage: " + m_verbs.at("eye-set").usage;
  const std::string& what = a[1];
  using Edit = std::function<void(EyeDisplayTypeAttribute&)>;
  Edit edit;
  Change change;
  auto need = [&](std::size_t count) {
    if (a.size() != count) throw Error(usage);
  };
  if (what == "front-panel" || what == "full-wave" || what == "show-comp") {
    need(3);
    const bool on = OnOff(a[2], what);
    if (what == "front-panel") {
      edit = [on](EyeDisplayTypeAttribute& e) { e.SetFrontPanelEye(on); };
      change.ownerFlagBit = kFrontPanelSwitchedBit;
    } else if (what == "full-wave") {
      edit = [on](EyeDisplayTypeAttribute& e) { e.SetShowFullWave(on); };
      change.ownerFlagBit = kFullWaveSwitchedBit;
    } else {
      edit = [on](EyeDisplayTypeAttribute& e) { e.SetShowComp(on); };
    }
  } else if (what == "range") {
    need(3);
    if (a[2] != "full" && a[2] != "zoom")
      throw Error("range must be full or zoom, not '" + a[2] + "'");
    const int mode =
        a[2] == "full" ? EyeDisplayTypeAttribute::kFullRange : EyeDisplayTypeAttribute::kZoomRange;
    edit = [mode](EyeDisplayTypeAttribute& e) { e.SetEyeRangeMode(mode); };
  } else if (what == "overlay") {
    need(3);
    const int count = ToSetting(a[2], "N", SettingRanges::kOverlayCount);
    edit = [count](EyeDisplayTypeAttribute& e) { e.SetOverlayUICount(count); };
  } else if (what == "comp-trans") {
    need(3);
    const auto t = static_cast<float>(ParseInRange(a[2], "T", 0, 1));
    edit = [t](EyeDisplayTypeAttribute& e) { e.SetCompDeEmphTrans(t); };
  } else if (what == "filter") {
    need(4);
    std::vector<AString> conditions, functions;
    EyeDisplayTypeAttribute::GetFilterConditionNames(conditions);
    EyeDisplayTypeAttribute::GetFilterFunctionNames(functions);
    const int condition = NameOrIndex(a[2], conditions, "COND");
    const int function = NameOrIndex(a[3], functions, "FUNC");
    edit = [=](EyeDisplayTypeAttribute& e) { e.SetFilter(condition, function); };
    change.ownerFlagBit = kFilterChangedBit;
  } else if (what == "histogram") {
    need(4);
    if (a[2] == "y") {
      const double y = ParseNumber(a[3], "V");
      edit = [y](EyeDisplayTypeAttribute& e) {
        e.GetHistogramAttributeForEdit().SetSamplerYValue(y);
      };
    } else if (a[2] == "show" || a[2] == "fill" || a[2] == "normal") {
      const bool on = OnOff(a[3], "histogram " + a[2]);
      const std::string which = a[2];
      edit = [on, which](EyeDisplayTypeAttribute& e) {
        EyeHistogramAttribute& h = e.GetHistogramAttributeForEdit();
        if (which == "show") h.SetShowHistogram(on);
        if (which == "fill") h.SetFillHistogram(on);
        if (which == "normal") h.SetLineNormalization(on);
      };
      if (which == "show") change.ownerFlagBit = kHistogramShownBit;
    } else {
      throw Error(usage);
    }
  } else if (what == "mask" && a.size() >= 3 && a[2] == "show") {
    need(4);
    const bool on = OnOff(a[3], "mask show");
    edit = [on](EyeDisplayTypeAttribute& e) { e.GetMaskAttributeForEdit().SetShowMask(on); };
    change.ownerFlagBit = kMaskShownBit;
  } else if (what == "mask" && a.size() >= 3 && a[2] == "points") {
    std::vector<EyeMaskDefinition::MaskPoint> points;
    for (std::size_t i = 3; i < a.size(); ++i) points.push_back(ParsePoint(a[i]));
    if (points.size() < 3) throw Error("a mask polygon needs at least three points X,Y");
    edit = [points](EyeDisplayTypeAttribute& e) {
      e.GetMaskAttributeForEdit().GetMaskDefinitionForEdit().SetMaskPoints(points);
    };
    change.ownerFlagBit = kMaskDefinitionChangedBit;
  } else if (what == "mask" && a.size() >= 3 && a[2] == "limits") {
    need(6);
    const double upper = ParseNumber(a[3], "U");
    const double lower = ParseNumber(a[4], "L");
    const bool on = OnOff(a[5], "mask limits");
    edit = [=](EyeDisplayTypeAttribute& e) {
      EyeMaskDefinition& mask = e.GetMaskAttributeForEdit().GetMaskDefinitionForEdit();
      mask.SetLimits(upper, lower);
      mask.SetShowLimits(on);
    };
    change.ownerFlagBit = kMaskDefinitionChangedBit;
  } else if (what == "mask" && a.size() >= 3 && a[2] == "offset") {
    need(5);
    const Value x = ParseValue(a[3], "X");
    const Value y = ParseValue(a[4], "Y");
    EyeMaskAttribute check;
    check.SetXOffset(x);
    check.SetYOffset(y);
    if (!check.IsValid()) throw Error("the mask's X offset must be a time, not '" + a[3] + "'");
    edit = [x, y](EyeDisplayTypeAttribute& e) {
      e.GetMaskAttributeForEdit().SetXOffset(x);
      e.GetMaskAttributeForEdit().SetYOffset(y);
    };
  } else {
    throw Error(usage);
  }
  const bool ran = plot.report->owner.ExecuteCommand(
      new HostAttributeEditCommand(doc, plot.report->owner, kPlotLevelID, edit, change,
                                   {L"EditEyeDisplayType", L"Edit Eye Settings"}));
  m_out << "eye-set";
  for (const std::string& word : a) m_out << " " << word;
  m_out << ": " << (ran ? "ok" : "not run") << "\n";
}

void ScenarioRunner::EyeCurve(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = EyeDocOf(plot, a[0]);
  const long trace = ToInt(a[1], "TRACE", 0, kMaxID);
  const long curve = ToInt(a[2], "CURVE", 0, kMaxID);
  const long id = doc.GetCurveDataSourceID(trace, curve);
  if (!doc.GetCurveForID(id)) throw Error("plot '" + a[0] + "' has no curve " + a[1] + " " + a[2]);
  std::function<void(EyeCurveAttribute&)> edit;
  Change change{std::nullopt, id, std::nullopt};
  if (a[3] == "view") {
    const int view = a[4] == "cloud"  ? EyeCurveAttribute::kCloud
                     : a[4] == "line" ? EyeCurveAttribute::kLine
                     : a[4] == "both" ? EyeCurveAttribute::kLineAndCloud
                                      : -1;
    if (view < 0) throw Error("view must be cloud, line or both, not '" + a[4] + "'");
    edit = [view](EyeCurveAttribute& e) { e.SetViewType(view); };
    change.sourceFlagBit = kViewTypeChangedBit;
  } else if (a[3] == "hist-color") {
    const std::uint32_t color = ParseColor(a[4]);
    edit = [color](EyeCurveAttribute& e) { e.SetHistogramColor(color); };
  } else if (a[3] == "colors") {
    const int colors = ToSetting(a[4], "N", SettingRanges::kCloudColors);
    edit = [colors](EyeCurveAttribute& e) {
      e.GetCloudRenderAttributeForEdit().SetNumColors(colors);
    };
    change.sourceFlagBit = kNumColorsChangedBit;
  } else {
    throw Error("usage: " + m_verbs.at("eye-curve").usage);
  }
  const bool ran = plot.report->owner.ExecuteCommand(new HostAttributeEditCommand(
      doc, plot.report->owner, id, edit, change, {L"EditEyeCurve", L"Edit Eye Curve"}));
  m_out << "eye-curve " << a[0] << " source " << id << " " << a[3] << " " << a[4] << ": "
        << (ran ? "ok" : "not run") << "\n";
}

void ScenarioRunner::EyeMaskExport(const Args& a) {
  PlotDoc& doc = EyeDocOf(Need(a[0]), a[0]);
  const EyeDisplayTypeAttribute* eye = nullptr;
  if (!doc.GetDocAttribServer().GetAttribute(&eye, kPlotLevelID) || !eye)
    throw Error("plot '" + a[0] + "' has no eye settings");
  const EyeMaskDefinition& mask = eye->GetMaskAttribute().GetMaskDefinition();
  std::string why;
  if (!HostFolder(m_outDir, kOutFolder).Write(a[1], EyeMaskFile::ToText(mask), why))
    throw Error(why);
  m_out << "eye-mask-export " << a[0] << " to " << a[1] << ": " << mask.GetMaskPoints().size()
        << " point(s)\n";
}

// The file is read whole before anything changes: a damaged one leaves the mask as it was.
void ScenarioRunner::EyeMaskImport(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = EyeDocOf(plot, a[0]);
  std::string why;
  const int fd = HostFolder(m_outDir, kOutFolder).OpenForReading(a[1], why);
  if (fd < 0) throw Error(why);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() <= kMaxMaskFileSize;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  if (text.size() > kMaxMaskFileSize) throw Error("'" + a[1] + "' is too large for a mask file");
  const EyeDisplayTypeAttribute* eye = nullptr;
  if (!doc.GetDocAttribServer().GetAttribute(&eye, kPlotLevelID) || !eye)
    throw Error("plot '" + a[0] + "' has no eye settings");
  EyeMaskDefinition mask = eye->GetMaskAttribute().GetMaskDefinition();
  if (const io::ReadError result = EyeMaskFile::FromText(mask, text); result != io::kReadOK)
    throw Error("'" + a[1] + "' is no eye mask file (read result " + std::to_string(result) + ")");
  const bool ran = plot.report->owner.ExecuteCommand(new HostAttributeEditCommand(
      doc, plot.report->owner, kPlotLevelID,
      std::function<void(EyeDisplayTypeAttribute&)>([mask](EyeDisplayTypeAttribute& e) {
        e.GetMaskAttributeForEdit().GetMaskDefinitionForEdit().Assign(&mask);
      }),
      {kMaskDefinitionChangedBit, id::invalidID, std::nullopt},
      {L"EditEyeDisplayType", L"Edit Eye Settings"}));
  m_out << "eye-mask-import " << a[0] << " from " << a[1] << ": " << mask.GetMaskPoints().size()
        << " point(s), " << (ran ? "ok" : "not run") << "\n";
}

// What the host answers for a trace's eye settings, as its eye dialog would set them.
void ScenarioRunner::EyeOwner(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxID);
  const long curveID = ToInt(a[2], "CURVE", 0, kMaxID);
  FakePlotOwner::Trace* trace = plot.report->owner.FindTrace(traceID);
  if (!trace) throw Error("plot '" + a[0] + "' has no trace " + a[1]);
  const std::string usage = "usage: " + m_verbs.at("eye-owner").usage;
  const std::string& what = a[3];
  // "auto", or a finite value that is not automatic.
  auto setting = [&](const std::string& text) {
    if (text == "auto") return FakePlotOwner::EyeSetting{true, 0.0};
    return FakePlotOwner::EyeSetting{false, ParseNumber(text, what)};
  };
  EyeSettings after = EyeSettings::Of(*trace);
  if (what == "period" && a.size() == 6) {
    // An eye plot shows its curve over two unit intervals from zero: a unit interval whose
    // window is past the largest number has no axis range to draw.
    const double ui = ParsePositive(a[4], "UI");
    if (!std::isfinite(2.0 * ui)) {
      std::ostringstream why;
      why << "UI must be at most " << std::numeric_limits<double>::max() / 2.0
          << " (an eye shows two unit intervals), not " << a[4];
      throw Error(why.str());
    }
    after.periods[curveID] = {ui, ParseNumber(a[5], "OFFSET")};
  } else if (what == "no-period" && a.size() == 4) {
    // A transient eye is folded at its curve's unit interval: the host gives one for every
    // curve such a plot shows.
    for (IPlotWrapperV2* wrapper : plot.report->plots) {
      auto* doc = dynamic_cast<PlotDoc*>(wrapper);
      if (doc && wrapper->GetPlotType() == kEyeDiagramPlot &&
          !CurvesOf(*doc, traceID, curveID).empty())
        throw Error("a transient eye plot of the report folds trace " + a[1] + " curve " + a[2] +
                    " at its unit interval, which stays");
    }
    after.periods.erase(curveID);
  } else if (what == "delay" && a.size() == 5) {
    after.delay = setting(a[4]);
  } else if (what == "crossing" && a.size() == 5) {
    after.crossing = setting(a[4]);
  } else if (what == "center" && a.size() == 5) {
    after.center = setting(a[4]);
  } else {
    throw Error(usage);
  }
  // The unit interval and offset concern the one curve; the other settings the whole trace.
  const bool oneCurve = what == "period" || what == "no-period";
  const bool ran = plot.report->owner.ExecuteCommand(new EyeSettingsCommand(
      *plot.report, traceID, oneCurve ? std::optional<long>(curveID) : std::nullopt, after));
  m_out << "eye-owner";
  for (const std::string& word : a) m_out << " " << word;
  m_out << (ran ? ": set\n" : ": not run\n");
}

// The process environment the module reads (EYE_CROSSINGAMPLITUDE).
void ScenarioRunner::Env(const Args& a) {
  const std::string& name = a[0];
  if (name.empty() || name.find('=') != std::string::npos)
    throw Error("NAME must be a variable name without '=', not '" + name + "'");
  if (a[1] == "unset") {
    ::unsetenv(name.c_str());
    m_out << "env " << name << " unset\n";
    return;
  }
  ::setenv(name.c_str(), a[1].c_str(), 1);
  m_out << "env " << name << "=" << a[1] << "\n";
}

// A transient eye trace (AddEyeTrace) in volts on Y1. The waveform's unit interval is the one the
// host knows for the trace's curve (eye-owner ... period); without one it is 1 ns, and the host
// knows that from then on.
void ScenarioRunner::AddEye(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, kMaxID);
  const long curveID = ToInt(a[2], "CURVE", 0, kMaxID);
  FakePlotOwner::Trace& trace = HostTrace(plot, traceID);
  auto period = trace.eyePeriods.find(curveID);
  if (period == trace.eyePeriods.end())
    period = trace.eyePeriods.emplace(curveID, FakePlotOwner::Trace::EyePeriod{1e-9, 0.0}).first;
  const double ui = period->second.unitInterval;
  std::vector<double> x, y;
  std::string column;  // a waveform read from a file names its trace
  if (ReadEyeWaveform(a, 3, ui, m_scenarioDir, x, y, &column) != a.size())
    throw Error("usage: " + m_verbs.at("add-eye").usage);
  // Named before it is added: the eye's curve group titles its axis as the curve comes.
  HostTraceFromColumn(plot, traceID, column);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  const bool sentAgain = doc && !CurvesOf(*doc, traceID, curveID).empty();
  const long id = plot.wrapper->AddEyeTrace(
      L"", L"eye", L"", static_cast<unsigned>(x.size()), x.begin(), y.begin(), Units::kVolt,
      static_cast<rep::YAxis>(1), 0, false, 0, 0.0, traceID, curveID, true, nullptr);
  if (id != -1) {
    m_sourceIDs[std::make_tuple(a[0], traceID, curveID)] = id;
    // The desktop sends a trace again under a command that names it as redefined: what was
    // measured of its curves (their trace characteristics) is measured afresh.
    if (sentAgain)
      plot.report->owner.ExecuteCommand(new TraceSentAgainCommand(plot.report->owner, traceID));
    // A trace the owner keeps a sweep for gets the waveform's times as its curve's sweep, as
    // add-trace gives it: a drawing that reads the curve along that sweep (a constellation's
    // symbol instants) finds a sweep value for every sample.
    if (trace.primarySweepColumn) {
      const Units::FullUnitType unit = trace.primarySweepColumn->GetUnits();
      plot.report->owner.GiveCurveSweep(traceID, curveID, x);
      trace.primarySweepColumn->SetUnits(unit);
    }
  }
  m_out << "add-eye " << a[0] << " trace " << traceID << " curve " << curveID << ", " << x.size()
        << " samples, UI " << Number(ui) << ": source id " << id << "\n";
}
