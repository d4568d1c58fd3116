// Verbs of files in the output folder: save a plot's blocks, load a plot from them. Paths are
// confined to the output folder (links included), and a file is replaced only whole.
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
constexpr std::size_t kMaxBlockFileSize = 64u << 20;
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
  const int type = ToInt(a[1], "TYPE", 0, 1000);
  const int width = ToInt(a[2], "WIDTH", 1, kMaxWindowSide);
  const int height = ToInt(a[3], "HEIGHT", 1, kMaxWindowSide);
  std::string why;
  const int fd = HostFolder(m_outDir, kOutFolder).OpenForReading(a[4], why);
  if (fd < 0) throw Error(why);
  std::string text;
  char buffer[65536];
  int error = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > kMaxBlockFileSize) break;
  }
  ::close(fd);
  if (error) throw Error("cannot read '" + a[4] + "': " + std::strerror(error));
  if (text.size() > kMaxBlockFileSize) throw Error("'" + a[4] + "' is too large");
  io::CBlock block(L"Plot");
  io::CBlockText::Error readError;
  if (io::CBlockText::Read(text, block, &readError) != 0)
    throw Error("'" + a[4] + "' is no saved plot: " + readError.message);

  const bool ok = LoadPlot(a[0], type, width, height, block);
  PlotHost::Plot* plot = m_host.Find(a[0]);
  m_out << "load " << a[0] << " type " << type << " from " << a[4] << ": "
        << (ok ? "true" : "false") << " (plot type " << plot->wrapper->GetPlotType() << ")\n";
}
