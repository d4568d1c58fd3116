#include "plot/PlotDoc.h"

// The document's commands: menus, synchronisation with the host's commands, marker moves,
// notes and the deletion of the selection.
#include <memory>

#include "document/CPlotCmdExecManager.h"
#include "document/NoteDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/id/Ids.h"
#include "kxscene/view/CView3D.h"
#include "mfc/app/ModuleState.h"
#include "mfc/dlg/CDialog.h"
#include "mfc/dlg/DDX.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotView.h"
#include "plot/PlotDisplayDataManager.h"
#include "win32/WinSystem.h"

// --- Synchronisation

void PlotDoc::SynchronizeCurveData(bool invalidate, IProgressMonitor* monitor) {
  MemoryTimeProfilerScope scope(L"PlotDoc::SynchronizeCurveData");
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) {
    mgr->SynchronizeCurveData(monitor);
    std::list<IPlotView*> views;
    GetPlotViews(views);
    for (IPlotView* view : views) {
      view->SynchronizeDrawings();
      if (!invalidate) continue;
      if (CView3D* view3D = view->GetView3D()) view3D->Invalidate(TRUE);
    }
  }
  GetDisplayDataManager().SynchronizeMarkersAndMarkerTables();
}

void PlotDoc::SynchronizePlotDerivedData(bool invalidate, IProgressMonitor* monitor) {
  SynchronizeCurveData(invalidate, monitor);
  // From now on drawings are shown as the view defaults say: the hidden list of a restored
  // plot applied only to the drawings it was saved with.
  m_bHiddenDrawingsRestored = false;
  m_hiddenDrawingIDs.clear();
}

void PlotDoc::Update(IVelmarCommand* command) {
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->BroadcastToDrawings(command);
  std::list<IPlotView*> views;
  GetPlotViews(views);
  for (IPlotView* view : views) view->UpdateForCommand(command);
}

void PlotDoc::Synchronize(IVelmarCommand* command) {
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->SynchronizeTraceStates(command);
  if (!command) return;
  std::list<IPlotView*> views;
  GetPlotViews(views);
  for (IPlotView* view : views) view->UpdateLayout(false);
}

void PlotDoc::SynchronizeLegend() {
  IDisplayTypeManager* mgr = GetDisplayMgr();
  if (KX_ASSERT(mgr && "The legend belongs to the display-type manager")) mgr->RefreshLegend();
}

// Not yet: the plot's menus come with the plot's commands; until then no menu is given.
bool PlotDoc::GetMenu(CMenu&, std::vector<CCmdTarget*>&, MenuType) { return false; }

// --- Markers and the selection

// Not yet: marker moves and deleting the selection come with the markers; until then they
// change nothing.
void PlotDoc::DeleteSelection() {}
void PlotDoc::MoveMarkerToNextDataPoint() {}
void PlotDoc::MoveMarkerToPreviousDataPoint() {}
void PlotDoc::MoveMarkerToNextCurve() {}
void PlotDoc::MoveMarkerToPreviousCurve() {}
void PlotDoc::MoveXMarkerToNextDataPoint() {}
void PlotDoc::MoveXMarkerToPreviousDataPoint() {}

// --- Notes

namespace {

// The "Add Note" dialog: one text field.
class NoteTextDialog : public CDialog {
 public:
  NoteTextDialog() : CDialog(45200, nullptr) {}
  void DoDataExchange(CDataExchange* dx) override {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, 45201, m_text);
  }
  CString m_text;
};

}  // namespace

void PlotDoc::AddNote(CPoint point) {
  AString text;
  {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    NoteTextDialog dlg;
    if (dlg.DoModal() != IDOK) return;
    text = AString(dlg.m_text.ToWide());
    if (text.empty()) {
      AfxMessageBox("Cannot add empty note.", MB_OK);
      return;
    }
  }
  AddNote(point, text);
}

void PlotDoc::AddNote(CPoint point, const AString& text) {
  const long invalid = id::invalidID;
  auto note = std::make_unique<NoteDataSource>(invalid);
  note->SetText(text);
  note->SetDefaultPosition(point.x, point.y);
  AString unusedError;
  CPlotCmdExecManager(GetDisplayDataManager()).ExecuteAddNote(unusedError, std::move(note));
}
