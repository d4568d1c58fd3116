/*
 * Collects resets during static initialisation and sorts them by layer whenever they are run or
 * named, so registration order across source files does not matter between layers.
 */
#include "support/TestStateResets.h"

#include <algorithm>

namespace {

struct Entry {
  std::string name;
  TestStateResets::Layer layer;
  TestStateResets::Reset reset;
};

// Filled while the suite's static objects are initialised, so made on first use.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

std::vector<Entry> InRunOrder() {
  std::vector<Entry> entries = Entries();
  // Stable, so equal layers keep registration order: kPost (2) runs before kCore (1), whose own
  // entries stay as registered.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.layer > b.layer; });
  return entries;
}

}  // namespace

bool TestStateResets::Register(const char* name, Layer layer, Reset reset) {
  Entries().push_back({name, layer, reset});
  return true;
}

void TestStateResets::RunAll() {
  for (const Entry& entry : InRunOrder()) entry.reset();
}

std::vector<std::string> TestStateResets::Names() {
  std::vector<std::string> names;
  for (const Entry& entry : InRunOrder()) names.push_back(entry.name);
  return names;
}
