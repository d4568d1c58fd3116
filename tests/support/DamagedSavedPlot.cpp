/*
 * Turns the text of a saved plot into damaged copies and reads out of a log which keys a reader
 * says it repaired. ForEachLine splits the text, and two line parsers sort out what can be
 * damaged: one takes named number lines, the other also takes unnamed list entries, flags and
 * colours. Damaged changes lines by key, while ValueItems and IdItems list single items by
 * zero-based line index for DamagedItem and CutAt to change one at a time. DamageCases and IdCases
 * combine these into numbered cases, of which a caller takes a slice by first and stride. Lines
 * are handled as views, so the text they come from has to outlive them.
 */
#include "support/DamagedSavedPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "buildpaths/BuildPaths.h"

namespace support {

namespace {
constexpr const char* kRealTrace = "add-trace P 1 1 real Continuous gen 40\n";
constexpr const char* kComplexTrace = "add-trace P 1 1 complex Continuous gen 40\n";
}  // namespace

// Each row gives the seed's file name, the plot type number and the commands that add data to plot
// P. The array has a fixed size of 14, and KindIndex finds a row by its file name, so the names
// must stay distinct.
const SavedKind kSavedKinds[14] = {
    {"rect.blk", 1,
     "add-trace P 1 1 real Continuous gen 40\nadd-trace P 2 1 real Continuous gen 40 2\n"},
    {"polar.blk", 2, kComplexTrace},
    {"pattern.blk", 3, kComplexTrace},
    {"smith.blk", 4, kComplexTrace},
    {"eye.blk", 5, "add-eye P 1 1 gen prbs 16 16 0.03 0.02\n"},
    {"constellation.blk", 6, "add-trace P 1 1 real Discrete gen 40\n"},
    {"contour.blk", 7, "add-contour P 1 1 1 -1 0.25 gen 11 11\n"},
    {"smith-contour.blk", 8, "add-contour P 1 1 1 -1 0.25 gen 11 11\n"},
    {"bode.blk", 20, kComplexTrace},
    {"stacked.blk", 21,
     "add-trace P 1 1 real Continuous gen 40\nadd-trace P 2 1 real Continuous gen 40 2\n"
     "add-trace P 3 1 real Continuous gen 40 3\n"},
    {"nyquist.blk", 23, kComplexTrace},
    {"digital.blk", 24, "add-signal P int 3 0 2 0,5,5,12,300\n"},
    {"datatable.blk", 25, kRealTrace},
    {"pmf.blk", 26, "add-eye-pmf P 1 1 gen 20 20\n"},
};

// Compares the file names as text, not the addresses of the rows, so a copy of a row finds its
// index too. A kind that is not in the table gives 14, one past the last valid index.
std::size_t KindIndex(const SavedKind& kind) {
  const auto same = [&kind](const SavedKind& each) {
    return std::string_view(each.file) == kind.file;
  };
  return static_cast<std::size_t>(
      std::find_if(std::begin(kSavedKinds), std::end(kSavedKinds), same) - std::begin(kSavedKinds));
}

// Cuts the file name at its first dot and turns hyphens into underscores: "smith-contour.blk"
// gives "smith_contour".
std::string KindName(const SavedKind& kind) {
  std::string name = kind.file;
  name = name.substr(0, name.find('.'));
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// Damaged recognises some of these by their exact spelling when it picks the item type, so a value
// added or respelled here needs a matching change there. 2147483647 is the largest i32 and
// 2147483648 the first whole number beyond it.
const char* const kDamageValues[6] = {"-1", "0", "2147483647", "2147483648", "nan", "1e308"};

namespace {
// A line `. "Key" TYPE VALUE` (or `: "Key" ...` in a list) taken apart, as views into the line:
// what comes before the type, the key, the type and the value. Parsed by hand and without
// copies: the tables parse a few million lines, and in the sanitizer build a regular expression
// or a string per line costs seconds of that.
struct NumberLine {
  // Runs from the start of the line through the blank after the key, indentation included, so that
  // head, type, a blank and the value put the line together again.
  std::string_view head;
  std::string_view key;
  std::string_view type;
  std::string_view value;
};

// Takes `  . "Left" i32 5` apart into the head `  . "Left" `, the key Left, the type i32 and the
// value 5. `out` is written only on success.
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
  // The value must be a single token: an empty one or one with a blank in it is refused, as is a
  // type outside the number types.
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
  // A final line end adds no empty line after it, while an empty line in the middle is passed on:
  // "a\n\nb\n" gives "a", "" and "b". Empty text gives no call.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    each(text.substr(start, end - start));
    start = end + 1;
  }
}
}  // namespace

