/*
 * Exchanges single keyed values with a saved block so that a value that cannot be used is reported
 * and the field keeps what it held. Writing goes straight to the io exchange functions. Reading
 * answers kReadNotFound silently for an absent key, stores an acceptable value, and sends any
 * other through Repair, which posts the saved and kept texts and answers kReadNotTaken. Fields
 * must therefore hold sensible defaults before a read. Reports go through PlotUtils::PostMessage,
 * so a HeldMessages alive on the thread holds them back.
 */
#include "datamodel/SavedNumberExchange.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "datamodel/PlotMessagePoster.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/units/Value.h"

// The first type that GetValue accepts decides the text, so the order matters: whole numbers are
// tried before reals, and text comes last. "?" stands for a value that none of them can read.
AString SavedValueText(const io::CBlock_value& saved) {
  bool flag = false;
  if (saved.GetValue(flag)) return AString(flag ? L"yes" : L"no");
  long whole = 0;
  if (saved.GetValue(whole)) return AString::Format(L"%ld", whole);
  unsigned long unsignedWhole = 0;
  if (saved.GetValue(unsignedWhole)) return AString::Format(L"%lu", unsignedWhole);
  double real = 0;
  if (saved.GetValue(real)) return PlotUtils::MessageNumber(real);
  AString text;
  if (saved.GetValue(text)) return text;
  return AString(L"?");
}

// The arguments fill the message in this order: key, what was saved, what is used instead. With no
// owner, the message carries no project, design or owner name.
void PostSavedValueRepaired(const AString& key, const io::CBlock_value& saved,
                            const AString& taken) {
  PlotUtils::PostMessage(1, kSavedValueRepaired, -1, {key, SavedValueText(saved), taken}, nullptr);
}

namespace {

// The first item where two saved blocks differ, in file order: `read` and `taken` are null
// where a block has no such item. False when the blocks are the same.
bool FirstDifference(const io::CBlock& saved, const io::CBlock& written,
                     const io::CBlock_item*& read, const io::CBlock_item*& taken) {
  // Runs to the longer length so that a surplus item counts as a difference: with 3 saved items
  // and 2 written, i = 2 gives a saved item and a null one.
  for (std::size_t i = 0; i < std::max(saved.Size(), written.Size()); ++i) {
    read = saved.Item(i);
    taken = written.Item(i);
    if (read != nullptr && taken != nullptr && read->IsEqual(*taken)) continue;
    // Unequal blocks of the same name are searched inside, so that the report names the inner
    // value, not the whole block. The references are bound to the two blocks before the nested
    // call overwrites read and taken.
    if (read != nullptr && taken != nullptr && read->IsBlock() && taken->IsBlock() &&
        read->GetName() == taken->GetName())
      return FirstDifference(static_cast<const io::CBlock&>(*read),
                             static_cast<const io::CBlock&>(*taken), read, taken);
    return true;
  }
  return false;
}

}  // namespace

// "-" marks an item that is absent on that side, "?" a block, which has no single value to quote.
AString SavedItemText(const io::CBlock_item* item) {
  if (item == nullptr) return AString(L"-");
  if (!item->IsValue()) return AString(L"?");
  return SavedValueText(static_cast<const io::CBlock_named_value&>(*item).GetBlockValue());
}

// Compares the objects by what they write, so a difference that is not saved goes unnoticed. Only
// the first difference is posted; true means one was.
bool PostSavedObjectReplaced(const io::CStreamio_block_object& saved,
                             const io::CStreamio_block_object& taken) {
  io::CBlock savedBlock;
  io::CBlock takenBlock;
  saved.Write(savedBlock);
  taken.Write(takenBlock);
  const io::CBlock_item* read = nullptr;
  const io::CBlock_item* written = nullptr;
  if (!FirstDifference(savedBlock, takenBlock, read, written)) return false;
  // One of the two may be null but not both, because the differing position lies within the longer
  // block.
  const AString& key = read != nullptr ? read->GetName() : written->GetName();
  PlotUtils::PostMessage(1, kSavedValueRepaired, -1,
                         {key, SavedItemText(read), SavedItemText(written)}, nullptr);
  return true;
}

