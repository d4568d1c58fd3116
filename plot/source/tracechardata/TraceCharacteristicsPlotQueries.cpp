/*
 * Keeps one shared table of function pointers that several installers fill piecemeal; readers get
 * a reference to the live table, so later installations show through it.
 */
#include "tracechardata/TraceCharacteristicsPlotQueries.h"

namespace {
TraceCharacteristicsPlotQueries& InstalledPlotQueries() {
  // Built on first call, so an installer running during another file's static initialisation finds
  // it ready.
  static TraceCharacteristicsPlotQueries queries;
  return queries;
}
}  // namespace

void TraceCharacteristicsPlotQueries::Install(const TraceCharacteristicsPlotQueries& queries) {
  TraceCharacteristicsPlotQueries& installed = InstalledPlotQueries();
  // Installing only axisUnits, then only xRange, leaves both set; a new field needs its own line
  // here.
  if (queries.axisUnits) installed.axisUnits = queries.axisUnits;
  if (queries.xRange) installed.xRange = queries.xRange;
  if (queries.curveSourceIDs) installed.curveSourceIDs = queries.curveSourceIDs;
  if (queries.curveSource) installed.curveSource = queries.curveSource;
  if (queries.realValues) installed.realValues = queries.realValues;
  if (queries.eyeRecord) installed.eyeRecord = queries.eyeRecord;
  if (queries.plotType) installed.plotType = queries.plotType;
  if (queries.eyeAxisUnits) installed.eyeAxisUnits = queries.eyeAxisUnits;
}

void TraceCharacteristicsPlotQueries::SetEyeAxisUnits(AxisUnits eyeAxisUnits) {
  // Stores null too, which Install would skip.
  InstalledPlotQueries().eyeAxisUnits = eyeAxisUnits;
}

void TraceCharacteristicsPlotQueries::SetEyeRecord(EyeRecord eyeRecord) {
  InstalledPlotQueries().eyeRecord = eyeRecord;
}

const TraceCharacteristicsPlotQueries& TraceCharacteristicsPlotQueries::Installed() {
  return InstalledPlotQueries();
}