// Opened in binary so that the bytes arrive unchanged. A file that cannot be opened gives an empty
// string and no exception, so a wrong name shows up only as an empty seed.
std::string SeedPlot(const std::string& file) {
  std::ostringstream text;
  text << std::ifstream(std::filesystem::path(buildpaths::SourceDir()) / "fuzz/seeds/plots" / file,
                        std::ios::binary)
              .rdbuf();
  return text.str();
}

// Agrees with the number of calls ForEachLine makes: "a\nb" and "a\nb\n" both count 2, and empty
// text counts 0.
std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
         (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// Sets the value on each number line whose key is in `keys` and copies the other lines. The result
// ends in a line end even where the text did not.
std::string Damaged(const std::string& text, const std::set<std::string>& keys,
                    const std::string& value) {
  const bool real = value == "nan" || value == "1e308";
  std::string out;
  out.reserve(text.size() + 64);
  ForEachLine(text, [&](std::string_view line) {
    NumberLine n;
    // The plain search for a quote and a blank comes first because it rejects many lines more
    // cheaply than the parser does. The keys are compared one by one because looking up a view in
    // this set would need a string built for each line.
    const bool damaged =
        line.find("\" ") != std::string_view::npos && ParseNumberLine(line, n) &&
        std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return key == n.key; });
    if (!damaged) {
      out.append(line).append("\n");
      return;
    }
    // The type is widened where the item's own cannot hold the value: 2147483648 on an i32 becomes
    // i64, -1 on a u32 becomes i64, and nan on an i32 becomes f64. Floating types stay as they
    // are, so 1e308 on an f32 is still written as f32.
    const bool wide = value == "2147483648" || (value == "-1" && n.type[0] == 'u');
    const std::string_view item = real && n.type[0] != 'f'   ? "f64"
                                  : wide && n.type[0] != 'f' ? "i64"
                                                             : n.type;
    out.append(n.head).append(item).append(" ").append(value).append("\n");
  });
  return out;
}

// Lists each key once, in the order of its first appearance.
std::vector<std::string> NumberKeys(const std::string& text) {
  std::vector<std::string> keys;
  ForEachLine(text, [&](std::string_view line) {
    NumberLine n;
    if (ParseNumberLine(line, n) && std::find(keys.begin(), keys.end(), n.key) == keys.end())
      keys.emplace_back(n.key);
  });
  return keys;
}

// Reads each value as a number and prints it again with 17 digits, so that different spellings of
// one number compare equal: "5" and "5.0" both give "5". The same rounding shows 0.1 as
// 0.10000000000000001.
std::vector<std::string> ValuesOf(const std::string& text, const std::string& key) {
  const std::string quoted = "\"" + key + "\"";
  std::vector<std::string> values;
  ForEachLine(text, [&](std::string_view line) {
    NumberLine n;
    // The search for the quoted key only skips lines cheaply; the comparison with the parsed key
    // decides.
    if (line.find(quoted) == std::string_view::npos || !ParseNumberLine(line, n) || n.key != key)
      return;
    const double number = std::strtod(std::string(n.value).c_str(), nullptr);
    std::ostringstream shown;
    shown.precision(17);
    shown << number;
    // NaN is spelled out by hand because a stream may print it with a sign or in another form.
    values.push_back(std::isnan(number) ? std::string("nan") : shown.str());
  });
  return values;
}

