/*
 * Keeps an auto-fit flag and a stack height in pixels, and holds the height to one range,
 * SettingRanges::kStackHeight. The setter, the validity check and the load all use that range, so
 * they agree on which heights can stand.
 */
#include "plot/StackedLayoutModeAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/AttributeMessages.h"
#include "plot/SettingRanges.h"

StackedLayoutModeAttribute::StackedLayoutModeAttribute()
    : m_autoFit(true), m_stackHeightInPixels(100) {}

StackedLayoutModeAttribute::~StackedLayoutModeAttribute() = default;

bool StackedLayoutModeAttribute::SetStackHeightInPixels(int height) {
  return SettingRanges::kStackHeight.Store(height, m_stackHeightInPixels);
}

bool StackedLayoutModeAttribute::AdmitsStackHeight(int height) {
  if (SettingRanges::kStackHeight.Admits(height)) return true;
  SettingRanges::kStackHeight.Refuse(height);
  return false;
}

bool StackedLayoutModeAttribute::IsValid() const {
  // Auto-fit short-circuits the test: while it is on, an out-of-range height is neither judged nor
  // passed to Refuse.
  return m_autoFit || AdmitsStackHeight(m_stackHeightInPixels);
}

io::ReadError StackedLayoutModeAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeFlag(block, reading, L"AutoFitStackMode", m_autoFit);
  err += DoDataExchangeInRange(block, reading, L"StackHeightInPix", m_stackHeightInPixels,
                               SettingRanges::kStackHeight);
  return err;
}
