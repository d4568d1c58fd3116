// The texts a user reads off a plot, as the host prints them: marker and delta tables, x-marker
// tags, legend characteristics, coordinates and the read-out bar on the kinds that show them
// (rectangular, stacked, Bode, polar and Smith charts), for values from
// 1e-30 to 1e300. Each text, parsed back with its unit, is the value the samples give to the
// digits it shows, keeps four significant digits (or all the value has) and is no longer than a
// dozen characters. Digital x-markers read the value held since the last sample at any width.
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

namespace {

// The quoted texts of a line, in order.
std::vector<std::string> Quoted(const std::string& line, char quote = '"') {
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
PlothostResult RunReadoutScenario(const TempDir& dir, const std::string& text,
                                  const char* program = buildpaths::PlothostPath()) {
  std::ofstream(dir / "s.scn", std::ios::binary) << text;
  return RunPlothost(dir, {"run", "--out", (dir / "out").string(), (dir / "s.scn").string()},
                     program);
}

// The output of each `echo case NAME` block.
std::map<std::string, std::vector<std::string>> Cases(const std::string& out) {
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
std::map<std::string, std::string> Row(const std::vector<std::string>& lines, int row,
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
double HalfOfLastShownDigit(const std::wstring& s) {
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
std::string Judge(const std::string& text, double want, Units::FullUnitType family,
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

void ExpectReads(const std::string& text, double want, Units::FullUnitType family,
                 bool anyPrefix = false, int precision = 4) {
  const std::string fault = Judge(text, want, family, anyPrefix, precision);
  if (!fault.empty()) ADD_FAILURE() << fault << ": '" << text << "' for " << want;
}

// Magnitudes over the whole double range; each trace holds base * (1 + 0.1 i) at times i * 10 us.
constexpr int kExponents[] = {-30, -18, -4, 0, 16, 180, 300};
constexpr double kMantissa = 3.14159;
constexpr int kSamples = 21;

double Base(int exponent) { return kMantissa * std::pow(10.0, exponent); }

TEST(ReadoutText, EveryReadoutPlaceReadsTheSamplesAtEveryMagnitude) {
  TempDir dir("readout-text");
  {
    std::ofstream csv(dir / "m.csv", std::ios::binary);
    csv.precision(17);
    csv << "time";
    for (std::size_t k = 0; k < std::size(kExponents); ++k)
      csv << ",e" << k << ",r" << k << ",i" << k;
    csv << "\n";
    for (int i = 0; i < kSamples; ++i) {
      csv << i * 1e-5;
      for (const int e : kExponents) {
        const double v = Base(e) * (1 + 0.1 * i);
        csv << "," << v << "," << 0.6 * v << "," << 0.8 * v;
      }
      csv << "\n";
    }
  }
  std::ostringstream s;
  for (std::size_t k = 0; k < std::size(kExponents); ++k) {
    const std::string e = "e" + std::to_string(k), re = "r" + std::to_string(k),
                      im = "i" + std::to_string(k);
    s << "create R\ninit R 1 640 480\n"
      << "add-trace R 1 1 real Continuous unit V csv m.csv time " << e << "\n"
      << "add-delta-marker R a \"" << e << " : Cartesian\" 5.2e-5 b \"" << e
      << " : Cartesian\" 1.5e-4\ntc-add R Maximum full\nadd-xmarker R X1 1.37e-4\n"
      << "echo case rect " << k << "\ntable R markers\ntable R deltas\nlegend R\ntags R\n"
      << "coords R 320 240\nreadout R 320 240\ndestroy R\n";
    s << "create S\ninit S 21 640 480\n"
      << "add-trace S 1 1 real Continuous unit V csv m.csv time " << e << "\n"
      << "add-delta-marker S a \"" << e << " : Cartesian\" 5.2e-5 b \"" << e
      << " : Cartesian\" 1.5e-4\ntc-add S Maximum full\nadd-xmarker S X1 1.37e-4\n"
      << "echo case stacked " << k << "\ntable S markers\ntable S deltas\nlegend S\ntags S\n"
      << "readout S 320 240\ndestroy S\n";
    s << "create B\ninit B 20 640 480\n"
      << "add-trace B 1 1 complex Continuous unit V csv m.csv time " << re << " " << im << "\n"
      << "add-delta-marker B a \"Trace 1 : Magnitude\" 5.2e-5 b \"Trace 1 : Magnitude\" 1.5e-4\n"
      << "tc-add B Maximum full\necho case bode " << k << "\ntable B markers\ntable B deltas\n"
      << "legend B\nreadout B 320 150\nreadout B 320 400\ndestroy B\n";
    for (const int type : {2, 4, 20}) {
      const char* view = type == 20 ? "Magnitude" : "Polar";
      s << "create P\ninit P " << type << " 640 480\n"
        << "add-trace P 1 1 complex Continuous " << (type == 4 ? "" : "unit V ")
        << "csv m.csv time " << re << " " << im << "\n"
        << (type == 20 ? "gain-db P off\n" : "") << "add-marker P a \"Trace 1 : " << view
        << "\" 5.2e-5\necho case type " << type << " " << k << "\ntable P markers\n"
        << "coords P 320 240\ndestroy P\n";
    }
  }
  const PlothostResult r = RunReadoutScenario(dir, s.str());
  ASSERT_EQ(r.exit, 0) << r.err << r.out;
  const auto cases = Cases(r.out);
  const double nan = std::nan("");
  for (std::size_t k = 0; k < std::size(kExponents); ++k) {
    const double base = Base(kExponents[k]);
    SCOPED_TRACE("1e" + std::to_string(kExponents[k]));
    // The rectangular and the stacked plot show the same read-outs of the same samples.
    for (const char* kind : {"rect", "stacked"}) {
      SCOPED_TRACE(kind);
      const std::vector<std::string>& lines = cases.at(kind + (" " + std::to_string(k)));
      const std::string plot = kind == std::string("rect") ? "R" : "S";
      auto markers = Row(lines, 0, "table " + plot + " markers");
      ExpectReads(markers["X"], 5.2e-5, Units::kSecond);
      ExpectReads(markers["Y"], base * 1.52, Units::kVolt);
      markers = Row(lines, 1, "table " + plot + " markers");
      ExpectReads(markers["Y"], base * 2.5, Units::kVolt);
      const auto deltas = Row(lines, 0, "table " + plot + " deltas");
      ExpectReads(deltas.at("Delta(X)"), 9.8e-5, Units::kSecond);
      ExpectReads(deltas.at("Delta(Y)"), base * 0.98, Units::kVolt);
      ExpectReads(Row(lines, 0, "legend " + plot).at("Maximum"), base * 3.0, Units::kVolt);
      bool tagged = false;
      for (const std::string& line : lines) {
        if (line.find("X1 / ") == std::string::npos) continue;
        const std::vector<std::string> tag = Quoted(line, '\'');
        ASSERT_EQ(tag.size(), 1u) << line;
        ExpectReads(tag[0], base * 2.37, Units::kVolt, true);
        tagged = true;
      }
      EXPECT_TRUE(tagged);
      // Coordinates and the read-out bar's values, in the axes' units, which their panes name.
      for (const std::string& line : lines) {
        if (line.rfind("  X: ", 0) == 0 || line.rfind("  Y1: ", 0) == 0)
          ExpectReads(line.substr(line.find(':') + 2), nan, Units::knone);
        if (line.rfind("  45123 ", 0) == 0 || line.rfind("  45125 ", 0) == 0)
          ExpectReads(Quoted(line).at(0), nan, Units::knone);
      }
    }
    // The Bode plot's gain in dB, never scaled by the trace's unit: markers, their difference,
    // the legend's largest gain and the read-out bar over each half.
    const std::vector<std::string>& bode = cases.at("bode " + std::to_string(k));
    const auto dB = [](double ratio) { return 20 * std::log10(ratio); };
    ExpectReads(Row(bode, 0, "table B markers").at("Gain"), dB(base * 1.52), Units::kDecibel);
    ExpectReads(Row(bode, 1, "table B markers").at("Gain"), dB(base * 2.5), Units::kDecibel);
    ExpectReads(Row(bode, 0, "table B deltas").at("Delta(Gain)"), dB(2.5 / 1.52), Units::kDecibel);
    ExpectReads(Row(bode, 0, "legend B").at("Maximum"), dB(base * 3.0), Units::kDecibel);
    int readouts = 0;
    for (const std::string& line : bode) {
      if (line.rfind("  45123 ", 0) != 0 && line.rfind("  45125 ", 0) != 0 &&
          line.rfind("  45127 ", 0) != 0)
        continue;
      const std::string text = Quoted(line).at(0);
      if (text != "-") ++readouts;
      if (text != "-") ExpectReads(text, nan, Units::knone);
    }
    EXPECT_EQ(readouts, 4);  // X twice, the gain over its half, the phase over its own
    for (const int type : {2, 4, 20}) {
      const std::vector<std::string>& lines =
          cases.at("type " + std::to_string(type) + " " + std::to_string(k));
      SCOPED_TRACE("type " + std::to_string(type));
      const auto row = Row(lines, 0, "table P markers");
      EXPECT_FALSE(row.empty());
      for (const auto& [title, text] : row) {
        if (title == "Name") continue;
        // The angle of 0.6 + 0.8j; the magnitude of the samples; Smith read-outs of any value.
        if (title == "Ang" || title == "Phase")
          ExpectReads(text, std::atan2(0.8, 0.6), Units::kDegree);
        else if (title == "Mag" || title == "Gain")
          ExpectReads(text, base * 1.52, type == 4 ? Units::knone : Units::kVolt);
        else
          ExpectReads(text, nan, Units::knone);
      }
    }
  }
}

// A signal that changes at 4.25 and holds its value until then: an x-marker between samples
// and one a fraction of a pixel before the change read the value held, in every window width;
// so do markers placed there, in the marker table, in the same text.
TEST(ReadoutText, DigitalXMarkersReadTheHeldValueAtEveryWidth) {
  TempDir dir("readout-digital");
  std::ofstream(dir / "d.csv", std::ios::binary)
      << "time,v\n0,0\n1,1\n2,2\n3,3\n4,4\n4.25,5\n5,6\n6,7\n7,8\n8,9\n9,10\n10,11\n";
  struct At {
    const char* x;
    int held;
  };
  const At ats[] = {{"2.5", 2}, {"4.2499", 4}, {"4.24999999", 4}, {"4.25", 5}, {"2.9999", 2}};
  std::ostringstream s;
  for (const int width : {100, 700, 2000, 4000}) {
    s << "create D\ninit D 24 " << width << " 400\nadd-digital D 1 0 1 csv d.csv time v\n"
      << "add-xmarker D X 1\n";
    for (const At& at : ats) {
      s << "edit-xmarker D X " << at.x << "\necho case " << width << " " << at.x
        << "\nxmarker-texts D\n";
    }
    if (width == 700) {
      for (const At& at : ats) s << "add-marker D \"\" \"v : Cartesian\" " << at.x << "\n";
      s << "echo case markers\ntable D markers\n";
    }
    s << "destroy D\n";
  }
  const PlothostResult r = RunReadoutScenario(dir, s.str());
  ASSERT_EQ(r.exit, 0) << r.err << r.out;
  const auto cases = Cases(r.out);
  for (const int width : {100, 700, 2000, 4000}) {
    for (const At& at : ats) {
      const std::string name = std::to_string(width) + " " + at.x;
      const auto it = cases.find(name);
      ASSERT_NE(it, cases.end()) << name;
      std::string value;
      for (const std::string& line : it->second)
        if (line.find("drawing ") != std::string::npos) value = line.substr(line.find(": ") + 2);
      EXPECT_EQ(value, std::to_string(at.held)) << name;
    }
  }
  const auto markers = cases.find("markers");
  ASSERT_NE(markers, cases.end());
  for (std::size_t i = 0; i < std::size(ats); ++i) {
    const std::map<std::string, std::string> row =
        Row(markers->second, static_cast<int>(i), "table D markers");
    ASSERT_EQ(row.count("Y"), 1u) << ats[i].x;
    // The signal's text, as its x-marker writes it: one text for one value.
    EXPECT_EQ(row.at("Y"), std::to_string(ats[i].held)) << "a marker at " << ats[i].x;
  }
}

}  // namespace

// The agreement walk: a generated table of values (magnitudes from 1e-300 to 1.7e308 in the
// trace's unit, both signs, neighbours in the sixth digit, a gap) in several units, each the
// only value of a trace, the units mixed on one axis, on a rectangular and a stacked plot. The
// places that show one value: the marker table, the legend's largest value, the listing of the
// characteristics, the data dump, the x-marker's tag and the exports of the marker table and
// the legend (with their unit headers). Each text reads back as the value to its shown digits,
// names the value's unit, and every place shows one text; an export writes the SI value's own
// digits in its unit. PLOT_READOUT_WALK=whole walks every decade; by default a slice.
struct WalkUnit {
  const char* name;
  Units::FullUnitType unit;
  Units::FullUnitType family;
};

namespace {

// Whether the whole walk was asked for (PLOT_READOUT_WALK=whole); by default a slice.
bool WholeWalk() {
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
std::vector<WalkItem> ComplexWalkItems(bool whole) {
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
int DigitSpan(const AString& text) {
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
std::string JudgeExport(const std::string& cell, const std::string& headerUnit, double si,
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
std::string HeaderUnit(const std::string& title) {
  const std::size_t open = title.find(" [");
  if (open == std::string::npos || title.back() != ']') return "";
  return title.substr(open + 2, title.size() - open - 3);
}

std::vector<std::string> Split(const std::string& line, char separator) {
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

Exported ReadExport(const std::vector<std::string>& lines, const std::string& after) {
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

// The dump's characteristic values: `"CURVE" ["TEXT"]`.
std::map<std::string, std::string> DumpedCharacteristics(const std::vector<std::string>& lines) {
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
EyeMeasurementTexts ReadEyeMeasurements(const std::vector<std::string>& lines) {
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

std::string JudgeGain(const std::string& text, double magnitude) {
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
std::string JudgeExportedGain(const std::string& cell, const std::string& headerUnit,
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

}  // namespace

TEST(ReadoutText, EveryPlaceShowingOneValueShowsOneText) {
  const bool whole = WholeWalk();
  // The slice: a few decades, without the third mantissa, the stacked plot on its first plots
  // only (a marker on a plot of many rows takes its time).
  std::vector<int> exponents;
  std::vector<double> mantissas = {1.0, 1.00001};
  std::size_t stackedPlots = 1;
  if (whole) {
    for (int e = -300; e <= 308; ++e) exponents.push_back(e);
    mantissas.push_back(1.7);
    stackedPlots = std::numeric_limits<std::size_t>::max();
  } else {
    exponents = {-300, -12, 0, 16, 308};
  }
  const WalkUnit units[] = {
      {"V", Units::kVolt, Units::kVolt},      {"mV", Units::kMillivolt, Units::kVolt},
      {"kV", Units::kKilovolt, Units::kVolt}, {"GHz", Units::kGigahertz, Units::kHertz},
      {"s", Units::kSecond, Units::kSecond},  {"none", Units::knone, Units::knone}};
  // Values in the trace's unit whose SI value a double holds; the units of one magnitude side
  // by side, so that an axis holds unlike units.
  struct Item {
    const WalkUnit* unit;
    double given;
    // The item that is its neighbour in the sixth digit, or -1.
    long neighbour = -1;
  };
  std::vector<Item> items;
  std::map<std::pair<const WalkUnit*, double>, long> plain;
  for (const int e : exponents) {
    for (const double sign : {1.0, -1.0}) {
      for (const double m : mantissas) {
        for (const WalkUnit& u : units) {
          const double given = sign * m * std::pow(10.0, e);
          const double si = Units::ConvertToSI(given, u.unit);
          if (!std::isfinite(given) || !std::isfinite(si) || given == 0 || si == 0) continue;
          const auto pair = plain.find({&u, sign * std::pow(10.0, e)});
          items.push_back({&u, given, m == 1.00001 && pair != plain.end() ? pair->second : -1});
          if (m == 1.0) plain[{&u, given}] = static_cast<long>(items.size()) - 1;
        }
      }
    }
  }
  // The slice also holds, first so that the stacked plot shows them, what the whole walk once
  // found: a legend's value converted into its axis's unit and back (1.7e-39 V through nV), a
  // value in the last bit below the smallest prefix (1e-9 V through mV), an x-marker's tag on
  // a stacked plot near the largest double in mV.
  if (!whole) {
    std::vector<Item> found;
    for (const double sign : {1.0, -1.0}) {
      found.push_back({&units[0], sign * 1.7e-39});
      found.push_back({&units[1], sign * 1e-6});
      found.push_back({&units[1], sign * 1.00001e-6, static_cast<long>(found.size()) - 1});
      // The magnitude in every unit, as the whole walk puts them on one plot.
      const double far = 1.7 * std::pow(10.0, 308);
      for (const WalkUnit& u : units)
        if (std::isfinite(Units::ConvertToSI(far, u.unit))) found.push_back({&u, sign * far});
    }
    for (Item& item : items)
      if (item.neighbour >= 0) item.neighbour += static_cast<long>(found.size());
    items.insert(items.begin(), found.begin(), found.end());
  }
  constexpr std::size_t kPerPlot = 24;
  TempDir dir("readout-walk");
  std::ostringstream s;
  const std::pair<int, const char*> kinds[] = {{1, "R"}, {21, "S"}};
  for (std::size_t first = 0, plot = 0; first < items.size(); first += kPerPlot, ++plot) {
    const std::size_t last = std::min(items.size(), first + kPerPlot);
    const std::string file = "w" + std::to_string(plot) + ".csv";
    {
      // Two equal samples each; the gap column has none at 0.
      std::ofstream csv(dir / file, std::ios::binary);
      csv.precision(17);
      csv << "x,gap";
      for (std::size_t i = first; i < last; ++i) csv << ",t" << i;
      csv << "\n";
      for (int row = 0; row < 2; ++row) {
        csv << row << "," << (row == 0 ? "nan" : "1");
        for (std::size_t i = first; i < last; ++i) csv << "," << items[i].given;
        csv << "\n";
      }
    }
    for (const auto& [type, name] : kinds) {
      if (type == 21 && plot >= stackedPlots) continue;
      s << "create " << name << "\ninit " << name << " " << type << " 640 "
        << (type == 21 ? 2400 : 480) << "\n";
      for (std::size_t i = first; i < last; ++i) {
        s << "add-trace " << name << " " << i + 1 << " 1 real Continuous ";
        if (items[i].unit->unit != Units::knone) s << "unit " << items[i].unit->name << " ";
        s << "csv " << file << " x t" << i << "\n";
      }
      s << "add-trace " << name << " " << last + 1 << " 1 real Continuous unit V csv " << file
        << " x gap\ntc-add " << name << " Maximum full\n";
      for (std::size_t i = first; i < last; ++i)
        s << "add-marker " << name << " m" << i << " \"t" << i << " : Cartesian\" 0\n";
      s << "add-marker " << name << " mgap \"gap : Cartesian\" 0\nadd-xmarker " << name
        << " X1 0.5\necho case " << name << " " << plot << "\ntable " << name << " markers\nlegend "
        << name << "\ntcs " << name << " values\ntags " << name << "\ndump " << name
        << "\nexport-table " << name << " Marker m.csv\nexport-table " << name
        << " Legend l.csv\ndestroy " << name << "\n";
    }
  }
  const PlothostResult r = RunReadoutScenario(dir, s.str(), buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.err << r.out.substr(0, 4000);
  const auto cases = Cases(r.out);
  std::map<std::string, int> judged;  // texts judged, per kind and place
  std::vector<std::string> shown(items.size());
  for (std::size_t first = 0, plot = 0; first < items.size(); first += kPerPlot, ++plot) {
    for (const auto& [type, kind] : kinds) {
      if (type == 21 && plot >= stackedPlots) continue;
      const std::string plotName = kind;
      const std::vector<std::string>& lines = cases.at(plotName + " " + std::to_string(plot));
      // The listing: "Maximum": "t0"=TEXT "t1"=TEXT ...
      std::map<std::string, std::string> listed;
      for (const std::string& line : lines) {
        if (line.find("\"Maximum\":") == std::string::npos) continue;
        std::istringstream words(line.substr(line.find(':') + 1));
        std::string word;
        while (words >> word) {
          const std::size_t eq = word.find("\"=");
          if (eq != std::string::npos) listed[word.substr(1, eq - 1)] = word.substr(eq + 2);
        }
      }
      // The tags: X1 / CURVE:...: 'TEXT'.
      std::map<std::string, std::string> tags;
      for (const std::string& line : lines) {
        const std::size_t at = line.find("X1 / ");
        if (at == std::string::npos) continue;
        const std::vector<std::string> tag = Quoted(line, '\'');
        if (tag.size() == 1) tags[line.substr(at + 5, line.find(':', at) - at - 5)] = tag[0];
      }
      const std::map<std::string, std::string> dumped = DumpedCharacteristics(lines);
      const Exported markerExport = ReadExport(lines, "export-table " + plotName + " Marker");
      const Exported legendExport = ReadExport(lines, "export-table " + plotName + " Legend");
      const auto column = [](const Exported& e, const std::string& title) {
        for (std::size_t c = 0; c < e.titles.size(); ++c)
          if (e.titles[c] == title || e.titles[c].rfind(title + " [", 0) == 0) return c;
        return e.titles.size();
      };
      const std::size_t markerY = column(markerExport, "Y");
      const std::size_t legendMax = column(legendExport, "Maximum");
      const auto cell = [](const Exported& e, const std::string& row, std::size_t c) {
        const auto it = e.rows.find(row);
        return it == e.rows.end() || c >= it->second.size() ? std::string("(no cell)")
                                                            : it->second[c];
      };
      const auto title = [](const Exported& e, std::size_t c) {
        return c < e.titles.size() ? e.titles[c] : std::string();
      };
      SCOPED_TRACE(plotName);
      // The gap reads as no value in the table and the export.
      EXPECT_EQ(Row(lines, static_cast<int>(std::min(items.size(), first + kPerPlot) - first),
                    "table " + plotName + " markers")["Y"],
                "-");
      EXPECT_EQ(cell(markerExport, "mgap", markerY), "-");
      for (std::size_t i = first; i < std::min(items.size(), first + kPerPlot); ++i) {
        const Item& item = items[i];
        const double si = Units::ConvertToSI(item.given, item.unit->unit);
        const std::string name = "t" + std::to_string(i);
        const auto named = [&](const std::string& table, const std::string& key,
                               const std::string& want, const std::string& col) {
          for (int row = 0; row <= static_cast<int>(kPerPlot); ++row) {
            std::map<std::string, std::string> cells = Row(lines, row, table);
            if (cells[key] == want) return cells[col];
          }
          return std::string("(no row)");
        };
        const std::string marker =
            named("table " + plotName + " markers", "Name", "m" + std::to_string(i), "Y");
        const std::string legend = named("legend " + plotName, "Curve Info", name, "Maximum");
        SCOPED_TRACE(name + " = " + std::to_string(item.given) + " " + item.unit->name);
        ExpectReads(marker, si, item.unit->family);
        const bool namesUnit = marker.find_last_of("0123456789") + 1 < marker.size();
        if (item.unit->family != Units::knone) {
          EXPECT_TRUE(namesUnit) << "'" << marker << "' names no unit";
        }
        EXPECT_EQ(legend, marker) << "the legend and the marker table differ";
        EXPECT_EQ(listed[name], marker) << "the listing and the marker table differ";
        EXPECT_EQ(dumped.count(name) ? dumped.at(name) : "(none)", marker)
            << "the dump and the marker table differ";
        // A tag in the axis's unit, unnamed where the axis names it; named where the axis holds
        // unlike units, and then the marker's text.
        const std::string tag = tags.count(name) ? tags.at(name) : "(no tag)";
        ExpectReads(tag, si, item.unit->family, true);
        if (tag.find_last_of("0123456789") + 1 < tag.size()) {
          EXPECT_EQ(tag, marker) << "the tag and the marker table differ";
        }
        const auto expectExport = [&](const Exported& e, const std::string& row, std::size_t c) {
          const std::string text = cell(e, row, c);
          const std::string fault =
              JudgeExport(text, HeaderUnit(title(e, c)), si, item.unit->family);
          if (!fault.empty())
            ADD_FAILURE() << fault << ": exported '" << text << "' under '" << title(e, c)
                          << "' for " << si;
        };
        expectExport(markerExport, "m" + std::to_string(i), markerY);
        expectExport(legendExport, name, legendMax);
        for (const char* place : {", marker table", ", legend", ", listing", ", dump", ", tag",
                                  ", marker export", ", legend export"})
          judged[(type == 1 ? "rectangular" : "stacked") + std::string(place)] += 1;
        if (type == 1) shown[i] = marker;
      }
    }
  }
  // Neighbours read in one form: the same unit after the number, fixed or scientific alike,
  // whether or not one of them is a short decimal.
  const auto form = [](const std::string& text) {
    const std::size_t unit = text.find_first_not_of("+-0123456789.eE");
    const std::string number = text.substr(0, unit);
    return std::string(number.find_first_of("eE") == std::string::npos ? "fixed " : "sci ") +
           (unit == std::string::npos ? std::string() : text.substr(unit));
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].neighbour < 0) continue;
    const std::string& other = shown[static_cast<std::size_t>(items[i].neighbour)];
    EXPECT_EQ(form(shown[i]), form(other)) << "'" << other << "' and its neighbour '" << shown[i]
                                           << "' (" << items[i].unit->name << ")";
    judged["rectangular, neighbours' form"] += 2;
  }
  for (const auto& [place, count] : judged)
    std::printf("  %s: %d texts judged\n", place.c_str(), count);
}

namespace {

// The `NAME: TEXT` lines of `coords` and the value panes of `readout` after their headers: each
// read-out's text by its name.
std::map<std::string, std::string> Coordinates(const std::vector<std::string>& lines,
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

std::map<std::string, std::string> ReadoutPanes(const std::vector<std::string>& lines,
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

ReadBack ReadWithUnit(const std::string& text, Units::FullUnitType family) {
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

}  // namespace

// The agreement walk on the kinds that show a complex value: a Nyquist plot (its real and
// imaginary parts in the trace's unit, its largest magnitude, and its pointer's read-out, whose
// parts and magnitude name the unit its marker table names), a polar plot (magnitude and
// angle), a Smith chart (the reflection's magnitude and angle) and a Bode plot (the gain in dB
// and the phase). Each trace holds one value z = g (0.6 + 0.8j), g from the generated table in
// the trace's unit; a marker on it and the largest magnitude (or gain) in the legend, the
// listing of the characteristics and the dump. Each text reads back as its value to its shown
// digits, the legend, the listing and the dump show one text, the marker table shows it too
// where it shows the same value, and the marker export writes the SI value's own digits.
TEST(ReadoutText, EveryComplexKindShowsOneTextForOneValue) {
  const bool whole = WholeWalk();
  const WalkUnit* units = kComplexWalkUnits;
  std::vector<WalkItem> items = ComplexWalkItems(whole);
  // The slice also holds what the whole walk once found: a magnitude whose two computations
  // differ in the last bit beside a short decimal (17 mV), a gain near 0 dB, a part of many
  // digits in mV.
  if (!whole) {
    for (const auto& [m, e] : {std::pair(1.7, 1), std::pair(1.00001, 3), std::pair(1.00001, 18)})
      items.push_back({&units[1], m * std::pow(10.0, e)});
  }
  // The traces of one unit side by side, so that a plot's axes mostly hold one unit and its
  // pointer's read-out names the unit its marker table names.
  std::stable_sort(items.begin(), items.end(),
                   [](const WalkItem& a, const WalkItem& b) { return a.unit < b.unit; });
  struct Kind {
    int type;
    const char* name;
    const char* view;
    bool unitless;  // the chart takes no unit: a reflection
  };
  // Where the pointer reads a Nyquist plot out.
  constexpr std::pair<int, int> kPointer[] = {{320, 240}, {180, 120}, {500, 380}};
  const Kind kinds[] = {{23, "N", "Cartesian", false},
                        {2, "P", "Polar", false},
                        {4, "C", "Polar", true},
                        {20, "B", "Magnitude", false}};
  constexpr std::size_t kPerPlot = 24;
  TempDir dir("readout-walk-complex");
  std::ostringstream s;
  for (std::size_t first = 0, plot = 0; first < items.size(); first += kPerPlot, ++plot) {
    const std::size_t last = std::min(items.size(), first + kPerPlot);
    const std::string file = "c" + std::to_string(plot) + ".csv";
    {
      std::ofstream csv(dir / file, std::ios::binary);
      csv.precision(17);
      csv << "x";
      for (std::size_t i = first; i < last; ++i) csv << ",r" << i << ",i" << i;
      csv << "\n";
      for (int row = 0; row < 2; ++row) {
        csv << row;
        for (std::size_t i = first; i < last; ++i)
          csv << "," << 0.6 * items[i].given << "," << 0.8 * items[i].given;
        csv << "\n";
      }
    }
    for (const Kind& kind : kinds) {
      const std::string name = kind.name;
      s << "create " << name << "\ninit " << name << " " << kind.type << " 640 480\n";
      for (std::size_t i = first; i < last; ++i) {
        s << "add-trace " << name << " " << i + 1 << " 1 complex Continuous ";
        if (!kind.unitless && items[i].unit->unit != Units::knone)
          s << "unit " << items[i].unit->name << " ";
        s << "name t" << i << " csv " << file << " x r" << i << " i" << i << "\n";
      }
      s << "tc-add " << name << " Maximum full\n";
      for (std::size_t i = first; i < last; ++i)
        s << "add-marker " << name << " m" << i << " \"t" << i << " : " << kind.view << "\" 0\n";
      s << "echo case " << name << " " << plot << "\ntable " << name << " markers\nlegend " << name
        << "\ntcs " << name << " values\ndump " << name << "\nexport-table " << name
        << " Marker m.csv\n";
      if (kind.type == 23) {
        for (const auto& [x, y] : kPointer)
          s << "coords N " << x << " " << y << "\nreadout N " << x << " " << y << "\n";
      }
      s << "destroy " << name << "\n";
    }
  }
  const PlothostResult r = RunReadoutScenario(dir, s.str(), buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.err << r.out.substr(0, 4000);
  const auto cases = Cases(r.out);
  // An angle reads back as `want` degrees, whichever turn the kind counts it in.
  const auto expectAngle = [](const std::string& text, double want) {
    double number = 0.0;
    const std::wstring wide(text.begin(), text.end());
    if (NumberText::Parse(wide, number) == 0) {
      ADD_FAILURE() << "not a number: '" << text << "' for " << want << " degrees";
      return;
    }
    const double off = std::remainder(number - want, 360.0);
    EXPECT_LT(std::fabs(off), 1e-4) << "'" << text << "' for " << want << " degrees";
  };
  std::map<std::string, int> judged;  // texts judged, per kind and place
  const std::map<int, std::string> titles = {
      {23, "Nyquist"}, {2, "polar"}, {4, "Smith"}, {20, "Bode"}};
  for (std::size_t first = 0, plot = 0; first < items.size(); first += kPerPlot, ++plot) {
    for (const Kind& kind : kinds) {
      const std::string name = kind.name;
      const std::string title = titles.count(kind.type) ? titles.at(kind.type) : name;
      SCOPED_TRACE("kind " + std::to_string(kind.type));
      const std::vector<std::string>& lines = cases.at(name + " " + std::to_string(plot));
      std::map<std::string, std::string> listed;
      for (const std::string& line : lines) {
        if (line.find("\"Maximum\":") == std::string::npos) continue;
        std::istringstream words(line.substr(line.find(':') + 1));
        std::string word;
        while (words >> word) {
          const std::size_t eq = word.find("\"=");
          if (eq != std::string::npos) listed[word.substr(1, eq - 1)] = word.substr(eq + 2);
        }
      }
      const std::map<std::string, std::string> dumped = DumpedCharacteristics(lines);
      const Exported exported = ReadExport(lines, "export-table " + name + " Marker");
      std::map<std::string, std::map<std::string, std::string>> markers, legend;
      for (int row = 0; row <= static_cast<int>(kPerPlot); ++row) {
        std::map<std::string, std::string> cells = Row(lines, row, "table " + name + " markers");
        if (!cells.empty()) markers[cells["Name"]] = cells;
        cells = Row(lines, row, "legend " + name);
        if (!cells.empty()) legend[cells["Curve Info"]] = cells;
      }
      if (kind.type == 23) {
        // The unit of the plot's traces where they share one kind, else none (V beside a plain
        // number): its axes, its marker table and its pointer's read-out name that unit.
        Units::FullUnitType family = items[first].unit->family;
        for (std::size_t i = first; i < std::min(items.size(), first + kPerPlot); ++i)
          if (items[i].unit->family != family) family = Units::knone;
        ExpectNyquistPointerReads(lines, family, kPointer);
      }
      for (std::size_t i = first; i < std::min(items.size(), first + kPerPlot); ++i) {
        const WalkItem& item = items[i];
        const Units::FullUnitType unit = kind.unitless ? Units::knone : item.unit->unit;
        const Units::FullUnitType family = kind.unitless ? Units::knone : item.unit->family;
        // The parts as the plot reads them from the file, and their magnitude as it finds it.
        const double re = Units::ConvertToSI(0.6 * item.given, unit);
        const double im = Units::ConvertToSI(0.8 * item.given, unit);
        const double magnitude = std::hypot(re, im);
        const double angle = std::atan2(im, re) * 180 / std::acos(-1.0);
        const std::string index = std::to_string(i);
        const std::string t = std::string("t").append(index);
        const std::string m = std::string("m").append(index);
        std::ostringstream given;
        given << t << " = " << item.given << " " << (kind.unitless ? "none" : item.unit->name);
        SCOPED_TRACE(given.str());
        const std::map<std::string, std::string>& row = markers[m];
        const std::string largest = legend[t]["Maximum"];
        EXPECT_EQ(listed[t], largest) << "the listing and the legend differ";
        EXPECT_EQ(dumped.count(t) ? dumped.at(t) : "(none)", largest)
            << "the dump and the legend differ";
        const auto exportedAt = [&](const std::string& title) {
          for (std::size_t c = 0; c < exported.titles.size(); ++c) {
            if (exported.titles[c] != title && exported.titles[c].rfind(title + " [", 0) != 0)
              continue;
            const auto it = exported.rows.find(m);
            return std::make_pair(it == exported.rows.end() || c >= it->second.size()
                                      ? std::string("(no cell)")
                                      : it->second[c],
                                  HeaderUnit(exported.titles[c]));
          }
          return std::make_pair(std::string("(no column)"), std::string());
        };
        // A magnitude or a gain is the plot's arithmetic on the parts, which may differ from
        // the test's in the last bit: its export is judged by its value, not by its digits.
        const auto expectExport = [&](const std::string& title, double si,
                                      Units::FullUnitType exportFamily, bool ownDigits) {
          const auto [text, header] = exportedAt(title);
          const std::string fault = JudgeExport(text, header, si, exportFamily, ownDigits);
          if (!fault.empty())
            ADD_FAILURE() << fault << ": exported '" << text << "' under '" << title << " ["
                          << header << "]' for " << si;
        };
        for (const char* place : {", legend", ", listing", ", dump"}) judged[title + place] += 1;
        judged[title + ", marker table"] += 2;
        judged[title + ", marker export"] += kind.type == 23 ? 2 : 1;
        if (kind.type == 23) {
          // The parts in the trace's unit, named; the largest magnitude in it too.
          ExpectReads(row.count("Re") ? row.at("Re") : "(no cell)", re, family);
          ExpectReads(row.count("Im") ? row.at("Im") : "(no cell)", im, family);
          ExpectReads(largest, magnitude, family);
          if (family != Units::knone) {
            for (const std::string& text : {row.count("Re") ? row.at("Re") : "", largest})
              EXPECT_NE(text.find_last_of("0123456789") + 1, text.size())
                  << "'" << text << "' names no unit";
          }
          expectExport("Re", re, family, true);
          expectExport("Im", im, family, true);
        } else if (kind.type == 20) {
          const std::string gain = row.count("Gain") ? row.at("Gain") : "(no cell)";
          const std::string fault = JudgeGain(gain, magnitude);
          if (!fault.empty()) ADD_FAILURE() << fault << ": '" << gain << "' for |z| " << magnitude;
          expectAngle(row.count("Phase") ? row.at("Phase") : "(no cell)", angle);
          EXPECT_EQ(gain, largest) << "the marker's gain and the legend's largest differ";
          const auto [text, header] = exportedAt("Gain");
          const std::string exportFault = JudgeExportedGain(text, header, magnitude);
          if (!exportFault.empty())
            ADD_FAILURE() << exportFault << ": exported '" << text << "' under 'Gain [" << header
                          << "]' for |z| " << magnitude;
        } else {
          ExpectReads(row.count("Mag") ? row.at("Mag") : "(no cell)", magnitude, family);
          expectAngle(row.count("Ang") ? row.at("Ang") : "(no cell)", angle);
          EXPECT_EQ(row.count("Mag") ? row.at("Mag") : "(no cell)", largest)
              << "the marker's magnitude and the legend's largest differ";
          // The rings of a polar chart hold curves of any unit and name none: the magnitude
          // reads, and exports, as the SI number.
          expectExport("Mag", magnitude, Units::knone, false);
        }
      }
    }
  }
  for (const auto& [place, count] : judged)
    std::printf("  %s: %d texts judged\n", place.c_str(), count);
}

// The eye measurements of an eye diagram: each reads one text in the legend, the listing of the
// characteristics and the dump, in its unit (levels in volts, times in seconds, ratios plain),
// and the legend's export writes the value that text shows, to its digits, with its unit.
TEST(ReadoutText, EyeMeasurementsShowOneTextInEveryPlace) {
  TempDir dir("readout-eye");
  const PlothostResult r = RunReadoutScenario(
      dir,
      "create E\ninit E 5 300 200\nadd-eye E 1 1 gen prbs 16 16 0.03 0.02\ntc-add-eye E\n"
      "echo case eye\nlegend E\ntcs E values\ndump E\nexport-table E Legend l.csv\n");
  ASSERT_EQ(r.exit, 0) << r.err << r.out;
  const auto cases = Cases(r.out);
  ASSERT_EQ(cases.count("eye"), 1u) << r.out;
  const std::vector<std::string>& lines = cases.at("eye");
  auto [legend, listed, dumpNames, dumpTexts] = ReadEyeMeasurements(lines);
  const Exported exported = ReadExport(lines, "export-table E Legend");
  ASSERT_GE(legend.size(), 10u);
  ASSERT_EQ(dumpNames.size(), dumpTexts.size());
  for (const auto& [name, text] : legend) {
    SCOPED_TRACE(name);
    EXPECT_EQ(listed[name], text) << "the listing and the legend differ";
    const auto at = std::find(dumpNames.begin(), dumpNames.end(), name);
    EXPECT_EQ(at == dumpNames.end() ? "(none)" : dumpTexts[at - dumpNames.begin()], text)
        << "the dump and the legend differ";
    const auto row = exported.rows.find(name);
    ASSERT_NE(row, exported.rows.end());
    ASSERT_EQ(row->second.size(), 2u);
    const std::wstring cell(row->second[1].begin(), row->second[1].end());
    double number = 0.0;
    const std::size_t used = NumberText::Parse(cell, number);
    ASSERT_GT(used, 0u) << row->second[1];
    const std::wstring unitText = cell.substr(used);
    const Units::FullUnitType unit =
        unitText.empty() ? Units::knone
                         : Units::GetFullUnitType(AString(unitText), Units::kNoneType);
    if (!unitText.empty()) {
      ASSERT_NE(unit, Units::knone) << row->second[1];
    }
    // The exported value, in SI, is what the legend's text reads in the unit it names.
    const Units::FullUnitType family =
        unit == Units::knone ? Units::knone
                             : Units::GetFullUnitType(Units::ConvertToUnitType(unit), 0);
    ExpectReads(text, Units::ConvertToSI(number, unit), family);
    if (family != Units::knone) {
      EXPECT_NE(text.find_last_of("0123456789") + 1, text.size())
          << "'" << text << "' names no unit";
    }
  }
}

namespace {

// The display units of a plot's axes, from `axes NAME` ("X: shown, 'Re' unit 68 nice unit 68,
// linear"), by axis.
std::map<std::string, std::string> AxesShownIn(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> shownIn;
  for (const std::string& line : lines) {
    const std::size_t nice = line.find(" nice unit ");
    if (nice == std::string::npos) continue;
    const std::string axis = line.substr(2, line.find(':') - 2);
    shownIn[axis] = line.substr(nice + 11, line.find(',', nice) - nice - 11);
  }
  return shownIn;
}

}  // namespace

// A complex value's parts are one quantity: where they span different prefixes (a real part in
// millivolts, an imaginary one in hundreds of microvolts), the two axes that show them read in
// one unit, and the pointer's read-out names it for both: on a Nyquist plot (real and imaginary
// part) and on a constellation (in-phase and quadrature part, both given in mV; the quadrature
// part's axis would read in nV).
TEST(ReadoutText, ComplexPartsAxesReadInOneUnit) {
  TempDir dir("readout-part-axes");
  std::ofstream(dir / "n.csv", std::ios::binary)
      << "x,r,i,q\n0,1.5,0.2,0.0002\n1,0.3,0.1,0.0001\n2,3.5,0.6,0.0006\n";
  struct Case {
    const char* name;
    const char* plot;
    const char* re;
    const char* im;
  };
  const Case table[] = {
      {"nyquist", "init P 23 640 480\nadd-trace P 1 1 complex Continuous unit mV csv n.csv x r i\n",
       "Re", "Im"},
      {"constellation",
       "init P 6 640 480\nx-axis P I mV\nadd-trace P 1 1 real Discrete unit mV csv n.csv r q\n"
       "sampling P 1 1 1 0 1 csv n.csv x\n",
       "X", "Y1"}};
  std::string scenario;
  for (const Case& c : table)
    scenario += std::string("create P\n") + c.plot + "echo case " + c.name +
                "\naxes P\ncoords P 320 240\nreadout P 320 240\ndestroy P\n";
  const PlothostResult r = RunReadoutScenario(dir, scenario);
  ASSERT_EQ(r.exit, 0) << r.err << r.out;
  const auto cases = Cases(r.out);
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(cases.count(c.name), 1u) << r.out;
    const std::vector<std::string>& lines = cases.at(c.name);
    std::map<std::string, std::string> shownIn = AxesShownIn(lines);
    ASSERT_EQ(shownIn.count("X"), 1u) << r.out;
    EXPECT_EQ(shownIn["X"], shownIn["Y1"]) << "the two parts' axes read in other units";
    const std::map<std::string, std::string> coords = Coordinates(lines, "coords P 320 240");
    const std::map<std::string, std::string> bar = ReadoutPanes(lines, "readout P 320 240");
    for (const char* label : {c.re, c.im}) {
      const std::string text = coords.count(label) ? coords.at(label) : "(no read-out)";
      EXPECT_EQ(ReadWithUnit(text, Units::kVolt).fault, "") << label << " '" << text << "'";
      EXPECT_EQ(bar.count(label) ? bar.at(label) : "(no pane)", text) << label;
    }
  }
}

// The exports of one value's parts: the marker and delta exports of a Nyquist plot write both
// parts, and their differences, in one unit, each reading back as its value; the pointer's
// read-out names that unit for the parts and the magnitude.
TEST(ReadoutText, NyquistPartsShareOneUnitInEveryPlace) {
  TempDir dir("readout-parts");
  std::ofstream(dir / "n.csv", std::ios::binary) << "x,r,i\n0,1.5,0.2\n1,0.3,0.1\n2,3.5,0.6\n";
  const PlothostResult r = RunReadoutScenario(
      dir,
      "create N\ninit N 23 640 480\nadd-trace N 1 1 complex Continuous unit mV csv n.csv x r i\n"
      "add-delta-marker N a \"Trace 1 : Cartesian\" 0 b \"Trace 1 : Cartesian\" 2\n"
      "echo case n\nexport-table N Marker m.csv\nexport-table N DeltaMarker d.csv\n"
      "coords N 320 240\nreadout N 320 240\n");
  ASSERT_EQ(r.exit, 0) << r.err << r.out;
  const auto cases = Cases(r.out);
  ASSERT_EQ(cases.count("n"), 1u) << r.out;
  constexpr std::pair<int, int> kPointer[] = {{320, 240}};
  ExpectNyquistPointerReads(cases.at("n"), Units::kVolt, kPointer);
  struct Case {
    const char* table;
    const char* row;
    const char* re;
    const char* im;
    double wantRe, wantIm;  // SI
  };
  const Case table[] = {{"Marker", "a", "Re", "Im", 1.5e-3, 0.2e-3},
                        {"Marker", "b", "Re", "Im", 3.5e-3, 0.6e-3},
                        {"DeltaMarker", "\"d(a", "Delta(Re)", "Delta(Im)", 2e-3, 0.4e-3}};
  for (const Case& c : table) {
    SCOPED_TRACE(std::string(c.table) + " " + c.row);
    const Exported e = ReadExport(cases.at("n"), std::string("export-table N ") + c.table);
    const auto row = e.rows.find(c.row);
    ASSERT_NE(row, e.rows.end());
    std::size_t re = e.titles.size(), im = e.titles.size();
    for (std::size_t k = 0; k < e.titles.size(); ++k) {
      if (e.titles[k].rfind(std::string(c.re) + " [", 0) == 0) re = k;
      if (e.titles[k].rfind(std::string(c.im) + " [", 0) == 0) im = k;
    }
    ASSERT_LT(re, e.titles.size());
    ASSERT_LT(im, e.titles.size());
    EXPECT_EQ(HeaderUnit(e.titles[re]), HeaderUnit(e.titles[im]))
        << e.titles[re] << " beside " << e.titles[im];
    // The delta row's name holds the separator: its cells stand one further on.
    const std::size_t shift = row->second.size() - e.titles.size();
    for (const auto& [k, want] : {std::pair(re, c.wantRe), std::pair(im, c.wantIm)}) {
      const std::string fault =
          JudgeExport(row->second.at(k + shift), HeaderUnit(e.titles[k]), want, Units::kVolt,
                      /*ownDigits=*/false);
      EXPECT_EQ(fault, "") << row->second.at(k + shift) << " under " << e.titles[k];
    }
  }
}

namespace {

// The cells of `datatable NAME cells`, by the text of each row's first cell ("1", "Global
// Max", a characteristic's name) and the trace its column heads (the header's text before
// " ["), with the header's unit.
struct TableCell {
  std::string text, unit;
};

std::map<std::string, std::map<std::string, TableCell>> DataTableCells(
    const std::vector<std::string>& lines, const std::string& after) {
  std::map<int, std::pair<std::string, std::string>> headers;  // column: name, unit
  std::map<std::string, std::map<std::string, TableCell>> out;
  bool in = false;
  for (const std::string& line : lines) {
    if (line.rfind(after, 0) == 0) {
      in = true;
      continue;
    }
    if (!in) continue;
    if (line.rfind("  ", 0) != 0) break;
    if (line.rfind("  header ", 0) == 0) {
      const int column = std::stoi(line.substr(9));
      const std::vector<std::string> quoted = Quoted(line);
      if (quoted.empty()) continue;
      const std::size_t open = quoted[0].find(" [");
      headers[column] = {open == std::string::npos ? quoted[0] : quoted[0].substr(0, open),
                         HeaderUnit(quoted[0])};
    }
    if (line.rfind("  row ", 0) != 0) continue;
    // COLUMN="text"#id ...
    std::map<std::string, TableCell> cells;
    std::string label;
    for (std::size_t at = line.find(": ") + 2; at < line.size();) {
      const std::size_t eq = line.find("=\"", at);
      if (eq == std::string::npos) break;
      const std::size_t end = line.find('"', eq + 2);
      const int column = std::stoi(line.substr(at, eq - at));
      const std::string text = line.substr(eq + 2, end - eq - 2);
      if (column == 0) label = text;
      if (headers.count(column)) cells[headers[column].first] = {text, headers[column].second};
      at = line.find(' ', end);
      if (at == std::string::npos) break;
      ++at;
    }
    out[label] = cells;
  }
  return out;
}

}  // namespace

// The agreement walk on the remaining kinds: a radiation pattern (a complex trace laid out as
// gain and angle: its marker's magnitude and angle, the largest gain in the legend, the listing,
// the dump and the exports), a constellation (the marker's Y and the largest in the same
// places), a data table (each column's cell under its header's unit), a contour and a Smith
// contour plot (a constant field read at the pointer by the coordinates and the read-out bar)
// and a statistical eye (its eye measurements in the legend, the listing, the dump and the
// export; the pointer's read-out over its probability grid). Each value from the generated
// table reads back as itself to its shown digits, and every place that shows it one text.
TEST(ReadoutText, EveryOtherKindShowsOneTextForOneValue) {
  const bool whole = WholeWalk();
  const std::vector<WalkItem> items = ComplexWalkItems(whole);
  constexpr std::size_t kPerPlot = 24;
  // The angle of every radiation pattern's samples, in radians.
  constexpr double kAngle = 0.5;
  TempDir dir("readout-walk-other");
  std::ostringstream s;
  std::size_t plots = 0;
  for (std::size_t first = 0; first < items.size(); first += kPerPlot, ++plots) {
    const std::size_t last = std::min(items.size(), first + kPerPlot);
    const std::string file = "o" + std::to_string(plots) + ".csv";
    {
      // Three equal samples each: the gain (or Q, or the table's value) and the angle (or I);
      // and the radiation pattern's gains, the value, the value again and twice the value, so
      // that a delta marker reads the value as a difference.
      std::ofstream csv(dir / file, std::ios::binary);
      csv.precision(17);
      csv << "x,angle,i";
      for (std::size_t i = first; i < last; ++i) csv << ",g" << i << ",d" << i;
      csv << "\n";
      for (int row = 0; row < 3; ++row) {
        csv << row << "," << kAngle << ",1";
        for (std::size_t i = first; i < last; ++i)
          csv << "," << items[i].given << "," << (row == 2 ? 2 : 1) * items[i].given;
        csv << "\n";
      }
    }
    {
      // A constant field over a grid that covers a Smith chart's disc: magnitude 0 to 1, angle
      // -180 to 180 degrees.
      std::ofstream csv(dir / ("f" + file), std::ios::binary);
      csv.precision(17);
      csv << "x,y";
      for (std::size_t i = first; i < last; ++i) csv << ",z" << i;
      csv << "\n";
      for (const double y : {-180.0, 0.0, 180.0}) {
        for (const double x : {0.0, 0.5, 1.0}) {
          csv << x << "," << y;
          for (std::size_t i = first; i < last; ++i) csv << "," << items[i].given;
          csv << "\n";
        }
      }
    }
    const std::string plot = std::to_string(plots);
    const auto unitWords = [&](std::size_t i) {
      return items[i].unit->unit == Units::knone ? std::string()
                                                 : std::string("unit ") + items[i].unit->name + " ";
    };
    // The radiation pattern.
    s << "create A\ninit A 3 640 480\n";
    for (std::size_t i = first; i < last; ++i)
      s << "add-trace A " << i + 1 << " 1 complex Continuous " << unitWords(i) << "name t" << i
        << " csv " << file << " x d" << i << " angle\n";
    s << "tc-add A Maximum full\n";
    for (std::size_t i = first; i < last; ++i)
      s << "add-delta-marker A m" << i << " \"t" << i << " : Polar\" 0 p" << i << " \"t" << i
        << " : Polar\" 2\n";
    s << "echo case A " << plot << "\ntable A markers\ntable A deltas\nlegend A\ntcs A values\n"
      << "dump A\nexport-table A Marker m.csv\nexport-table A DeltaMarker d.csv\n"
      << "export-table A Legend l.csv\ncoords A 320 240\nreadout A 320 240\ndestroy A\n";
    // The constellation: Q over I, one symbol a unit of the sweep.
    s << "create C\ninit C 6 640 480\n";
    for (std::size_t i = first; i < last; ++i)
      s << "add-trace C " << i + 1 << " 1 real Discrete " << unitWords(i) << "name t" << i
        << " csv " << file << " i g" << i << "\nsampling C " << i + 1 << " 1 1 0 1 csv " << file
        << " x\n";
    s << "tc-add C Maximum full\n";
    for (std::size_t i = first; i < last; ++i)
      s << "add-marker C m" << i << " \"t" << i << " : Cartesian\" 1\n";
    s << "echo case C " << plot << "\ntable C markers\nlegend C\ntcs C values\ndump C\n"
      << "export-table C Marker m.csv\nexport-table C Legend l.csv\ncoords C 320 240\n"
      << "readout C 320 240\ndestroy C\n";
    // The data table.
    s << "create T\ninit T 25 4000 480\n";
    for (std::size_t i = first; i < last; ++i)
      s << "add-trace T " << i + 1 << " 1 real Continuous " << unitWords(i) << "name t" << i
        << " csv " << file << " x g" << i << "\n";
    // Each value also as both parts of a complex trace; the rows of the columns' ranges and of
    // a characteristic show it too.
    for (std::size_t i = first; i < last; ++i)
      s << "add-trace T " << kPerPlot + i + 1 << " 1 complex Continuous " << unitWords(i)
        << "name c" << i << " csv " << file << " x g" << i << " g" << i << "\n";
    s << "table-settings T global-minmax on\ntc-add T Maximum full\n"
      << "echo case T " << plot << "\ndatatable T cells\ndestroy T\n";
    // The contour plots, each field of no unit.
    for (const auto& [type, name] : {std::pair(7, "K"), std::pair(8, "M")}) {
      s << "create " << name << "\ninit " << name << " " << type << " 640 480\n";
      for (std::size_t i = first; i < last; ++i)
        s << "add-contour " << name << " " << i + 1 << " 1 1 0 0 csv f" << file << " x y z" << i
          << "\n";
      s << "echo case " << name << " " << plot << "\ncoords " << name << " 320 240\nreadout "
        << name << " 320 240\ndestroy " << name << "\n";
    }
  }
  // The statistical eye and the pointer over its probability grid.
  s << "create E\ninit E 26 600 500\nadd-eye-pmf E 1 1 gen 60 80\ntc-add-eye E\necho case E\n"
    << "legend E\ntcs E values\ndump E\nexport-table E Legend e.csv\n";
  for (const int x : {150, 300, 450}) s << "coords E " << x << " 250\nreadout E " << x << " 250\n";
  s << "checks\n";
  const PlothostResult r = RunReadoutScenario(dir, s.str(), buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.err << r.out.substr(0, 4000);
  EXPECT_NE(r.out.find("internal checks: 0 new"), std::string::npos) << "an internal check fired";
  const auto cases = Cases(r.out);
  std::map<std::string, int> judged;  // texts judged, per kind
  const auto listing = [](const std::vector<std::string>& lines) {
    std::map<std::string, std::string> listed;
    for (const std::string& line : lines) {
      if (line.find("\"Maximum\":") == std::string::npos) continue;
      std::istringstream words(line.substr(line.find(':') + 1));
      std::string word;
      while (words >> word) {
        const std::size_t eq = word.find("\"=");
        if (eq != std::string::npos) listed[word.substr(1, eq - 1)] = word.substr(eq + 2);
      }
    }
    return listed;
  };
  const auto exportedAt = [](const Exported& e, const std::string& row, const std::string& title) {
    for (std::size_t c = 0; c < e.titles.size(); ++c) {
      if (e.titles[c] != title && e.titles[c].rfind(title + " [", 0) != 0) continue;
      const auto it = e.rows.find(row);
      return std::make_pair(
          it == e.rows.end() || c >= it->second.size() ? std::string("(no cell)") : it->second[c],
          HeaderUnit(e.titles[c]));
    }
    return std::make_pair(std::string("(no column)"), std::string());
  };
  for (std::size_t first = 0, plot = 0; first < items.size(); first += kPerPlot, ++plot) {
    const std::size_t last = std::min(items.size(), first + kPerPlot);
    for (const char* kind : {"A", "C"}) {
      const std::string name = kind;
      SCOPED_TRACE(name == "A" ? "radiation pattern" : "constellation");
      const std::vector<std::string>& lines = cases.at(name + " " + std::to_string(plot));
      const std::map<std::string, std::string> listed = listing(lines);
      const std::map<std::string, std::string> dumped = DumpedCharacteristics(lines);
      const Exported markerExport = ReadExport(lines, "export-table " + name + " Marker");
      const Exported legendExport = ReadExport(lines, "export-table " + name + " Legend");
      const Exported deltaExport = ReadExport(lines, "export-table " + name + " DeltaMarker");
      std::map<std::string, std::map<std::string, std::string>> markers, deltas, legend;
      for (int row = 0; row <= 2 * static_cast<int>(kPerPlot); ++row) {
        std::map<std::string, std::string> cells = Row(lines, row, "table " + name + " markers");
        if (!cells.empty()) markers[cells["Name"]] = cells;
        cells = Row(lines, row, "table " + name + " deltas");
        if (!cells.empty()) deltas[cells["Name"]] = cells;
        cells = Row(lines, row, "legend " + name);
        if (!cells.empty()) legend[cells["Curve Info"]] = cells;
      }
      // The pointer's read-out: one text in the coordinates and the read-out bar.
      const std::map<std::string, std::string> coords = Coordinates(lines, "coords " + name);
      const std::map<std::string, std::string> bar = ReadoutPanes(lines, "readout " + name);
      EXPECT_FALSE(coords.empty());
      for (const auto& [label, text] : coords) {
        EXPECT_EQ(bar.count(label) ? bar.at(label) : "(no pane)", text) << label;
        ExpectReads(text, std::nan(""), Units::knone);
      }
      for (std::size_t i = first; i < last; ++i) {
        const WalkItem& item = items[i];
        const double si = Units::ConvertToSI(item.given, item.unit->unit);
        const std::string t = "t" + std::to_string(i), m = "m" + std::to_string(i);
        std::ostringstream given;
        given << t << " = " << item.given << " " << item.unit->name;
        SCOPED_TRACE(given.str());
        const std::string column = name == "A" ? "Mag" : "Y";
        const std::map<std::string, std::string>& row = markers[m];
        const std::string marker = row.count(column) ? row.at(column) : "(no cell)";
        // A radiation pattern's rings, as a polar chart's, name no unit: the gain reads as
        // the SI number there; a constellation's names the trace's.
        const Units::FullUnitType family = name == "A" ? Units::knone : item.unit->family;
        ExpectReads(marker, si, family);
        // The angle is the imaginary part in radians, whatever the gain's unit (a gain in mV
        // scales no angle).
        const bool angleJudged = name == "A";
        if (angleJudged) {
          const std::string angle = row.count("Ang") ? row.at("Ang") : "(no cell)";
          ExpectReads(angle, kAngle * 180 / std::acos(-1.0), Units::knone);
        }
        // The radiation pattern's second marker stands on twice the value, the larger of the two
        // where the value is positive; the constellation's samples are all the value.
        const std::string p = "p" + std::to_string(i);
        const bool twiceIsLarger = name == "A" && si > 0;
        const std::string max =
            twiceIsLarger ? (markers[p].count(column) ? markers[p].at(column) : "(no cell)")
                          : marker;
        if (name == "A") ExpectReads(max, twiceIsLarger ? 2 * si : si, family);
        const std::string largest = legend[t]["Maximum"];
        EXPECT_EQ(largest, max) << "the legend and the marker table differ";
        EXPECT_EQ(listed.count(t) ? listed.at(t) : "(none)", max)
            << "the listing and the marker table differ";
        EXPECT_EQ(dumped.count(t) ? dumped.at(t) : "(none)", max)
            << "the dump and the marker table differ";
        for (const auto& [e, key, title, want] :
             {std::tuple(&markerExport, m, column, si),
              std::tuple(&legendExport, t, std::string("Maximum"), twiceIsLarger ? 2 * si : si)}) {
          const auto [text, header] = exportedAt(*e, key, title);
          const std::string fault = JudgeExport(text, header, want, family);
          if (!fault.empty())
            ADD_FAILURE() << fault << ": exported '" << text << "' under '" << title << " ["
                          << header << "]' for " << want;
        }
        judged[name == "A" ? "radiation pattern" : "constellation"] += 7 + (angleJudged ? 1 : 0);
        if (name != "A") continue;
        // The delta marker: twice the value less the value, at one angle.
        const std::string delta = "d(" + m + "," + p + ")";
        const std::map<std::string, std::string>& deltaRow = deltas[delta];
        ExpectReads(deltaRow.count("Delta(Mag)") ? deltaRow.at("Delta(Mag)") : "(no cell)", si,
                    family);
        ExpectReads(deltaRow.count("Delta(Ang)") ? deltaRow.at("Delta(Ang)") : "(no cell)", 0.0,
                    Units::knone);
        // The row's name holds the separator: the export's cells stand one further on.
        const auto deltaCells = deltaExport.rows.find("\"" + delta.substr(0, delta.find(',')));
        std::string cell = "(no cell)", header;
        for (std::size_t c = 0; c < deltaExport.titles.size(); ++c) {
          if (deltaExport.titles[c].rfind("Delta(Mag)", 0) != 0) continue;
          header = HeaderUnit(deltaExport.titles[c]);
          if (deltaCells != deltaExport.rows.end() && c + 1 < deltaCells->second.size())
            cell = deltaCells->second[c + 1];
        }
        const std::string fault = JudgeExport(cell, header, si, family, false);
        if (!fault.empty())
          ADD_FAILURE() << fault << ": exported '" << cell << "' under 'Delta(Mag) [" << header
                        << "]' for " << si;
        judged["radiation pattern"] += 4;
      }
    }
    {
      SCOPED_TRACE("data table");
      const auto rows = DataTableCells(cases.at("T " + std::to_string(plot)), "datatable T cells");
      // The cell's text with its header's unit where it names none of its own.
      const auto withUnit = [](const TableCell& cell) {
        const bool own = cell.text.find_last_of("0123456789") + 1 < cell.text.size();
        return own || cell.unit.empty() ? cell.text : cell.text + cell.unit;
      };
      const auto cellOf = [&](const std::string& row, const std::string& trace) {
        const auto r = rows.find(row);
        if (r == rows.end() || !r->second.count(trace)) return TableCell{"(no cell)", ""};
        return r->second.at(trace);
      };
      for (std::size_t i = first; i < last; ++i) {
        const WalkItem& item = items[i];
        const std::string t = "t" + std::to_string(i), c = "c" + std::to_string(i);
        std::ostringstream given;
        given << t << " = " << item.given << " " << item.unit->name;
        SCOPED_TRACE(given.str());
        const double si = Units::ConvertToSI(item.given, item.unit->unit);
        // At the column's own precision (6 until the user sets another).
        const TableCell cell = cellOf("1", t);
        ExpectReads(withUnit(cell), si, item.unit->family, false, 6);
        // The range's rows and the characteristic's row show the same value: the same text.
        for (const char* row : {"Global Min", "Global Max", "Maximum"})
          EXPECT_EQ(cellOf(row, t).text, cell.text) << "row " << row;
        // A complex cell, "re+imj", both parts the value, in the column's unit.
        const std::string complex = cellOf("1", c).text;
        const std::size_t j = complex.size() > 1 && complex.back() == 'j'
                                  ? complex.find_first_of("+-", complex.find_first_not_of("+-"))
                                  : std::string::npos;
        std::size_t split = j;
        // A sign after an exponent's E is the exponent's.
        while (split != std::string::npos &&
               (complex[split - 1] == 'E' || complex[split - 1] == 'e'))
          split = complex.find_first_of("+-", split + 1);
        if (split == std::string::npos) {
          ADD_FAILURE() << "no complex text: '" << complex << "'";
        } else {
          const std::string unit = cellOf("1", c).unit;
          ExpectReads(complex.substr(0, split) + unit, si, item.unit->family, false, 6);
          ExpectReads(complex.substr(split, complex.size() - split - 1) + unit, si,
                      item.unit->family, false, 6);
        }
        judged["data table"] += 6;
      }
    }
    for (const auto& [kind, title] : {std::pair("K", "contour"), std::pair("M", "Smith contour")}) {
      SCOPED_TRACE(title);
      const std::vector<std::string>& lines = cases.at(kind + (" " + std::to_string(plot)));
      const std::string name = kind;
      const std::map<std::string, std::string> coords = Coordinates(lines, "coords " + name);
      const std::map<std::string, std::string> panes = ReadoutPanes(lines, "readout " + name);
      for (std::size_t i = first; i < last; ++i) {
        const WalkItem& item = items[i];
        // The field has no unit: the number given is its value.
        const std::string z = "z" + std::to_string(i);
        std::ostringstream given;
        given << z << " = " << item.given;
        SCOPED_TRACE(given.str());
        const std::string text = coords.count(z) ? coords.at(z) : "(no read-out)";
        ExpectReads(text, item.given, Units::knone);
        EXPECT_EQ(panes.count(z) ? panes.at(z) : "(no pane)", text)
            << "the read-out bar and the coordinates differ";
        judged[title] += 2;
      }
    }
  }
  {
    SCOPED_TRACE("statistical eye");
    const std::vector<std::string>& lines = cases.at("E");
    auto [legend, listed, dumpNames, dumpTexts] = ReadEyeMeasurements(lines);
    const Exported exported = ReadExport(lines, "export-table E Legend");
    ASSERT_GE(legend.size(), 10u);
    ASSERT_EQ(dumpNames.size(), dumpTexts.size());
    int measured = 0;
    for (const auto& [name, text] : legend) {
      SCOPED_TRACE(name);
      EXPECT_EQ(listed[name], text) << "the listing and the legend differ";
      const auto at = std::find(dumpNames.begin(), dumpNames.end(), name);
      EXPECT_EQ(at == dumpNames.end() ? "(none)" : dumpTexts[at - dumpNames.begin()], text)
          << "the dump and the legend differ";
      const auto row = exported.rows.find(name);
      ASSERT_NE(row, exported.rows.end());
      ASSERT_EQ(row->second.size(), 2u);
      if (text == "-") {
        EXPECT_EQ(row->second[1], text) << "no value exported as a value";
        continue;
      }
      ++measured;
      const std::wstring cell(row->second[1].begin(), row->second[1].end());
      double number = 0.0;
      const std::size_t used = NumberText::Parse(cell, number);
      ASSERT_GT(used, 0u) << row->second[1];
      const std::wstring unitText = cell.substr(used);
      const Units::FullUnitType unit =
          unitText.empty() ? Units::knone
                           : Units::GetFullUnitType(AString(unitText), Units::kNoneType);
      const Units::FullUnitType family =
          unit == Units::knone ? Units::knone
                               : Units::GetFullUnitType(Units::ConvertToUnitType(unit), 0);
      ExpectReads(text, Units::ConvertToSI(number, unit), family);
      judged["statistical eye"] += 4;
    }
    EXPECT_GE(measured, 5) << "the generated eye is open: most measurements have a value";
    // The pointer over the grid: the coordinates and the read-out bar show one text each.
    SCOPED_TRACE("probability grid");
    int panes = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
      if (lines[at].rfind("coords E ", 0) != 0) continue;
      const std::string where = lines[at].substr(9, lines[at].find(':') - 9);
      const std::map<std::string, std::string> coords = Coordinates(lines, lines[at]);
      const std::map<std::string, std::string> bar = ReadoutPanes(lines, "readout E " + where);
      EXPECT_FALSE(coords.empty()) << where;
      for (const auto& [label, text] : coords) {
        EXPECT_EQ(bar.count(label) ? bar.at(label) : "(no pane)", text) << label << " at " << where;
        ExpectReads(text, std::nan(""), Units::knone);
        judged["PMF"] += 2;
        ++panes;
      }
    }
    EXPECT_GT(panes, 0);
  }
  for (const auto& [kind, count] : judged)
    std::printf("  %s: %d texts judged\n", kind.c_str(), count);
}

namespace {

// The lines of each `tooltip NAME X Y` that shows one, by the text of its lines joined with
// " | "; with the first pixel that shows it.
std::map<std::string, std::pair<int, int>> Tooltips(const std::vector<std::string>& lines) {
  std::map<std::string, std::pair<int, int>> out;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (lines[at].rfind("tooltip ", 0) != 0 || lines[at].back() != ':') continue;
    std::istringstream words(lines[at].substr(8));
    std::string name;
    int x = 0, y = 0;
    words >> name >> x >> y;
    std::string text;
    for (; at + 1 < lines.size() && lines[at + 1].rfind("  ", 0) == 0; ++at)
      text += (text.empty() ? "" : " | ") + lines[at + 1].substr(2);
    out.emplace(text, std::pair(x, y));
  }
  return out;
}

// The unit a name's text ends in, "NAME [UNIT]", or empty.
std::string BracketUnit(const std::string& text) {
  if (text.empty() || text.back() != ']') return "";
  const std::size_t open = text.rfind(" [");
  return open == std::string::npos ? "" : text.substr(open + 2, text.size() - open - 3);
}

// The unit a read-out's text names after its number ("1.2mV": mV), or empty.
std::string NamedUnit(const std::string& text) {
  const std::wstring wide(text.begin(), text.end());
  double number = 0.0;
  const std::size_t used = NumberText::Parse(wide, number);
  return used == 0 ? "" : text.substr(used);
}

// Units of one quantity: the same unit whatever its prefix.
bool OneQuantity(const std::string& a, const std::string& b) {
  const auto type = [](const std::string& unit) {
    return Units::ConvertToUnitType(
        Units::GetFullUnitType(AString(std::wstring(unit.begin(), unit.end())), Units::kNoneType));
  };
  return type(a) == type(b) && type(a) != Units::kNoneType;
}

}  // namespace

// The tooltips walk: the curve of a radiation pattern, a constellation, a digital plot's analog
// row, a statistical eye and the two contour plots, and the page bar of a data table. A curve's
// tooltip names its trace and, where the places that show its values name a unit, the unit of
// that quantity, and none where they name none: the marker table, the digital legend's value
// at the x-marker, the eye's levels, the contour's field in the coordinates. A page's tooltip is
// the range of the sweep's values on the page, the texts its cells show, each reading back as
// its value. The curves' values run over the generated magnitudes in every unit of the walks.
TEST(ReadoutText, TooltipsShowWhatEveryOtherPlaceShows) {
  const bool whole = WholeWalk();
  const WalkUnit units[] = {
      {"V", Units::kVolt, Units::kVolt},      {"mV", Units::kMillivolt, Units::kVolt},
      {"kV", Units::kKilovolt, Units::kVolt}, {"GHz", Units::kGigahertz, Units::kHertz},
      {"s", Units::kSecond, Units::kSecond},  {"none", Units::knone, Units::knone}};
  std::vector<double> scales = {1.5e-4, 2.5e3};
  if (whole) {
    scales.clear();
    for (int e = -300; e <= 300; e += 20) scales.push_back(1.5 * std::pow(10.0, e));
  }
  TempDir dir("readout-walk-tooltips");
  // Each curve: 64 samples around a circle, the value g (1 + 0.5 sin a); a marker on sample 3.
  constexpr int kSamples = 64;
  constexpr int kMarkerAt = 3;
  const double pi = std::acos(-1.0);
  const auto angleAt = [&](int k) { return k * 2 * pi / (kSamples - 1); };
  for (std::size_t g = 0; g < scales.size(); ++g) {
    std::ofstream csv(dir / ("g" + std::to_string(g) + ".csv"), std::ios::binary);
    csv.precision(17);
    csv << "x,angle,i,g\n";
    for (int k = 0; k < kSamples; ++k)
      csv << k << "," << angleAt(k) << "," << std::cos(angleAt(k)) << ","
          << scales[g] * (1 + 0.5 * std::sin(angleAt(k))) << "\n";
  }
  {
    std::ofstream csv(dir / "field.csv", std::ios::binary);
    csv << "x,y,z\n";
    for (const double y : {-180.0, -90.0, 0.0, 90.0, 180.0})
      for (const double x : {0.0, 0.25, 0.5, 0.75, 1.0})
        csv << x << "," << y << "," << x + y << "\n";
  }
  struct Plot {
    std::string key;  // the case's name
    int type;
    const WalkUnit* unit;
    std::size_t scale;
  };
  std::vector<Plot> plots;
  for (std::size_t g = 0; g < scales.size(); ++g)
    for (const WalkUnit& u : units)
      for (const int type : {3, 6, 24})
        // Values whose SI value a double holds (the host refuses the others, naming them).
        if (const double si = Units::ConvertToSI(1.5 * scales[g], u.unit);
            std::isfinite(si) && si != 0)
          plots.push_back(
              {std::to_string(type) + " " + u.name + " " + std::to_string(g), type, &u, g});
  plots.push_back({"26", 26, nullptr, 0});
  plots.push_back({"7", 7, nullptr, 0});
  plots.push_back({"8", 8, nullptr, 0});
  // Each plot as it is made, rendered; the walk's two runs make the same plots.
  const auto make = [&](std::ostringstream& s, const Plot& plot) {
    const std::string csv = "g" + std::to_string(plot.scale) + ".csv";
    const std::string unit = plot.unit == nullptr || plot.unit->unit == Units::knone
                                 ? std::string()
                                 : std::string("unit ") + plot.unit->name + " ";
    s << "create P\ninit P " << plot.type << " 640 480\n";
    switch (plot.type) {
      case 3:
        s << "add-trace P 1 1 complex Continuous " << unit << "name t csv " << csv
          << " x g angle\nadd-marker P m0 \"t : Polar\" " << kMarkerAt << "\n";
        break;
      case 6:
        s << "add-trace P 1 1 real Discrete " << unit << "name t csv " << csv
          << " i g\nsampling P 1 1 1 0 1 csv " << csv << " x\nadd-marker P m0 \"t : Cartesian\" "
          << kMarkerAt << "\n";
        break;
      case 24:
        s << "add-trace P 1 1 real Continuous " << unit << "name t csv " << csv
          << " x g\nadd-marker P m0 \"t : Cartesian\" " << kMarkerAt << "\nadd-xmarker P X "
          << kMarkerAt << "\n";
        break;
      case 26:
        s << "add-eye-pmf P 1 1 gen 60 80\ntc-add-eye P\n";
        break;
      default:
        s << "add-contour P 1 1 1 0 0 csv field.csv x y z\n";
        break;
    }
    s << "render P p.png\necho case " << plot.key << "\n";
  };
  // The first run finds each marker's label: its marker lies just under it, on the curve.
  std::ostringstream first;
  for (const Plot& plot : plots) {
    make(first, plot);
    first << "boxes P\ndestroy P\n";
  }
  PlothostResult r = RunReadoutScenario(dir, first.str(), buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.err << r.out.substr(0, 4000);
  const auto labels = Cases(r.out);
  // The second run hovers around the marker (a curve without one: across the window's middle)
  // and lists the places.
  std::ostringstream second;
  for (const Plot& plot : plots) {
    make(second, plot);
    int left = 0, top = 240, right = 639, bottom = 240, step = plot.type == 26 ? 4 : 1;
    bool labelled = false;
    for (const std::string& line : labels.at(plot.key)) {
      if (line.rfind("  marker \"m0\", box ", 0) != 0) continue;
      labelled = true;
      // The box is left bottom right top with y up; the pointer's pixels run y down.
      int up = 0, down = 0;
      std::istringstream box(line.substr(19));
      box >> left >> down >> right >> up;
      top = 480 - up, bottom = 480 - down;
      left -= 12, right += 12, bottom += 24;
    }
    // Each plot with a marker drew its label: the hover runs around it, not across the middle.
    if (plot.type == 3 || plot.type == 6 || plot.type == 24) {
      EXPECT_TRUE(labelled) << "no box of m0's label on " << plot.key;
    }
    for (int y = top; y <= bottom; y += step)
      for (int x = left; x <= right; x += step) second << "tooltip P " << x << " " << y << "\n";
    // A contour's lines run any way: down the middle too.
    if (plot.type == 7 || plot.type == 8)
      for (int y = 0; y < 480; ++y) second << "tooltip P 320 " << y << "\n";
    if (plot.type == 3 || plot.type == 6 || plot.type == 24) second << "table P markers\n";
    if (plot.type == 24 || plot.type == 26) second << "legend P\n";
    if (plot.type == 7 || plot.type == 8) second << "coords P 320 240\n";
    second << "destroy P\n";
  }
  // The data tables: the sweep takes each value of the generated table, two rows a page.
  const std::vector<WalkItem> items = ComplexWalkItems(whole);
  std::vector<double> sweep;
  for (const WalkItem& item : items)
    if (std::find(sweep.begin(), sweep.end(), item.given) == sweep.end())
      sweep.push_back(item.given);
  constexpr std::size_t kPerTable = 24;
  std::size_t tables = 0;
  for (std::size_t from = 0; from < sweep.size(); from += kPerTable, ++tables) {
    const std::string csv = "t" + std::to_string(tables) + ".csv";
    {
      std::ofstream out(dir / csv, std::ios::binary);
      out.precision(17);
      out << "x,v\n";
      for (std::size_t i = from; i < std::min(sweep.size(), from + kPerTable); ++i)
        out << sweep[i] << "," << i << "\n";
    }
    second << "create T\ninit T 25 1000 700\nadd-trace T 1 1 real Continuous name t csv " << csv
           << " x v\ntable-settings T rows-per-page 2\nrender T t.png\necho case T " << tables
           << "\n";
    for (int x = 150; x <= 850; x += 2) second << "tooltip T " << x << " 672\n";
    const std::size_t pages = (std::min(sweep.size(), from + kPerTable) - from + 1) / 2;
    for (std::size_t page = 1; page <= pages; ++page)
      second << "page T " << page << "\ndatatable T cells\n";
    second << "destroy T\n";
  }
  second << "checks\n";
  r = RunReadoutScenario(dir, second.str(), buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.err << r.out.substr(0, 4000);
  EXPECT_NE(r.out.find("internal checks: 0 new"), std::string::npos) << "an internal check fired";
  const auto cases = Cases(r.out);
  std::map<std::string, int> judged;  // texts judged, per kind and place
  const std::map<int, std::string> kinds = {{3, "radiation pattern"}, {6, "constellation"},
                                            {24, "digital"},          {26, "statistical eye"},
                                            {7, "contour"},           {8, "Smith contour"}};
  for (const Plot& plot : plots) {
    const std::string& kind = kinds.at(plot.type);
    SCOPED_TRACE(kind + " " + plot.key);
    const std::vector<std::string>& lines = cases.at(plot.key);
    // The curve's tooltips: the trace's (or the field's) name, and a unit in brackets.
    std::vector<std::string> curveTips;
    for (const auto& [text, at] : Tooltips(lines))
      if (text.find(" | ") == std::string::npos && text != "Space Click to sort")
        curveTips.push_back(text);
    ASSERT_FALSE(curveTips.empty()) << "no tooltip over the curve";
    // The places beside it: the text of the value and the unit it names.
    std::vector<std::pair<std::string, std::string>> places;  // place, text
    std::string name = "t";
    if (plot.type == 26) {
      name = "Trace 1";
      places.emplace_back("legend", ReadEyeMeasurements(lines).legend["EyeLevelOne"]);
    } else if (plot.type == 7 || plot.type == 8) {
      name = "z";
      const std::map<std::string, std::string> coords = Coordinates(lines, "coords P");
      places.emplace_back("coords", coords.count(name) ? coords.at(name) : "(no read-out)");
    } else {
      const double g = scales[plot.scale] * (1 + 0.5 * std::sin(angleAt(kMarkerAt)));
      const double si = Units::ConvertToSI(g, plot.unit->unit);
      const std::string column = plot.type == 3 ? "Mag" : "Y";
      const std::string marker = Row(lines, 0, "table P markers")[column];
      // A radiation pattern's rings, as a polar chart's, name no unit: the gain reads as the SI
      // number there.
      ExpectReads(marker, si, plot.type == 3 ? Units::knone : plot.unit->family);
      places.emplace_back("marker table", marker);
      if (plot.type == 24) {
        std::string value = "(no value)";
        for (const std::string& line : lines) {
          const std::vector<std::string> quoted = Quoted(line);
          if (line.find("tree row") != std::string::npos && quoted.size() == 2 &&
              quoted[0] == name + ":")
            value = quoted[1];
        }
        ExpectReads(value, si, plot.unit->family, true);
        places.emplace_back("legend", value);
      }
    }
    for (const std::string& tip : curveTips) {
      const std::string unit = BracketUnit(tip);
      EXPECT_EQ(unit.empty() ? tip : tip.substr(0, tip.size() - unit.size() - 3), name)
          << "the tooltip '" << tip << "' names another curve";
      for (const auto& [place, text] : places) {
        const std::string shown = NamedUnit(text);
        if (unit.empty() != shown.empty() || (!unit.empty() && !OneQuantity(unit, shown))) {
          ADD_FAILURE() << "the tooltip '" << tip << "' and the " << place << "'s '" << text
                        << "' name " << (unit.empty() ? "no unit" : unit) << " and "
                        << (shown.empty() ? "no unit" : shown);
        }
        judged[kind + ", tooltip against the " + place] += 1;
      }
    }
  }
  for (std::size_t table = 0, from = 0; table < tables; ++table, from += kPerTable) {
    SCOPED_TRACE("data table " + std::to_string(table));
    const std::vector<std::string>& lines = cases.at("T " + std::to_string(table));
    const auto tips = Tooltips(lines);
    const std::size_t count = std::min(sweep.size(), from + kPerTable) - from;
    // Each page's sweep cells, as its page shows them.
    std::vector<std::string> cells;
    for (std::size_t at = 0; at < lines.size(); ++at) {
      if (lines[at].rfind("datatable T cells", 0) != 0) continue;
      const std::vector<std::string> page(lines.begin() + static_cast<long>(at), lines.end());
      const auto rows = DataTableCells(page, "datatable T cells");
      // The rows by their number on the page.
      std::vector<std::pair<int, std::string>> numbered;
      for (const auto& [label, row] : rows)
        numbered.emplace_back(std::stoi(label), row.count("x") ? row.at("x").text : "(no cell)");
      std::sort(numbered.begin(), numbered.end());
      for (const auto& [number, text] : numbered) cells.push_back(text);
    }
    ASSERT_EQ(cells.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      std::ostringstream given;
      given.precision(17);
      given << "sweep value " << sweep[from + i];
      SCOPED_TRACE(given.str());
      ExpectReads(cells[i], sweep[from + i], Units::knone, false, 6);
      judged["data table, sweep cells"] += 1;
    }
    // Every page's range in its tooltip: the first and the last of its cells.
    std::set<std::string> ranges;
    for (std::size_t i = 0; i < count; i += 2) {
      const std::string range = cells[i] + " - " + cells[std::min(count - 1, i + 1)];
      ranges.insert(range);
      EXPECT_EQ(tips.count(range), 1u) << "no page's tooltip reads '" << range << "'";
      judged["data table, page tooltip against the cells"] += 2;
    }
    for (const auto& [text, at] : tips) {
      EXPECT_EQ(ranges.count(text), 1u)
          << "the tooltip '" << text << "' at " << at.first << " is no page's range";
    }
  }
  for (const auto& [kind, count] : judged)
    std::printf("  %s: %d texts judged\n", kind.c_str(), count);
}
