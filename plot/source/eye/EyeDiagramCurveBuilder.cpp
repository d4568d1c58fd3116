/*
 * Turns a curve's columns into an eye measurement. Both builds load the columns, refuse unusable
 * samples, gather the settings into an EyeMeasurementParams and let EyeDiagramMeasurementsHelper
 * write the result into the caller's data. The transient build works with the period and delay it
 * queries, while the statistical one reads a probability grid with a fixed period of 1 and a Y
 * window from the caller. The widening for the front panel comes last, because it converts the
 * finished result.
 */
#include "eye/EyeDiagramCurveBuilder.h"

#include <cmath>
#include <vector>

#include "eye/EyeDiagramUtil.h"
#include "eyedata/EyeDiagramMeasurementsHelper.h"
#include "eyedata/EyeMeasurementData.h"
#include "eyedata/EyeMeasurementParams.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/units/Value.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "win32/WinCrt.h"

namespace {

constexpr int kBinsPerUnitInterval = 500;
constexpr int kYBins = 500;

// No samples, or a single one that cannot be placed.
bool HasNoUsableSamples(const std::vector<double>& x, const std::vector<double>& y) {
  // With x = {0} and y = {NaN} the result is true. For a lone x, y is tested for emptiness before
  // front() is read, which an empty vector does not allow.
  if (x.empty()) return true;
  return x.size() == 1 && (!std::isfinite(x.front()) || y.empty() || !std::isfinite(y.front()));
}

// The host's crossing and centre settings, then the environment's crossing level over them.
void SetCrossingAndCenter(EyeMeasurementParams& params, const IPlotDoc& doc,
                          const ICurveDataSource& source) {
  // These starting values mean automatic placement, which is what remains if a query leaves its
  // outputs alone.
  bool autoCrossing = true, autoCenter = true;
  double crossing = 0.0, center = 0.0;
  QueryEyeCrossingAmplitude(autoCrossing, crossing, doc, source);
  QueryEyeCenter(autoCenter, center, doc, source);
  params.SetCrossingAmplitude(autoCrossing, crossing);
  params.SetEyeCenter(autoCenter, center);
  // This comes after the host's values so that it wins. The text must pass both the check and the
  // conversion as a number without unit; otherwise the host's setting stays. A text of 0.5 sets
  // the level to 0.5 and turns the automatic crossing off.
  if (const wchar_t* text = _wgetenv(L"EYE_CROSSINGAMPLITUDE")) {
    Value level(0.0, Units::knone);
    if (level.IsValidText(text) && level.SetValueText(text))
      params.SetCrossingAmplitude(false, level.GetValue());
  }
}

// The eye drawn over two unit intervals.
void WidenForFrontPanel(EyeMeasurementData& data, const EyeDisplayTypeAttribute* eye) {
  // Without the display attribute the data stays as measured. The bins and the inner eye are
  // converted together, so that both describe the same two intervals.
  if (eye == nullptr || !eye->GetFrontPanelEye()) return;
  data.GetBinDataForEdit().ConvertToBinDataForTwiceUI();
  data.GetInnerEyeForEdit().ConvertToTwiceUI();
}

// A column's values as the measurement reads them: a real column's own storage, read in place
// (a waveform of millions of samples is not copied for the fold), any other column's values
// converted into a copy. The column must stay loaded and unchanged while they are read.
class ColumnValues {
 public:
  // A null column fails the cast and skips the conversion, so Get() then returns an empty vector,
  // which HasNoUsableSamples refuses when it is the x column.
  explicit ColumnValues(const Column* column) {
    if (const auto* reals = dynamic_cast<const DoubleColumn*>(column)) {
      m_inPlace = &reals->GetValues();
      return;
    }
    if (column != nullptr) column->GetDoubleValues(m_copy);
  }
  ColumnValues(const ColumnValues&) = delete;
  ColumnValues& operator=(const ColumnValues&) = delete;
  // The reference lasts no longer than this object and, for a column read in place, no longer than
  // that column's storage.
  const std::vector<double>& Get() const { return m_inPlace ? *m_inPlace : m_copy; }

 private:
  const std::vector<double>* m_inPlace = nullptr;
  std::vector<double> m_copy;
};

}  // namespace