// Takes the text between the bracket and the first comma or closing bracket, so "[Left, -5, 0]"
// gives Left. A key reported several times appears once.
std::set<std::string> RepairedKeys(const std::string& log) {
  // "message 45181 severity S group G [KEY, read, taken]"
  std::set<std::string> keys;
  ForEachLine(log, [&](std::string_view line) {
    const std::size_t at = line.find("message 45181 severity ");
    // A missing message is passed on as npos, so the one test below covers both a line without the
    // message and a message without a bracket.
    const std::size_t open = at == std::string_view::npos ? at : line.find('[', at);
    if (open == std::string_view::npos) return;
    const std::size_t end = line.find_first_of(",]", open);
    if (end != std::string_view::npos) keys.emplace(line.substr(open + 1, end - open - 1));
  });
  return keys;
}

bool SaysDropped(const std::string& log, const std::string& key) {
  bool dropped = false;
  ForEachLine(log, [&](std::string_view line) {
    const std::size_t at = line.find("message 45181 severity ");
    const std::size_t open = at == std::string_view::npos ? at : line.find('[', at);
    if (open == std::string_view::npos) return;
    // The comma and blank after the key keep a longer key with the same beginning from matching.
    // Once a line has matched, the result stays true for the rest of the log.
    dropped =
        dropped || (line.substr(open + 1).starts_with(key + ", ") && line.ends_with(", dropped]"));
  });
  return dropped;
}

bool LaidOutAnew(const std::string& key) {
  static const std::set<std::string> kKeys = {"Left",
                                              "Top",
                                              "Right",
                                              "Bottom",
                                              "TextBoxHeight",
                                              "TextBoxMaxY",
                                              "LineMaxYXInGrid",
                                              "LineMaxYXOutOfGrid",
                                              "CartesianPlotRatio",
                                              "HistogramPlotRatio",
                                              "ModifySize",
                                              "ModifyPosition"};
  // The key must be longer than the tail, so "_spc" alone does not count while "a_spc" does.
  auto endsWith = [&key](const char* tail) {
    const std::size_t n = std::char_traits<char>::length(tail);
    return key.size() > n && key.compare(key.size() - n, n, tail) == 0;
  };
  return kKeys.count(key) || endsWith("_spc") || endsWith("_fwd") || endsWith("_fpr");
}

bool SizesAList(const std::string& key) { return key == "NumDivision" || key == "ShowFullWave"; }

bool RepairDropsItsBlock(const std::string& key) {
  return key == "PlotType" || key == "svid" || key == "RangeMin" || key == "RangeMax";
}

// Only plain digits count: "0" and "2147483648" pass, while "-1", "nan" and "1e308" do not.
bool KeptForItsTrace(const std::string& key, const std::string& value) {
  return key == "IDMapItem" && !value.empty() &&
         std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// TypedValue takes a text with an 'e' in it, "nan" or "inf" as real and hands the others to
// std::stoll, so a new entry must be one or the other. 4294967296 is the first whole number past
// 32 unsigned bits, and 1e-320 is a double below the normal range.
const char* const kItemDamageValues[10] = {"-1",         "0",   "1",   "2147483647", "2147483648",
                                           "4294967296", "nan", "inf", "1e308",      "1e-320"};

namespace {

// The lines of the text, as std::getline reads them.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
  return lines;
}

// Puts a line end after each line, so a text that lacked the last one gains it.
std::string Joined(const std::vector<std::string_view>& lines) {
  std::string out;
  for (std::string_view line : lines) out.append(line).append("\n");
  return out;
}

// The line that ends the block opening at `line`: the first after it at its own indentation;
// past the last line when none does.
std::size_t BlockEnd(const std::vector<std::string_view>& lines, std::size_t line) {
  // Only indentation decides here, not the character that closes the block. An empty line has no
  // indentation to compare and is passed over when the opening line has text.
  const std::size_t indent = lines[line].find_first_not_of(" ");
  std::size_t end = line + 1;
  while (end < lines.size() && lines[end].find_first_not_of(" ") != indent) ++end;
  return end;
}

// The name of a `* "Name"` or `+ "Name"` line; empty for any other line.
std::string_view OpenedName(std::string_view line) {
  const std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos || (line[at] != '*' && line[at] != '+') ||
      line.substr(at + 1, 2) != " \"")
    return {};
  const std::size_t end = line.find('"', at + 3);
  return end == std::string_view::npos ? std::string_view() : line.substr(at + 3, end - at - 3);
}

