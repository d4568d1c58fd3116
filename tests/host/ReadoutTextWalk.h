#pragma once
// What the read-out text tests share: running a scenario and reading its cases, tables, exports
// and dumps back, and judging a text against the value it stands for (to the digits it shows, in
// its unit, no longer than a dozen characters).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "RunPlothost.h"
#include "kxcore/string/NumberText.h"
#include "kxcore/units/ReadoutText.h"
#include "kxcore/units/Units.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

// The quoted texts of a line, in order.
inline std::vector<std::string> Quoted(const std::string& line, char quote = '"') {
  std::vector<std::string> out;
  for (std::size_t at = line.find(quote); at != std::string::npos;) {
    const std::size_t end = line.find(quote, at + 1);
    if (end == std::string::npos) break;
    out.push_back(line.substr(at + 1, end - at - 1));
    at = line.find(quote, end + 1);
  }
  return out;
}

// Runs the scenario `text` from `dir`/s.scn, writing into `dir`/out, with `program` (as
// RunPlothost takes it).
inline PlothostResult RunReadoutScenario(const TempDir& dir, const std::string& text,
                                         const char* program = buildpaths::PlothostPath()) {
  std::ofstream(dir / "s.scn", std::ios::binary) << text;
  return RunPlothost(dir, {"run", "--out", (dir / "out").string(), (dir / "s.scn").string()},
                     program);
}

// The output of each `echo case NAME` block.
inline std::map<std::string, std::vector<std::string>> Cases(const std::string& out) {
  std::map<std::string, std::vector<std::string>> cases;
  std::istringstream lines(out);
  std::string line, name;
  while (std::getline(lines, line)) {
    if (line.rfind("case ", 0) == 0)
      name = line.substr(5);
    else if (!name.empty())
      cases[name].push_back(line);
  }
  return cases;
}

// The table's cells by column title, from `table NAME markers|deltas` or `legend NAME`.
inline std::map<std::string, std::string> Row(const std::vector<std::string>& lines, int row,
                                              const std::string& after) {
  std::map<std::string, std::string> cells;
  std::vector<std::string> titles;
  bool inTable = false;
  for (const std::string& line : lines) {
    if (line.rfind(after, 0) == 0) inTable = true;
    if (!inTable) continue;
    if (line.find("columns:") != std::string::npos) titles = Quoted(line);
    if (line.find("row " + std::to_string(row) + ":") != std::string::npos) {
      const std::vector<std::string> texts = Quoted(line);
      for (std::size_t i = 0; i < texts.size() && i < titles.size(); ++i)
        cells[titles[i]] = texts[i];
      return cells;
    }
  }
  return cells;
}

// Half a unit in the last place a number's text shows ("1.25" 0.005, "2.0E+03" 50): the text
// stands for every value within it.
inline double HalfOfLastShownDigit(const std::wstring& s) {
  const std::size_t e = s.find_first_of(L"eE"), point = s.find(L'.');
  const std::size_t mantissa = e == std::wstring::npos ? s.size() : e;
  const int decimals =
      point == std::wstring::npos || point > mantissa ? 0 : static_cast<int>(mantissa - point - 1);
  const int exponent = e == std::wstring::npos ? 0 : std::stoi(s.substr(e + 1));
  return 0.5 * std::pow(10.0, exponent - decimals);
}

// Why a read-out text is wrong for the SI value `want` (units of `family`; NaN: any value), or
// empty. With `anyPrefix` a number without a unit may stand in any unit of the family. A text
// of a display of another precision than the default 4 may be as much longer.
inline std::string Judge(const std::string& text, double want, Units::FullUnitType family,
                         bool anyPrefix = false, int precision = 4) {
  const std::wstring wide(text.begin(), text.end());
  double number = 0.0;
  const std::size_t used = NumberText::Parse(wide, number);
  if (used == 0) return "not a number";
  const AString numberText(wide.substr(0, used));
  const std::size_t sign = wide[0] == L'-' || wide[0] == L'+' ? 1 : 0;
  if (used - sign > ReadoutText::LongestFixed(precision)) return "longer than a dozen characters";
  if (std::isnan(want)) return "";
  const AString unitText(wide.substr(used));
  std::vector<Units::FullUnitType> units;
  if (!unitText.empty()) {
    units.push_back(Units::GetFullUnitType(unitText, Units::ConvertToUnitType(family)));
  } else if (anyPrefix) {
    for (int q = -18; q <= 12; q += 3)
      units.push_back(Units::GetFullUnitType(Units::ConvertToUnitType(family), q));
  } else {
    units.push_back(family);
  }
  const std::wstring& s = numberText.str();
  const double half = HalfOfLastShownDigit(s);
  const bool fewDigits = ReadoutText::SignificantDigits(numberText) < 4;
  for (const Units::FullUnitType unit : units) {
    const double shown = Units::ConvertFromSI(want, unit);
    const double off = std::fabs(number - shown);
    if (off > half * (1 + 1e-9) + 1e-12 * std::fabs(shown)) continue;
    if (fewDigits && off > 1e-12 * std::fabs(shown)) return "fewer than four significant digits";
    return "";
  }
  return "reads another value";
}