bool EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(EyeMeasurementData& data, IPlotDoc& doc,
                                                            const ICurveDataSource& source,
                                                            bool checkMask) {
  MemoryTimeProfilerScope scope(
      L"EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(Transient)");
  double unitInterval = 0.0, startOffset = 0.0;
  // The period is asked for before the columns are loaded, so a curve without one costs no column
  // read.
  if (!QueryEyePeriod(unitInterval, startOffset, doc, source)) return false;
  const DoubleColumn* xColumn = source.GetXColumn();
  const Column* pYCol = source.GetYColumn();
  KX_ASSERT(pYCol);
  // This test covers the X column as well, which the assertion does not mention, and leaves the
  // caller with default data.
  if (xColumn == nullptr || pYCol == nullptr) {
    data.InitializeDefault();
    return false;
  }
  // Declared before the value views and therefore destroyed after them, which keeps the columns
  // loaded while they are read in place.
  FileColumnManager::LoadAndOptionallyUnloadCtxt load(*xColumn, *pYCol);
  const ColumnValues xColumnValues(xColumn), yColumnValues(pYCol);
  const std::vector<double>& xVals = xColumnValues.Get();
  const std::vector<double>& yVals = yColumnValues.Get();
  if (HasNoUsableSamples(xVals, yVals)) {
    data.InitializeDefault();
    return false;
  }
  KX_ASSERT(xVals.size() == yVals.size());

  const EyeDisplayTypeAttribute* eye = GetEyeDisplayTypeAttribute(doc);
  bool autoDelay = false;
  double delay = 0.0;
  QueryEyeDelay(autoDelay, delay, doc, source);
  // The first and last x values serve as the ends of the time window, with the start offset added
  // to the first only. Samples from 0 to 10 and an offset of 2 give a window from 2 to 10.
  EyeMeasurementParams params(kBinsPerUnitInterval, kYBins, startOffset + xVals.front(),
                              xVals.back(), unitInterval, autoDelay, delay);
  SetCrossingAndCenter(params, doc, source);
  if (eye != nullptr && checkMask) {
    const EyeMaskDefinition& mask = eye->GetMaskAttribute().GetMaskDefinition();
    params.SetMask(mask.GetMaskPoints(), mask.GetShowLimits(), mask.GetLowerLimit(),
                   mask.GetUpperLimit());
  }
  // The helper takes an order beside each sample; here each one is 1.
  const std::vector<char> orders(xVals.size(), 1);
  EyeDiagramMeasurementsHelper(xVals, yVals, orders, params).Compute(data);
  WidenForFrontPanel(data, eye);
  return true;
}

bool EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(EyeMeasurementData& data, IPlotDoc& doc,
                                                            const EyeDiagramPMFDataSource& source,
                                                            double yLow, double yHigh) {
  MemoryTimeProfilerScope scope(L"EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(PMF)");
  const DoubleColumn* xColumn = source.GetXColumn();
  const Column* yColumn = source.GetYColumn();
  const DoubleColumn* zColumn = source.GetProbabilityColumn();
  FileColumnManager::LoadAndOptionallyUnloadCtxt load(*xColumn, *yColumn, *zColumn);
  const ColumnValues xColumnValues(xColumn), yColumnValues(yColumn), zColumnValues(zColumn);
  const std::vector<double>& xVals = xColumnValues.Get();
  const std::vector<double>& yVals = yColumnValues.Get();
  // The columns form a grid, not a list of points: x and y are its two axes and z holds a
  // probability for each pair. 200 x values and 100 y values need 20000 z values.
  const std::vector<double>& zVals = zColumnValues.Get();
  if (HasNoUsableSamples(xVals, yVals)) {
    data.InitializeDefault();
    return false;
  }
  // clang-format off
  KX_ASSERT(zVals.size() == xVals.size()*yVals.size());
  // clang-format on

  const EyeDisplayTypeAttribute* eye = GetEyeDisplayTypeAttribute(doc);
  // With the unit interval fixed at 1.0, x counts in unit intervals, so neither a period nor a
  // delay is queried; the delay is left automatic.
  EyeMeasurementParams params(kBinsPerUnitInterval, kYBins, xVals.front(), xVals.back(), 1.0, true,
                              0.0);
  SetCrossingAndCenter(params, doc, source);
  // Has to be set before Compute. Since curves of one plot get the same window, their rows line
  // up.
  params.SetYWindow(yLow, yHigh);
  EyeDiagramMeasurementsHelper(xVals, yVals, zVals, params).Compute(data);
  WidenForFrontPanel(data, eye);
  return true;
}
