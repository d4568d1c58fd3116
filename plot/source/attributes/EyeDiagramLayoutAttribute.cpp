/*
 * Holds whether an eye diagram shows its histogram and its Cartesian plot, and the share of the
 * plot given to each. One range, 0 to 1 with both ends included, serves validation and loading
 * alike.
 */
#include "attributes/EyeDiagramLayoutAttribute.h"

#include <cmath>

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

namespace {
// A share of the plot, from none of it to all of it.
constexpr SavedRange<double> kPlotShare{.min = 0.0, .max = 1.0};
// 0.0 and 1.0 pass and 1.01 fails; isfinite turns away NaN and infinities.
bool IsPlotShare(double ratio) {
  return std::isfinite(ratio) && ratio >= kPlotShare.min && ratio <= kPlotShare.max;
}
}  // namespace

EyeDiagramLayoutAttribute::EyeDiagramLayoutAttribute()
    : m_showHistogram(true),
      m_histogramPlotRatio(kDefaultHistogramPlotRatio),
      m_showCartesianPlot(true),
      m_cartesianPlotRatio(kDefaultCartesianPlotRatio) {}

EyeDiagramLayoutAttribute::~EyeDiagramLayoutAttribute() = default;

// Each ratio is judged alone, so 0.7 and 0.6 pass together, and a hidden plot's ratio must still
// be valid.
bool EyeDiagramLayoutAttribute::IsValid() const {
  return IsPlotShare(m_histogramPlotRatio) && IsPlotShare(m_cartesianPlotRatio);
}

io::ReadError EyeDiagramLayoutAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeFlag(block, reading, L"ShowHistogram", m_showHistogram);
  err += DoDataExchangeInRange(block, reading, L"HistogramPlotRatio", m_histogramPlotRatio,
                               kPlotShare);
  err += DoDataExchangeFlag(block, reading, L"ShowCartesianPlot", m_showCartesianPlot);
  err += DoDataExchangeInRange(block, reading, L"CartesianPlotRatio", m_cartesianPlotRatio,
                               kPlotShare);
  return err;
}