namespace {

// Only reports: the caller must leave its field untouched, since `taken` is quoted as the value
// that stays.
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
  // The std::cmp functions compare true values across signedness. For an unsigned long field
  // allowed its full range, a plain >= would turn a saved -1 into the largest unsigned long and
  // let it pass; here it is refused. The cast below then cannot change the number, as it lies
  // within limits of type T.
  if (item->GetBlockValue().GetValue(read) && std::cmp_greater_equal(read, range.min) &&
      std::cmp_less_equal(read, range.max)) {
    value = static_cast<T>(read);
    return io::kReadOK;
  }
  return Repair(key, item->GetBlockValue(), AString::Format(L"%ld", static_cast<long>(value)));
}

// Reals are read in double precision, so that a value beyond a float field (too wide, or so
// small that it would round to zero) is seen, not rounded to infinity or to zero.
template <class T>
io::ReadError ExchangeReal(io::CBlock& block, bool reading, const AString& key, T& value,
                           SavedRange<T> range) {
  if (!reading) return io::DoDataExchange(block, reading, key, value);
  const io::CBlock_named_value* item = block.FindValue(key);
  if (item == nullptr) return io::kReadNotFound;
  double read = 0;
  // isfinite refuses an infinity even where the range's own limit is infinite. The FitsF32 test
  // applies to float fields only.
  if (item->GetBlockValue().GetValue(read) && std::isfinite(read) &&
      (std::is_same_v<T, double> || io::CBlock_value::FitsF32(read)) &&
      read >= static_cast<double>(range.min) && read <= static_cast<double>(range.max)) {
    value = static_cast<T>(read);
    return io::kReadOK;
  }
  return Repair(key, item->GetBlockValue(), PlotUtils::MessageNumber(static_cast<double>(value)));
}

}  // namespace

// These overloads are the outside entry to the two templates above, which are local to this file:
// integers go to ExchangeWhole, reals to ExchangeReal.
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
                                    unsigned long& value, SavedRange<unsigned long> range) {
  return ExchangeWhole(block, reading, key, value, range);
}

io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                    double& value, SavedRange<double> range) {
  return ExchangeReal(block, reading, key, value, range);
}

io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                    float& value, SavedRange<float> range) {
  return ExchangeReal(block, reading, key, value, range);
}

io::ReadError DoDataExchangeFlag(io::CBlock& block, bool reading, const AString& key, bool& value) {
  if (!reading) return io::DoDataExchange(block, reading, key, value);
  const io::CBlock_named_value* item = block.FindValue(key);
  if (item == nullptr) return io::kReadNotFound;
  const io::CBlock_value& saved = item->GetBlockValue();
  bool flag = false;
  long whole = -1;
  // A flag may be saved as a flag or as the whole number 0 or 1. A saved 2 is not taken as true:
  // it is reported and the field stays.
  if (saved.GetValue(flag) || (saved.GetValue(whole) && (whole == 0 || whole == 1))) {
    // Asks for the flag again to tell which form matched; if it was the number, 1 gives true and 0
    // false.
    value = saved.GetValue(flag) ? flag : whole == 1;
    return io::kReadOK;
  }
  return Repair(key, saved, AString(value ? L"yes" : L"no"));
}

// For a flag with one permitted state. Writing puts out `only`, whatever the field holds. Reading
// the opposite state sets the field to `only` and reports it: with only = true, a saved "no" is
// quoted with "yes" as the value taken.
io::ReadError DoDataExchangeFlag(io::CBlock& block, bool reading, const AString& key, bool& value,
                                 bool only) {
  bool read = only;
  const io::ReadError result = DoDataExchangeFlag(block, reading, key, read);
  // A result other than kReadOK needs no second report, because the call above has already made it
  // where one was due.
  if (!reading || result != io::kReadOK || read == only) return result;
  value = only;
  return Repair(key, io::CBlock_value(read), AString(only ? L"yes" : L"no"));
}

io::ReadError DoDataExchangeColor(io::CBlock& block, bool reading, const AString& key,
                                  COLORREF& value) {
  if (!reading) return io::DoDataExchangeRGB(block, reading, key, value);
  const io::CBlock_named_value* item = block.FindValue(key);
  if (item == nullptr) return io::kReadNotFound;
  COLORREF read = 0;
  if (item->GetBlockValue().GetRGB(read)) {
    value = read;
    return io::kReadOK;
  }
  // The kept colour is quoted as eight hex digits of the COLORREF, whose low byte is red: pure red
  // reads "000000FF".
  return Repair(key, item->GetBlockValue(), AString::Format(L"%08X", static_cast<unsigned>(value)));
}

