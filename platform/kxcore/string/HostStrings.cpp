#include "kxcore/string/HostStrings.h"

#include <map>

namespace {
// The titles of the property grid's columns.
const std::map<unsigned, const wchar_t*> kHostStrings = {
    {1161, L"Description"},
    {1164, L"Name"},
    {1175, L"Units"},
    {1176, L"Value"},
};
}  // namespace

AString LoadHostString(unsigned id) {
  const auto found = kHostStrings.find(id);
  return found == kHostStrings.end() ? AString() : AString(found->second);
}