// Wider than the types ParseNumberLine takes: i16, colours and flags count as well. Items of a
// type not listed here are left out of the item damage.
bool IsValueType(std::string_view type) {
  static constexpr std::string_view kTypes[] = {"i16", "i32", "i64", "u32", "u64",
                                                "f32", "f64", "rgb", "bool"};
  return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// An item line taken apart: what comes before its type, its name (empty for an unnamed list
// entry) and its type; false for any other line.
bool ParseItemLine(std::string_view line, std::string_view& head, std::string_view& name,
                   std::string_view& type) {
  // `. "Left" i32 5` gives the head `. "Left" ` and the name Left; the list entry `: i64 7` gives
  // the head `: ` and an empty name. The outputs may already be written when the result is false,
  // so use them only on true.
  const std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos || (line[at] != '.' && line[at] != ':') ||
      line.substr(at + 1, 1) != " ")
    return false;
  std::size_t typeAt = at + 2;
  name = {};
  if (line.substr(at + 2, 1) == "\"") {
    const std::size_t keyEnd = line.find('"', at + 3);
    if (keyEnd == std::string_view::npos) return false;
    name = line.substr(at + 3, keyEnd - at - 3);
    typeAt = keyEnd + 2;
  } else if (line[at] == '.') {
    return false;
  }
  // On a line that stops right after its key, typeAt lies past the end. The search then finds
  // nothing and the function returns before substr could throw.
  const std::size_t typeEnd = line.find(' ', typeAt);
  if (typeEnd == std::string_view::npos) return false;
  type = line.substr(typeAt, typeEnd - typeAt);
  head = line.substr(0, typeAt);
  return IsValueType(type);
}

// The item type and text of a damage value where the item's own type cannot hold it.
std::string TypedValue(std::string_view type, const std::string& value) {
  // Real values go first because std::stoll below would misread "1e308" as 1 and throw on "nan".
  // An f32 keeps its type, and any other type becomes f64.
  const bool real = value == "nan" || value == "inf" || value.find('e') != std::string::npos;
  if (real) return std::string(type == "f32" ? "f32" : "f64") + " " + value;
  if (type == "f32" || type == "f64") return std::string(type) + " " + value;
  const long long whole = std::stoll(value);
  if (type == "rgb") {
    // A colour is 32 bits: those of the value when they hold it.
    if (whole >= INT32_MIN && whole <= UINT32_MAX) {
      // Eight hexadecimal digits and the terminating zero. -1 becomes FFFFFFFF and 2147483648
      // becomes 80000000, while 4294967296 needs more than 32 bits and is written as i64 below.
      char hex[9];
      std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(whole));
      return std::string("rgb ") + hex;
    }
    return "i64 " + value;
  }
  // The narrowest type that fits is tried first: for an i16 item, 1 stays i16, 2147483647 becomes
  // i32 and 2147483648 falls through to i64. A flag takes a number as i32, and -1 on an unsigned
  // item ends up as i64.
  if (type == "i16" && whole >= INT16_MIN && whole <= INT16_MAX) return "i16 " + value;
  if ((type == "i16" || type == "i32" || type == "bool") && whole >= INT32_MIN &&
      whole <= INT32_MAX)
    return "i32 " + value;
  if (type == "u32" && whole >= 0 && whole <= UINT32_MAX) return "u32 " + value;
  if (type == "u64" && whole >= 0) return "u64 " + value;
  return "i64 " + value;
}

