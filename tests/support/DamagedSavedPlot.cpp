#include "support/DamagedSavedPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace support {

const SavedKind kSavedKinds[14] = {
    {"rect.blk", 1},       {"polar.blk", 2},         {"pattern.blk", 3},  {"smith.blk", 4},
    {"eye.blk", 5},        {"constellation.blk", 6}, {"contour.blk", 7},  {"smith-contour.blk", 8},
    {"bode.blk", 20},      {"stacked.blk", 21},      {"nyquist.blk", 23}, {"digital.blk", 24},
    {"datatable.blk", 25}, {"pmf.blk", 26},
};

const char* const kDamageValues[6] = {"-1", "0", "2147483647", "2147483648", "nan", "1e308"};

namespace {
// A line `. "Key" TYPE VALUE` (or `: "Key" ...` in a list) taken apart: what comes before the
// type, the key, the type and the value. Parsed by hand: the tables parse a few hundred
// thousand lines, and a regular expression costs seconds of that in the sanitizer build.
struct NumberLine {
  std::string head;
  std::string key;
  std::string type;
  std::string value;
};

bool ParseNumberLine(const std::string& line, NumberLine& out) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || (line[at] != '.' && line[at] != ':')) return false;
  if (line.compare(at + 1, 2, " \"") != 0) return false;
  const std::size_t keyEnd = line.find('"', at + 3);
  if (keyEnd == std::string::npos || line.compare(keyEnd + 1, 1, " ") != 0) return false;
  const std::size_t typeEnd = line.find(' ', keyEnd + 2);
  if (typeEnd == std::string::npos) return false;
  const std::string type = line.substr(keyEnd + 2, typeEnd - keyEnd - 2);
  static const std::set<std::string> kNumberTypes = {"i32", "i64", "u32", "u64", "f64", "f32"};
  const std::string value = line.substr(typeEnd + 1);
  if (!kNumberTypes.count(type) || value.empty() || value.find_first_of(" \t") != std::string::npos)
    return false;
  out = {.head = line.substr(0, keyEnd + 2),
         .key = line.substr(at + 3, keyEnd - at - 3),
         .type = type,
         .value = value};
  return true;
}
}  // namespace

std::string SeedPlot(const std::string& file) {
  std::ostringstream text;
  text << std::ifstream(std::filesystem::path(PLOT_SOURCE_DIR) / "fuzz/seeds/plots" / file,
                        std::ios::binary)
              .rdbuf();
  return text.str();
}

std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
         (!text.empty() && text.back() != '\n' ? 1 : 0);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Damaged(const std::string& text, const std::set<std::string>& keys,
                    const std::string& value) {
  std::string out;
  for (const std::string& line : Lines(text)) {
    NumberLine n;
    if (line.find("\" ") != std::string::npos && ParseNumberLine(line, n) && keys.count(n.key)) {
      const std::string& type = n.type;
      const bool real = value == "nan" || value == "1e308";
      const bool wide = value == "2147483648" || (value == "-1" && type[0] == 'u');
      const std::string item = real && type[0] != 'f'   ? "f64"
                               : wide && type[0] != 'f' ? "i64"
                                                        : type;
      out += n.head + item + " " + value + "\n";
    } else {
      out += line + "\n";
    }
  }
  return out;
}

std::vector<std::string> NumberKeys(const std::string& text) {
  std::vector<std::string> keys;
  for (const std::string& line : Lines(text)) {
    NumberLine n;
    if (ParseNumberLine(line, n) && std::find(keys.begin(), keys.end(), n.key) == keys.end())
      keys.push_back(n.key);
  }
  return keys;
}

std::vector<std::string> ValuesOf(const std::string& text, const std::string& key) {
  std::vector<std::string> values;
  for (const std::string& line : Lines(text)) {
    NumberLine n;
    if (line.find("\"" + key + "\"") == std::string::npos || !ParseNumberLine(line, n) ||
        n.key != key)
      continue;
    const double number = std::strtod(n.value.c_str(), nullptr);
    std::ostringstream shown;
    shown.precision(17);
    shown << number;
    values.push_back(std::isnan(number) ? std::string("nan") : shown.str());
  }
  return values;
}

std::set<std::string> RepairedKeys(const std::string& log) {
  // "message 45181 severity S group G [KEY, read, taken]"
  std::set<std::string> keys;
  for (const std::string& line : Lines(log)) {
    const std::size_t at = line.find("message 45181 severity ");
    const std::size_t open = at == std::string::npos ? at : line.find('[', at);
    if (open == std::string::npos) continue;
    const std::size_t end = line.find_first_of(",]", open);
    if (end != std::string::npos) keys.insert(line.substr(open + 1, end - open - 1));
  }
  return keys;
}

}  // namespace support
