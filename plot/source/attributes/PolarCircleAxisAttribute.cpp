/*
 * Describes the angle axis of a polar plot: the format of its numbers, its major and minor
 * division counts, its font and its line. The setters and the exchange routine check against the
 * same SettingRanges objects, so a limit changed there applies to both. The plot type is set at
 * construction and is not part of the exchange.
 */
#include "plot/PolarCircleAxisAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/PlotType.h"
#include "plot/SettingRanges.h"

// The default 12 major divisions of 5 minor ones give 60 ticks, or one every 6 degrees when spread
// evenly over a full circle.
PolarCircleAxisAttribute::PolarCircleAxisAttribute()
    : m_decimalFieldWidth(3),
      m_decimalFieldPrecision(2),
      m_plotType(kPTPolarPlot),
      m_minorDivCount(5),
      m_majorDivCount(12) {
  m_line.SetStyle(LINESTYLE_SOLID);
  m_line.SetWidth(1);
  m_line.SetColor(0x00000000);
}

PolarCircleAxisAttribute::~PolarCircleAxisAttribute() = default;

bool PolarCircleAxisAttribute::SetMajorDivCount(int count) {
  return SettingRanges::kCircleMajorDivisions.Store(count, m_majorDivCount);
}

bool PolarCircleAxisAttribute::SetMinorDivCount(int count) {
  return SettingRanges::kCircleMinorDivisions.Store(count, m_minorDivCount);
}

bool PolarCircleAxisAttribute::SetDecimalFieldParams(int width, int precision) {
  // Both values are checked before either is written, so a refused pair leaves the old format
  // whole. Storing them one by one could change the width and then fail on the precision.
  if (!SettingRanges::kFieldWidth.Admits(width) || !SettingRanges::kPrecision.Admits(precision))
    return false;
  m_decimalFieldWidth = width;
  m_decimalFieldPrecision = precision;
  return true;
}

void PolarCircleAxisAttribute::GetDecimalFieldParams(int& width, int& precision) const {
  width = m_decimalFieldWidth;
  precision = m_decimalFieldPrecision;
}

io::ReadError PolarCircleAxisAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  // The ranges the angle axis takes from a user: the tick count is their product.
  err += DoDataExchangeInRange(block, reading, L"CircDecimalFieldWidth", m_decimalFieldWidth,
                               SettingRanges::kFieldWidth);
  err += DoDataExchangeInRange(block, reading, L"CircDecimalFieldPrecision",
                               m_decimalFieldPrecision, SettingRanges::kPrecision);
  err += DoDataExchangeInRange(block, reading, L"CircleAxisMinorDivCount", m_minorDivCount,
                               SettingRanges::kCircleMinorDivisions);
  err += DoDataExchangeInRange(block, reading, L"CircleAxisMajorDivCount", m_majorDivCount,
                               SettingRanges::kCircleMajorDivisions);
  // The font and line are exchanged through this same block, even if one of the numbers above
  // reported an error.
  err += m_font.DoDataExchange(block, reading);
  err += m_line.DoDataExchange(block, reading);
  return err;
}
