#include "plot/PlotDocPlotWrapperV2Impl.h"

// Refresh, menus and commands: the host's updates of the whole plot, its context menu and
// command state, the plot's title, information and labels.
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/records/IProgressMonitor.h"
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

// The host's menu calls have no effect in this module; the context menu comes with the
// plot's view.
// Not yet: InsertContextMenu and leaving in-place editing come with the plot's view; until
// then the menu is left unchanged.
bool PlotDocPlotWrapperV2Impl::InsertContextMenu(CMenu&, std::vector<CCmdTarget*>&, int,
                                                 const CPoint&) {
  return false;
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
void PlotDocPlotWrapperV2Impl::OnExitInPlaceEditModeOfReportOnEditor() {}
