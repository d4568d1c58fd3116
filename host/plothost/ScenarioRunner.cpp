#include "ScenarioRunner.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "PlotHost.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/registry/RegistryAccess.h"
#include "mfc/core/CRect.h"
#include "mfc/modal/ModalDriver.h"
#include "mfc/dlg/CPropertySheet.h"
#include "plot/IPlotFactory.h"
#include "plot/IPlotWrapperV2.h"
#include "CsvColumns.h"
#include "kxcore/numeric/AComplex.h"
#include "kxcore/records/ArcParam.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/records/RegionParam.h"
#include "kxcore/units/Units.h"
#include "plot/CurveDataSource.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "plot/PlotNameTables.h"
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <list>

namespace {

// An error in a scenario line; the runner adds the file and line.
struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr int kMaxWindowSide = 10000;
constexpr std::uintmax_t kMaxBlockFileSize = 64u << 20;

std::string Utf8(const AString& text) { return text.ToUtf8(); }

// A colour or any 32-bit value as 0x followed by eight hex digits.
std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08" PRIX32, value);
  return text;
}

std::string Join(const std::vector<AString>& args) {
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + Utf8(args[i]);
  return out;
}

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
  auto bind = [this](void (ScenarioRunner::*f)(const Args&)) {
    return [this, f](const Args& a) { (this->*f)(a); };
  };
  m_verbs = {
      {"create", {1, 1, "create NAME", bind(&ScenarioRunner::Create)}},
      {"init", {4, 4, "init NAME TYPE WIDTH HEIGHT", bind(&ScenarioRunner::Init)}},
      {"save", {2, 2, "save NAME FILE", bind(&ScenarioRunner::Save)}},
      {"load", {5, 5, "load NAME TYPE WIDTH HEIGHT FILE", bind(&ScenarioRunner::Load)}},
      {"destroy", {1, 1, "destroy NAME", bind(&ScenarioRunner::Destroy)}},
      {"messages", {0, 0, "messages", bind(&ScenarioRunner::Messages)}},
      {"checks", {0, 0, "checks", bind(&ScenarioRunner::Checks)}},
      {"registry-root", {1, 1, "registry-root TEXT", bind(&ScenarioRunner::RegistryRoot)}},
      {"toolbars", {1, 1, "toolbars CONTEXT", bind(&ScenarioRunner::Toolbars)}},
      {"options", {1, 1, "options ok|cancel", bind(&ScenarioRunner::Options)}},
      {"echo", {0, SIZE_MAX, "echo TEXT...", bind(&ScenarioRunner::Echo)}},
      {"add-trace",
       {6, 11, "add-trace NAME TRACE CURVE real|complex|circle TYPE gen COUNT [SCALE] | csv FILE X Y...",
        bind(&ScenarioRunner::AddTrace)}},
      {"update-trace",
       {6, 12,
        "update-trace NAME TRACE CURVE real|complex|circle TYPE [in-place] gen COUNT [SCALE] | csv "
        "FILE X Y...",
        bind(&ScenarioRunner::UpdateTrace)}},
      {"accumulate", {3, 3, "accumulate NAME on|off DEPTH", bind(&ScenarioRunner::Accumulate)}},
      {"delete-trace", {3, 3, "delete-trace NAME TRACE CURVE", bind(&ScenarioRunner::DeleteTrace)}},
      {"delete-all-traces",
       {1, 1, "delete-all-traces NAME", bind(&ScenarioRunner::DeleteAllTraces)}},
      {"refresh", {1, 1, "refresh NAME", bind(&ScenarioRunner::Refresh)}},
      {"curves", {1, 1, "curves NAME", bind(&ScenarioRunner::Curves)}},
      {"default-int", {3, 3, "default-int KEY NAME VALUE", bind(&ScenarioRunner::DefaultInt)}},
      {"default-text", {3, 3, "default-text KEY NAME TEXT", bind(&ScenarioRunner::DefaultText)}},
  };
}

std::vector<std::string> ScenarioRunner::Usage() const {
  std::vector<std::string> out;
  for (const auto& [name, verb] : m_verbs) out.push_back(verb.usage);
  return out;
}

