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
#include "plot/PlotType.h"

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
  Add("sampling", 6, 9, "sampling NAME TRACE CURVE PERIOD START KIND [csv FILE SWEEP]",
      &ScenarioRunner::Sampling);
}

// The trace's sweep values are the curve's X values, or a column of a CSV file (a simulator's
// time column beside the I and Q columns the curve draws); the curve is drawn again with them.
void ScenarioRunner::Sampling(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const long traceID = ToInt(a[1], "TRACE", 0, 1000000);
  const long curveID = ToInt(a[2], "CURVE", 0, 1000000);
  const double period = ToFinite(a[3], "PERIOD");
  const double start = ToFinite(a[4], "START");
  const int kind = ToInt(a[5], "KIND", -1000, 1000);
  // An eye plot folds its curves at the unit interval its owner gives (eye-owner): its drawings
  // take no sampling, and asking them to drop their probe data for one is a caller's error.
  const PlotType type = plot.wrapper->GetPlotType();
  if (type == kEyeDiagramPlot || type == kPTPMFEyeDiagramPlot)
    throw Error("plot '" + a[0] + "' is an eye plot: it folds its curves at the unit interval " +
                "eye-owner gives, and takes no sampling");
  auto known = m_sourceIDs.find(std::make_tuple(a[0], traceID, curveID));
  if (known == m_sourceIDs.end())
    throw Error("plot '" + a[0] + "' has no trace " + a[1] + " curve " + a[2]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' is no plot document");
  std::list<const ICurveDataSource*> curves;
  doc->GetAllCurveDataSources(curves);
  if (a.size() != 6 && (a.size() != 9 || a[6] != "csv"))
    throw Error("usage: " + m_verbs.at("sampling").usage);
  std::vector<double> sweep;
  std::size_t points = 0;
  for (const ICurveDataSource* curve : curves) {
    if (curve->GetID() != known->second || !curve->GetXColumn()) continue;
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*curve->GetXColumn());
    curve->GetXColumn()->GetDoubleValues(sweep);
    points = sweep.size();
  }
  if (a.size() == 9) {
    CsvColumns csv = ReadScenarioColumns(a[7], {a[8]});
    // The curve's points are read against the sweep by index: it must have one value a point.
    if (csv.Rows() != points)
      throw Error("'" + a[7] + "': the sweep has " + std::to_string(csv.Rows()) +
                  " value(s), the curve " + std::to_string(points) + " point(s)");
    sweep = csv.Take(0);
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
