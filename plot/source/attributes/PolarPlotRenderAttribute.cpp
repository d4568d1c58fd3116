/*
 * Holds four switches for which grid families a polar or Smith chart shows, and exchanges each as
 * a flag of its own.
 */
#include "plot/PolarPlotRenderAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

// Impedance starts shown and admittance hidden, so the two Smith grids do not overlap by default.
PolarPlotRenderAttribute::PolarPlotRenderAttribute()
    : m_showCircleGrid(true),
      m_showAngleGrid(true),
      m_showImpedanceGrid(true),
      m_showAdmittanceGrid(false) {}

PolarPlotRenderAttribute::~PolarPlotRenderAttribute() = default;

io::ReadError PolarPlotRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeFlag(block, reading, L"ShowCircleGrid", m_showCircleGrid);
  err += DoDataExchangeFlag(block, reading, L"ShowAngleGrid", m_showAngleGrid);
  err += DoDataExchangeFlag(block, reading, L"ShowImpedanceGrid", m_showImpedanceGrid);
  // Spelled differently from the "AdimittanceGrid" block of PolarGridAttribute; both are saved
  // names.
  err += DoDataExchangeFlag(block, reading, L"ShowAdmittanceGrid", m_showAdmittanceGrid);
  return err;
}