bool ScenarioRunner::RunFile(const std::string& path) {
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
      if (it == m_verbs.end()) throw ScenarioError("unknown verb '" + words[0] + "'");
      const Verb& verb = it->second;
      Args args(words.begin() + 1, words.end());
      if (args.size() < verb.minArgs || args.size() > verb.maxArgs)
        throw ScenarioError("usage: " + verb.usage);
      verb.run(args);
    } catch (const std::exception& e) {
      m_err << name << ":" << number << ": error: " << e.what() << "\n";
      m_out << "stopped at " << name << ":" << number << "\n";
      return false;
    }
  }
  return true;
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
  if (quoted) throw ScenarioError("unterminated quote");
  if (inWord) words.push_back(word);
  return words;
}

int ScenarioRunner::ToInt(const std::string& text, const char* what, int min, int max) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
    throw ScenarioError(std::string(what) + " must be a whole number from " +
                        std::to_string(min) + " to " + std::to_string(max) + ", not '" + text +
                        "'");
  return value;
}

std::string ScenarioRunner::OutPath(const std::string& relative) const {
  const std::filesystem::path p(relative);
  if (relative.empty() || p.is_absolute() || p.has_root_name())
    throw ScenarioError("file '" + relative + "' must be a path inside the output folder");
  for (const auto& part : p)
    if (part == "..")
      throw ScenarioError("file '" + relative + "' must be a path inside the output folder");
  return (std::filesystem::path(m_outDir) / p).string();
}

void ScenarioRunner::Create(const Args& a) {
  if (m_host.Find(a[0])) throw ScenarioError("a plot named '" + a[0] + "' exists already");
  if (!m_host.Create(a[0])) throw ScenarioError("the factory made no plot");
  m_out << "create " << a[0] << ": ok\n";
}

namespace {
PlotHost::Plot& Need(PlotHost& host, const std::string& name) {
  PlotHost::Plot* plot = host.Find(name);
  if (!plot) throw ScenarioError("no plot named '" + name + "'");
  return *plot;
}
}  // namespace

void ScenarioRunner::Init(const Args& a) {
  PlotHost::Plot& plot = Need(m_host, a[0]);
  const int type = ToInt(a[1], "TYPE", 0, 1000);
  const int width = ToInt(a[2], "WIDTH", 1, kMaxWindowSide);
  const int height = ToInt(a[3], "HEIGHT", 1, kMaxWindowSide);
  CWnd& window = m_host.MakeWindow(plot, width, height);
  const CRect size(0, 0, width, height);
  const bool ok = plot.wrapper->InitPlot(&window, type, CString(a[0].c_str()), nullptr, &size);
  m_out << "init " << a[0] << " type " << type << " " << width << "x" << height << ": "
        << (ok ? "true" : "false") << " (plot type " << plot.wrapper->GetPlotType()
        << ", wrapper id " << plot.wrapper->GetWrapperID() << ")\n";
}

void ScenarioRunner::Save(const Args& a) {
  PlotHost::Plot& plot = Need(m_host, a[0]);
  const std::string path = OutPath(a[1]);
  io::CBlock block(L"Plot");
  plot.wrapper->SaveWrapperInfo(block);
  std::string text;
  if (!io::CBlockText::Write(block, text)) throw ScenarioError("the plot's blocks nest too deep");
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!(file << text) || !file.flush()) throw ScenarioError("cannot write '" + a[1] + "'");
  m_out << "save " << a[0] << " to " << a[1] << ": "
        << (block.IsEmpty() ? std::string("nothing saved")
                            : std::to_string(block.Size()) + " block item(s)")
        << "\n";
}

