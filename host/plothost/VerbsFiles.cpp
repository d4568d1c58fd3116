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
  std::size_t items = 0;
  const std::string text = SavedText(plot, a[0], a.size() == 3, &items);
  // A plot without a view saves nothing, and then no file is written.
  if (!text.empty() && !folder.Write(a[1], text, why)) throw Error(why);
  m_out << "save " << a[0] << " to " << a[1] << ": "
        << (text.empty() ? std::string("nothing saved") : std::to_string(items) + " block item(s)")
        << "\n";
}

void ScenarioRunner::Load(const Args& a) {
  if (m_host.Find(a[0])) throw Error("a plot named '" + a[0] + "' exists already");
  const int type = ToPlotType(a[1]);
  const int width = ToInt(a[2], "WIDTH", 1, kMaxWindowSide);
  const int height = ToInt(a[3], "HEIGHT", 1, kMaxWindowSide);
  // Where the host saves (the output folder), else beside the scenario, which may bring its own.
  io::CBlock block = ReadBlockFile(a[4], L"Plot", "saved plot");

  const bool ok = LoadPlot(a[0], type, width, height, block, std::string(), &block);
  PlotHost::Plot* plot = m_host.Find(a[0]);
  m_out << "load " << a[0] << " type " << type << " from " << a[4] << ": "
        << (ok ? "true" : "false") << " (plot type " << plot->wrapper->GetPlotType() << ")\n";
}
