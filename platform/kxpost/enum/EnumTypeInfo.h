#pragma once
// An enum type of the data store: its name and its values, each a code with a display text,
// in the type's own order.
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "kxcore/string/AString.h"

namespace postp {

class EnumTypeInfo {
 public:
  EnumTypeInfo() = default;
  explicit EnumTypeInfo(const AString& name) : m_name(name) {}

  const AString& GetName() const { return m_name; }
  void SetName(const AString& name) { m_name = name; }

  // Appends a value; a code already present keeps its place and takes the new text.
  void AddEnumValue(int code, const AString& text);

  // The codes in the type's order, or as a set; both clear the output first and answer the count.
  std::size_t GetEnumValueParams(std::vector<int>& codes) const;
  std::size_t GetEnumValueParams(std::set<int>& codes) const;
  // Code to display text.
  std::map<int, AString> GetStringRepresentations() const;
  // The display text of one code; empty when the type has no such value.
  AString GetStringRepresentation(int code) const;

  friend bool operator==(const EnumTypeInfo&, const EnumTypeInfo&) = default;

 private:
  AString m_name;
  std::vector<std::pair<int, AString>> m_values;
};

}  // namespace postp
