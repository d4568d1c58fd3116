#pragma once
// The computed value of every trace characteristic on every curve of the plot, in SI units as
// the function library returns them, and the value in display units for whoever shows it. A
// pair of characteristic and curve without an entry is missing.
#include <complex>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

class IPlotDoc;
class TraceCharacteristicsMgr;
class TraceCharacteristicsRangeParameters;

class PLOT_API TraceCharacteristicsDataMgr {
 public:
  explicit TraceCharacteristicsDataMgr(TraceCharacteristicsMgr* mgr);
  TraceCharacteristicsDataMgr(const TraceCharacteristicsDataMgr&) = delete;
  TraceCharacteristicsDataMgr& operator=(const TraceCharacteristicsDataMgr&) = delete;
  ~TraceCharacteristicsDataMgr();

  // False when missing.
  bool GetCachedValue(double& out, long characteristicID, long curveID) const;
  bool IsValueMissing(long curveID, long characteristicID) const;
  // Creates or overwrites the entry.
  void SetValue(long characteristicID, long curveID, double value);
  // Drop cached values so that the next regeneration computes them afresh.
  void EraseCharacteristic(long characteristicID);
  void EraseCurve(long curveID);
  // Whether a plot of the report shows the curve (a plot measures its characteristics).
  bool IsCurveShown(long curveID) const;
  void EraseOutermostFunctions(const std::vector<long>& traceIDs);
  // Computes every missing value, a curve at a time in ascending id order; a pair whose
  // computation fails stays missing and is tried again next time.
  void RegenerateValues();
  // Per curve of every managed document, the characteristics (ascending) without a value.
  void CollectMissing(std::map<long, std::vector<long>>& missing) const;
  // Loads the curve's columns once and computes the characteristics on them, real or complex
  // by plot type; eye measurements are read from the eye diagram's record.
  void ComputeForCurve(long curveID, const std::vector<long>& ids);
  void ComputeRealPlotCurve(long curveID, const std::vector<long>& ids, long plotType);
  void ComputeComplexCurve(long curveID, const std::vector<long>& ids, long plotType);
  void FillEyeMeasurementValues(long curveID, const std::vector<long>& ids);
  // The field of the curve's eye measurement record so named (ignoring case).
  bool GetEyeMeasurementValue(double& out, long curveID, const AString& name) const;
  // By the plot type of the document that shows the curve (and, on a data table, the y column's
  // kind).
  bool IsRealValued(long curveID) const;
  bool IsComplexValued(long curveID) const;

  // Every stored value (SI) by characteristic id and curve id, ascending.
  const std::map<long, std::map<long, double>>& GetValues() const { return m_values; }
  // Replaces the other cache's values with a copy of these.
  void CopyValuesTo(TraceCharacteristicsDataMgr& other) const;
  // The owner's answer for the trace, asked once and kept.
  int GetOutermostFunction(long traceID);
  TraceCharacteristicsMgr* GetMgr() const { return m_pMgr; }

  // Computes the characteristics' values on one complex curve, each over its range.
  void ComputeComplexValues(const std::vector<double>& x,
                            const std::vector<std::complex<double>>& y, long curveID,
                            const std::vector<long>& ids);
  // Computes the characteristics' values on one real curve, each over its range; a curve
  // without data computes nothing.
  void ComputeRealCurve(const std::vector<double>& x, const std::vector<double>& y, long curveID,
                        const std::vector<long>& ids);
  // Whether values are worth measuring: one finite value, or two or more.
  static bool HasData(const std::vector<double>& values);
  // The points whose x lies within [lower, upper], both ends included, in index order.
  static void CutToRange(const std::vector<double>& x, const std::vector<double>& y, double lower,
                         double upper, std::vector<double>& outX, std::vector<double>& outY);
  static void CutToRange(const std::vector<double>& x, const std::vector<std::complex<double>>& y,
                         double lower, double upper, std::vector<double>& outX,
                         std::vector<std::complex<double>>& outY);
  // The bounds of a "Specified" or "X Markers" range; false (and no bounds) for a range that
  // gives none, so that no value is computed over a range nobody chose.
  bool GetRangeBounds(const TraceCharacteristicsRangeParameters& range, double& lower,
                      double& upper) const;
  // Between the plot's two x-markers, in ascending order; false with another count.
  bool GetXMarkerRange(double& lower, double& upper) const;

  // The value as the plot shows it, and the unit it is then in (none for a ratio); false when
  // missing or for an unknown characteristic. Plots of one report may show one curve on axes
  // of different units: the unit is that of the plot given (`shownOn`) where it shows the
  // curve, else of the first plot that shows it.
  bool GetCharacteristicValue(double& out, long characteristicID, long curveID) const;
  bool GetCharacteristicValue(double& out, Units::FullUnitType& shownUnit, long characteristicID,
                              long curveID, const IPlotDoc* shownOn = nullptr) const;
  // The same value in SI, for text and exports in the shown unit: the computed value itself
  // where the plot shows it by its unit alone, so that a conversion into the axis's unit and
  // back adds no noise to its digits (1.7e-39 V, not 1.6999999999999994e-39 V, through nV).
  bool GetCharacteristicValueInSI(double& si, Units::FullUnitType& shownUnit, long characteristicID,
                                  long curveID, const IPlotDoc* shownOn = nullptr) const;

 private:
  // The first managed document that shows the curve, else the first one; null without one.
  IPlotDoc* GetDocForCurve(long curveID) const;
  // The managed document `preferred` where it shows the curve, else GetDocForCurve.
  IPlotDoc* GetDocShowingCurve(long curveID, const IPlotDoc* preferred) const;
  // That document's plot type.
  long GetPlotTypeForCurve(long curveID) const;
  // Whether the characteristic is an eye measurement.
  bool IsEyeMeasurement(long characteristicID) const;
  // A curve that holds no values a function measures (figures, digital values, a contour graph,
  // a probability grid but for its eye measurements) keeps no value of the characteristics; the
  // first time for each pair a message says so.
  void SayNotMeasured(long curveID, const std::vector<long>& ids, const AString& held);

  std::map<long, std::map<long, double>> m_values;
  // Per trace, the owner's answer to which function is applied outermost to its y values.
  std::map<long, int> m_outermostFunctions;
  // The characteristic and curve pairs already said to have no value.
  std::set<std::pair<long, long>> m_saidNotMeasured;
  TraceCharacteristicsMgr* m_pMgr;
};