void ScenarioRunner::Load(const Args& a) {
  if (m_host.Find(a[0])) throw ScenarioError("a plot named '" + a[0] + "' exists already");
  const int type = ToInt(a[1], "TYPE", 0, 1000);
  const int width = ToInt(a[2], "WIDTH", 1, kMaxWindowSide);
  const int height = ToInt(a[3], "HEIGHT", 1, kMaxWindowSide);
  const std::string path = OutPath(a[4]);
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) throw ScenarioError("cannot read '" + a[4] + "'");
  if (size > kMaxBlockFileSize) throw ScenarioError("'" + a[4] + "' is too large");
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) throw ScenarioError("cannot read '" + a[4] + "'");
  io::CBlock block(L"Plot");
  io::CBlockText::Error error;
  if (io::CBlockText::Read(text.str(), block, &error) != 0)
    throw ScenarioError("'" + a[4] + "' is no saved plot: " + error.message);

  PlotHost::Plot* plot = m_host.Create(a[0]);
  if (!plot) throw ScenarioError("the factory made no plot");
  CWnd& window = m_host.MakeWindow(*plot, width, height);
  const CRect rect(0, 0, width, height);
  const bool ok = plot->wrapper->InitPlot(&window, type, CString(a[0].c_str()), &block, &rect);
  m_out << "load " << a[0] << " type " << type << " from " << a[4] << ": "
        << (ok ? "true" : "false") << " (plot type " << plot->wrapper->GetPlotType() << ")\n";
}

void ScenarioRunner::Destroy(const Args& a) {
  if (!m_host.Destroy(a[0])) throw ScenarioError("no plot named '" + a[0] + "'");
  std::erase_if(m_sourceIDs, [&](const auto& e) { return std::get<0>(e.first) == a[0]; });
  m_out << "destroy " << a[0] << ": ok\n";
}

void ScenarioRunner::Messages(const Args&) {
  MessageManager& manager = GetRecordingMessageManager();
  const std::size_t n = manager.GetNumMessages();
  m_out << "messages: " << (n - m_messagesShown) << " new\n";
  for (std::size_t i = m_messagesShown; i < n; ++i) {
    const VelmarMessage& m = manager.GetPostedMessage(i);
    m_out << "  message " << m.GetMessageID() << " severity " << m.GetSeverity() << " group "
          << m.GetGroup() << " [" << Join(m.GetArgs()) << "]\n";
  }
  m_messagesShown = n;
}

void ScenarioRunner::Checks(const Args&) {
  const auto& reports = diag::AssertSink::Reports();
  m_out << "internal checks: " << (reports.size() - m_checksShown) << " new\n";
  for (std::size_t i = m_checksShown; i < reports.size(); ++i)
    m_out << "  " << std::filesystem::path(reports[i].file).filename().string() << ": "
          << reports[i].expression << "\n";
  m_checksShown = reports.size();
}

void ScenarioRunner::RegistryRoot(const Args& a) {
  m_host.Factory().SetRegistryRoot(AString::FromUtf8(a[0]));
  m_registryRoot = a[0];
  m_out << "registry-root: " << a[0] << "\n";
}

void ScenarioRunner::Toolbars(const Args& a) {
  m_host.Factory().RegisterToolbars(AString::FromUtf8(a[0]).str());
  m_out << "toolbars " << a[0] << ": registered\n";
}

void ScenarioRunner::Options(const Args& a) {
  int button;
  if (a[0] == "ok")
    button = PSBTN_OK;
  else if (a[0] == "cancel")
    button = PSBTN_CANCEL;
  else
    throw ScenarioError("usage: options ok|cancel");
  int pages = 0;
  std::string caption;
  ModalDriver::QueueSheet([&](CPropertySheet& sheet) {
    pages = sheet.GetPageCount();
    caption = sheet.GetTitle();
    sheet.PressButton(button);
  });
  auto* desktop = dynamic_cast<CDesktop*>(GetGlobalIDesktop());
  const int before = desktop ? desktop->m_optionsChangedCount : 0;
  m_host.Factory().RunDefaultsSheet();
  const int notified = desktop ? desktop->m_optionsChangedCount - before : 0;
  m_out << "options \"" << caption << "\" (" << pages << " pages): " << a[0]
        << (notified ? ", desktop told of changed options" : ", desktop not told") << "\n";
}

void ScenarioRunner::Echo(const Args& a) {
  for (std::size_t i = 0; i < a.size(); ++i) m_out << (i ? " " : "") << a[i];
  m_out << "\n";
}

// --- Traces