inline void ExpectReads(const std::string& text, double want, Units::FullUnitType family,
                        bool anyPrefix = false, int precision = 4) {
  const std::string fault = Judge(text, want, family, anyPrefix, precision);
  if (!fault.empty()) ADD_FAILURE() << fault << ": '" << text << "' for " << want;
}

// Magnitudes over the whole double range; each trace holds base * (1 + 0.1 i) at times i * 10 us.
constexpr int kExponents[] = {-30, -18, -4, 0, 16, 180, 300};
constexpr double kMantissa = 3.14159;
constexpr int kSamples = 21;

inline double Base(int exponent) { return kMantissa * std::pow(10.0, exponent); }

struct WalkUnit {
  const char* name;
  Units::FullUnitType unit;
  Units::FullUnitType family;
};

// Whether the whole walk was asked for (PLOT_READOUT_WALK=whole); by default a slice.
inline bool WholeWalk() {
  const char* walk = std::getenv("PLOT_READOUT_WALK");
  return walk != nullptr && std::string(walk) == "whole";
}

// The units the walks over the complex and the other kinds give their traces.
const WalkUnit kComplexWalkUnits[] = {{"V", Units::kVolt, Units::kVolt},
                                      {"mV", Units::kMillivolt, Units::kVolt},
                                      {"none", Units::knone, Units::knone}};

struct WalkItem {
  const WalkUnit* unit;
  double given;  // in the trace's unit
};

// The values those walks show: plus and minus m 10^e in each of their units, where the value
// and its SI value are finite and not zero; whole, every decade and a third mantissa.
inline std::vector<WalkItem> ComplexWalkItems(bool whole) {
  std::vector<int> exponents;
  std::vector<double> mantissas = {1.0, 1.00001};
  if (whole) {
    for (int e = -300; e <= 306; ++e) exponents.push_back(e);
    mantissas.push_back(1.7);
  } else {
    exponents = {-300, -12, 0, 16, 300};
  }
  std::vector<WalkItem> items;
  for (const int e : exponents)
    for (const double sign : {1.0, -1.0})
      for (const double m : mantissas)
        for (const WalkUnit& u : kComplexWalkUnits) {
          const double given = sign * m * std::pow(10.0, e);
          const double si = Units::ConvertToSI(given, u.unit);
          if (std::isfinite(si) && si != 0 && std::isfinite(given)) items.push_back({&u, given});
        }
  return items;
}

// The digits of a number's text from the first that is not zero to the last that is not.
inline int DigitSpan(const AString& text) {
  std::string digits;
  for (const wchar_t c : text.str()) {
    if (c == L'e' || c == L'E') break;
    if (c >= L'0' && c <= L'9' && (c != L'0' || !digits.empty())) digits += static_cast<char>(c);
  }
  const std::size_t last = digits.find_last_not_of('0');
  return last == std::string::npos ? 0 : static_cast<int>(last + 1);
}

