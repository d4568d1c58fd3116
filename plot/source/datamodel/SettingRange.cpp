/*
 * Judges numbers typed for a whole-number setting, or read from a saved plot, against the
 * setting's lowest and highest value. Take and TakeText ask Admits and post a message when they
 * refuse; Store refuses in silence, and Repaired falls back to a built-in value. The free
 * functions at the end turn a setting's range into a SavedRange for the checked readers of saved
 * numbers.
 */
#include "plot/SettingRange.h"

#include <cmath>
#include <limits>

#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "plot/AttributeMessages.h"

// NaN fails the first comparison, as it equals nothing, and an infinity fails one of the bounds,
// so the casts to int after this test get a whole number that fits.
bool SettingRange::Admits(double number) const {
  // A fraction is no value of a whole-number setting: taken, it would be kept otherwise than
  // typed (0.5 or 1e-320 as 0).
  return number == std::trunc(number) && number >= m_lowest && number <= m_highest;
}

bool SettingRange::Take(double typed, int& value, const IPlotOwner* owner) const {
  if (!Admits(typed)) {
    Refuse(typed, owner);
    return false;
  }
  value = static_cast<int>(typed);
  return true;
}

bool SettingRange::Store(int value, int& setting) const {
  if (!Admits(value)) return false;
  setting = value;
  return true;
}

void SettingRange::Refuse(double typed, const IPlotOwner* owner) const {
  // The cut toward zero picks the message: with a lowest of 1, 0.5 becomes 0 and counts as below,
  // while 1.5 becomes 1 and gets the general message.
  const int id = std::trunc(typed) < m_lowest ? m_belowMessage : m_message;
  Post(id, PlotUtils::MessageNumber(typed), owner);
}

bool SettingRange::TakeText(const AString& text, int& value) const {
  long number = 0;
  if (!text.IsNumber(number, 10)) {
    Post(m_message, text, nullptr);
    return false;
  }
  if (!Admits(static_cast<double>(number))) {
    Refuse(static_cast<double>(number));
    return false;
  }
  value = static_cast<int>(number);
  return true;
}

void SettingRange::Post(int id, const AString& typed, const IPlotOwner* owner) const {
  const auto number = [](int n) { return AString::Format(L"%d", n); };
  std::vector<AString> args;
  if (id == AttributeMessages::kStackHeightTooSmall) {
    // Its text names the smallest height a stack takes.
    args = {number(m_lowest)};
  } else if (id == AttributeMessages::kNumberOutOfRange) {
    args = {typed, number(m_lowest), number(m_highest)};
  } else {
    args = {typed};
  }
  PlotUtils::PostMessage(1, id, -1, args, owner);
}

int SettingRange::Repaired(const AString& key, int read, int builtIn) const {
  if (Admits(read)) return read;
  PlotUtils::PostMessage(1, kSavedValueRepaired, -1,
                         {key, AString::Format(L"%d", read), AString::Format(L"%d", builtIn)},
                         nullptr);
  return builtIn;
}

io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key, int& value,
                                    const SettingRange& range) {
  return DoDataExchangeInRange(block, reading, key, value,
                               SavedRange<int>{.min = range.Lowest(), .max = range.Highest()});
}

io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                    float& value, const DecimalSettingRange& range) {
  // The limits are rounded to the field's precision: 0.1f lies slightly above the double 0.1, so a
  // field set to that limit would otherwise exceed it.
  return DoDataExchangeInRange(block, reading, key, value,
                               SavedRange<float>{.min = static_cast<float>(range.Lowest()),
                                                 .max = static_cast<float>(range.Highest())});
}

io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                    double& value, const DecimalSettingRange& range) {
  return DoDataExchangeInRange(block, reading, key, value,
                               SavedRange<double>{.min = range.Lowest(), .max = range.Highest()});
}

io::ReadError DoDataExchangeNoneOrInRange(io::CBlock& block, bool reading, const AString& key,
                                          double& value, const DecimalSettingRange& range) {
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  const io::CBlock_named_value* item = reading ? block.FindValue(key) : nullptr;
  double read = 0.0;
  // A saved NaN means "none" and must be caught here, since the range reader takes finite reals
  // only and would report it as damaged.
  if (item != nullptr && item->GetBlockValue().GetValue(read) && std::isnan(read)) {
    value = kNone;
    return io::kReadOK;
  }
  // An out-of-range value becomes "none" rather than the field's old value; a missing key still
  // leaves the field alone.
  return DoDataExchangeInRange(block, reading, key, value,
                               SavedRange<double>{.min = range.Lowest(), .max = range.Highest()},
                               kNone);
}
