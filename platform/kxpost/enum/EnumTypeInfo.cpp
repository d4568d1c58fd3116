/*
 * Keeps the codes unique and in the order added, in a vector that is searched from the front.
 */
#include "kxpost/enum/EnumTypeInfo.h"

namespace postp {

void EnumTypeInfo::AddEnumValue(int code, const AString& text) {
  for (auto& v : m_values)
    if (v.first == code) {
      // Only the text changes, so the order stays and no code appears twice.
      v.second = text;
      return;
    }
  m_values.emplace_back(code, text);
}

std::size_t EnumTypeInfo::GetEnumValueParams(std::vector<int>& codes) const {
  codes.clear();
  for (const auto& v : m_values) codes.push_back(v.first);
  return codes.size();
}

std::size_t EnumTypeInfo::GetEnumValueParams(std::set<int>& codes) const {
  codes.clear();
  for (const auto& v : m_values) codes.insert(v.first);
  // Equals the count of the vector overload, because the codes are unique.
  return codes.size();
}

std::map<int, AString> EnumTypeInfo::GetStringRepresentations() const {
  // Sorted by code, so the type's own order is lost here.
  return std::map<int, AString>(m_values.begin(), m_values.end());
}

AString EnumTypeInfo::GetStringRepresentation(int code) const {
  for (const auto& v : m_values)
    if (v.first == code) return v.second;
  return AString();
}

}  // namespace postp
