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
#include "mfc/core/CRect.h"
#include "mfc/modal/ModalDriver.h"
#include "mfc/dlg/CPropertySheet.h"
#include "plot/IPlotFactory.h"
#include "plot/IPlotWrapperV2.h"

namespace {

// An error in a scenario line; the runner adds the file and line.
struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr int kMaxWindowSide = 10000;
constexpr std::uintmax_t kMaxBlockFileSize = 64u << 20;

std::string Utf8(const AString& text) { return text.ToUtf8(); }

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
  return RunText(path, text.str());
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
  m_host.Factory().RunDefaultsSheet();
  m_out << "options \"" << caption << "\" (" << pages << " pages): " << a[0] << "\n";
}

void ScenarioRunner::Echo(const Args& a) {
  for (std::size_t i = 0; i < a.size(); ++i) m_out << (i ? " " : "") << a[i];
  m_out << "\n";
}
