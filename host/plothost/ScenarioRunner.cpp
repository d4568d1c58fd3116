#include "ScenarioRunner.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "kxcore/diag/AssertSink.h"
#include "kxcore/message/MessageManager.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotType.h"
#include "plot/SettingRange.h"

namespace {

// Verbs that feed a plot's traces: the host synchronises the plot once they are done, before
// the next verb that is none of them (a batch of traces is synchronised once).
const std::set<std::string> kFeedingVerbs = {
    "add-trace",     "update-trace",   "accumulate",    "add-record",  "add-signal",
    "update-signal", "add-digital",    "delete-record", "add-eye-pmf", "update-eye-pmf",
    "add-contour",   "update-contour", "add-eye"};
// What a host does again for a plot it loads: it gives the plot its traces (and what the
// owner says of them) in the order it first did. The round trip replays them on the loaded copy.
const std::set<std::string> kReplayedVerbs = {
    "add-trace",   "update-trace",   "accumulate",    "add-record",   "add-signal",
    "add-digital", "update-signal",  "delete-record", "add-eye-pmf",  "update-eye-pmf",
    "add-contour", "update-contour", "add-eye",       "delete-trace", "delete-all-traces",
    "eye-owner",   "owner-enum",     "sweep-name",    "owner",        "sampling",
    "trace-error"};
// Verbs that neither look at nor act on a plot's picture: no synchronisation before them.
// `refresh` synchronises its plot itself; a plot is destroyed as it is.
const std::set<std::string> kQuietVerbs = {"echo", "auto-sync", "refresh", "destroy"};

}  // namespace

ScenarioRunner::ScenarioRunner(PlotHost& host, std::string outDir, std::ostream& out,
                               std::ostream& err)
    : m_host(host), m_outDir(std::move(outDir)), m_out(out), m_err(err) {
  AddVerbs();
  // What was posted or reported before the first scenario is not the scenario's.
  m_messagesShown = GetRecordingMessageManager().GetNumMessages();
  m_checksShown = diag::AssertSink::Count();
}

void ScenarioRunner::AddVerbs() {
  AddPlotVerbs();
  AddFileVerbs();
  AddDesktopVerbs();
  AddTraceVerbs();
  AddDefaultsVerbs();
  AddNiceValueVerbs();
  AddEyeVerbs();
  AddAttributeVerbs();
  AddInputVerbs();
  AddUndoVerbs();
  AddMarkerVerbs();
  AddXMarkerVerbs();
  AddTraceCharacteristicsVerbs();
  AddScrollerVerbs();
  AddBodeVerbs();
  AddDigitalRowVerbs();
  AddStackedVerbs();
  AddPolarVerbs();
  AddTagsVerbs();
  AddDrawingVerbs();
  AddAxesDigitalVerbs();
  AddSchemeDialogVerbs();
  AddEyeMaskVerbs();
  AddRoundTripVerbs();
  AddCameraVerbs();
  AddSelectionVerbs();
  AddScreenVerbs();
  AddRenderVerbs();
  AddPasteVerbs();
  AddLayoutVerbs();
  AddViewVerbs();
  AddSamplingVerbs();
  AddExportVerbs();
  AddCartesianVerbs();
  AddLegendVerbs();
  AddPropertyVerbs();
  AddDataTableVerbs();
  AddOptionsVerbs();
  AddContourVerbs();
}

void ScenarioRunner::Add(const std::string& name, std::size_t minArgs, std::size_t maxArgs,
                         std::string usage, Work work) {
  m_verbs[name] = {minArgs, maxArgs, std::move(usage),
                   [this, work](const Args& a) { (this->*work)(a); }};
}

std::vector<std::string> ScenarioRunner::Usage() const {
  std::vector<std::string> out;
  for (const auto& [name, verb] : m_verbs) out.push_back(verb.usage);
  return out;
}

bool ScenarioRunner::RunFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    m_err << path << ": error: is a folder, not a scenario\n";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    m_err << path << ": error: cannot read the scenario\n";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const std::string parent = std::filesystem::path(path).parent_path().string();
  const std::string saved = m_scenarioDir;
  m_scenarioDir = parent.empty() ? "." : parent;
  const bool ok = RunText(path, text.str());
  m_scenarioDir = saved;
  return ok;
}

