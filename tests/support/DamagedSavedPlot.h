#pragma once
// Saved plots with their numbers damaged, as a test of the readers makes them: the numbers of
// a saved plot's text are the lines `. "Key" TYPE VALUE` (or `: "Key" ...` in a list).
#include <set>
#include <string>
#include <vector>

namespace support {

// The saved plots of the fourteen kinds (fuzz/seeds/plots), with the plot type each was made as.
struct SavedKind {
  const char* file;
  int type;
};
extern const SavedKind kSavedKinds[14];

// The values each number is damaged to: below and at the edges of an int, NaN and a huge real.
extern const char* const kDamageValues[6];

// The text of a seed plot of fuzz/seeds/plots; empty when it cannot be read.
std::string SeedPlot(const std::string& file);

// The number of lines of the text, as std::getline reads them.
std::size_t LineCount(const std::string& text);

// The text with every number under one of the keys set to the value. A value its item cannot
// hold comes in a wider item, as a damaged file carries it (a real or a 64-bit integer where a
// 32-bit integer belongs); the block reader itself refuses a 32-bit integer out of its range.
std::string Damaged(const std::string& text, const std::set<std::string>& keys,
                    const std::string& value);

// The keys of the numbers the text holds, each once, in the order they first come.
std::vector<std::string> NumberKeys(const std::string& text);

// The values saved under a key, in file order, as numbers (NaN as "nan").
std::vector<std::string> ValuesOf(const std::string& text, const std::string& key);

// The keys that messages 45181 of a plothost log name.
std::set<std::string> RepairedKeys(const std::string& log);

}  // namespace support
