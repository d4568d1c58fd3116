#pragma once
// One changed row handed to a server's ApplyPropChanges: the row (not owned) and the kind of
// change. 0x8000 marks a changed value; 0x200000 and 0x400000 are change kinds that plot
// servers refuse.
#include <cstdint>
#include <vector>

class Property;

struct PropChange {
  static constexpr std::uint32_t kValueChanged = 0x8000;
  static constexpr std::uint32_t kRowsInserted = 0x200000;
  static constexpr std::uint32_t kRowsRemoved = 0x400000;

  Property* m_pProp = nullptr;
  std::uint32_t m_flags = 0;
};

using PropChanges = std::vector<PropChange>;