namespace {

constexpr int kMaxGeneratedPoints = 1000000;

const char* const kTraceTypeNames[] = {"Continuous", "Discrete",   "Bar Zero",     "Bar Infinity",
                                       "Stick Zero", "Stick Infinity", "Histogram", "Step",
                                       "Stair",      "PhasePlane", "CircData",     "CircReg",
                                       "ArcData",    "Digital"};

// A trace type by name (case as in the list, blanks allowed with quotes) or number 0 to 13.
TraceType ParseTraceType(const std::string& text) {
  for (int i = 0; i < 14; ++i)
    if (text == kTraceTypeNames[i]) return static_cast<TraceType>(i);
  int value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size() && value >= 0 && value <= 13)
    return static_cast<TraceType>(value);
  throw ScenarioError("TYPE must be a trace type name (Continuous ... Digital) or 0 to 13, not '" +
                      text + "'");
}

double ParseScale(const std::string& text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw ScenarioError("SCALE must be a number, not '" + text + "'");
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
};

}  // namespace

std::string ScenarioRunner::ScenarioPath(const std::string& relative) const {
  const std::filesystem::path p(relative);
  if (relative.empty() || p.is_absolute() || p.has_root_name())
    throw ScenarioError("file '" + relative + "' must be a path inside the scenario's folder");
  for (const auto& part : p)
    if (part == "..")
      throw ScenarioError("file '" + relative + "' must be a path inside the scenario's folder");
  return (std::filesystem::path(m_scenarioDir) / p).string();
}

void ScenarioRunner::AddTrace(const Args& a) { TraceCommon(a, false); }
void ScenarioRunner::UpdateTrace(const Args& a) { TraceCommon(a, true); }

void ScenarioRunner::TraceCommon(const Args& a, bool update) {
  const char* verb = update ? "update-trace" : "add-trace";
  PlotHost::Plot& plot = Need(m_host, a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, 1000000);
  const long curveID = ToInt(a[2], "CURVE", 0, 1000000);
  const std::string form = a[3];
  if (form != "real" && form != "complex" && form != "circle")
    throw ScenarioError("FORM must be real, complex or circle, not '" + form + "'");
  const TraceType type = ParseTraceType(a[4]);
  std::size_t next = 5;
  bool inPlace = false;
  if (update && next < a.size() && a[next] == "in-place") {
    inPlace = true;
    ++next;
  }
  if (next >= a.size()) throw ScenarioError(std::string("usage: ") + m_verbs.at(verb).usage);

  TraceData d;
  const std::string origin = a[next++];
  const std::size_t yColumns = form == "real" ? 1 : form == "complex" ? 2 : 3;
  if (origin == "gen") {
    if (next >= a.size() || a.size() > next + 2)
      throw ScenarioError("usage: ... gen COUNT [SCALE]");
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
      throw ScenarioError("a " + form + " trace from csv names FILE, the X column and " +
                          std::to_string(yColumns) + " Y column(s)");
    const std::string& file = a[next];
    CsvColumns csv;
    std::string error;
    if (!csv.Read(ScenarioPath(file), error)) throw ScenarioError("'" + file + "': " + error);
    std::vector<std::vector<double>> cols;
    for (std::size_t i = next + 1; i < a.size(); ++i) {
      cols.emplace_back();
      if (!csv.Column(a[i], cols.back(), error)) throw ScenarioError("'" + file + "': " + error);
    }
    d.x = cols[0];
    if (form == "real") d.y = cols[1];
    if (form == "complex")
      for (std::size_t i = 0; i < d.x.size(); ++i) d.yc.emplace_back(cols[1][i], cols[2][i]);
    if (form == "circle")
      for (std::size_t i = 0; i < d.x.size(); ++i) {
        d.yc.emplace_back(cols[1][i], cols[2][i]);
        d.y.push_back(cols[3][i]);
      }
  } else {
    throw ScenarioError("the data must come from 'gen' or 'csv', not '" + origin + "'");
  }
  const unsigned count = static_cast<unsigned>(d.x.size());
  if (form == "circle") {
    for (unsigned i = 0; i < count; ++i) {
      const AComplex<double> centre = origin == "gen" ? AComplex<double>(d.x[i], 0) : d.yc[i];
      const double radius = origin == "gen" ? 1.0 + std::fabs(d.y[i]) : d.y[i];
      d.circles.emplace_back(centre, radius);
    }
    d.regions.resize(count);
    d.arcs.resize(count);
  }

  const auto key = std::make_tuple(a[0], traceID, curveID);
  auto known = m_sourceIDs.find(key);
  const long hostID = known == m_sourceIDs.end() ? -1 : known->second;
  const AString yName = L"y";
  const rep::YAxis y1 = static_cast<rep::YAxis>(1);
  IPlotWrapperV2& w = *plot.wrapper;
  long id = -1;
  if (form == "real")
    id = update ? w.UpdateTrace(hostID, L"", yName, L"", count, d.x.begin(), d.y.begin(),
                                Units::knone, y1, type, 0, false, inPlace, traceID, curveID, false,
                                nullptr)
                : w.AddTrace(L"", yName, L"", count, d.x.begin(), d.y.begin(), Units::knone, y1,
                             type, 0, false, traceID, curveID, false, nullptr);
  else if (form == "complex")
    id = update ? w.UpdateTrace(hostID, L"", yName, L"", count, d.x.begin(), d.yc.begin(),
                                Units::knone, y1, type, 0, false, inPlace, traceID, curveID, false,
                                nullptr)
                : w.AddTrace(L"", yName, L"", count, d.x.begin(), d.yc.begin(), Units::knone, y1,
                             type, 0, false, traceID, curveID, false, nullptr);
  else
    id = update ? w.UpdateTrace(hostID, L"", yName, L"", count, d.x.begin(), d.circles.begin(),
                                d.regions.begin(), d.arcs.begin(), Units::knone, y1, type, 0, false,
                                inPlace, traceID, curveID, false, nullptr)
                : w.AddTrace(L"", yName, L"", count, d.x.begin(), d.circles.begin(),
                             d.regions.begin(), d.arcs.begin(), Units::knone, y1, type, 0, false,
                             traceID, curveID, false, nullptr);
  if (id != -1) m_sourceIDs[key] = id;
  m_out << verb << " " << a[0] << " trace " << traceID << " curve " << curveID << " " << form
        << " " << kTraceTypeNames[type] << (inPlace ? " in-place" : "") << ", " << count
        << " point(s): source id " << id << "\n";
}

