#pragma once
// The variables of a design variation, in the order of its key, and the key text built from
// them.
//
// Variation key syntax: assignments `name=value`, separated by blanks, commas or semicolons.
// A value may be quoted with single quotes (it may then hold separators). A value that starts
// with a number (C syntax, C locale) is a number followed by an optional unit text without
// blanks ("2.5mm", "1e9Hz", "3"); any other value is kept as text.
#include <cstddef>
#include <map>
#include <vector>

#include "kxcore/string/AString.h"

class VariableValues {
 public:
  struct Variable {
    AString name;
    AString text;  // the value as written (quotes removed)
    bool isNumber = false;
    double number = 0.0;
    AString unitText;  // what follows the number
  };

  void Add(const Variable& v) { m_vars.push_back(v); }
  std::size_t size() const { return m_vars.size(); }
  bool empty() const { return m_vars.empty(); }
  const Variable& operator[](std::size_t i) const { return m_vars[i]; }
  std::vector<Variable>::const_iterator begin() const { return m_vars.begin(); }
  std::vector<Variable>::const_iterator end() const { return m_vars.end(); }

  // "name=value" per variable, joined by single blanks (a text value holding separators is
  // quoted, so the key reads back as the same variables). Numbers are written with numberFormat
  // (one floating conversion, e.g. "%.10G"; any other format is reported and "%.10G" used)
  // followed by their unit text. A value map (name to text) replaces a variable's whole value;
  // a unit map (name to unit text) replaces its unit text.
  static AString BuildVariationKey(const VariableValues& vars, const AString& numberFormat,
                                   const std::map<AString, AString>* valueMap = nullptr,
                                   const std::map<AString, AString>* unitMap = nullptr);

 private:
  std::vector<Variable> m_vars;
};
