/*
 * Holds the look of a horizontal scroller, which starts hidden with an opaque thumb. IsValid
 * judges the thumb settings, and SetThumbTransparency uses the same range as the saved-block
 * exchange.
 */
#include "plot/CartesianHorizScrollerRenderAttribute.h"

#include "attributes/BlockValueExchange.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/units/UnitDefinition.h"
#include "plot/SettingRanges.h"

CartesianHorizScrollerRenderAttribute::CartesianHorizScrollerRenderAttribute()
    : m_visibility(false),
      m_thumbHeightUnits(Units::kMillimeter),
      m_thumbHeight(0.0025),
      m_backgroundColor(0x00FFFFFF),
      m_thumbColor(0x00F1D2BE),
      m_thumbTransparency(0.0f) {}

CartesianHorizScrollerRenderAttribute::~CartesianHorizScrollerRenderAttribute() = default;

bool CartesianHorizScrollerRenderAttribute::IsValid() const {
  // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
  // The ends 0 and 1 are both allowed.
  if (!(m_thumbTransparency >= 0.0f && m_thumbTransparency <= 1.0f)) return false;
  if (!(m_thumbHeight > 0.0)) return false;
  // Must come before the definition lookup: a height without units is accepted and needs no length
  // definition.
  if (m_thumbHeightUnits == Units::knone) return true;
  const UnitDefinition* def = Units::GetUnitDef(m_thumbHeightUnits);
  // A unit without a definition is invalid, and so is one that does not measure length.
  return def != nullptr && def->GetUnitType() == Units::kLengthType;
}

io::ReadError CartesianHorizScrollerRenderAttribute::DoDataExchangeFields(io::CBlock& block,
                                                                          bool reading) {
  io::CReadError err;
  err += DoDataExchangeFlag(block, reading, L"Visibility", m_visibility);
  err += DoDataExchangeUnits(block, reading, L"ThumbHeightUnits", m_thumbHeightUnits);
  err += DoDataExchangeColor(block, reading, L"BackgroundColor", m_backgroundColor);
  err += DoDataExchangeColor(block, reading, L"ThumbColor", m_thumbColor);
  err += DoDataExchangeInRange(block, reading, L"ThumbTrans", m_thumbTransparency,
                               SettingRanges::kTransparency);
  return err;
}

bool CartesianHorizScrollerRenderAttribute::SetThumbTransparency(float transparency) {
  // The range object does the check and the store; its answer is passed on to the caller.
  return SettingRanges::kTransparency.Store(transparency, m_thumbTransparency);
}
