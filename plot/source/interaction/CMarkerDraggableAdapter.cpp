/*
 * Runs one marker drag from press to release. BeginDrag records the press point, each Drag step
 * moves the label and refreshes m_snap, and EndDrag passes the release point to MoveMarkerTo. The
 * snap is the state carried between steps: an attached marker gets its new place from the last
 * Drag, while the release coordinates count for a free marker. The change is made on a copy and
 * handed to the data model as an edit command.
 */
#include "interaction/CMarkerDraggableAdapter.h"

#include <memory>

#include "engine/CMarkerDrawing.h"
#include "engine/FeedbackDrawScope.h"
#include "interaction/MarkerPlacement.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/app/ModuleState.h"
#include "plot/BasePlotView.h"
#include "plot/CursorManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSnapEngine.h"
#include "win32/WinInput.h"

using namespace marker_placement;

CMarkerDraggableAdapter::CMarkerDraggableAdapter(CMarkerDrawing* marker, IPlotDoc* doc)
    : m_pMarker(marker), m_pDoc(doc) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const CWinApp* pApp = AfxGetApp();
  KX_ASSERT(pApp);
  LoadCaretBitmap(m_caretBitmap);
}

CMarkerDraggableAdapter::~CMarkerDraggableAdapter() { DestroyCaret(); }

void CMarkerDraggableAdapter::BeginDrag(int x, int y, IPlotRefreshContext*) {
  if (m_pMarker) m_pMarker->BeginDrag();
  m_pressX = x;
  m_pressY = y;
}

void CMarkerDraggableAdapter::DrawFeedback(IPlotRefreshContext* context) {
  CScreen3DDevice* device = context ? context->GetScreenDevice() : nullptr;
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df || !m_pMarker) return;
  const FeedbackDrawScope feedback(df);
  m_pMarker->DrawDragFeedback(device, context);
  df->Flush();
}

void CMarkerDraggableAdapter::Drag(int x, int y, IPlotRefreshContext* context,
                                   IPlotSnapEngine* snapEngine) {
  // The press point itself counts as no movement, the same test that EndDrag makes before it edits
  // anything.
  if (x == m_pressX && y == m_pressY) return;
  // Exclusive-or drawing works in pairs: this call wipes the label at the old anchor and the one
  // after SetFeedbackAnchor draws it at the new one. Setting the anchor first would leave the old
  // label on the screen.
  DrawFeedback(context);
  if (m_pMarker) m_pMarker->SetFeedbackAnchor(x, y);
  DrawFeedback(context);
  if (snapEngine && context) m_snap = snapEngine->Snap(x, y, *context);
  BasePlotView* view = m_pDoc ? m_pDoc->GetActiveViewForEdit(false) : nullptr;
  if (!view) return;
  int sx = x;
  int sy = y;
  if (context && IsCurvePoint(m_snap) && MoveToSnappedPoint(*m_pDoc, m_snap, *context, sx, sy)) {
    ShowCaretAt(view, m_caretBitmap, sx, sy);
    return;
  }
  CursorManager::Instance().SetCursorForType(kMarkerPointerCursor, m_pDoc);
  HideCaretOf(view);
}

void CMarkerDraggableAdapter::EndDrag(int x, int y, IPlotRefreshContext* context, bool cancel) {
  // Has to come before the marker's own EndDrag, while the anchor of the last drawn label still
  // holds.
  DrawFeedback(context);
  if (m_pMarker) m_pMarker->EndDrag();
  // Worked out before the press point is reset to -1, which would make every release look like a
  // move.
  const bool moved = x != m_pressX || y != m_pressY;
  m_pressX = -1;
  m_pressY = -1;
  if (!moved || cancel || !context || !m_pMarker || !m_pDoc) return;
  MoveMarkerTo(x, y, *context);
}

void CMarkerDraggableAdapter::MoveMarkerTo(int x, int y, IPlotRefreshContext& context) {
  const IMarkerDataSource* source = m_pMarker->GetMarkerSource();
  if (!source) return;
  // An attached marker moves only to a curve point the last drag step snapped to.
  const bool attached = source->IsAttachedToDrawing();
  if (attached && !IsCurvePoint(m_snap)) return;
  IPlotDisplayDataManager& data = m_pDoc->GetDataModel();
  std::unique_ptr<IMarkerDataSource> copy = data.CreateMarker(source);
  const bool placed = attached ? AttachToSnappedCurve(*copy, *m_pDoc, m_snap)
                               : PlaceFree(*copy, AxisValuesAt(*m_pDoc, x, y, context));
  if (!placed) return;
  AString error;
  data.ExecuteEditMarker(error, source->GetName(), *copy);
}
