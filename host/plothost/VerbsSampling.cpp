// The host's sampling of a trace: the period, start and kind the plot asks for when it shows a
// discrete trace as a constellation, and the trace's primary sweep values the period is read on.
#include <charconv>
#include <cmath>
#include <list>

#include "ScenarioRunner.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDrawing.h"
#include "plot/PlotDoc.h"

namespace {

using Error = ScenarioRunner::Error;

double ToFinite(const std::string& text, const char* what) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error(std::string(what) + " must be a number, not '" + text + "'");
  return value;
}

}  // namespace

void ScenarioRunner::AddSamplingVerbs() {
  Add("sampling", 6, 6, "sampling NAME TRACE CURVE PERIOD START KIND", &ScenarioRunner::Sampling);
}

// The trace's sweep values are the curve's X values; the curve is drawn again with them.
void ScenarioRunner::Sampling(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, 1000000);
  const long curveID = ToInt(a[2], "CURVE", 0, 1000000);
  const double period = ToFinite(a[3], "PERIOD");
  const double start = ToFinite(a[4], "START");
  const int kind = ToInt(a[5], "KIND", -1000, 1000);
  auto known = m_sourceIDs.find(std::make_tuple(a[0], traceID, curveID));
  if (known == m_sourceIDs.end())
    throw Error("plot '" + a[0] + "' has no trace " + a[1] + " curve " + a[2]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' is no plot document");
  std::list<const ICurveDataSource*> curves;
  doc->GetAllCurveDataSources(curves);
  std::vector<double> sweep;
  for (const ICurveDataSource* curve : curves) {
    if (curve->GetID() != known->second || !curve->GetXColumn()) continue;
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*curve->GetXColumn());
    curve->GetXColumn()->GetDoubleValues(sweep);
  }
  FakePlotOwner& owner = plot.report->owner;
  FakePlotOwner::Trace* trace = owner.FindTrace(traceID);
  if (!trace) throw Error("the report has no trace " + a[1]);
  owner.SetPrimarySweepValues(traceID, sweep);
  trace->sampling[curveID] = {.period = period, .start = start, .kind = kind};
  std::list<IPlotDrawing*> drawings;
  doc->GetDrawingsForEdit(known->second, drawings);
  for (IPlotDrawing* drawing : drawings) {
    drawing->SetNeedsRebuild();
    drawing->InvalidateProbeData();
  }
  plot.wrapper->UpdatePlot(true, nullptr);
  m_out << "sampling " << a[0] << " trace " << traceID << " curve " << curveID << ": period "
        << period << " start " << start << " kind " << kind << ", " << sweep.size()
        << " sweep value(s)\n";
}
