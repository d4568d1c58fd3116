// Verbs of pictures: a plot's view painted at its window size into a PNG image, an SVG picture
// (the vector device), or printed into a PDF file (the view's print job on a printer of the
// window's size, one PDF page a printed page), chosen by the file's suffix.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/device/CPdfPrinterDC.h"
#include "kxscene/device/TempFile.h"
#include "kxscene/view/CView3D.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "mfc/core/CRect.h"
#include "mfc/gdi/CPrintInfo.h"
#include "mfc/wnd/CWnd.h"
#include "plot/BaseCurveMediator.h"
#include "plot/BasePlotView.h"
#include "plot/CDrawingHighlightContext.h"
#include "plot/ICurveGroup.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IHighlightManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotView.h"
#include "plot/PlotDoc.h"
#include "win32/WinSystem.h"

namespace {

using Error = ScenarioRunner::Error;

// The text after the last dot in lower case, so "Plot.PDF" gives "pdf". A name without a dot gives
// an empty string, and so does one ending in a dot; Render refuses both with its FILE error.
std::string Suffix(const std::string& file) {
  const std::size_t dot = file.rfind('.');
  std::string s = dot == std::string::npos ? std::string() : file.substr(dot + 1);
  // Taken as unsigned char because std::tolower is undefined for negative values, which bytes of a
  // UTF-8 name can be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// A private temporary file, removed when it goes.
class TempFile {
 public:
  TempFile() : m_path(kxscene_temp::MakeTempFile("")) {
    // A throw here leaves no object behind, so the destructor does not run with an empty path.
    if (m_path.empty()) throw Error("cannot make a temporary file for the picture");
  }
  // Runs on every way out of Render, a thrown Error included, so the bytes must have been copied
  // to the output folder by then.
  ~TempFile() { ::unlink(m_path.c_str()); }
  // Not copyable, since two owners of one path would remove the file while the other still needs
  // it.
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& Path() const { return m_path; }
  // Reads the file afresh at each call; call it only once the surface or printer has finished
  // writing.
  std::string Bytes() const { return kxscene_temp::ReadFileBytes(m_path); }

 private:
  std::string m_path;
};

}  // namespace

// Asks the manager for the sub view controller of each curve group, so that they exist before the
// view is painted. A plot or view that lacks one of the interfaces needed is left as it is,
// without an error.
void ScenarioRunner::PrepareSubViews(PlotHost::Plot& plot, CWnd& window) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  auto* view = dynamic_cast<IPlotView*>(&window);
  IDisplayTypeManager* manager = doc ? doc->GetDisplayTypeManager() : nullptr;
  if (!view || !manager) return;
  auto* mediator = dynamic_cast<BaseCurveMediator*>(manager->GetCurveContainerForEdit());
  if (!mediator) return;
  std::vector<ICurveGroup*> groups;
  mediator->GetAllCurveGroups(groups);
  for (const ICurveGroup* group : groups)
    manager->GetOrCreateSubViewController(*view, group->GetSubViewID());
}

void ScenarioRunner::AddRenderVerbs() {
  Add("render", 2, 4, "render NAME FILE [highlight] | render NAME FILE.pdf FROM TO",
      &ScenarioRunner::Render);
}

// The PNG file's bytes go to the output folder straight, with no file of their own between, from
// where the picture keeps them (beside its pixels in the memory the host keeps for pictures).
void ScenarioRunner::WritePng(vgl_CairoDrawFun& surface, const std::string& file) {
  // Only a view of memory the surface owns, so it must be written out while the surface is alive
  // and unchanged.
  std::string_view bytes;
  if (!surface.EncodePNG(bytes)) throw Error("cannot write '" + file + "': " + surface.Error());
  std::string why;
  if (!HostFolder(m_outDir, "the output folder").Write(file, bytes, why)) throw Error(why);
}

