/*
 * Connects the linked plot module's factory to the host's plots, windows and reports. Load must
 * succeed before Create, which uses m_pFactory unchecked. Each plot shares ownership of its
 * report, while m_sharedReports only watches the shared ones, so a report ends with its last plot
 * unless something else still holds it. Commands run by a report's owner come back through the
 * step hook to the report's first plot.
 */
#include "PlotHost.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "kxcore/command/VelmarCommandProcessor.h"
#include "mfc/core/CRect.h"
#include "mfc/wnd/CWnd.h"
#include "plot/IPlotFactory.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotDisplayDataManager.h"

PlotHost::PlotHost() = default;

// Plots go before their reports and windows. The module stays loaded until the process ends,
// as its process-wide factory does.
PlotHost::~PlotHost() {
  while (!m_plots.empty()) Destroy(m_plots.begin()->first);
}

PlotHost::Report::Report(long id, const std::string& name) {
  owner.SetID(id);
  if (!name.empty()) owner.SetName(AString(std::wstring(name.begin(), name.end())));
  // The hook keeps this report's address, so the report must stay where it was built; its copy
  // operations are deleted. It can run while no plot is listed, hence the check before front().
  owner.SetCommandStepHook([this](IVelmarCommand& command, VelmarCommandProcessor::EStep step) {
    if (plots.empty()) return;
    IPlotWrapperV2* plot = plots.front();
    if (step == VelmarCommandProcessor::EStep::kDo) plot->DoUpdate(&command);
    plot->DoSynchronize(&command);
  });
}

// The commands own the sources they took out; they go before the data manager they refer to.
PlotHost::Report::~Report() {
  owner.GetCommandProcessor().Clear();
  // The owner drops its pointer before the manager behind it is deleted.
  owner.SetDisplayDataManager(nullptr);
  dataMgr.reset();
}

std::shared_ptr<PlotHost::Report> PlotHost::MakeReport(const std::string& name, int reportKind) {
  auto report = std::make_shared<Report>(m_nextReportID++, name);
  report->owner.m_reportKind = reportKind;
  return report;
}

bool PlotHost::Load(const std::string& modulePath, std::string& error) {
  // The host links the module (its curve listing reads the exported document classes), so
  // the module is in the process already. Another copy would bring a second set of its
  // process-wide objects, which both would tear down at exit: only the linked one is loaded.
  Dl_info linked{};
  struct stat asked {
  }, have{};
  // The address of the linked entry point tells which file the module in this process came from.
  if (!dladdr(reinterpret_cast<void*>(&KxDllGetFactoryInterface), &linked) || !linked.dli_fname ||
      ::stat(linked.dli_fname, &have) != 0) {
    error = "cannot find the plot module plothost is linked with";
    return false;
  }
  if (::stat(modulePath.c_str(), &asked) != 0) {
    error = "cannot load the module " + modulePath + ": " + std::strerror(errno);
    return false;
  }
  // Device and inode identify the file itself, so another spelling of the path or a link to the
  // same module is accepted, while a copy with equal contents is refused.
  if (asked.st_dev != have.st_dev || asked.st_ino != have.st_ino) {
    error = "the module " + modulePath + " is not the plot module plothost is linked with (" +
            linked.dli_fname + "); a second copy of the module cannot run in one process";
    return false;
  }
  m_handle = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!m_handle) {
    const char* why = dlerror();
    error = "cannot load the module " + modulePath + ": " + (why ? why : "unknown error");
    return false;
  }
  auto entry =
      reinterpret_cast<KxDllGetFactoryInterfaceFn>(dlsym(m_handle, "KxDllGetFactoryInterface"));
  if (!entry) {
    error = "the module " + modulePath + " has no KxDllGetFactoryInterface";
    return false;
  }
  m_pFactory = entry();
  if (!m_pFactory) {
    error = "the module gave no factory";
    return false;
  }
  return true;
}

PlotHost::Plot* PlotHost::Create(const std::string& name, const std::string& shared,
                                 int reportKind) {
  if (m_plots.count(name)) return nullptr;
  std::shared_ptr<Report> report;
  // A new name gets an empty entry here, and an old one may have expired; lock() gives null for
  // both, so a report is made below. When a live report is joined, reportKind is ignored.
  if (!shared.empty()) report = m_sharedReports[shared].lock();
  if (!report) {
    report = MakeReport(shared, reportKind);
    if (!shared.empty()) {
      report->dataMgr = std::make_unique<PlotDisplayDataManager>(&report->owner, &m_plotDefaults);
      report->owner.SetDisplayDataManager(report->dataMgr.get());
      m_sharedReports[shared] = report;
    }
  }
  std::unique_ptr<IPlotWrapperV2> wrapper =
      m_pFactory->CreatePlot(&report->owner, &m_viewDefaults, &m_customizer);
  // A report made just above is deleted on this return, but its ID stays used. The plot is entered
  // in the map only after this check, so a failed name remains free.
  if (!wrapper) return nullptr;
  Plot& plot = m_plots[name];
  plot.report = report;
  plot.wrapper = std::move(wrapper);
  report->plots.push_back(plot.wrapper.get());
  return &plot;
}

std::vector<std::string> PlotHost::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, plot] : m_plots) names.push_back(name);
  return names;
}

PlotHost::Plot* PlotHost::Find(const std::string& name) {
  auto it = m_plots.find(name);
  return it == m_plots.end() ? nullptr : &it->second;
}

// The name may be the map's own key, as when the destructor passes it, so it must not be read
// after m_plots.erase.
bool PlotHost::Destroy(const std::string& name) {
  auto it = m_plots.find(name);
  if (it == m_plots.end()) return false;
  Plot& plot = it->second;
  // The report's raw pointer goes before the wrapper, so the step hook cannot reach a deleted
  // plot. The window goes last, since the plot's view lives in it.
  std::erase(plot.report->plots, plot.wrapper.get());
  plot.wrapper.reset();
  plot.report.reset();
  plot.window.reset();
  m_plots.erase(it);
  std::erase_if(m_sharedReports, [](const auto& e) { return e.second.expired(); });
  return true;
}

CWnd& PlotHost::MakeWindow(Plot& plot, int width, int height) {
  // The assignment deletes the window the plot had before CreateEx runs for the new one, so
  // references from an earlier call end here.
  plot.window = std::make_unique<CWnd>();
  plot.window->CreateEx(0, nullptr, "Report", WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0,
                        nullptr);
  return *plot.window;
}
