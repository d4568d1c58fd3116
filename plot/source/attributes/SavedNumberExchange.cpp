/*
 * Moves one numeric setting between a variable and a named value in a block, and holds it to a
 * range on reading only. The integer overloads share one template, while the double overload goes
 * through the same steps itself. A read stores a value that fits, reports a missing key through
 * its result alone, or refuses an unusable value with a posted message. In the last two cases the
 * variable is left untouched, so the caller must put the fallback value in it before reading.
 */
#include "attributes/SavedNumberExchange.h"

#include <cmath>
#include <cstdint>

#include "attributes/AttributeMessages.h"
#include "attributes/SettingRange.h"
#include "datamodel/PlotMessagePoster.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/DataExchange.h"

namespace {

// The saved value as the message shows it: integers in full, reals as the block writes them.
AString SavedText(const io::CBlock_value& saved) {
  // The first type that converts decides the text, so plain text is tried after the numbers, and a
  // value that yields none of them shows as a question mark.
  long whole = 0;
  if (saved.GetValue(whole)) return AString::Format(L"%ld", whole);
  unsigned long unsignedWhole = 0;
  if (saved.GetValue(unsignedWhole)) return AString::Format(L"%lu", unsignedWhole);
  double real = 0;
  // Seventeen significant digits tell any two doubles apart, so a value just past a limit does not
  // print as the limit.
  if (saved.GetValue(real)) return AString::Format(L"%.17g", real);
  AString text;
  if (saved.GetValue(text)) return text;
  return AString(L"?");
}

io::ReadError Repair(const AString& key, const io::CBlock_value& saved, const AString& taken) {
  PostSavedValueRepaired(key, saved, taken);
  return io::kReadNotTaken;
}

// Integers are read at full width, so that a value too wide for the field is seen, not cut.
template <class T>
io::ReadError ExchangeWhole(io::CBlock& block, bool reading, const AString& key, T& value,
                            SavedRange<T> range) {
  if (!reading) return io::DoDataExchange(block, reading, key, value);
  const io::CBlock_named_value* item = block.FindValue(key);
  if (item == nullptr) return io::kReadNotFound;
  long read = 0;
  // Both ends belong to the range. With a range of 0 to 10 and value at 5, a saved 12 fails here:
  // value stays 5, and the message carries 12 as saved and 5 as taken.
  if (item->GetBlockValue().GetValue(read) && read >= static_cast<long>(range.min) &&
      read <= static_cast<long>(range.max)) {
    value = static_cast<T>(read);
    return io::kReadOK;
  }
  return Repair(key, item->GetBlockValue(), AString::Format(L"%ld", static_cast<long>(value)));
}

}  // namespace

void PostSavedValueRepaired(const AString& key, const io::CBlock_value& saved,
                            const AString& taken) {
  PlotUtils::PostMessage(1, AttributeMessages::kSavedValueRepaired, -1,
                         {key, SavedText(saved), taken}, nullptr);
}

io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key, int& value,
                                    SavedRange<int> range) {
  return ExchangeWhole(block, reading, key, value, range);
}

io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                    unsigned int& value, SavedRange<unsigned int> range) {
  return ExchangeWhole(block, reading, key, value, range);
}

io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                    long& value, SavedRange<long> range) {
  return ExchangeWhole(block, reading, key, value, range);
}

io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                    double& value, SavedRange<double> range) {
  if (!reading) return io::DoDataExchange(block, reading, key, value);
  const io::CBlock_named_value* item = block.FindValue(key);
  if (item == nullptr) return io::kReadNotFound;
  double read = 0;
  // The finite test matters where a range has an infinite end, since a saved infinity would pass
  // the comparisons; a NaN fails them anyway.
  if (item->GetBlockValue().GetValue(read) && std::isfinite(read) && read >= range.min &&
      read <= range.max) {
    value = read;
    return io::kReadOK;
  }
  return Repair(key, item->GetBlockValue(), AString::Format(L"%.17g", value));
}

io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key, int& value,
                                    const SettingRange& range) {
  return ExchangeWhole(block, reading, key, value,
                       SavedRange<int>{.min = range.Lowest(), .max = range.Highest()});
}
