// Verbs of plots: make, initialise in a host window, destroy.
#include "ScenarioRunner.h"
#include "mfc/core/CRect.h"
#include "mfc/core/CString.h"
#include "mfc/wnd/CWnd.h"
#include "plot/IPlotWrapperV2.h"

void ScenarioRunner::AddPlotVerbs() {
  Add("create", 1, 5, "create NAME [shared MGR] [kind K]", &ScenarioRunner::Create);
  Add("init", 4, 4, "init NAME TYPE WIDTH HEIGHT", &ScenarioRunner::Init);
  Add("destroy", 1, 1, "destroy NAME", &ScenarioRunner::Destroy);
}

// Plots created with one shared name share their report and its data manager.
void ScenarioRunner::Create(const Args& a) {
  std::string shared;
  int kind = PlotHost::kDefaultReportKind;
  bool kindGiven = false;
  for (std::size_t i = 1; i < a.size(); i += 2) {
    if (i + 1 >= a.size() || (a[i] != "shared" && a[i] != "kind") ||
        (a[i] == "shared" && !shared.empty()) || (a[i] == "kind" && kindGiven))
      throw Error("usage: create NAME [shared MGR] [kind K]");
    if (a[i] == "shared") {
      shared = a[i + 1];
    } else {
      kind = ToInt(a[i + 1], "K", 0, 1000);
      kindGiven = true;
    }
  }
  if (m_host.Find(a[0])) throw Error("a plot named '" + a[0] + "' exists already");
  PlotHost::Plot* plot = m_host.Create(a[0], shared, kind);
  if (!plot) throw Error("the factory made no plot");
  m_out << "create " << a[0] << (shared.empty() ? "" : " shared " + shared);
  if (kindGiven) m_out << " kind " << plot->report->owner.GetReportKind();
  m_out << ": ok\n";
}

void ScenarioRunner::Init(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const int type = ToPlotType(a[1]);
  const int width = ToInt(a[2], "WIDTH", 1, kMaxWindowSide);
  const int height = ToInt(a[3], "HEIGHT", 1, kMaxWindowSide);
  // The module initialises a plot once (its view and managers are made for good); a host gives
  // a plot its window once and moves it with `resize`.
  if (plot.window)
    throw Error("plot '" + a[0] + "' has its window already: a plot is initialised once (resize " +
                "moves it into another size)");
  // A report's owner answers one plot type for all its plots, and the module reads each plot's
  // kind from that answer: a plot joins its report with the type of the report's other plots.
  for (const std::string& name : m_host.Names()) {
    const PlotHost::Plot* other = m_host.Find(name);
    if (other != &plot && other->report == plot.report && other->type != 0 && other->type != type)
      throw Error("plot '" + name + "' of its report is of plot type " +
                  std::to_string(other->type) + ": the plots of a report are of one plot type");
  }
  CWnd& window = m_host.MakeWindow(plot, width, height);
  const CRect size(0, 0, width, height);
  // The owner answers the type the host makes the plot with, as the desktop's report does.
  plot.report->owner.SetPlotType(type);
  plot.type = type;
  const bool ok = plot.wrapper->InitPlot(&window, type, CString(a[0].c_str()), nullptr, &size);
  m_out << "init " << a[0] << " type " << type << " " << width << "x" << height << ": "
        << (ok ? "true" : "false") << " (plot type " << plot.wrapper->GetPlotType()
        << ", wrapper id " << plot.wrapper->GetWrapperID() << ")\n";
}

void ScenarioRunner::Destroy(const Args& a) {
  if (!m_host.Destroy(a[0])) throw Error("no plot named '" + a[0] + "'");
  ForgetPlot(a[0]);
  m_out << "destroy " << a[0] << ": ok\n";
}

void ScenarioRunner::ForgetPlot(const std::string& name) {
  std::erase_if(m_sourceIDs, [&](const auto& e) { return std::get<0>(e.first) == name; });
  std::erase_if(m_yUnits, [&](const auto& e) { return std::get<0>(e.first) == name; });
  std::erase_if(m_digitalItems, [&](const auto& e) { return std::get<0>(e.first) == name; });
  m_keptStyles.erase(name);
  m_xUnits.erase(name);
  m_buttonsDown.erase(name);
  m_changedPlots.erase(name);
}
