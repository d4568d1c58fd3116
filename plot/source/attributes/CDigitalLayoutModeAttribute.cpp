/*
 * Keeps the stack heights of a digital plot, one for analog traces and a map with one per digital
 * trace kind, along with the auto-fit mode. The setters and the exchange both go by
 * SettingRanges::kStackHeight, and IsValid checks the heights only while auto-fit is off.
 */
#include "plot/CDigitalLayoutModeAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/DigitalTraceType.h"
#include "plot/PlotNameTables.h"
#include "plot/SettingRanges.h"

CDigitalLayoutModeAttribute::CDigitalLayoutModeAttribute()
    : m_digitalStackHeights{{kDTT_DIGITAL, 30},
                            {kDTT_EVENT, 20},
                            {kDTT_LITERAL, 25},
                            {kDTT_ENUM, 30}},
      m_analogStackHeight(40) {
  SetAutoFitMode(false);
}

CDigitalLayoutModeAttribute::~CDigitalLayoutModeAttribute() = default;

// A kind without an entry answers 0 and is not added to the map.
int CDigitalLayoutModeAttribute::GetStackHeight(int kind) const {
  auto it = m_digitalStackHeights.find(kind);
  return it == m_digitalStackHeights.end() ? 0 : it->second;
}

bool CDigitalLayoutModeAttribute::SetAnalogStackHeight(int height) {
  return SettingRanges::kStackHeight.Store(height, m_analogStackHeight);
}

bool CDigitalLayoutModeAttribute::SetStackHeight(int kind, int height) {
  // The kind is checked before the map is indexed, because operator[] would insert an entry for an
  // unknown one.
  if (kind < kDTT_DIGITAL || kind > kDTT_ENUM) return false;
  return SettingRanges::kStackHeight.Store(height, m_digitalStackHeights[kind]);
}

bool CDigitalLayoutModeAttribute::IsValid() const {
  if (GetAutoFitMode()) return true;
  if (!AdmitsStackHeight(m_analogStackHeight)) return false;
  for (const auto& [kind, height] : m_digitalStackHeights) {
    // An entry whose kind lies outside the known range is ignored and does not make the layout
    // invalid.
    if (kind >= kDTT_DIGITAL && kind <= kDTT_ENUM && !AdmitsStackHeight(height)) return false;
  }
  return true;
}

io::ReadError CDigitalLayoutModeAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  // The mode is reached through accessors, so it travels in a local and is set back only when
  // reading.
  bool autoFit = GetAutoFitMode();
  err += DoDataExchangeFlag(block, reading, L"AutoFitStackMode", autoFit);
  if (reading) SetAutoFitMode(autoFit);
  err += DoDataExchangeInRange(block, reading, L"AnalogStackHeightInPix", m_analogStackHeight,
                               SettingRanges::kStackHeight);
  for (int kind = kDTT_DIGITAL; kind <= kDTT_ENUM; ++kind) {
    // The key is the prefix plus the kind's name, so the order of DigitalTraceTypeNames has to
    // follow the enum values.
    const AString key =
        AString(L"DigitalStackHeightInPix_") + PlotNameTables::DigitalTraceTypeNames()[kind];
    // A height out of range is repaired: the kind keeps its own.
    err += DoDataExchangeInRange(block, reading, key, m_digitalStackHeights[kind],
                                 SettingRanges::kStackHeight);
  }
  return err;
}
