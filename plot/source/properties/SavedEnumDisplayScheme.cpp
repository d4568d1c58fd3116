/*
 * Keeps a named enum display scheme with a map from enum value to text, and answers value and text
 * lookups from that map.
 */
#include "plot/SavedEnumDisplayScheme.h"

SavedEnumDisplayScheme::SavedEnumDisplayScheme() = default;

SavedEnumDisplayScheme::SavedEnumDisplayScheme(const AString& name, const EnumDisplayScheme& scheme,
                                               const std::map<int, AString>& texts)
    : m_name(name), m_scheme(scheme), m_texts(texts) {}

std::vector<int> SavedEnumDisplayScheme::GetEnumValues() const {
  std::vector<int> values;
  // The map is ordered by key, so the values come out ascending and without duplicates.
  for (const auto& [value, text] : m_texts) values.push_back(value);
  return values;
}

AString SavedEnumDisplayScheme::GetStringRepresentation(int value) const {
  const auto it = m_texts.find(value);
  // A value without an entry gives an empty string.
  return it == m_texts.end() ? AString() : it->second;
}
