#pragma once
// One enum display scheme saved by name for reuse: the scheme and the display text of every
// value of the enum type it was saved for. Its enum values are those of its texts.
#include <map>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/PlotApi.h"

class PLOT_API SavedEnumDisplayScheme {
 public:
  SavedEnumDisplayScheme();
  SavedEnumDisplayScheme(const AString& name, const EnumDisplayScheme& scheme,
                         const std::map<int, AString>& texts);

  const AString& GetName() const { return m_name; }
  void SetName(const AString& name) { m_name = name; }
  const EnumDisplayScheme& GetScheme() const { return m_scheme; }
  EnumDisplayScheme& GetSchemeForEdit() { return m_scheme; }
  // Ascending.
  std::vector<int> GetEnumValues() const;
  // Empty for a value without a text.
  AString GetStringRepresentation(int value) const;
  void SetStringRepresentation(int value, const AString& text) { m_texts[value] = text; }

 private:
  AString m_name;
  EnumDisplayScheme m_scheme;
  std::map<int, AString> m_texts;
};
