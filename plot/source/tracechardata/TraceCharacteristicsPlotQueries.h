#pragma once
// The questions about a plot that only its kind answers (display-type visitors, above the plot
// kinds), as the value cache below the kinds asks them: the units in which the plot shows a
// curve, the x range the plot covers, the curves a document shows, the real values a plot shows
// of a complex curve, and the measurement record of an eye diagram's curve. Each is asked of a
// document, whose display-type manager answers. The visitors' subsystem installs the first
// five when the module loads; the eye record comes from the eye diagram's kind. A question
// nobody answers leaves its outputs as they were.
#include <complex>
#include <vector>

#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

class ICurveDataSource;
class IPlotDoc;
struct EyeMeasurements;

struct PLOT_API TraceCharacteristicsPlotQueries {
  using AxisUnits = void (*)(IPlotDoc& doc, long curveID, Units::FullUnitType& x,
                             Units::FullUnitType& y);
  using XRange = void (*)(IPlotDoc& doc, double& min, double& max);
  using CurveSourceIDs = void (*)(const IPlotDoc& doc, std::vector<long>& ids);
  // Null when the document shows no curve of that source id.
  using CurveSource = const ICurveDataSource* (*)(const IPlotDoc& doc, long curveID);
  // The points a plot shows of a complex curve on a real axis, where it measures the curve by
  // them (a Bode plot's gain as its upper half shows it); false where the plot measures the
  // complex values by their magnitude.
  using RealValues = bool (*)(const IPlotDoc& doc, const std::vector<double>& x,
                              const std::vector<std::complex<double>>& y,
                              std::vector<double>& shownX, std::vector<double>& shownY);
  // False when the document is not an eye diagram or has no record for the curve.
  using EyeRecord = bool (*)(IPlotDoc& doc, long curveID, EyeMeasurements& out);
  // The document's plot type (kPTNoPlotType without a display-type manager).
  using PlotType = long (*)(const IPlotDoc& doc);

  AxisUnits axisUnits = nullptr;
  XRange xRange = nullptr;
  CurveSourceIDs curveSourceIDs = nullptr;
  CurveSource curveSource = nullptr;
  RealValues realValues = nullptr;
  EyeRecord eyeRecord = nullptr;
  PlotType plotType = nullptr;
  // The units of an eye diagram's time and value axes, asked after `axisUnits`; it leaves them
  // as they were on a document that is no eye diagram.
  AxisUnits eyeAxisUnits = nullptr;

  // Takes the answers the argument gives (non-null), keeping the others.
  static void Install(const TraceCharacteristicsPlotQueries& queries);
  // The eye record alone; null forgets it.
  static void SetEyeRecord(EyeRecord eyeRecord);
  // The eye axes' units alone; null forgets them.
  static void SetEyeAxisUnits(AxisUnits eyeAxisUnits);
  static const TraceCharacteristicsPlotQueries& Installed();
};