// The number an item line holds (a flag as 0 or 1, a colour as its 32 bits), to tell a damage
// value that only restates it; NaN when the line holds none.
double HeldNumber(std::string_view line) {
  std::string_view head, name, type;
  if (!ParseItemLine(line, head, name, type)) return std::nan("");
  // The value starts one blank after the type, and the head already includes the blank before the
  // type.
  const std::string value(line.substr(head.size() + type.size() + 1));
  if (type == "bool") return value == "yes" ? 1 : value == "no" ? 0 : std::nan("");
  if (type == "rgb") return static_cast<double>(std::strtoul(value.c_str(), nullptr, 16));
  return std::strtod(value.c_str(), nullptr);
}

}  // namespace

// Walks the text with a stack of open lists, pushing at '*' and popping at ';'. An unnamed entry
// takes the name of the innermost list, so `: i64 7` inside `* "PtID"` gets PtID as both its name
// and its list. A '.' item gets an empty list even when it stands inside one.
std::vector<SavedItem> ValueItems(const std::string& text) {
  std::vector<SavedItem> items;
  std::vector<std::string> lists;  // the names of the lists open at each line
  std::size_t index = 0;
  ForEachLine(text, [&](std::string_view line) {
    const std::size_t at = line.find_first_not_of(" \t");
    // A list whose name cannot be read is pushed with an empty name, so that its ';' does not pop
    // the list around it.
    if (at != std::string_view::npos && line[at] == '*') lists.emplace_back(OpenedName(line));
    if (at != std::string_view::npos && line[at] == ';' && !lists.empty()) lists.pop_back();
    std::string_view head, name, type;
    if (ParseItemLine(line, head, name, type))
      items.push_back({.line = index,
                       .name = !name.empty()   ? std::string(name)
                               : lists.empty() ? std::string()
                                               : lists.back(),
                       .type = std::string(type),
                       .list = line[at] == ':' && !lists.empty() ? lists.back() : std::string()});
    // Counts lines that hold no item too, so the index fits the vector that Lines returns for the
    // same text.
    ++index;
  });
  return items;
}

// Returns the text unchanged when the index is past the end or the line is no item, so an item
// must come from this same text.
std::string DamagedItem(const std::string& text, const SavedItem& item, const std::string& value) {
  std::vector<std::string_view> lines = Lines(text);
  if (item.line >= lines.size()) return text;
  std::string_view head, name, type;
  if (!ParseItemLine(lines[item.line], head, name, type)) return text;
  // The vector keeps a view of this string, so it has to live until Joined has copied the lines.
  const std::string damaged = std::string(head) + TypedValue(type, value);
  lines[item.line] = damaged;
  return Joined(lines);
}

// Compares numbers and not spellings, so "0" restates a flag that reads "no" and "1" restates the
// colour 00000001.
bool RestatesItem(const std::string& text, const SavedItem& item, const std::string& value) {
  const std::vector<std::string_view> lines = Lines(text);
  if (item.line >= lines.size()) return false;
  const double given = std::strtod(value.c_str(), nullptr);
  const double held = HeldNumber(lines[item.line]);
  // NaN restates an item that holds NaN (one that holds no number reads as NaN too).
  std::string_view head, name, type;
  return given == held || (std::isnan(given) && std::isnan(held) &&
                           ParseItemLine(lines[item.line], head, name, type));
}

// An empty result means that the cut does not apply to this line; DamageCases drops such cases.
std::string CutAt(const std::string& text, std::size_t line, Cut cut) {
  std::vector<std::string_view> lines = Lines(text);
  if (line >= lines.size()) return {};
  // Declared outside the switch because a view of it stays in `lines` until Joined runs.
  std::string renamed;
  switch (cut) {
    case Cut::kLineDeleted:
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
      break;
    case Cut::kLineRepeated:
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line), lines[line]);
      break;
    case Cut::kKeyRenamed: {
      const std::size_t quote = lines[line].find('"');
      if (quote == std::string_view::npos) return {};
      // The new text goes right after the first quote, so "Left" becomes "RenamedLeft" and the
      // rest of the line stays as it was.
      renamed = std::string(lines[line].substr(0, quote + 1)) + "Renamed" +
                std::string(lines[line].substr(quote + 1));
      lines[line] = renamed;
      break;
    }
    case Cut::kBlockRepeated: {
      if (OpenedName(lines[line]).empty()) return {};
      const std::size_t end = BlockEnd(lines, line);
      // A block without an end line cannot be repeated whole, so no text is given.
      if (end >= lines.size()) return {};
      const std::vector<std::string_view> block(
          lines.begin() + static_cast<std::ptrdiff_t>(line),
          lines.begin() + static_cast<std::ptrdiff_t>(end) + 1);
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end) + 1, block.begin(),
                   block.end());
      break;
    }
  }
  return Joined(lines);
}