void ScenarioRunner::Accumulate(const Args& a) {
  PlotHost::Plot& plot = Need(m_host, a[0]);
  if (a[1] != "on" && a[1] != "off") throw ScenarioError("usage: accumulate NAME on|off DEPTH");
  const int depth = ToInt(a[2], "DEPTH", -100, 1000);
  plot.wrapper->SetAccumulateOption(a[1] == "on", static_cast<short>(depth));
  m_out << "accumulate " << a[0] << " " << a[1] << " depth " << depth << "\n";
}

void ScenarioRunner::DeleteTrace(const Args& a) {
  PlotHost::Plot& plot = Need(m_host, a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, 1000000);
  const long curveID = ToInt(a[2], "CURVE", 0, 1000000);
  auto it = m_sourceIDs.find(std::make_tuple(a[0], traceID, curveID));
  if (it == m_sourceIDs.end())
    throw ScenarioError("plot '" + a[0] + "' has no trace " + a[1] + " curve " + a[2]);
  const long id = it->second;
  m_sourceIDs.erase(it);
  const bool answer = plot.wrapper->DeleteTrace(id, true);
  m_out << "delete-trace " << a[0] << " trace " << traceID << " curve " << curveID
        << " (source id " << id << "): " << (answer ? "true" : "false") << "\n";
}

void ScenarioRunner::DeleteAllTraces(const Args& a) {
  PlotHost::Plot& plot = Need(m_host, a[0]);
  plot.wrapper->DeleteAllTraces(true);
  std::erase_if(m_sourceIDs, [&](const auto& e) { return std::get<0>(e.first) == a[0]; });
  m_out << "delete-all-traces " << a[0] << ": done\n";
}

void ScenarioRunner::Refresh(const Args& a) {
  PlotHost::Plot& plot = Need(m_host, a[0]);
  plot.wrapper->UpdatePlot(true, nullptr);
  m_out << "refresh " << a[0] << ": done\n";
}

