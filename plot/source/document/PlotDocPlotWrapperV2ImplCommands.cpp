#include "plot/PlotDocPlotWrapperV2Impl.h"

// Refresh, menus and commands: the host's updates of the whole plot, its context menu and
// command state, the plot's title, information and labels.

// Not yet: each comes with the plot's commands and menus; until then the requests change
// nothing and the answers are 0 or false.
int PlotDocPlotWrapperV2Impl::UpdatePlot(int, int, IProgressMonitor*) { return 0; }
bool PlotDocPlotWrapperV2Impl::InsertContextMenu(CMenu&, std::vector<CCmdTarget*>&, int,
                                                 const CPoint&) {
  return false;
}
void PlotDocPlotWrapperV2Impl::IsCommandEnabled(long, int*, int*) {}
void PlotDocPlotWrapperV2Impl::PlotMenuCommand(long) {}
void PlotDocPlotWrapperV2Impl::MarkPlotDirty(bool) {}
void PlotDocPlotWrapperV2Impl::UpdatePlot(bool, IProgressMonitor*) {}
void PlotDocPlotWrapperV2Impl::DisplayArrow(bool) {}
void PlotDocPlotWrapperV2Impl::GetPlotInfo(wchar_t**) {}
void PlotDocPlotWrapperV2Impl::SetPlotInfo(wchar_t**) {}
void PlotDocPlotWrapperV2Impl::SetPlotTitle(const AString&, bool) {}
void PlotDocPlotWrapperV2Impl::SetPlotProperty(short, long, wchar_t**) {}
void PlotDocPlotWrapperV2Impl::UpdatePlotOptions() {}
void PlotDocPlotWrapperV2Impl::AddRightMenuItem(long, const AString&) {}
short PlotDocPlotWrapperV2Impl::SetLabel(short, short, const AString&, long, long) { return 0; }
short PlotDocPlotWrapperV2Impl::SetTag(short, short, short, short, long, long, long, long, short) {
  return 0;
}
void PlotDocPlotWrapperV2Impl::UpdateRightMenuItem(long, const AString&, short) {}
void PlotDocPlotWrapperV2Impl::DoSynchronize(IVelmarCommand*) {}
void PlotDocPlotWrapperV2Impl::DoUpdate(IVelmarCommand*) {}
void PlotDocPlotWrapperV2Impl::OnExitInPlaceEditModeOfReportOnEditor() {}
