/*
 * Moves single fields between an object and a block, in the direction that reading gives. The
 * plain types share the Exchange template; vectors, colours and enumerations follow the same steps
 * with their own lookup or conversion. Failed reads pass through Result, which either returns the
 * code or throws it. Enumerations go through ExchangeName, which works on table positions counted
 * from 0, and their callers convert between position and value.
 */
#include "kxcore/io/DataExchange.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_vec.h"
#include "kxcore/units/Value.h"

namespace io {
namespace {

// Only request 1 throws; with another value of rq the caller has to look at the returned code.
ReadError Result(ReadError r, TExcRq rq) {
  if (r != kReadOK && rq == 1) throw r;
  return r;
}

template <class T>
ReadError Exchange(CBlock& block, bool reading, const AString& key, T& v, TExcRq rq) {
  if (!reading) {
    block.AddValue(key, CBlock_value(v));
    return kReadOK;
  }
  const CBlock_named_value* item = block.FindValue(key);
  if (item == nullptr) return Result(kReadNotFound, rq);
  T read{};
  if (!item->GetBlockValue().GetValue(read)) return Result(kReadNotTaken, rq);
  v = read;
  return kReadOK;
}

// Position of the name in the table: exact first, then ignoring case and surrounding blanks.
int FindName(const AString& name, int count, const AString* names) {
  if (names == nullptr) return -1;
  // The exact pass covers the whole table before the loose one starts: with the names "a" and "A",
  // a stored "A" gives 1, not 0. In the loose pass the first match wins.
  for (int i = 0; i < count; ++i)
    if (names[i] == name) return i;
  AString trimmed = name;
  trimmed.Trim();
  for (int i = 0; i < count; ++i) {
    AString entry = names[i];
    entry.Trim();
    if (entry.CompareNoCase(trimmed) == 0) return i;
  }
  return -1;
}

// Writes names[index]; reads the index (-1 with 1 or 2 when there is none).
ReadError ExchangeName(CBlock& block, bool reading, const AString& key, int count,
                       const AString* names, int& index) {
  if (!reading) {
    if (names == nullptr || index < 0 || index >= count) return kReadNotTaken;
    block.AddValue(key, CBlock_value(names[index]));
    return kReadOK;
  }
  const CBlock_named_value* item = block.FindValue(key);
  if (item == nullptr) {
    index = -1;
    return kReadNotFound;
  }
  AString name;
  if (!item->GetBlockValue().GetValue(name)) {
    index = -1;
    return kReadNotTaken;
  }
  // When reading, index is replaced in every outcome, with -1 for no match, so the value it came
  // in with has no effect.
  index = FindName(name, count, names);
  return index < 0 ? kReadNotTaken : kReadOK;
}

}  // namespace

// Generates one ordinary overload for each type. The Exchange template is local to this file, so a
// further type needs a line here as well as its declaration in the header.
#define KX_EXCHANGE(T)                                                                         \
  ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, T& v, TExcRq rq) { \
    return Exchange(block, reading, key, v, rq);                                               \
  }
KX_EXCHANGE(bool)
KX_EXCHANGE(short)
KX_EXCHANGE(int)
KX_EXCHANGE(unsigned int)
KX_EXCHANGE(long)
KX_EXCHANGE(unsigned long)
KX_EXCHANGE(float)
KX_EXCHANGE(double)
KX_EXCHANGE(AString)
KX_EXCHANGE(Value)
#undef KX_EXCHANGE

ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, std::vector<long>& v,
                         TExcRq rq) {
  if (!reading) {
    block << CBlock_vec(key, v);
    return kReadOK;
  }
  // This exchange has no result 1: either no vector is found, which gives 2, or its whole list
  // replaces v.
  const CBlock_item* item = block.Find(key, CBlock_item::kVectorItem);
  if (item == nullptr) return Result(kReadNotFound, rq);
  v = item->AsVector()->GetValues();
  return kReadOK;
}

ReadError DoDataExchangeRGB(CBlock& block, bool reading, const AString& key, COLORREF& v,
                            TExcRq rq) {
  if (!reading) {
    block.AddValue(key, CBlock_value::FromRGB(v));
    return kReadOK;
  }
  const CBlock_named_value* item = block.FindValue(key);
  if (item == nullptr) return Result(kReadNotFound, rq);
  COLORREF read = 0;
  if (!item->GetBlockValue().GetRGB(read)) return Result(kReadNotTaken, rq);
  v = read;
  return kReadOK;
}

ReadError DoDataExchangeEnum(CBlock& block, bool reading, const AString& key, int fallback,
                             int count, const AString* names, int& value, TExcRq rq) {
  int index = value;
  ReadError r = ExchangeName(block, reading, key, count, names, index);
  // The fallback is stored before Result may throw, so a caller who catches the code already has
  // it in value.
  if (reading) value = index >= 0 ? index : fallback;
  return Result(r, rq);
}

ReadError DoDataExchangeEnum(CBlock& block, bool reading, const AString& key, EnumFirstValue first,
                             int count, const AString* names, int& value, TExcRq rq) {
  // With first 10, value 12 gives index 2 and names[2] is written; value 9 gives -1, which
  // ExchangeName refuses with 1.
  int index = value - first.first;
  ReadError r = ExchangeName(block, reading, key, count, names, index);
  // For the same table a stored names[2] reads back as 12; an index of -1 must not be added, since
  // it would give 9.
  if (reading && index >= 0) value = first.first + index;
  return Result(r, rq);
}

}  // namespace io
