#include "plot/StackedLayoutModeAttribute.h"

#include "attributes/AttributeMessages.h"
#include "attributes/SettingRanges.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

StackedLayoutModeAttribute::StackedLayoutModeAttribute()
    : m_autoFit(true), m_stackHeightInPixels(100) {}

StackedLayoutModeAttribute::~StackedLayoutModeAttribute() = default;

bool StackedLayoutModeAttribute::RefuseStackHeight() {
  PlotUtils::PostMessage(1, AttributeMessages::kStackHeightTooSmall, -1,
                         {AString::Format(L"%d", kMinStackHeight)}, nullptr);
  return false;
}

bool StackedLayoutModeAttribute::IsValid() const {
  if (m_autoFit || m_stackHeightInPixels >= kMinStackHeight) return true;
  return RefuseStackHeight();
}

io::ReadError StackedLayoutModeAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += io::DoDataExchange(block, reading, L"AutoFitStackMode", m_autoFit);
  err += DoDataExchangeInRange(block, reading, L"StackHeightInPix", m_stackHeightInPixels,
                               SettingRanges::kStackHeight);
  return err;
}
