#pragma once
// Parses a variation key text into its variables (syntax in VariableValues.h). A text that is
// not a well-formed key yields no variables at all, so callers show it unchanged.
#include "kxcore/records/VariableValues.h"

class VariationKeyVariableServer {
 public:
  explicit VariationKeyVariableServer(const AString& key);

  const VariableValues& GetVariables() const { return m_vars; }

 private:
  VariableValues m_vars;
};
