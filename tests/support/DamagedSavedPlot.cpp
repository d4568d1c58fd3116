#include "support/DamagedSavedPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "buildpaths/BuildPaths.h"

namespace support {

const SavedKind kSavedKinds[14] = {
    {"rect.blk", 1},       {"polar.blk", 2},         {"pattern.blk", 3},  {"smith.blk", 4},
    {"eye.blk", 5},        {"constellation.blk", 6}, {"contour.blk", 7},  {"smith-contour.blk", 8},
    {"bode.blk", 20},      {"stacked.blk", 21},      {"nyquist.blk", 23}, {"digital.blk", 24},
    {"datatable.blk", 25}, {"pmf.blk", 26},
};

const char* const kDamageValues[6] = {"-1", "0", "2147483647", "2147483648", "nan", "1e308"};

namespace {
// A line `. "Key" TYPE VALUE` (or `: "Key" ...` in a list) taken apart, as views into the line:
// what comes before the type, the key, the type and the value. Parsed by hand and without
// copies: the tables parse a few million lines, and in the sanitizer build a regular expression
// or a string per line costs seconds of that.
struct NumberLine {
  std::string_view head;
  std::string_view key;
  std::string_view type;
  std::string_view value;
};

bool ParseNumberLine(std::string_view line, NumberLine& out) {
  const std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos || (line[at] != '.' && line[at] != ':')) return false;
  if (line.substr(at + 1, 2) != " \"") return false;
  const std::size_t keyEnd = line.find('"', at + 3);
  if (keyEnd == std::string_view::npos || line.substr(keyEnd + 1, 1) != " ") return false;
  const std::size_t typeEnd = line.find(' ', keyEnd + 2);
  if (typeEnd == std::string_view::npos) return false;
  const std::string_view type = line.substr(keyEnd + 2, typeEnd - keyEnd - 2);
  static constexpr std::string_view kNumberTypes[] = {"i32", "i64", "u32", "u64", "f64", "f32"};
  const std::string_view value = line.substr(typeEnd + 1);
  if (std::find(std::begin(kNumberTypes), std::end(kNumberTypes), type) == std::end(kNumberTypes) ||
      value.empty() || value.find_first_of(" \t") != std::string_view::npos)
    return false;
  out = {.head = line.substr(0, keyEnd + 2),
         .key = line.substr(at + 3, keyEnd - at - 3),
         .type = type,
         .value = value};
  return true;
}

// Calls `each` with every line of the text, without its line end, as std::getline reads them.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    each(text.substr(start, end - start));
    start = end + 1;
  }
}
}  // namespace

std::string SeedPlot(const std::string& file) {
  std::ostringstream text;
  text << std::ifstream(std::filesystem::path(buildpaths::SourceDir()) / "fuzz/seeds/plots" / file,
                        std::ios::binary)
              .rdbuf();
  return text.str();
}

std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
         (!text.empty() && text.back() != '\n' ? 1 : 0);
}

std::string Damaged(const std::string& text, const std::set<std::string>& keys,
                    const std::string& value) {
  const bool real = value == "nan" || value == "1e308";
  std::string out;
  out.reserve(text.size() + 64);
  ForEachLine(text, [&](std::string_view line) {
    NumberLine n;
    const bool damaged =
        line.find("\" ") != std::string_view::npos && ParseNumberLine(line, n) &&
        std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return key == n.key; });
    if (!damaged) {
      out.append(line).append("\n");
      return;
    }
    const bool wide = value == "2147483648" || (value == "-1" && n.type[0] == 'u');
    const std::string_view item = real && n.type[0] != 'f'   ? "f64"
                                  : wide && n.type[0] != 'f' ? "i64"
                                                             : n.type;
    out.append(n.head).append(item).append(" ").append(value).append("\n");
  });
  return out;
}

std::vector<std::string> NumberKeys(const std::string& text) {
  std::vector<std::string> keys;
  ForEachLine(text, [&](std::string_view line) {
    NumberLine n;
    if (ParseNumberLine(line, n) && std::find(keys.begin(), keys.end(), n.key) == keys.end())
      keys.emplace_back(n.key);
  });
  return keys;
}

std::vector<std::string> ValuesOf(const std::string& text, const std::string& key) {
  const std::string quoted = "\"" + key + "\"";
  std::vector<std::string> values;
  ForEachLine(text, [&](std::string_view line) {
    NumberLine n;
    if (line.find(quoted) == std::string_view::npos || !ParseNumberLine(line, n) || n.key != key)
      return;
    const double number = std::strtod(std::string(n.value).c_str(), nullptr);
    std::ostringstream shown;
    shown.precision(17);
    shown << number;
    values.push_back(std::isnan(number) ? std::string("nan") : shown.str());
  });
  return values;
}

std::set<std::string> RepairedKeys(const std::string& log) {
  // "message 45181 severity S group G [KEY, read, taken]"
  std::set<std::string> keys;
  ForEachLine(log, [&](std::string_view line) {
    const std::size_t at = line.find("message 45181 severity ");
    const std::size_t open = at == std::string_view::npos ? at : line.find('[', at);
    if (open == std::string_view::npos) return;
    const std::size_t end = line.find_first_of(",]", open);
    if (end != std::string_view::npos) keys.emplace(line.substr(open + 1, end - open - 1));
  });
  return keys;
}

}  // namespace support