// The plot's curves as the host's other modules see them through the exported document.
void ScenarioRunner::Curves(const Args& a) {
  PlotHost::Plot& plot = Need(m_host, a[0]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw ScenarioError("plot '" + a[0] + "' is no plot document");
  std::list<const ICurveDataSource*> curves;
  doc->GetAllCurveDataSources(curves);
  m_out << "curves " << a[0] << ": " << curves.size() << "\n";
  for (const ICurveDataSource* curve : curves) {
    const long id = curve->GetID();
    long traceID = -1;
    long curveID = -1;
    doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, id);
    const CurveRenderAttribute* cra = nullptr;
    doc->GetDocAttribServer().GetAttrib(&cra, id);
    const int type = cra ? static_cast<int>(cra->GetTraceType()) : -1;
    m_out << "  source " << id << ": trace " << traceID << " curve " << curveID << ", "
          << curve->GetPointCount() << " point(s), "
          << (type >= 0 && type < 14 ? kTraceTypeNames[type] : "no trace type")
          << (doc->IsAccumulateCurve(id) ? ", accumulated" : "");
    if (cra) {
      const LineRenderAttribute& line = cra->GetLineRenderAttrib();
      const int symbol = static_cast<int>(cra->GetCurveSymbol());
      m_out << ", line " << Hex(line.GetColor()) << " width " << line.GetWidth() << ", symbol "
            << (symbol >= 0 && symbol < PlotNameTables::kNumCurveSymbolNames
                    ? Utf8(PlotNameTables::CurveSymbolNames()[symbol])
                    : "#" + std::to_string(symbol))
            << (cra->GetShowcurveSymbols() ? " shown" : " hidden");
    }
    m_out << "\n";
  }
}

// --- Stored plot defaults

namespace {
// Where the module keeps its plot defaults below the registry root.
constexpr const char* kPlotDefaultsKey = "Report2D\\VelPlot";
}  // namespace

std::string ScenarioRunner::DefaultsKey(const std::string& key) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = key.find('\\', start);
    const std::string part = key.substr(start, end == std::string::npos ? end : end - start);
    if (part.empty() || part == "..")
      throw ScenarioError("KEY '" + key +
                          "' must be key names separated by single backslashes (no empty part, "
                          "no '..')");
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return std::string(kPlotDefaultsKey) + "\\" + key;
}

// The host plays the desktop writing its registry: through RegistryAccess below the root it
// gave the module. A plot sees the values when it is created (its attribute manager reloads
// the user defaults then).
void ScenarioRunner::DefaultInt(const Args& a) {
  const std::string key = DefaultsKey(a[0]);
  if (a[1].empty()) throw ScenarioError("NAME must not be empty");
  // Decimal (32-bit signed) or 0x and up to eight hex digits, as colours 0x00BBGGRR are written.
  const std::string& text = a[2];
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  std::int64_t value = 0;
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, value, hex ? 16 : 10);
  if (ec != std::errc() || end != last || (hex && (text.size() > 10 || value < 0)) ||
      (!hex && (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max())))
    throw ScenarioError("VALUE must be a 32-bit whole number or 0x and up to 8 hex digits, not '" +
                        text + "'");
  const auto bits = static_cast<std::uint32_t>(value);
  RegistryAccess registry(AString::FromUtf8(m_registryRoot));
  if (!registry.WriteRegistryInt(0, AString::FromUtf8(key), AString::FromUtf8(a[1]),
                                 static_cast<std::int32_t>(bits)))
    throw ScenarioError("the registry could not store " + a[0] + " " + a[1]);
  m_out << "default-int " << a[0] << " " << a[1] << " = " << static_cast<std::int32_t>(bits)
        << " (" << Hex(bits) << ")\n";
}

void ScenarioRunner::DefaultText(const Args& a) {
  const std::string key = DefaultsKey(a[0]);
  if (a[1].empty()) throw ScenarioError("NAME must not be empty");
  RegistryAccess registry(AString::FromUtf8(m_registryRoot));
  if (!registry.WriteRegistryString(0, AString::FromUtf8(key), AString::FromUtf8(a[1]),
                                    AString::FromUtf8(a[2])))
    throw ScenarioError("the registry could not store " + a[0] + " " + a[1]);
  m_out << "default-text " << a[0] << " " << a[1] << " = \"" << a[2] << "\"\n";
}
