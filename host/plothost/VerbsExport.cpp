// Verbs of values out of a plot: the coordinate read-out in the status bar, the table export
// from the plot's menus (its file dialog answered by the scenario), the regression dump and
// the curve names that markers use.
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/status/CStatusEdit.h"
#include "kxpost/datadump/PlotInfoDataDump.h"
#include "mfc/core/CString.h"
#include "mfc/dlg/CFileDialog.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/BasePlotView.h"
#include "plot/ExportTableHelper.h"
#include "plot/ICurveManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"

namespace {

constexpr const char* kOutFolder = "the output folder";
const char* const kTableKinds[] = {"Marker", "DeltaMarker", "Legend"};

// Each line of a text indented by two blanks.
void PrintIndented(std::ostream& out, const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) out << "  " << line << "\n";
}

}  // namespace

void ScenarioRunner::AddExportVerbs() {
  Add("readout", 3, 3, "readout NAME X Y", &ScenarioRunner::Readout);
  Add("export-table", 3, 3, "export-table NAME Marker|DeltaMarker|Legend FILE|cancel",
      &ScenarioRunner::ExportTable);
  Add("dump", 1, 1, "dump NAME", &ScenarioRunner::Dump);
  Add("curve-marker-name", 3, 3, "curve-marker-name NAME TRACE CURVE",
      &ScenarioRunner::CurveMarkerName);
}

void ScenarioRunner::Readout(const Args& a) {
  const int x = ToInt(a[1], "X", -kMaxWindowSide, kMaxWindowSide);
  const int y = ToInt(a[2], "Y", -kMaxWindowSide, kMaxWindowSide);
  auto* view = dynamic_cast<BasePlotView*>(&NeedPointableView(a[0]));
  auto* doc = view ? dynamic_cast<PlotDoc*>(&view->GetPlotDoc()) : nullptr;
  if (!doc) throw Error("plot '" + a[0] + "' has no document of this module");
  // As the desktop's pointer does: a view reads positions out only once it is laid out.
  view->UpdateLayout(false);
  doc->SetScreenXYToCoordinateBar(x, y, *view, doc->GetPlotCoordinate());
  auto* desktop = dynamic_cast<CDesktop*>(GetGlobalIDesktop());
  if (!desktop) throw Error("the host has no status bar");
  m_out << "readout " << a[0] << " " << x << " " << y << ": " << desktop->m_panes.size()
        << " pane(s)\n";
  for (const CDesktop::Pane& pane : desktop->m_panes) {
    std::string text = pane.text.ToUtf8();
    if (pane.pEdit) {
      CString shown;
      pane.pEdit->GetWindowText(shown);
      text = shown.GetString();
    }
    m_out << "  " << pane.id << " " << pane.width << " \"" << text << "\"\n";
  }
}

void ScenarioRunner::ExportTable(const Args& a) {
  int kind = -1;
  for (int k = 0; k < 3; ++k)
    if (AString::FromUtf8(a[1]).EqualsNoCase(AString::FromUtf8(kTableKinds[k]))) kind = k;
  if (kind < 0) throw Error("the table is Marker, DeltaMarker or Legend, not '" + a[1] + "'");
  PlotHost::Plot& plot = Need(a[0]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' has no document of this module");
  const bool cancel = a[2] == "cancel";
  std::string real, why;
  if (!cancel && !HostFolder(m_outDir, kOutFolder).Resolve(a[2], real, why)) throw Error(why);
  // The export dialog gets the scenario's answer. As the user's dialog does, it gives a name
  // without an extension the dialog's default one: the file written is the one it gives. A
  // file there already is replaced as the user confirms it; a failed export leaves the old
  // file as it was.
  std::string file = a[2];
  bool refused = false;
  bool existed = false;
  struct stat before {};
  ModalDriver::QueueFileDialog([&](CFileDialog& dlg) -> INT_PTR {
    if (cancel) return IDCANCEL;
    const std::size_t slash = file.rfind('/');
    const std::size_t dot = file.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && dot > (slash == std::string::npos ? 0 : slash + 1);
    if (!hasExtension && !dlg.GetDefaultExtension().IsEmpty()) {
      file += "." + std::string(dlg.GetDefaultExtension().GetString());
      if (!HostFolder(m_outDir, kOutFolder).Resolve(file, real, why)) {
        refused = true;
        return IDCANCEL;
      }
    }
    dlg.SetChosenPath(real.c_str());
    existed = ::stat(real.c_str(), &before) == 0;
    if (existed) ModalDriver::QueueMessageBoxAnswer(IDYES);
    return IDOK;
  });
  ExportTableHelper::ExportTable(kind, *doc);
  if (refused) throw Error(why);
  struct stat after {};
  // A written export is a new file renamed into place.
  const bool written =
      !cancel && ::stat(real.c_str(), &after) == 0 && (!existed || after.st_ino != before.st_ino);
  m_out << "export-table " << a[0] << " " << kTableKinds[kind] << " " << a[2] << ": "
        << (cancel    ? "cancelled"
            : written ? "written"
                      : "not written");
  if (!cancel && file != a[2]) m_out << " (as " << file << ")";
  m_out << "\n";
  if (!written) return;
  std::ifstream contents(real, std::ios::binary);
  std::stringstream text;
  text << contents.rdbuf();
  PrintIndented(m_out, text.str());
}

void ScenarioRunner::Dump(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  PlotInfoDataDump dump;
  const bool ok = mgr.GetPlotInfoForDataDump(dump);
  m_out << "dump " << a[0] << ": " << (ok ? "true" : "false") << "\n";
  PrintIndented(m_out, dump.ToText().ToUtf8());
}

namespace {

// Whether the plot shows a curve drawing of the host's curve TRACE CURVE.
bool ShowsCurveDrawing(const PlotDisplayDataManager& mgr, long traceID, long curveID) {
  const ICurveManager* curves = mgr.GetCurveManager();
  if (!curves) return false;
  std::vector<long> ids;
  curves->GetAllCurveSourceIDs(ids);
  for (long id : ids) {
    long trace = 0, curve = 0;
    if (!mgr.GetTraceAndCurveIDFromCurveDataSourceID(trace, curve, id) || trace != traceID ||
        curve != curveID)
      continue;
    std::vector<long> definitions;
    curves->GetCurveDefinitions(definitions, id);
    return !definitions.empty() &&
           curves->FindCurveDrawing(curves->GetCurveDrawingID(id, definitions.front()));
  }
  return false;
}

}  // namespace

void ScenarioRunner::CurveMarkerName(const Args& a) {
  const int trace = ToInt(a[1], "TRACE", -1, 1 << 30);
  const int curve = ToInt(a[2], "CURVE", -1, 1 << 30);
  const PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const long traceID = trace, curveID = curve;
  // The name markers use is the name of a curve drawing the plot shows: the desktop asks it only
  // of such a curve (a digital plot draws its records in rows, not as curves).
  if (!ShowsCurveDrawing(mgr, traceID, curveID))
    throw Error("plot '" + a[0] + "' shows no curve of trace " + a[1] + " curve " + a[2]);
  m_out << "curve-marker-name " << a[0] << " " << trace << " " << curve << ": \""
        << mgr.GetCurveNameForMarkers(traceID, curveID).ToUtf8() << "\"\n";
}
