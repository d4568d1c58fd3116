#include "plot/PlotDoc.h"

// The document's commands: menus, synchronisation with the host's commands, marker moves,
// notes and the deletion of the selection.
#include "mfc/app/ModuleState.h"
#include "mfc/dlg/CDialog.h"
#include "mfc/dlg/DDX.h"
#include "mfc/modal/ModalDriver.h"
#include "win32/WinSystem.h"

// --- Synchronisation

void PlotDoc::SynchronizePlotDerivedData(bool, IProgressMonitor*) {
  m_bHiddenDrawingsRestored = false;
  m_hiddenDrawingIDs.clear();
}

// Not yet: menus, synchronisation with the host's commands and the legend come with the
// plot's commands; until then no menu is given and nothing is synchronised.
bool PlotDoc::GetMenu(CMenu&, std::vector<CCmdTarget*>&, MenuType) { return false; }
void PlotDoc::SynchronizeCurveData(bool, IProgressMonitor*) {}
void PlotDoc::Update(IVelmarCommand*) {}
void PlotDoc::Synchronize(IVelmarCommand*) {}
void PlotDoc::SynchronizeLegend() {}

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

// Not yet: the note joins the plot through the scripted add-note command, which comes with the
// command executor; until then nothing is added.
void PlotDoc::AddNote(CPoint, const AString&) {}
