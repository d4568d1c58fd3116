#pragma once
// The coordinate columns a marker table shows, known by id. A column's name is the header the
// table shows and the key its shown flag is saved under ("ShowCoords"); it is written once, in
// the table below. The coordinate services name their read-out quantities by the same texts:
// MarkerColumnOf turns such a name into its column, and is the one place a name is looked up.
#include <cstddef>
#include <optional>
#include <string_view>

#include "kxcore/string/AString.h"

enum class MarkerColumn {
  kX,
  kY,
  kY1,
  kY2,
  kY3,
  kY4,
  kAng,
  kMag,
  kRX,
  kGB,
  kQ,
  kVSWR,
  kRe,
  kIm,
  kGain,
  kPhase,
  kCount
};

namespace marker_columns {

struct Entry {
  MarkerColumn id;
  const wchar_t* name;
};

inline constexpr Entry kTable[] = {
    {MarkerColumn::kX, L"X"},         {MarkerColumn::kY, L"Y"},     {MarkerColumn::kY1, L"Y1"},
    {MarkerColumn::kY2, L"Y2"},       {MarkerColumn::kY3, L"Y3"},   {MarkerColumn::kY4, L"Y4"},
    {MarkerColumn::kAng, L"Ang"},     {MarkerColumn::kMag, L"Mag"}, {MarkerColumn::kRX, L"RX"},
    {MarkerColumn::kGB, L"GB"},       {MarkerColumn::kQ, L"Q"},     {MarkerColumn::kVSWR, L"VSWR"},
    {MarkerColumn::kRe, L"Re"},       {MarkerColumn::kIm, L"Im"},   {MarkerColumn::kGain, L"Gain"},
    {MarkerColumn::kPhase, L"Phase"},
};

// Every column once, in its enum's order, each name given once and not empty.
constexpr bool IsComplete() {
  constexpr std::size_t n = sizeof(kTable) / sizeof(kTable[0]);
  if (n != static_cast<std::size_t>(MarkerColumn::kCount)) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (kTable[i].id != static_cast<MarkerColumn>(i)) return false;
    const std::wstring_view name = kTable[i].name;
    if (name.empty()) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (name == kTable[j].name) return false;
  }
  return true;
}
static_assert(IsComplete(), "the marker column table names every column once, in order");

}  // namespace marker_columns

// The column's header and saved key.
inline AString MarkerColumnName(MarkerColumn column) {
  return AString(marker_columns::kTable[static_cast<std::size_t>(column)].name);
}

// The column a coordinate service's quantity name (or a saved key) names; none for another text.
inline std::optional<MarkerColumn> MarkerColumnOf(const AString& name) {
  for (const marker_columns::Entry& entry : marker_columns::kTable)
    if (name.str() == entry.name) return entry.id;
  return std::nullopt;
}
