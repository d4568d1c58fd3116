// Verbs of saved plots: save a plot's blocks into the output folder, load a plot from them.
// Paths are confined to their folder (links included), and a file is replaced only whole.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "mfc/core/CRect.h"
#include "mfc/core/CString.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotDisplayDataManager.h"

namespace {
constexpr const char* kOutFolder = "the output folder";
}  // namespace

void ScenarioRunner::AddFileVerbs() {
  Add("save", 2, 3, "save NAME FILE [report]", &ScenarioRunner::Save);
  Add("load", 5, 5, "load NAME TYPE WIDTH HEIGHT FILE", &ScenarioRunner::Load);
}

void ScenarioRunner::Save(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const HostFolder folder(m_outDir, kOutFolder);
  std::string real, why;
  if (!folder.Resolve(a[1], real, why)) throw Error(why);
  if (a.size() == 3 && a[2] != "report") throw Error("unknown save option '" + a[2] + "'");
  io::CBlock block(L"Plot");
  plot.wrapper->SaveWrapperInfo(block);
  // With "report", the report's part of the plot too: its data manager, as the host saves it
  // with the project.
  if (a.size() == 3 && !block.IsEmpty()) DataManagerOf(a[0]).DoDataExchange(block, false);
  // A plot without a view saves nothing, and then no file is written.
  if (!block.IsEmpty()) {
    std::string text;
    if (!io::CBlockText::Write(block, text)) throw Error("the plot's blocks nest too deep");
    if (!folder.Write(a[1], text, why)) throw Error(why);
  }
  m_out << "save " << a[0] << " to " << a[1] << ": "
        << (block.IsEmpty() ? std::string("nothing saved")
                            : std::to_string(block.Size()) + " block item(s)")
        << "\n";
}

void ScenarioRunner::Load(const Args& a) {
  if (m_host.Find(a[0])) throw Error("a plot named '" + a[0] + "' exists already");
  const int type = ToInt(a[1], "TYPE", 0, 1000);
  const int width = ToInt(a[2], "WIDTH", 1, kMaxWindowSide);
  const int height = ToInt(a[3], "HEIGHT", 1, kMaxWindowSide);
  // Where the host saves (the output folder), else beside the scenario, which may bring its own.
  io::CBlock block = ReadBlockFile(a[4], L"Plot", "saved plot");

  PlotHost::Plot* plot = m_host.Create(a[0]);
  if (!plot) throw Error("the factory made no plot");
  CWnd& window = m_host.MakeWindow(*plot, width, height);
  const CRect rect(0, 0, width, height);
  // A file saved with its report gives the new plot's data manager its sources and state. The
  // host reads the report before it initialises its plots, as a project is opened: the stock
  // sources the plot makes then find their saved ids and attributes (axis scales, formats,
  // view windows) in place of fresh defaults, which a later read would not replace.
  const bool withReport = block.Find(L"PlotDisplayDataManager", io::CBlock_item::kBlockItem);
  if (withReport) DataManagerOf(a[0]).DoDataExchange(block, true);
  plot->report->owner.SetPlotType(type);
  const bool ok = plot->wrapper->InitPlot(&window, type, CString(a[0].c_str()), &block, &rect);
  if (ok && withReport) {
    PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
    for (const IPlotDataSource* source : mgr.GetSourceList())
      mgr.DoSourceOp(*source, PlotDisplayDataManager::kAddSource);
  }
  m_out << "load " << a[0] << " type " << type << " from " << a[4] << ": "
        << (ok ? "true" : "false") << " (plot type " << plot->wrapper->GetPlotType() << ")\n";
}