bool ScenarioRunner::RunText(const std::string& name, const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      Args words = Split(line);
      if (words.empty() || words[0][0] == '#') continue;
      auto it = m_verbs.find(words[0]);
      if (it == m_verbs.end()) throw Error("unknown verb '" + words[0] + "'");
      const Verb& verb = it->second;
      Args args(words.begin() + 1, words.end());
      if (args.size() < verb.minArgs || args.size() > verb.maxArgs)
        throw Error("usage: " + verb.usage);
      // As the desktop before its next paint: plots whose traces changed are synchronised
      // before anything else looks at or acts on a plot.
      const bool feedsTraces = kFeedingVerbs.count(words[0]) > 0;
      if (!feedsTraces && !kQuietVerbs.count(words[0])) SyncChangedPlots();
      // A new plot of a name has none of the traces an earlier one of that name had.
      if ((words[0] == "create" || words[0] == "load") && !args.empty() && !m_host.Find(args[0])) {
        m_replayed.erase(args[0]);
        m_replayedAt.erase(args[0]);
      }
      verb.run(args);
      if (feedsTraces && m_autoSync && m_host.Find(args[0])) m_changedPlots.insert(args[0]);
      if (kReplayedVerbs.count(words[0]) && m_host.Find(args[0])) {
        m_replayed[args[0]].push_back(words);
        m_replayedAt[args[0]].push_back(m_replayedCount++);
      }
    } catch (const Error& e) {
      return StopAt(name, number, e.what());
    } catch (const ModalFailure& e) {
      return StopAt(name, number, e.what());
    } catch (const std::exception& e) {
      // The host refuses with Error; anything else came out of the module, which must answer
      // its caller and never throw: a fault of its own, not a refusal.
      return StopAt(name, number, std::string("exception out of the module: ") + e.what());
    } catch (...) {
      return StopAt(name, number, "exception out of the module: not a standard exception");
    }
  }
  ReportNewChecks();
  return true;
}

bool ScenarioRunner::StopAt(const std::string& name, int number, const std::string& why) {
  m_err << name << ":" << number << ": error: " << why << "\n";
  m_out << "stopped at " << name << ":" << number << "\n";
  ReportNewChecks();
  return false;
}

void ScenarioRunner::SyncChangedPlots() {
  const std::set<std::string> changed = std::move(m_changedPlots);
  m_changedPlots.clear();
  for (const std::string& name : changed) {
    PlotHost::Plot* plot = m_host.Find(name);
    if (!plot) continue;
    // What `refresh` does: the plot is brought up to date and its curves take their traces'
    // states again.
    plot->wrapper->UpdatePlot(true, nullptr);
    plot->wrapper->DoSynchronize(nullptr);
  }
}

void ScenarioRunner::ReportNewChecks() {
  // A check marks a fault: none may pass unseen at the end of a scenario.
  if (diag::AssertSink::Reports().size() > m_checksShown) Checks({});
}

ScenarioRunner::Args ScenarioRunner::Split(const std::string& line) {
  Args words;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : line) {
    if (quoted) {
      if (c == '"')
        quoted = false;
      else
        word += c;
    } else if (c == '"') {
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) throw Error("unterminated quote");
  if (inWord) words.push_back(word);
  return words;
}

FakePlotOwner::Trace& ScenarioRunner::HostTrace(PlotHost::Plot& plot, long traceID) {
  return plot.report->owner.AddTrace(traceID, AString(L"Trace ") + std::to_wstring(traceID));
}

FakePlotOwner::Trace& ScenarioRunner::HostTraceFromColumn(PlotHost::Plot& plot, long traceID,
                                                          const std::string& column) {
  FakePlotOwner::Trace& trace = HostTrace(plot, traceID);
  if (!column.empty() && trace.name == AString(L"Trace ") + std::to_wstring(traceID))
    trace.name = AString::FromUtf8(column);
  return trace;
}

int ScenarioRunner::ToInt(const std::string& text, const char* what, int min, int max) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
    throw Error(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                std::to_string(max) + ", not '" + text + "'");
  return value;
}

int ScenarioRunner::ToPlotType(const std::string& text) {
  const int type = ToInt(text, "TYPE", 0, 1000);
  if (!IsPlotTypeBuilt(type))
    throw Error("plot type " + text +
                " is not one the module builds (1 to 8, 20, 21 and 23 to 26 are)");
  return type;
}

int ScenarioRunner::ToSetting(const std::string& text, const char* what,
                              const SettingRange& range) {
  return ToInt(text, what, range.Lowest(), range.Highest());
}

double ScenarioRunner::ToDecimalSetting(const std::string& text, const char* what,
                                        const DecimalSettingRange& range) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size() && range.Admits(value)) return value;
  // The ends are quoted whole: rounded, an end could read as a number the range refuses.
  const auto whole = [](double end) {
    char digits[64];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, end).ptr);
  };
  throw Error(std::string(what) + " must be a number from " + whole(range.Lowest()) + " to " +
              whole(range.Highest()) + ", not '" + text + "'");
}

int ScenarioRunner::ToAxis(const std::string& text, int lowest, int highest) {
  static const char* const kNames[] = {"X", "Y1", "Y2", "Y3", "Y4"};
  for (int i = std::max(lowest, 0); i <= std::min(highest, 4); ++i)
    if (::strcasecmp(text.c_str(), kNames[i]) == 0) return i;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size() && value >= lowest && value <= highest)
    return value;
  const std::string names = lowest <= 0 ? "X, Y1 .. Y4" : "Y1 .. Y4";
  throw Error("AXIS must be " + names + " or a whole number from " + std::to_string(lowest) +
              " to " + std::to_string(highest) + ", not '" + text + "'");
}

std::string ScenarioRunner::Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08" PRIX32, value);
  return text;
}

PlotHost::Plot& ScenarioRunner::Need(const std::string& name) {
  PlotHost::Plot* plot = m_host.Find(name);
  if (!plot) throw Error("no plot named '" + name + "'");
  return *plot;
}
