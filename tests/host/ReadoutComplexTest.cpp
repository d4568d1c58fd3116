// The read-out texts of the kinds that show a complex value (Nyquist, polar, Smith and Bode
// plots) and of an eye diagram's measurements: each place shows one text for one value, and a
// complex value's parts read in one unit on the axes, the read-out and the exports.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "ReadoutTextWalk.h"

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
  for (const auto& [name, lines] : cases) {
    SCOPED_TRACE(name);
    ExpectTitlesTrimmed(lines);
  }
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
          // The magnitude in the trace's unit, named where it has one (a reflection has none).
          const std::string mag = row.count("Mag") ? row.at("Mag") : "(no cell)";
          ExpectReads(mag, magnitude, family);
          if (family != Units::knone) {
            EXPECT_NE(mag.find_last_of("0123456789") + 1, mag.size())
                << "'" << mag << "' names no unit";
          }
          expectAngle(row.count("Ang") ? row.at("Ang") : "(no cell)", angle);
          EXPECT_EQ(mag, largest) << "the marker's magnitude and the legend's largest differ";
          expectExport("Mag", magnitude, family, false);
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
  ExpectTitlesTrimmed(lines);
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

// A complex read-out's text "re+imj" (or "re-imj") split into its parts' texts; false where it
// is no such text. A sign after an exponent's E is the exponent's.
bool SplitComplexText(const std::string& text, std::string& re, std::string& im) {
  if (text.size() < 2 || text.back() != 'j') return false;
  std::size_t split = text.find_first_of("+-", 1);
  while (split != std::string::npos && (text[split - 1] == 'E' || text[split - 1] == 'e'))
    split = text.find_first_of("+-", split + 1);
  if (split == std::string::npos) return false;
  re = text.substr(0, split);
  im = text.substr(split, text.size() - split - 1);
  return true;
}

}  // namespace

// A Smith chart's impedance read-out (RX) over impedances whose parts lie decades apart or at
// the edge of the fixed form (9999999.0004 beside 1e7): each text shows its two parts in one
// form, both fixed or both scientific, and each part reads back as the impedance's part to its
// shown digits, give or take what the chart's arithmetic near the open point may move it by.
// Whole, every pair of decades from 1e-8 to 1e10 of either sign; by default a slice.
TEST(ReadoutText, SmithImpedanceShowsItsPartsInOneForm) {
  std::vector<double> parts = {9999999.0004, 1e7, 2e5, 1e-3, -1e-6, 3.0, 0.5};
  if (WholeWalk()) {
    for (int e = -8; e <= 10; ++e)
      for (const double m : {1.0, -1.0, 9.9999990004, -1.23456789})
        parts.push_back(m * std::pow(10.0, e));
  }
  std::vector<std::complex<double>> impedances;
  for (const double re : parts)
    for (const double im : parts)
      // A passive load's resistance is not negative: the chart shows the disc.
      if (re > 0) impedances.emplace_back(re, im);
  constexpr std::size_t kPerPlot = 24;
  TempDir dir("readout-smith-rx");
  std::ostringstream s;
  std::vector<std::vector<std::complex<double>>> reflections;  // as each file holds them
  for (std::size_t first = 0, plot = 0; first < impedances.size(); first += kPerPlot, ++plot) {
    const std::size_t last = std::min(impedances.size(), first + kPerPlot);
    const std::string file = "z" + std::to_string(plot) + ".csv";
    std::ofstream csv(dir / file, std::ios::binary);
    csv.precision(17);
    csv << "x";
    for (std::size_t i = first; i < last; ++i) csv << ",r" << i << ",i" << i;
    csv << "\n";
    for (int row = 0; row < 2; ++row) {
      csv << row;
      for (std::size_t i = first; i < last; ++i) {
        const std::complex<double> gamma = (impedances[i] - 1.0) / (impedances[i] + 1.0);
        csv << "," << gamma.real() << "," << gamma.imag();
      }
      csv << "\n";
    }
    s << "create C\ninit C 4 640 480\n";
    for (std::size_t i = first; i < last; ++i)
      s << "add-trace C " << i + 1 << " 1 complex Continuous name t" << i << " csv " << file
        << " x r" << i << " i" << i << "\nadd-marker C m" << i << " \"t" << i << " : Polar\" 0\n";
    s << "echo case " << plot << "\ntable C markers\ndestroy C\n";
  }
  const PlothostResult r = RunReadoutScenario(dir, s.str(), buildpaths::FastPlothostPath());
  ASSERT_EQ(r.exit, 0) << r.err << r.out.substr(0, 4000);
  const auto cases = Cases(r.out);
  int judged = 0;
  for (std::size_t first = 0, plot = 0; first < impedances.size(); first += kPerPlot, ++plot) {
    const std::vector<std::string>& lines = cases.at(std::to_string(plot));
    std::map<std::string, std::string> rx;
    for (int row = 0; row < static_cast<int>(kPerPlot); ++row) {
      std::map<std::string, std::string> cells = Row(lines, row, "table C markers");
      if (!cells.empty()) rx[cells["Name"]] = cells["RX"];
    }
    for (std::size_t i = first; i < std::min(impedances.size(), first + kPerPlot); ++i) {
      // The impedance of the reflection as the file holds it, to its last bits.
      const std::complex<double> gamma = (impedances[i] - 1.0) / (impedances[i] + 1.0);
      const std::complex<double> z = (1.0 + gamma) / (1.0 - gamma);
      std::ostringstream given;
      given.precision(17);
      given << "z = " << impedances[i].real() << (impedances[i].imag() < 0 ? "" : "+")
            << impedances[i].imag() << "j";
      SCOPED_TRACE(given.str());
      const std::string text = rx["m" + std::to_string(i)];
      std::string re, im;
      if (!SplitComplexText(text, re, im)) {
        ADD_FAILURE() << "no complex text: '" << text << "'";
        continue;
      }
      const auto scientific = [](const std::string& part) {
        return part.find_first_of("eE") != std::string::npos;
      };
      EXPECT_EQ(scientific(re), scientific(im)) << "'" << text << "' mixes forms";
      // The chart recovers z from the reflection's angle and magnitude: a few units in the last
      // place of the reflection, which near the open point move z by |z + 1|^2 / 2 of them.
      const double slack = 16 * std::numeric_limits<double>::epsilon() * std::norm(z + 1.0);
      for (const auto& [part, want] : {std::pair(re, z.real()), std::pair(im, z.imag())}) {
        const std::wstring wide(part.begin(), part.end());
        double number = 0.0;
        if (NumberText::Parse(wide, number) != wide.size()) {
          ADD_FAILURE() << "'" << part << "' of '" << text << "' is not a number";
          continue;
        }
        EXPECT_LE(std::fabs(number - want), HalfOfLastShownDigit(wide) + slack)
            << "'" << part << "' of '" << text << "' for " << want;
      }
      ++judged;
    }
  }
  std::printf("  Smith, impedance read-out: %d texts judged\n", judged);
}
