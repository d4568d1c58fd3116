#pragma once
// The one checked read of a number from a saved plot. Writing saves the value as
// io::DoDataExchange does. Reading takes the saved value only when it is a number of the key's
// range (finite for reals); a value outside it, of another type or too wide for the field is
// repaired: the field keeps the value it had (the attribute's default, as a load reads into a
// new attribute), message 45181 names the key, the value read and the value taken, and the
// result is 1. A missing key leaves the field as it is (result 2).
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

namespace io {
class CBlock;
class CBlock_value;
}  // namespace io
class SettingRange;

template <class T>
struct SavedRange {
  T min;
  T max;
};

PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             int& value, SavedRange<int> range);
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             unsigned int& value, SavedRange<unsigned int> range);
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             long& value, SavedRange<long> range);
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             double& value, SavedRange<double> range);
// A setting with a range of its own (SettingRanges.h) is read in that range, the one its
// property row, verb and options sheet take.
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             int& value, const SettingRange& range);
// Says that the value saved under `key` was not taken and `taken` stands for it (message
// 45181); for readers that judge a value against others read after it.
PLOT_API void PostSavedValueRepaired(const AString& key, const io::CBlock_value& saved,
                                     const AString& taken);
