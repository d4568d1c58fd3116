#include "attributes/EyeDiagramLayoutAttribute.h"

#include <cmath>

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

namespace {
bool IsPlotShare(double ratio) { return std::isfinite(ratio) && ratio >= 0.0 && ratio <= 1.0; }
}  // namespace

EyeDiagramLayoutAttribute::EyeDiagramLayoutAttribute()
    : m_showHistogram(true),
      m_histogramPlotRatio(kDefaultHistogramPlotRatio),
      m_showCartesianPlot(true),
      m_cartesianPlotRatio(kDefaultCartesianPlotRatio) {}

EyeDiagramLayoutAttribute::~EyeDiagramLayoutAttribute() = default;

bool EyeDiagramLayoutAttribute::IsValid() const {
  return IsPlotShare(m_histogramPlotRatio) && IsPlotShare(m_cartesianPlotRatio);
}

io::ReadError EyeDiagramLayoutAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += io::DoDataExchange(block, reading, L"ShowHistogram", m_showHistogram);
  err += io::DoDataExchange(block, reading, L"HistogramPlotRatio", m_histogramPlotRatio);
  err += io::DoDataExchange(block, reading, L"ShowCartesianPlot", m_showCartesianPlot);
  err += io::DoDataExchange(block, reading, L"CartesianPlotRatio", m_cartesianPlotRatio);
  return err;
}