// Gives the zero-based lines of the named '+' blocks; lists opened with '*' are left out.
std::vector<std::size_t> BlockLines(const std::string& text) {
  std::vector<std::size_t> opened;
  std::size_t index = 0;
  ForEachLine(text, [&](std::string_view line) {
    const std::size_t at = line.find_first_not_of(" \t");
    if (at != std::string_view::npos && line[at] == '+' && !OpenedName(line).empty())
      opened.push_back(index);
    ++index;
  });
  return opened;
}

// The cases of the kind's seed, every `stride`th from `first`, the undamaged plot first.
std::vector<DamageCase> DamageCases(const std::string& seed, std::size_t first,
                                    std::size_t stride) {
  // The undamaged plot is outside the numbering, so each slice starts with it. `stride` must not
  // be zero, and `first` must be below it or no damaged case is taken.
  std::vector<DamageCase> cases = {{.what = "undamaged", .name = "", .list = "", .text = seed}};
  std::size_t index = 0;
  // Counts each case but builds the text only for those taken, which saves the copies of the
  // skipped ones. With stride 3 and first 1 the cases 1, 4 and 7 are built, and the slices from 0
  // to stride - 1 together cover each case once.
  auto take = [&](auto make) {
    if (index++ % stride == first) cases.push_back(make());
  };
  const std::vector<SavedItem> items = ValueItems(seed);
  for (const SavedItem& item : items) {
    const std::string at = " (line " + std::to_string(item.line + 1) + ")";
    for (const char* value : kItemDamageValues)
      take([&] {
        // `.value` is false where the damage writes the number the item already holds, since such
        // a case changes nothing that could be noticed.
        return DamageCase{.what = item.name + at + " at " + value,
                          .name = item.name,
                          .list = item.list,
                          .value = !RestatesItem(seed, item, value),
                          .text = DamagedItem(seed, item, value)};
      });
    const std::pair<Cut, const char*> cuts[] = {{Cut::kLineDeleted, "deleted"},
                                                {Cut::kLineRepeated, "repeated"},
                                                {Cut::kKeyRenamed, "renamed"}};
    for (const auto& [cut, how] : cuts)
      take([&] {
        return DamageCase{.what = item.name + at + " " + how,
                          .name = item.name,
                          .list = item.list,
                          .text = CutAt(seed, item.line, cut)};
      });
  }
  const std::vector<std::string_view> lines = Lines(seed);
  for (std::size_t line : BlockLines(seed))
    take([&] {
      // The file's own block repeated is text after the block, where the reader stops.
      const bool root = lines[line].find_first_not_of(" ") == 0;
      return DamageCase{.what = "block at line " + std::to_string(line + 1) + " repeated",
                        .name = "",
                        .list = "",
                        .text = CutAt(seed, line, Cut::kBlockRepeated),
                        .refusedAt = root ? BlockEnd(lines, line) + 2 : 0};
    });
  // Done after the numbering, so a cut that does not apply still uses up its number and the slices
  // stay the same. An empty seed loses its undamaged case here as well.
  std::erase_if(cases, [](const DamageCase& c) { return c.text.empty(); });
  return cases;
}

