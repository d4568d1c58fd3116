#include "plot/PlotDocPlotWrapperV2Impl.h"

// Refresh, menus and commands: the host's updates of the whole plot, its context menu and
// command state, the plot's title, information and labels.
#include <list>

#include "kxcore/diag/Assert.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/records/IProgressMonitor.h"
#include "plot/BasePlotView.h"
#include "plot/IPlotDoc.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotDisplayDataManager.h"

// Every update invalidates the views: the flag changes nothing.
void PlotDocPlotWrapperV2Impl::UpdatePlot(bool, IProgressMonitor* monitor) {
  MemoryTimeProfilerScope scope(L"PlotDocPlotWrapperV2Impl::UpdatePlot");
  if (monitor) monitor->Tick();
  SynchronizeCurveData(true, monitor);
}

int PlotDocPlotWrapperV2Impl::UpdatePlot(int, int mode, IProgressMonitor* monitor) {
  static_cast<IPlotWrapperV2&>(*this).UpdatePlot(mode == 1, monitor);
  return 1;
}

void PlotDocPlotWrapperV2Impl::DoSynchronize(IVelmarCommand* command) {
  GetDisplayDataManager().Synchronize(command);
}

void PlotDocPlotWrapperV2Impl::DoUpdate(IVelmarCommand* command) {
  GetDisplayDataManager().Update(command);
}

// The context menu is the view's; the host's other menu calls have no effect in this module.
bool PlotDocPlotWrapperV2Impl::InsertContextMenu(CMenu& menu, std::vector<CCmdTarget*>& targets,
                                                 int position, const CPoint& point) {
  std::list<BasePlotView*> allViews;
  m_document.GetAllViewsForEdit(allViews);
  if (allViews.empty()) return KX_FAIL("a context menu needs the plot's view");
  KX_ASSERT(allViews.size() == 1);
  return allViews.front()->InsertContextMenu(&menu, targets, position, point);
}
void PlotDocPlotWrapperV2Impl::IsCommandEnabled(long, int*, int*) {}
void PlotDocPlotWrapperV2Impl::PlotMenuCommand(long) {}
void PlotDocPlotWrapperV2Impl::MarkPlotDirty(bool) {}
void PlotDocPlotWrapperV2Impl::DisplayArrow(bool) {}
void PlotDocPlotWrapperV2Impl::GetPlotInfo(wchar_t**) {}
void PlotDocPlotWrapperV2Impl::SetPlotInfo(wchar_t**) {}
void PlotDocPlotWrapperV2Impl::SetPlotProperty(short, long, wchar_t**) {}
void PlotDocPlotWrapperV2Impl::UpdatePlotOptions() {}
void PlotDocPlotWrapperV2Impl::AddRightMenuItem(long, const AString&) {}
void PlotDocPlotWrapperV2Impl::UpdateRightMenuItem(long, const AString&, short) {}
void PlotDocPlotWrapperV2Impl::OnExitInPlaceEditModeOfReportOnEditor() {
  m_document.GetSelectionManager().ClearSelectionList();
  std::list<BasePlotView*> views;
  m_document.GetAllViewsForEdit(views);
  for (BasePlotView* view : views) {
    view->ResetInteraction();
    if (view->GetSafeHwnd()) view->Invalidate(TRUE);
  }
}
