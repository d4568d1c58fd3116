// A saved plot of each kind with its checked numbers damaged: each key that the readers take
// in a range (the settings' ranges, the ids of sources and rows, an x-marker's position, the
// plot type) set to -1, 0, 2^31-1, 2^31, NaN and 1e308, one key at a time. The plot loads,
// either keeping the value (it saves it back) or repairing it with message 45181 naming the
// key; it paints under the sanitizers with no internal check; and it saves back a file of as
// many lines as the undamaged file gives, so no setting is lost and none comes twice. Each
// load paints a small view, so that the table stays fast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "InProcessRectangularTest.h"

namespace {

// The fourteen kinds, as the fuzz target's seeds save them, with the type the host made each.
struct SavedKind {
  const char* file;
  int type;
};
const SavedKind kKinds[] = {
    {"rect.blk", 1},       {"polar.blk", 2},         {"pattern.blk", 3},  {"smith.blk", 4},
    {"eye.blk", 5},        {"constellation.blk", 6}, {"contour.blk", 7},  {"smith-contour.blk", 8},
    {"bode.blk", 20},      {"stacked.blk", 21},      {"nyquist.blk", 23}, {"digital.blk", 24},
    {"datatable.blk", 25}, {"pmf.blk", 26},
};

const char* const kDamage[] = {"-1", "0", "2147483647", "2147483648", "nan", "1e308"};

// The keys the table damages, wherever a kind saves them.
const char* const kCheckedKeys[] = {
    "LineWidth",
    "SymbolFrequency",
    "TableBorderLineWidth",
    "TableGridLineWidth",
    "StackHeightInPix",
    "AnalogStackHeightInPix",
    "DigitalStackHeightInPix_Digital",
    "DecimalFieldWidth",
    "DecimalFieldPrecision",
    "FieldWidth",
    "Precision",
    "CircDecimalFieldWidth",
    "CircDecimalFieldPrecision",
    "CircleAxisMinorDivCount",
    "CircleAxisMajorDivCount",
    "NumColors",
    "NumDataPerPage",
    "XValue",
    "PlotType",
    "stacked.row",
    "MinScale",
    "MaxScale",
    "SymbolFrequency",
};

// The lines of a named number (`. "Key" TYPE VALUE`, or `: "Key" ...` in a list); the groups are
// what comes before the type, the key, the type and the value.
const std::regex& NumberLine() {
  static const std::regex line(R"re(^(\s*[.:] "([^"]+)" )(i32|i64|u32|u64|f64|f32) (\S+)$)re");
  return line;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text with every number under one of the keys set to the value. A value its item cannot
// hold comes in a wider item, as a damaged file carries it (a real or a 64-bit integer where a
// 32-bit one belongs); the block reader itself refuses a 32-bit item out of its range.
std::string Damaged(const std::string& text, const std::set<std::string>& keys,
                    const std::string& value) {
  std::string out;
  for (const std::string& line : Lines(text)) {
    std::smatch m;
    if (std::regex_match(line, m, NumberLine()) && keys.count(m[2].str())) {
      const std::string type = m[3].str();
      const bool real = value == "nan" || value == "1e308";
      const bool wide = value == "2147483648" || (value == "-1" && type[0] == 'u');
      const std::string item = real && type[0] != 'f'   ? "f64"
                               : wide && type[0] != 'f' ? "i64"
                                                        : type;
      out += m[1].str() + item + " " + value + "\n";
    } else {
      out += line + "\n";
    }
  }
  return out;
}

// The keys of the table that the file holds.
std::vector<std::string> NumberKeys(const std::string& text) {
  std::set<std::string> held;
  for (const std::string& line : Lines(text)) {
    std::smatch m;
    if (std::regex_match(line, m, NumberLine())) held.insert(m[2].str());
  }
  std::vector<std::string> keys;
  for (const char* key : kCheckedKeys)
    if (held.count(key) && std::find(keys.begin(), keys.end(), key) == keys.end())
      keys.push_back(key);
  return keys;
}

// The values saved under a key, in file order, as numbers (NaN as its text).
std::vector<std::string> ValuesOf(const std::string& text, const std::string& key) {
  std::vector<std::string> values;
  for (const std::string& line : Lines(text)) {
    std::smatch m;
    if (!std::regex_match(line, m, NumberLine()) || m[2].str() != key) continue;
    const double number = std::strtod(m[4].str().c_str(), nullptr);
    std::ostringstream shown;
    shown.precision(17);
    shown << number;
    values.push_back(std::isnan(number) ? std::string("nan") : shown.str());
  }
  return values;
}

// The keys that messages 45181 of the log name.
std::set<std::string> RepairedKeys(const std::string& log) {
  static const std::regex repair(R"re(message 45181 severity \d+ group -?\d+ \[([^,\]]*))re");
  std::set<std::string> keys;
  for (std::sregex_iterator it(log.begin(), log.end(), repair), end; it != end; ++it)
    keys.insert((*it)[1].str());
  return keys;
}

class DamagedFileScenarioTest : public InProcessRectangularTest,
                                public ::testing::WithParamInterface<SavedKind> {
 protected:
  // Loads the text as plot P, paints it small and saves it back; the log of the run.
  std::string LoadPaintSave(const std::string& text) {
    std::ofstream(m_out / "in.blk", std::ios::binary | std::ios::trunc) << text;
    m_log.str("");
    const std::string type = std::to_string(GetParam().type);
    Run("load", "messages\nload P " + type +
                    " 200 150 in.blk\nrender P out.png\nsave P out.blk report\nmessages\n"
                    "destroy P\n");
    return m_log.str();
  }
};

TEST_P(DamagedFileScenarioTest, EveryNumberIsKeptOrRepairedAndThePlotPaintsAndSavesWhole) {
  std::string seed;
  {
    std::ostringstream text;
    text << std::ifstream(
                std::filesystem::path(PLOT_SOURCE_DIR) / "fuzz/seeds/plots" / GetParam().file,
                std::ios::binary)
                .rdbuf();
    seed = text.str();
  }
  ASSERT_FALSE(seed.empty()) << GetParam().file;
  const std::string whole = LoadPaintSave(seed);
  ASSERT_NE(whole.find("painted"), std::string::npos) << whole;
  const std::size_t lines = Lines(m_out.ReadFile("out.blk")).size();
  ASSERT_GT(lines, 10u) << whole;

  const std::vector<std::string> keys = NumberKeys(seed);
  for (const std::string& key : keys) {
    for (const char* value : kDamage) {
      const std::string what = std::string(GetParam().file) + ": " + key + " at " + value;
      const std::string sent = Damaged(seed, {key}, value);
      const std::string log = LoadPaintSave(sent);
      ASSERT_NE(log.find("render P out.png: 200x150 painted"), std::string::npos) << what << log;
      ASSERT_EQ(log.find("internal checks:"), std::string::npos) << what << log;
      const std::string saved = m_out.ReadFile("out.blk");
      // A row id that is no integer is left out (said): its curve takes a row of its own, and the
      // rows of the file are laid out anew.
      const bool rowsAnew =
          key == "stacked.row" && (std::string(value) == "nan" || std::string(value) == "1e308");
      if (!rowsAnew) {
        EXPECT_EQ(Lines(saved).size(), lines) << what << "\n" << log;
      }
      // The key damaged is said, or kept as the file gave it.
      if (!RepairedKeys(log).count(key)) {
        EXPECT_EQ(ValuesOf(saved, key), ValuesOf(sent, key))
            << what << ": changed without a message\n"
            << log;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileScenarioTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
