#include "plot/PlotDocPlotWrapperV2Impl.h"

// The host's other kinds of trace: contour graphs, eye traces and digital traces (records and
// their integer, character and enum signals).

// Not yet: each kind comes with its data source and plot kind; until then an add or update
// answers -1 (no source), a read-back false, and the other requests change nothing.

// --- Contour graphs

long PlotDocPlotWrapperV2Impl::AddContourGraph(const AString&, const AString&, const AString&,
                                               const std::vector<double>&,
                                               const std::vector<double>&,
                                               const std::vector<double>&, Units::FullUnitType,
                                               rep::YAxis, Units::FullUnitType, TraceType, double,
                                               double, double, long, long, long, bool,
                                               IProgressMonitor*) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::UpdateContourGraph(long, const AString&, const AString&,
                                                  const AString&, const std::vector<double>&,
                                                  const std::vector<double>&,
                                                  const std::vector<double>&, Units::FullUnitType,
                                                  rep::YAxis, Units::FullUnitType, TraceType, long,
                                                  bool, long, long, bool, IProgressMonitor*) {
  return -1;
}
bool PlotDocPlotWrapperV2Impl::GetContourValues(long, double*, double*, double*, double*) {
  return false;
}

// --- Eye traces

long PlotDocPlotWrapperV2Impl::AddEyeTrace(const AString&, const AString&, const AString&, unsigned,
                                           RealIter, RealIter, Units::FullUnitType, rep::YAxis,
                                           long, bool, int, double, long, long, bool,
                                           IProgressMonitor*) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::AddEyePMFTrace(const AString&, const AString&, const AString&,
                                              RealIter, unsigned, RealIter, unsigned, RealIter,
                                              unsigned, Units::FullUnitType, rep::YAxis, long, long,
                                              long, IProgressMonitor*) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::UpdateEyePMFTrace(long, const AString&, const AString&,
                                                 const AString&, RealIter, unsigned, RealIter,
                                                 unsigned, RealIter, unsigned, Units::FullUnitType,
                                                 rep::YAxis, long, bool, long, long,
                                                 IProgressMonitor*) {
  return -1;
}
void PlotDocPlotWrapperV2Impl::SetEyeDiagramPeriod(long, short, double) {}

// --- Digital traces

long PlotDocPlotWrapperV2Impl::AddDigitalRecordTrace(const AString&, const AString&, const AString&,
                                                     long, long, IProgressMonitor*, long, long,
                                                     long, bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::AddIntDigitalSignalTrace(const AString&, const AString&,
                                                        const AString&, unsigned, RealIter, IntIter,
                                                        long, long, IProgressMonitor*, long, long,
                                                        long, bool, bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::AddCharDigitalSignalTrace(const AString&, const AString&,
                                                         const AString&, unsigned, RealIter,
                                                         CharIter, long, long, IProgressMonitor*,
                                                         long, long, long, bool, bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::AddEnumDigitalSignalTrace(const AString&, const AString&,
                                                         const AString&, unsigned, RealIter,
                                                         IntIter, const AString&, long, long,
                                                         IProgressMonitor*, long, long, long, bool,
                                                         bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::UpdateIntDigitalSignalTrace(const AString&, const AString&,
                                                           const AString&, unsigned, RealIter,
                                                           IntIter, long, long, IProgressMonitor*,
                                                           long, long, long, bool, bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::UpdateCharDigitalSignalTrace(const AString&, const AString&,
                                                            const AString&, unsigned, RealIter,
                                                            CharIter, long, long, IProgressMonitor*,
                                                            long, long, long, bool, bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::UpdateEnumDigitalSignalTrace(const AString&, const AString&,
                                                            const AString&, unsigned, RealIter,
                                                            IntIter, long, long, IProgressMonitor*,
                                                            long, long, long, bool, bool) {
  return -1;
}
void PlotDocPlotWrapperV2Impl::DeleteRecordAndChildren(long, long, long) {}