namespace {

AString KeptText(const AString& value) { return value; }
AString KeptText(const Value& value) { return value.GetValueText(); }
AString KeptText(float value) { return PlotUtils::MessageNumber(value); }
AString KeptText(double value) { return PlotUtils::MessageNumber(value); }
// Signedness picks the format, so that -3 is quoted as "-3" and a large unsigned value does not
// turn negative.
template <class T>
requires std::is_integral_v<T> AString KeptText(T value) {
  return std::is_signed_v<T> ? AString::Format(L"%ld", static_cast<long>(value))
                             : AString::Format(L"%lu", static_cast<unsigned long>(value));
}

// For fields without a range: the one test is whether GetValue can give the value as a T. An int
// field holding 7 whose saved value is refused stays 7, and the message quotes "7" as kept.
template <class T>
io::ReadError ExchangeTyped(io::CBlock& block, bool reading, const AString& key, T& value) {
  if (!reading) return io::DoDataExchange(block, reading, key, value);
  const io::CBlock_named_value* item = block.FindValue(key);
  if (item == nullptr) return io::kReadNotFound;
  // Read into a temporary so that a refused value cannot disturb the field.
  T read{};
  if (item->GetBlockValue().GetValue(read)) {
    value = read;
    return io::kReadOK;
  }
  return Repair(key, item->GetBlockValue(), KeptText(value));
}

}  // namespace

// Each use defines one public overload over the file-local template. A further type needs a line
// here, a KeptText that accepts it and a declaration in the header.
#define PLOT_SAVED_EXCHANGE(T)                                                           \
  io::ReadError DoDataExchangeSaved(io::CBlock& block, bool reading, const AString& key, \
                                    T& value) {                                          \
    return ExchangeTyped(block, reading, key, value);                                    \
  }
PLOT_SAVED_EXCHANGE(AString)
PLOT_SAVED_EXCHANGE(Value)
PLOT_SAVED_EXCHANGE(short)
PLOT_SAVED_EXCHANGE(int)
PLOT_SAVED_EXCHANGE(long)
PLOT_SAVED_EXCHANGE(unsigned long)
PLOT_SAVED_EXCHANGE(float)
PLOT_SAVED_EXCHANGE(double)
#undef PLOT_SAVED_EXCHANGE

namespace {

// The name a table gives the value, as message 45181 shows the name kept.
AString NameOf(int index, int count, const AString* names) {
  // A kept value may itself lie outside the table, such as -1; it is then quoted as "-" instead of
  // reading out of bounds.
  return names != nullptr && index >= 0 && index < count ? names[index] : AString(L"-");
}

}  // namespace

// The enum exchange does the matching; this adds the repair. If the saved name is refused, the
// value from before the call is put back, whatever the exchange left there, and its name is
// reported.
io::ReadError DoDataExchangeSavedName(io::CBlock& block, bool reading, const AString& key,
                                      int fallback, int count, const AString* names, int& value) {
  const int kept = value;
  const io::ReadError r =
      io::DoDataExchangeEnum(block, reading, key, fallback, count, names, value);
  if (!reading || r != io::kReadNotTaken) return r;
  value = kept;
  // The result of FindValue is used without a null test, which relies on kReadNotTaken being given
  // only for a key that is present.
  return Repair(key, block.FindValue(key)->GetBlockValue(), NameOf(kept, count, names));
}

io::ReadError DoDataExchangeSavedName(io::CBlock& block, bool reading, const AString& key,
                                      io::EnumFirstValue first, int count, const AString* names,
                                      int& value) {
  const int kept = value;
  const io::ReadError r = io::DoDataExchangeEnum(block, reading, key, first, count, names, value);
  if (!reading || r != io::kReadNotTaken) return r;
  value = kept;
  // Here names[0] belongs to first.first, so the kept value is shifted before the lookup: with
  // first.first = 1, a kept 3 is quoted as names[2].
  return Repair(key, block.FindValue(key)->GetBlockValue(),
                NameOf(kept - first.first, count, names));
}