// An exported cell: the number, in its own unit or the header's, is the SI value to every
// digit it has, and (with ownDigits) has no more digits than the SI value's shortest text.
inline std::string JudgeExport(const std::string& cell, const std::string& headerUnit, double si,
                               Units::FullUnitType family, bool ownDigits = true) {
  const std::wstring wide(cell.begin(), cell.end());
  double number = 0.0;
  const std::size_t used = NumberText::Parse(wide, number);
  if (used == 0) return "not a number";
  const std::wstring own = wide.substr(used);
  const std::wstring unitText =
      own.empty() ? std::wstring(headerUnit.begin(), headerUnit.end()) : own;
  if (unitText.empty() && family != Units::knone) return "names no unit";
  const Units::FullUnitType unit =
      unitText.empty()
          ? Units::knone
          : Units::GetFullUnitType(AString(unitText), Units::ConvertToUnitType(family));
  if (unit == Units::kUnitNotFound) return "names an unknown unit";
  const double back = Units::ConvertToSI(number, unit);
  if (std::fabs(back - si) > 1e-15 * std::fabs(si)) return "reads another value";
  if (ownDigits && DigitSpan(AString(wide.substr(0, used))) > DigitSpan(NumberText::ToText(si)))
    return "more digits than the value has";
  return "";
}

// The header's unit of a column titled "TITLE [UNIT]", or empty.
inline std::string HeaderUnit(const std::string& title) {
  const std::size_t open = title.find(" [");
  if (open == std::string::npos || title.back() != ']') return "";
  return title.substr(open + 2, title.size() - open - 3);
}

