#pragma once
// A row's name as a server lists it: the id the server knows the row by and the label the
// editor shows. A name given as text alone has no id (kNoPropId): such a row is known by its
// label only.
#include "kxcore/string/AString.h"

inline constexpr int kNoPropId = 0;

struct PropName {
  PropName(const wchar_t* text) : label(text) {}  // NOLINT: a label alone names a row
  PropName(const AString& text) : label(text) {}  // NOLINT: a label alone names a row
  PropName(int rowId, const AString& text) : id(rowId), label(text) {}

  int id = kNoPropId;
  AString label;
};