// Checks its arguments before it paints, so a wrong call writes no file. The count of words tells
// the forms apart: three mean a highlight, four a page range.
void ScenarioRunner::Render(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const std::string& file = a[1];
  const std::string kind = Suffix(file);
  if (a.size() == 4 && Suffix(file) != "pdf")
    throw Error("a page range FROM TO is printed into a .pdf file, not '" + file + "'");
  if (a.size() == 3 && a[2] != "highlight") throw Error("expected 'highlight', got '" + a[2] + "'");
  const bool highlighted = a.size() == 3;
  if (kind != "png" && kind != "svg" && kind != "pdf")
    throw Error("FILE must end in .png, .svg or .pdf, not '" + file + "'");
  if (kind == "pdf" && highlighted) throw Error("a printed PDF shows no highlight");
  const bool ranged = a.size() == 4;
  const int from = ranged ? ToInt(a[2], "FROM", 1, 0xFFFE) : 1;
  // TO starts at FROM, so "3 2" is refused while "3 3" prints one page at most. Without a range
  // the end is 0xFFFF, one above the largest TO accepted.
  const int to = ranged ? ToInt(a[3], "TO", from, 0xFFFE) : 0xFFFF;
  auto* view = dynamic_cast<CView3D*>(&NeedView(a[0]));
  if (!view) throw Error("the view of plot '" + a[0] + "' cannot be painted");
  CRect client;
  view->GetClientRect(&client);
  const int width = client.Width(), height = client.Height();
  // Refused here because a picture needs at least one pixel each way.
  if (width <= 0 || height <= 0) throw Error("the view of plot '" + a[0] + "' has no area");
  PrepareSubViews(plot, *view);

  // A PDF or SVG file is written where its surface puts it; a PNG file's bytes are kept.
  std::optional<TempFile> temp;
  // Declared before the surface and so destroyed after it: the file is not removed while the
  // surface may still use it.
  if (kind != "png") temp.emplace();
  if (kind == "pdf") {
    // The page takes the window's width and height; the resolution is the screen's, or 96 when the
    // screen configuration has none above zero.
    CPdfPrinterDC printer(temp->Path(), width, height,
                          GetScreenConfig().logPixelsX > 0 ? GetScreenConfig().logPixelsX : 96);
    CPrintInfo info;
    info.m_nFromPage = static_cast<UINT>(from);
    info.m_nToPage = static_cast<UINT>(to);
    // The count of pages decides the wording below; at 0 the file is still written and the line
    // says "nothing painted".
    const int printed = view->PrintTo(&printer, &info);
    std::string why;
    if (!HostFolder(m_outDir, "the output folder").Write(file, temp->Bytes(), why))
      throw Error(why);
    m_out << "render " << a[0] << " " << file;
    if (ranged) m_out << " " << from << " " << to;
    m_out << ": " << width << "x" << height << " " << (printed > 0 ? "painted" : "nothing painted");
    if (ranged) m_out << ", " << printed << " page(s) printed";
    m_out << "\n";
    return;
  }
  std::unique_ptr<vgl_CairoDrawFun> surface;
  // PNG pictures keep the screen type; SVG switches to the vector type below.
  int deviceType = IDraw3DDevice::kScreenDevice;
  if (kind == "png") {
    // The view's background clears the whole picture first.
    surface = std::make_unique<vgl_CairoDrawFun>(m_pictureMemory, width, height);
  } else {
    surface = std::make_unique<vgl_CairoDrawFun>(vgl_CairoDrawFun::Kind::SVG, temp->Path(), width,
                                                 height);
    deviceType = IDraw3DDevice::kVectorDevice;
  }
  if (!surface->IsOk()) throw Error("cannot draw '" + file + "': " + surface->Error());
  CDrawFun3DDevice device(surface.get(), deviceType, width, height);
  view->DrawBackground(&device);
  // A false answer does not stop the verb: the background alone is then written.
  const bool painted = view->RefreshTo(&device);
  if (highlighted) {
    auto* plotView = dynamic_cast<BasePlotView*>(view);
    if (!plotView) throw Error("the view of plot '" + a[0] + "' shows no highlight");
    // Drawn after the view's contents so that the highlight lies on top of them.
    plotView->DrawHighlightsTo(
        &device, plotView->GetPlotDoc().GetHighlightManager().GetHighlightDrawingContext(), false);
  }
  if (kind == "png") {
    WritePng(*surface, file);
  } else {
    // Finish comes before Bytes, because the SVG text is complete in the temporary file only once
    // the surface is finished.
    if (!surface->Finish()) throw Error("cannot write '" + file + "': " + surface->Error());
    std::string why;
    if (!HostFolder(m_outDir, "the output folder").Write(file, temp->Bytes(), why))
      throw Error(why);
  }
  // For example "render p a.png highlight: 640x480 painted".
  m_out << "render " << a[0] << " " << file << (highlighted ? " highlight" : "") << ": " << width
        << "x" << height << " " << (painted ? "painted" : "nothing painted") << "\n";
}
