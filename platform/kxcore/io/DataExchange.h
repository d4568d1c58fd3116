#pragma once
// Exchange of one keyed item with a block: writing (reading false) appends the value under the
// key and answers 0; reading sets the value only when the key is there with a value of the
// same type family (see CBlock_value) that fits, and otherwise leaves it as it was:
//   0 taken, 2 key missing, 1 key there but not taken.
// With exception request 1 a non-zero result is thrown (as the ReadError int) instead.
//
// Call these qualified (io::DoDataExchange): inside a class that has its own DoDataExchange
// member an unqualified call would find the member.
#include <type_traits>
#include <vector>

#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

class Value;

namespace io {

class CBlock;

ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, bool& v, TExcRq rq = 0);
ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, short& v, TExcRq rq = 0);
ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, int& v, TExcRq rq = 0);
ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, unsigned int& v,
                         TExcRq rq = 0);
ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, long& v, TExcRq rq = 0);
ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, unsigned long& v,
                         TExcRq rq = 0);
ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, float& v, TExcRq rq = 0);
ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, double& v, TExcRq rq = 0);
ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, AString& v,
                         TExcRq rq = 0);
ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, Value& v, TExcRq rq = 0);
// A vector item of longs.
ReadError DoDataExchange(CBlock& block, bool reading, const AString& key, std::vector<long>& v,
                         TExcRq rq = 0);

// A colour, kept as a colour item (reading also takes a plain integer item that fits).
ReadError DoDataExchangeRGB(CBlock& block, bool reading, const AString& key, COLORREF& v,
                            TExcRq rq = 0);

// An enumeration saved by name. names[0..count) name the values 0..count-1. Writing stores
// names[value]; a value outside 0..count-1 has no name: nothing is written and the result is 1.
// Reading gives the position of the stored name (exact match first, then ignoring case and
// surrounding blanks), or `fallback` when the key is missing (result 2) or its name is not in
// the table (result 1).
ReadError DoDataExchangeEnum(CBlock& block, bool reading, const AString& key, int fallback,
                             int count, const AString* names, int& value, TExcRq rq = 0);

// The same for tables whose first name stands for `first` rather than 0 (names[i] names the
// value first + i). Reading a missing key or an unknown name leaves the value as it was.
struct EnumFirstValue {
  int first;
};
ReadError DoDataExchangeEnum(CBlock& block, bool reading, const AString& key, EnumFirstValue first,
                             int count, const AString* names, int& value, TExcRq rq = 0);

// Enum-typed fields, through an int.
template <class E, class P>
requires std::is_enum_v<E> ReadError DoDataExchangeEnum(CBlock& block, bool reading,
                                                        const AString& key, P fallbackOrFirst,
                                                        int count, const AString* names, E& value,
                                                        TExcRq rq = 0) {
  int v = static_cast<int>(value);
  ReadError r = DoDataExchangeEnum(block, reading, key, fallbackOrFirst, count, names, v, rq);
  value = static_cast<E>(v);
  return r;
}

}  // namespace io