inline std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> out(1);
  for (const char c : line) {
    if (c == separator)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// The lines of an export's listing ("export-table P KIND FILE: written" and its lines): column
// titles and the cells of each row by its first cell.
struct Exported {
  std::vector<std::string> titles;
  std::map<std::string, std::vector<std::string>> rows;
};

inline Exported ReadExport(const std::vector<std::string>& lines, const std::string& after) {
  Exported out;
  bool in = false;
  for (const std::string& line : lines) {
    if (line.rfind(after, 0) == 0) {
      in = true;
      continue;
    }
    if (!in) continue;
    if (line.rfind("  ", 0) != 0) break;
    const std::vector<std::string> cells = Split(line.substr(2), ',');
    if (out.titles.empty())
      out.titles = cells;
    else
      out.rows[cells.front()] = cells;
  }
  return out;
}

// The column titles of every table listed (`columns:`) and every export's header line: a title
// with a blank at either end (an empty line of a title joined to the others) names its column
// otherwise in the table than in its export or in a user's script.
inline void ExpectTitlesTrimmed(const std::vector<std::string>& lines) {
  for (std::size_t at = 0; at < lines.size(); ++at) {
    std::vector<std::string> titles;
    if (lines[at].rfind("  columns:", 0) == 0) {
      titles = Quoted(lines[at]);
    } else if (lines[at].rfind("export-table ", 0) == 0 && at + 1 < lines.size() &&
               lines[at + 1].rfind("  ", 0) == 0) {
      titles = Split(lines[at + 1].substr(2), ',');
    }
    for (const std::string& title : titles) {
      if (!title.empty() && (title.front() == ' ' || title.back() == ' '))
        ADD_FAILURE() << "the title '" << title << "' has a blank at an end: " << lines[at];
    }
  }
}

// The dump's characteristic values: `"CURVE" ["TEXT"]`.
inline std::map<std::string, std::string> DumpedCharacteristics(
    const std::vector<std::string>& lines) {
  std::map<std::string, std::string> out;
  bool in = false;
  for (const std::string& line : lines) {
    if (line.find("TraceChars [") != std::string::npos) {
      in = true;
      continue;
    }
    if (!in) continue;
    if (line.find("SingleMarkers") != std::string::npos) break;
    const std::vector<std::string> quoted = Quoted(line);
    if (quoted.size() == 2) out[quoted[0]] = quoted[1];
  }
  return out;
}

// A gain in dB stands for a magnitude: near 0 dB the last bit of |z| moves 20 log10 |z| by a
// large part of itself, so a gain is judged by the magnitude it reads back as, not by its dB.
// `text` with its shown digits (d +- half a unit in its last place) covers |z|.
// An eye's measurements as each place shows them: the legend, transposed (a row a measurement,
// its text in the curve's column), the listing of the characteristics, and the dump's names
// with the texts of the curve's line.
struct EyeMeasurementTexts {
  std::map<std::string, std::string> legend;
  std::map<std::string, std::string> listed;
  std::vector<std::string> dumpNames;
  std::vector<std::string> dumpTexts;
};
inline EyeMeasurementTexts ReadEyeMeasurements(const std::vector<std::string>& lines) {
  EyeMeasurementTexts texts;
  for (const std::string& line : lines) {
    const std::vector<std::string> quoted = Quoted(line);
    if (line.rfind("  row ", 0) == 0) {
      if (quoted.size() == 2) texts.legend[quoted[0]] = quoted[1];
      continue;
    }
    const std::size_t eq = line.find("\"=");
    if (quoted.size() == 2 && eq != std::string::npos && line.find("\":") != std::string::npos)
      texts.listed[quoted[0]] = line.substr(eq + 2);
  }
  for (const std::string& line : lines) {
    if (line.find("TraceChars [") != std::string::npos) texts.dumpNames = Quoted(line);
    if (line.find("\" [") != std::string::npos && line.find("TraceChars") == std::string::npos &&
        !texts.dumpNames.empty() && texts.dumpTexts.empty()) {
      texts.dumpTexts = Quoted(line);
      texts.dumpTexts.erase(texts.dumpTexts.begin());
    }
  }
  return texts;
}

inline std::string JudgeGain(const std::string& text, double magnitude) {
  const std::string fault = Judge(text, std::numeric_limits<double>::quiet_NaN(), Units::knone);
  if (!fault.empty()) return fault;
  const std::wstring wide(text.begin(), text.end());
  double dB = 0.0;
  const std::size_t used = NumberText::Parse(wide, dB);
  if (wide.substr(used) != L"dB") return "names no dB";
  const std::wstring& s = wide.substr(0, used);
  const double half = HalfOfLastShownDigit(s);
  // A few units in the last place of |z| as the plot and the test compute it apart.
  const double slack = 4 * std::numeric_limits<double>::epsilon() * magnitude;
  const double low = std::pow(10.0, (dB - half) / 20), high = std::pow(10.0, (dB + half) / 20);
  if (magnitude < low * (1 - 1e-12) - slack || magnitude > high * (1 + 1e-12) + slack)
    return "reads another magnitude";
  return "";
}

// An exported gain is the plot's 20 log10 |z| to every digit: the magnitude it reads back as is
// |z| within a few units in the last place of the gain (which far from 0 dB stand for more of
// |z| than its own last place) and of |z|.
inline std::string JudgeExportedGain(const std::string& cell, const std::string& headerUnit,
                                     double magnitude) {
  const std::wstring wide(cell.begin(), cell.end());
  double dB = 0.0;
  const std::size_t used = NumberText::Parse(wide, dB);
  if (used == 0) return "not a number";
  const std::wstring own = wide.substr(used);
  if ((own.empty() ? std::wstring(headerUnit.begin(), headerUnit.end()) : own) != L"dB")
    return "names no dB";
  const double back = std::pow(10.0, dB / 20);
  const double ulps = 8 * std::numeric_limits<double>::epsilon();
  const double relative = std::log(10.0) / 20 * ulps * std::max(std::fabs(dB), 1.0) + ulps;
  if (std::fabs(back - magnitude) > relative * magnitude) return "reads another magnitude";
  return "";
}

// The `NAME: TEXT` lines of `coords` and the value panes of `readout` after their headers: each
// read-out's text by its name.
inline std::map<std::string, std::string> Coordinates(const std::vector<std::string>& lines,
                                                      const std::string& after) {
  std::map<std::string, std::string> out;
  bool in = false;
  for (const std::string& line : lines) {
    if (line.rfind(after, 0) == 0) {
      in = true;
      continue;
    }
    if (!in) continue;
    if (line.rfind("  ", 0) != 0) break;
    const std::size_t colon = line.find(": ");
    if (colon != std::string::npos) out[line.substr(2, colon - 2)] = line.substr(colon + 2);
  }
  return out;
}

inline std::map<std::string, std::string> ReadoutPanes(const std::vector<std::string>& lines,
                                                       const std::string& after) {
  std::map<std::string, std::string> out;
  bool in = false;
  std::string label;
  int pane = 0;
  for (const std::string& line : lines) {
    if (line.rfind(after, 0) == 0) {
      in = true;
      continue;
    }
    if (!in) continue;
    if (line.rfind("  ", 0) != 0) break;
    const std::vector<std::string> quoted = Quoted(line);
    if (quoted.size() != 1) continue;
    // Labels and values alternate: a label pane, then its value's.
    if (pane++ % 2 == 0)
      label = quoted[0];
    else
      out[label] = quoted[0];
  }
  return out;
}

// A read-out text parsed back: its SI value and half a unit in its last shown digit in SI, or
// why it cannot be. The unit it names is of `family`'s kind, and it names one where the family
// has one.
struct ReadBack {
  double si = 0, half = 0;
  std::string fault;
};

inline ReadBack ReadWithUnit(const std::string& text, Units::FullUnitType family) {
  const std::wstring wide(text.begin(), text.end());
  double number = 0.0;
  const std::size_t used = NumberText::Parse(wide, number);
  if (used == 0) return {.fault = "not a number"};
  const std::wstring unitText = wide.substr(used);
  Units::FullUnitType unit = Units::knone;
  if (family != Units::knone) {
    if (unitText.empty()) return {.fault = "names no unit"};
    unit = Units::GetFullUnitType(AString(unitText), Units::ConvertToUnitType(family));
    if (unit == Units::knone || Units::ConvertToUnitType(unit) != Units::ConvertToUnitType(family))
      return {.fault = "names a unit of another kind"};
  } else if (!unitText.empty()) {
    return {.fault = "names a unit where the plot has none"};
  }
  return {.si = Units::ConvertToSI(number, unit),
          .half = std::fabs(Units::ConvertToSI(HalfOfLastShownDigit(wide.substr(0, used)), unit)),
          .fault = ""};
}

// A Nyquist plot's pointer read-out at each pointer position: the coordinates and the read-out
// bar show one text for each quantity; the real and imaginary parts and the magnitude each name
// the unit the plot's marker table names (`family`, none where the traces' units differ in
// kind), and the magnitude and the angle are those of the parts shown, to their digits.
template <std::size_t N>
void ExpectNyquistPointerReads(const std::vector<std::string>& lines, Units::FullUnitType family,
                               const std::pair<int, int> (&pointer)[N]) {
  for (const auto& [x, y] : pointer) {
    const std::string where = std::to_string(x) + " " + std::to_string(y);
    SCOPED_TRACE("pointer at " + where);
    const std::map<std::string, std::string> coords = Coordinates(lines, "coords N " + where);
    const std::map<std::string, std::string> bar = ReadoutPanes(lines, "readout N " + where);
    for (const auto& [label, text] : coords)
      EXPECT_EQ(bar.count(label) ? bar.at(label) : "(no pane)", text) << label;
    std::map<std::string, ReadBack> read;
    for (const char* label : {"Re", "Im", "Mag"}) {
      const std::string text = coords.count(label) ? coords.at(label) : "(no read-out)";
      read[label] = ReadWithUnit(text, family);
      if (!read[label].fault.empty())
        ADD_FAILURE() << read[label].fault << ": " << label << " '" << text << "'";
    }
    const std::string angleText = coords.count("Ang") ? coords.at("Ang") : "(no read-out)";
    const ReadBack angle = ReadWithUnit(angleText, Units::knone);
    if (!angle.fault.empty()) ADD_FAILURE() << angle.fault << ": Ang '" << angleText << "'";
    const ReadBack &re = read["Re"], &im = read["Im"], &mag = read["Mag"];
    if (!re.fault.empty() || !im.fault.empty() || !mag.fault.empty() || !angle.fault.empty())
      continue;
    // What the parts shown stand for, each within half its last digit.
    const double magnitude = std::hypot(re.si, im.si);
    EXPECT_LE(std::fabs(mag.si - magnitude),
              mag.half + std::hypot(re.half, im.half) + 1e-12 * magnitude)
        << "Mag '" << coords.at("Mag") << "' of Re '" << coords.at("Re") << "' and Im '"
        << coords.at("Im") << "'";
    if (magnitude == 0) continue;
    const double degrees = 180 / std::acos(-1.0);
    const double off = std::remainder(angle.si - std::atan2(im.si, re.si) * degrees, 360.0);
    // The turn a part's rounding may give the angle, in radians (each ratio apart: the square
    // of a large magnitude overflows).
    const double slack = std::fabs(re.si) / magnitude * (im.half / magnitude) +
                         std::fabs(im.si) / magnitude * (re.half / magnitude);
    EXPECT_LE(std::fabs(off), angle.half + slack * degrees + 1e-9)
        << "Ang '" << angleText << "' of Re '" << coords.at("Re") << "' and Im '" << coords.at("Im")
        << "'";
  }
}
