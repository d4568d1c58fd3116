#include "plot/OverlayLayoutAttribute.h"

#include "attributes/BlockValueExchange.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

namespace {

constexpr RECT kWholePlot{.left = 0, .top = 0, .right = 10000, .bottom = 10000};

// One way of a place with no extent that way takes the whole plot's edges, each changed edge
// said with message 45181 under its saved key.
io::ReadError RepairSpan(long& low, long& high, const wchar_t* lowKey, const wchar_t* highKey,
                         long wholeLow, long wholeHigh) {
  if (low < high) return io::kReadOK;
  const auto take = [](long& edge, const wchar_t* key, long whole) {
    if (edge == whole) return;
    PlotUtils::PostMessage(1, kSavedValueRepaired, -1,
                           {key, AString::Format(L"%ld", edge), AString::Format(L"%ld", whole)},
                           nullptr);
    edge = whole;
  };
  take(low, lowKey, wholeLow);
  take(high, highKey, wholeHigh);
  return io::kReadNotTaken;
}

}  // namespace

OverlayLayoutAttribute::OverlayLayoutAttribute()
    : m_boundingRect(kWholePlot), m_modifySize(false), m_modifyPosition(false) {}

OverlayLayoutAttribute::~OverlayLayoutAttribute() = default;

void OverlayLayoutAttribute::SetLayout(const RECT& rect, bool modifySize, bool modifyPosition) {
  m_boundingRect = rect;
  m_modifySize = modifySize;
  m_modifyPosition = modifyPosition;
}

io::ReadError OverlayLayoutAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeRect(block, reading, L"BoundingRect", m_boundingRect);
  err += DoDataExchangeFlag(block, reading, L"ModifySize", m_modifySize);
  err += DoDataExchangeFlag(block, reading, L"ModifyPosition", m_modifyPosition);
  // A place the user moved or sized is drawn as saved, so one with no width or no height is
  // damaged. The layout places an item the user left alone anew, whatever its saved place.
  if (reading && (m_modifySize || m_modifyPosition)) {
    RECT& r = m_boundingRect;
    // The saved keys pair with the edges crosswise (DoDataExchangeRect).
    err += RepairSpan(r.left, r.right, L"Top", L"Bottom", kWholePlot.left, kWholePlot.right);
    err += RepairSpan(r.top, r.bottom, L"Left", L"Right", kWholePlot.top, kWholePlot.bottom);
  }
  return err;
}
