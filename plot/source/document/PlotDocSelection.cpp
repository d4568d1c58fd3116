#include "plot/PlotDoc.h"

// The document's selection and highlight, and the drawings of its sources: which drawings are
// selected, which drawings a source has and in what order they are drawn.
#include <list>
#include <memory>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "plot/CDrawingHighlightContext.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDrawing.h"

namespace {

// The one highlight context of documents (see the Not yet of highlighting below).
const CDrawingHighlightContext& EmptyHighlightContext() {
  static const CDrawingHighlightContext empty;
  return empty;
}

}  // namespace

// --- Selection (the parts that need no display-type manager)

unsigned PlotDoc::GetCurrentSelection(std::list<const IPlotDrawing*>& out) const {
  out = m_selectionOrder;
  return static_cast<unsigned>(out.size());
}

bool PlotDoc::IsDrawingSelected(const IPlotDrawing& drawing) const {
  return m_selection.count(&drawing) > 0;
}

void PlotDoc::ClearSelectionList() {
  const bool wasSelected = !m_selectionOrder.empty();
  m_selection.clear();
  m_selectionOrder.clear();
  if (wasSelected) OnSelectionChanged();
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->NotifySelectionChanged(false);
}

void PlotDoc::DeselectAll() {
  ClearSelectionList();
  RefreshAllViews(false, false);
}

void PlotDoc::MouseDownOnEmptyArea(bool keepSelection) {
  if (!keepSelection) ClearSelectionList();
}

void PlotDoc::RemoveFromSelection(const std::list<const IPlotDrawing*>& drawings) {
  bool any = false;
  for (const IPlotDrawing* d : drawings) {
    if (m_selection.erase(d) > 0) {
      m_selectionOrder.remove(d);
      any = true;
    }
  }
  if (any) OnSelectionChanged();
}

void PlotDoc::OnSelectionChanged() { RefreshAllViews(false, false); }

// Not yet: selecting drawings, curves and axes comes with the plot kinds' drawings; until then
// nothing is selected by these requests and the questions answer false.
bool PlotDoc::IsAnyDrawingSelected(const IPlotDataSource&) const { return false; }
bool PlotDoc::IsAnyCurveSelected() const { return false; }
bool PlotDoc::IsYAxisSelected(CartesianAxisType) const { return false; }
bool PlotDoc::IsAnyYAxisSelected() const { return false; }
void PlotDoc::RemoveAllCurvesFromSelection() {}
bool PlotDoc::SetSelection(const std::list<const IPlotDrawing*>&, bool) { return false; }
bool PlotDoc::SetSelection(const IPlotDrawing&, bool) { return false; }
void PlotDoc::HandleSelectionDoubleClick() {}
void PlotDoc::DeselectTraces() const {}
void PlotDoc::SelectTracesOfSelectedCurveDrawings() {}
int PlotDoc::GetAllCurveDrawingsForTrace(std::vector<const IPlotDrawing*>&, const AString&, bool) {
  return 0;
}

// --- Highlight

// Not yet: highlighting comes with the display engine; until then the context stays empty.
void PlotDoc::HighlightDrawings(std::unique_ptr<CDrawingHighlightContext>) {}
void PlotDoc::HighlightDrawing(const IPlotDrawing*, std::unique_ptr<IInterfaceQueriable>) {}
const CDrawingHighlightContext& PlotDoc::GetHighlightDrawingContext() const {
  return EmptyHighlightContext();
}

// --- Drawings of sources, forwarded to the display-type manager

void PlotDoc::SortDrawings(std::list<const IPlotDrawing*>& drawings,
                           const IPlotDrawing* drawing) const {
  if (const IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->SortDrawings(drawings, drawing);
}

unsigned PlotDoc::GetDrawings(long sourceID, std::list<const IPlotDrawing*>& out) const {
  out.clear();
  if (const IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->GetDrawings(sourceID, out);
  return static_cast<unsigned>(out.size());
}

unsigned PlotDoc::GetDrawingsForEdit(long sourceID, std::list<IPlotDrawing*>& out) {
  out.clear();
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->GetDrawingsForEdit(sourceID, out);
  return static_cast<unsigned>(out.size());
}

unsigned PlotDoc::GetAllDrawings(DrawingMap& out) const {
  if (const IDisplayTypeManager* mgr = GetDisplayMgr()) return mgr->GetAllDrawings(out);
  KX_FAIL("No display-type manager to list the drawings");
  out.clear();
  return 0;
}

unsigned PlotDoc::GetAllVisibleDrawings(DrawingMap& out, const IPlotRefreshContext& context) const {
  if (const IDisplayTypeManager* mgr = GetDisplayMgr())
    return mgr->GetAllVisibleDrawings(out, context);
  KX_FAIL("No display-type manager to list the visible drawings");
  out.clear();
  return 0;
}
