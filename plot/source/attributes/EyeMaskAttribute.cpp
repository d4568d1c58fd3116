/*
 * Keeps how an eye mask is drawn and how far it is shifted, together with the mask's own
 * definition. The X offset has to be a time. Both the validity check and the read enforce this and
 * post the same message, but the check only refuses, while the read also puts a zero time in
 * place.
 */
#include "plot/EyeMaskAttribute.h"

#include <cmath>
#include <limits>

#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/AttributeMessages.h"
#include "plot/SettingRanges.h"

namespace {

bool IsTime(const Value& value) {
  return Units::ConvertToUnitType(value.GetUnits()) == Units::kTimeType;
}

void RefuseXOffset(const Value& offset) {
  PlotUtils::PostMessage(1, AttributeMessages::kEyeMaskXOffsetNotTime, -1, {offset.GetValueText()},
                         nullptr);
}

}  // namespace

EyeMaskAttribute::EyeMaskAttribute()
    : m_showMask(true),
      m_transparency(0.4f),
      m_fillColor(0x00FF00),
      m_outlineColor(0x000000),
      m_xOffset(0.0, Units::kNanosecond),
      m_yOffset(0.0, Units::kMillivolt) {}

EyeMaskAttribute::~EyeMaskAttribute() = default;

// Not a silent query: a wrong X unit posts a message on each call. Offsets that are not finite are
// refused without one.
bool EyeMaskAttribute::IsValid() const {
  const double x = m_xOffset.GetValue();
  if (!std::isfinite(x) || !std::isfinite(m_yOffset.GetValue())) return false;
  // A zero offset passes in any unit, since it shifts nothing: 0 V is accepted and 0.5 V is
  // refused. Magnitudes below the smallest normal double count as zero.
  if (std::fabs(x) >= std::numeric_limits<double>::min() && !IsTime(m_xOffset)) {
    RefuseXOffset(m_xOffset);
    return false;
  }
  return SettingRanges::kTransparency.Admits(m_transparency);
}

bool EyeMaskAttribute::SetMaskTransparency(double transparency) {
  return SettingRanges::kTransparency.Store(transparency, m_transparency);
}

io::ReadError EyeMaskAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += m_definition.DoDataExchange(block, reading);
  err += DoDataExchangeFlag(block, reading, L"ShowMask", m_showMask);
  err += DoDataExchangeInRange(block, reading, L"MaskTransparency", m_transparency,
                               SettingRanges::kTransparency);
  err += DoDataExchangeColor(block, reading, L"MaskFillColor", m_fillColor);
  err += DoDataExchangeColor(block, reading, L"MaskOutlineColor", m_outlineColor);
  err += DoDataExchangeSaved(block, reading, L"MaskXOffset", m_xOffset);
  err += DoDataExchangeSaved(block, reading, L"MaskYOffset", m_yOffset);
  // Stricter than IsValid: even a zero in another unit is replaced here, so the offset is a time
  // after a read. The message must come before the reset, as it quotes the refused value.
  if (reading && !IsTime(m_xOffset)) {
    RefuseXOffset(m_xOffset);
    m_xOffset.SetValueText(L"0 s");
    err += io::kReadNotTaken;
  }
  return err;
}