// Picks the i64 items that hold an id: a '.' item by its own name, a list entry by the name of its
// list. A new kind of id has to be added to one of these rules to be covered by IdCases.
std::vector<SavedItem> IdItems(const std::string& text) {
  static const std::set<std::string, std::less<>> kIdLists = {
      "TransSrcDwg", "PtID", "ID", "view", "HiddenDrawings", "StockNameIDMap", "IdMap"};
  const std::vector<std::string_view> lines = Lines(text);
  std::vector<SavedItem> items;
  for (const SavedItem& item : ValueItems(text)) {
    if (item.type != "i64") continue;
    const std::string_view line = lines[item.line];
    const bool keyed = line[line.find_first_not_of(" \t")] == '.';
    if (keyed) {
      const bool id =
          (item.name.ends_with("ID") && item.name != "NextUniqueID") || item.name == "svid";
      if (id) items.push_back(item);
      continue;
    }
    if (item.list == "IDMapItem") {
      // Only the last entry of such a list is taken, the one directly before the closing ';': of
      // `: i64 4`, `: i64 9` and `;` it is the 9.
      const std::size_t next = item.line + 1;
      if (next < lines.size() && lines[next].find_first_not_of(" ") != std::string_view::npos &&
          lines[next][lines[next].find_first_not_of(" ")] == ';')
        items.push_back(item);
    } else if (kIdLists.contains(item.list)) {
      items.push_back(item);
    }
  }
  // A plot type's number under "ID" in a drawing list's block ("PT") is no id.
  std::erase_if(items, [&](const SavedItem& item) {
    if (item.name != "ID" || !item.list.empty()) return false;
    for (std::size_t back = item.line; back-- > 0;) {
      const std::size_t at = lines[back].find_first_not_of(" ");
      if (at == std::string_view::npos) continue;
      if (lines[back][at] == '+') return OpenedName(lines[back]) == "PT";
    }
    return false;
  });
  return items;
}

// Sets each id item to each other id found in the seed and to one unused id, with the same slicing
// as DamageCases.
std::vector<DamageCase> IdCases(const std::string& seed, std::size_t first, std::size_t stride) {
  const std::vector<SavedItem> items = IdItems(seed);
  const std::vector<std::string_view> lines = Lines(seed);
  std::set<long long> held;
  std::vector<long long> values;
  for (const SavedItem& item : items) {
    // The id passes through a double, which is exact up to 2 to the power of 53. `values` keeps
    // one entry per item, negative ones included, so that both share an index; `held` has only the
    // distinct ids from 0 up.
    const long long value = static_cast<long long>(HeldNumber(lines[item.line]));
    values.push_back(value);
    if (value >= 0) held.insert(value);
  }
  // A deleted item's id: the last below the plot's next id that no item holds.
  long long deleted = -1;
  constexpr std::string_view kNextID = "\"NextUniqueID\" i64 ";
  const std::size_t next = seed.find(kNextID);
  // With a next id of 9 and the ids 3, 7 and 8 held, the search passes 8 and 7 and stops at 6.
  // `deleted` stays -1 when the key is missing or no free id above 0 is left, and no such case is
  // made.
  if (next != std::string::npos)
    for (long long id = std::strtoll(seed.c_str() + next + kNextID.size(), nullptr, 10) - 1; id > 0;
         --id)
      if (!held.contains(id)) {
        deleted = id;
        break;
      }
  std::vector<DamageCase> cases = {{.what = "undamaged", .name = "", .list = "", .text = seed}};
  std::size_t index = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const SavedItem& item = items[i];
    std::vector<long long> ids;
    // The set is sorted and the deleted id comes last, which fixes the numbering: with 3, 7 and 8
    // held and 6 deleted, an item holding 7 is set to 3, 8 and 6.
    for (long long id : held)
      if (id != values[i]) ids.push_back(id);
    if (deleted >= 0 && deleted != values[i]) ids.push_back(deleted);
    for (long long id : ids) {
      if (index++ % stride != first) continue;
      const std::string value = std::to_string(id);
      cases.push_back({.what = item.name + " (line " + std::to_string(item.line + 1) + ") " +
                               std::to_string(values[i]) + " set to " + value +
                               (id == deleted ? ", a deleted item's id" : ", another item's id"),
                       .name = item.name,
                       .list = item.list,
                       .value = true,
                       .text = DamagedItem(seed, item, value)});
    }
  }
  return cases;
}

}  // namespace support
