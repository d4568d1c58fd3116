#pragma once
// The texts a message puts into its host text, by argument index (0 first).
#include <cstddef>
#include <vector>

#include "kxcore/string/AString.h"

class ArgumentManager {
 public:
  virtual ~ArgumentManager();

  // Sets argument `index`. A gap before it is filled with empty texts; setting an index again
  // replaces its text. A negative index is ignored.
  void AddArg(int index, const AString& text);
  std::size_t GetNumArgs() const { return m_args.size(); }
  AString GetArg(std::size_t index) const;  // empty when absent
  const std::vector<AString>& GetArgs() const { return m_args; }

 private:
  std::vector<AString> m_args;
};
