#pragma once
// The one checked read of a number from a saved plot. Writing saves the value as
// io::DoDataExchange does. Reading takes the saved value only when it is a number of the key's
// range (finite for reals); a value outside it, of another type or too wide for the field is
// repaired: the field keeps the value it had (the attribute's default, as a load reads into a
// new attribute), message 45181 names the key, the value read and the value taken, and the
// result is 1. A missing key leaves the field as it is (result 2).
#include <climits>
#include <type_traits>

#include "kxcore/io/DataExchange.h"
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

namespace io {
class CBlock;
class CBlock_item;
class CBlock_value;
class CStreamio_block_object;
}  // namespace io
class Value;

// The message that says a saved value was repaired; arguments: the saved name, the value read,
// the value taken.
inline constexpr int kSavedValueRepaired = 45181;

// A saved value as message 45181 shows it: integers in full, reals as the block writes them.
PLOT_API AString SavedValueText(const io::CBlock_value& saved);
// A saved item as message 45181 shows it: its value; "-" for none, "?" for an item that is no
// value (a block or a list).
PLOT_API AString SavedItemText(const io::CBlock_item* item);
// Says that the value saved under `key` was not taken and `taken` stands for it (message
// 45181); for readers that judge a value against others read after it.
PLOT_API void PostSavedValueRepaired(const AString& key, const io::CBlock_value& saved,
                                     const AString& taken);

// Says that a saved object was not taken and another stands for it: message 45181 names the
// first key where the two save differently, with the value read and the value taken. False,
// and nothing said, when they save the same.
PLOT_API bool PostSavedObjectReplaced(const io::CStreamio_block_object& saved,
                                      const io::CStreamio_block_object& taken);

template <class T>
struct SavedRange {
  T min;
  T max;
};

// The ids a saved plot names a source by: none (-1) or any id; a real, NaN or a number too wide
// for an id is repaired to the id the reader had.
inline constexpr SavedRange<long> kSavedIDRange{.min = -1, .max = LONG_MAX};

PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             int& value, SavedRange<int> range);
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             unsigned int& value, SavedRange<unsigned int> range);
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             long& value, SavedRange<long> range);
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             unsigned long& value, SavedRange<unsigned long> range);
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             double& value, SavedRange<double> range);
// A single-precision field; a saved real beyond single precision lies outside any range.
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             float& value, SavedRange<float> range);

// A flag: a saved flag, or the whole number 0 or 1, is taken; any other value is repaired to the
// field's value with message 45181 (result 1). A missing key leaves the field as it is.
PLOT_API io::ReadError DoDataExchangeFlag(io::CBlock& block, bool reading, const AString& key,
                                          bool& value);
// The same for a flag only one value of which the reader can take: any other is repaired to it.
PLOT_API io::ReadError DoDataExchangeFlag(io::CBlock& block, bool reading, const AString& key,
                                          bool& value, bool only);
// A colour: a saved colour, or a whole number of 32 bits, is taken; any other value (a real, a
// text, a number wider than a colour) is repaired to the field's value with message 45181.
PLOT_API io::ReadError DoDataExchangeColor(io::CBlock& block, bool reading, const AString& key,
                                           COLORREF& value);

// Any other typed value (text, a number with a unit, a number of the field's whole range): writing
// saves it as io::DoDataExchange does; reading takes the saved value when it is of the field's
// type and the field holds it, as io::DoDataExchange reads it. Another value (a number where
// text is, text where a number is, a number the field cannot hold) is repaired: the field keeps
// its value, message 45181 names the key, the value read and the value kept, and the result is
// 1. A missing key leaves the field as it is (result 2). Every read of a saved plot's value goes
// through these or the range readers above, so no key is emptied or reset without a word; only
// a source's own id, which the plot judges with every other id it reads, is read plainly.
PLOT_API io::ReadError DoDataExchangeSaved(io::CBlock& block, bool reading, const AString& key,
                                           AString& value);
PLOT_API io::ReadError DoDataExchangeSaved(io::CBlock& block, bool reading, const AString& key,
                                           Value& value);
PLOT_API io::ReadError DoDataExchangeSaved(io::CBlock& block, bool reading, const AString& key,
                                           short& value);
PLOT_API io::ReadError DoDataExchangeSaved(io::CBlock& block, bool reading, const AString& key,
                                           int& value);
PLOT_API io::ReadError DoDataExchangeSaved(io::CBlock& block, bool reading, const AString& key,
                                           long& value);
PLOT_API io::ReadError DoDataExchangeSaved(io::CBlock& block, bool reading, const AString& key,
                                           unsigned long& value);
PLOT_API io::ReadError DoDataExchangeSaved(io::CBlock& block, bool reading, const AString& key,
                                           float& value);
PLOT_API io::ReadError DoDataExchangeSaved(io::CBlock& block, bool reading, const AString& key,
                                           double& value);

// A value saved by the name of a table (io::DoDataExchangeEnum): a name the table does not hold,
// or a value that is no text, is repaired: the field keeps its value (not the table's fallback,
// so that the repair touches that key alone), message 45181 names the key, the value read and
// the name kept, and the result is 1. A missing key reads as io::DoDataExchangeEnum reads it.
PLOT_API io::ReadError DoDataExchangeSavedName(io::CBlock& block, bool reading, const AString& key,
                                               int fallback, int count, const AString* names,
                                               int& value);
PLOT_API io::ReadError DoDataExchangeSavedName(io::CBlock& block, bool reading, const AString& key,
                                               io::EnumFirstValue first, int count,
                                               const AString* names, int& value);
template <class E, class P>
requires std::is_enum_v<E> io::ReadError DoDataExchangeSavedName(io::CBlock& block, bool reading,
                                                                 const AString& key,
                                                                 P fallbackOrFirst, int count,
                                                                 const AString* names, E& value) {
  int v = static_cast<int>(value);
  const io::ReadError r =
      DoDataExchangeSavedName(block, reading, key, fallbackOrFirst, count, names, v);
  value = static_cast<E>(v);
  return r;
}

// The same for a key whose damaged value reads as a fixed value rather than as the field's:
// `repaired` is taken (and named by the message) in place of a value outside the range.
template <class T, class Range>
io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key, T& value,
                                    const Range& range, std::type_identity_t<T> repaired) {
  if (!reading) return DoDataExchangeInRange(block, reading, key, value, range);
  T read = repaired;
  const io::ReadError result = DoDataExchangeInRange(block, reading, key, read, range);
  if (result != io::kReadNotFound) value = read;
  return result;
}
