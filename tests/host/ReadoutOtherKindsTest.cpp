// The read-out texts of the remaining kinds (radiation pattern, constellation, data table,
// contour plots, statistical eye) and the tooltips: each shows the text every other place shows
// for the same value, with the same unit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ReadoutTextWalk.h"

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
  for (const auto& [name, lines] : cases) {
    SCOPED_TRACE(name);
    ExpectTitlesTrimmed(lines);
  }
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
        // The gain (or Y) in the trace's unit, named where it has one.
        const Units::FullUnitType family = item.unit->family;
        ExpectReads(marker, si, family);
        if (family != Units::knone) {
          EXPECT_NE(marker.find_last_of("0123456789") + 1, marker.size())
              << "'" << marker << "' names no unit";
        }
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

// The statistical eye's filter: the property window's "Value" row of the curve the filter picks
// reads the measurement as the legend does, for a measurement of an axis (a level, a width) and
// for a ratio of none.
TEST(ReadoutText, TheEyeFilterReadsItsValueAsTheLegendDoes) {
  TempDir dir("readout-eye-filter");
  const std::string plot =
      "create E\ninit E 26 600 500\nadd-eye-pmf E 1 1 gen 60 80\ntc-add-eye E\n";
  PlothostResult r = RunReadoutScenario(dir, plot + "drawings E\n");
  ASSERT_EQ(r.exit, 0) << r.err << r.out;
  // The curve's drawing: "source S drawing D: PMF Eye Cloud ...".
  std::string drawing;
  for (const std::string& line : Split(r.out, '\n'))
    if (line.find("PMF Eye Cloud and Inner Eye Curve") != std::string::npos)
      drawing = line.substr(line.find("drawing ") + 8, line.find(':') - line.find("drawing ") - 8);
  ASSERT_FALSE(drawing.empty()) << r.out;
  const std::pair<const char*, const char*> functions[] = {
      {"Eye Signal To Noise", "EyeSignalToNoise"},
      {"Eye Opening Factor", "EyeOpeningFactor"},
      {"Eye Height", "EyeHeight"},
      {"Eye Width", "EyeWidth"}};
  std::string scenario = plot + "select E " + drawing + "\n";
  for (const auto& [function, measurement] : functions)
    scenario += std::string("eye-set E filter Max \"") + function + "\"\necho case " + measurement +
                "\nlegend E\nprops E\n";
  r = RunReadoutScenario(dir, scenario);
  ASSERT_EQ(r.exit, 0) << r.err << r.out;
  const auto cases = Cases(r.out);
  for (const auto& [function, measurement] : functions) {
    SCOPED_TRACE(function);
    ASSERT_EQ(cases.count(measurement), 1u) << r.out;
    const std::vector<std::string>& lines = cases.at(measurement);
    const std::string legend = ReadEyeMeasurements(lines).legend[measurement];
    std::string value = "(no row)";
    for (const std::string& line : lines)
      if (line.rfind("      \"Value\" text ", 0) == 0) value = Quoted(line)[1];
    EXPECT_EQ(value, legend) << "the filter's value and the legend differ";
  }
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
    if (plot.type == 3 || plot.type == 7 || plot.type == 8) second << "coords P 320 240\n";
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
      ExpectReads(marker, si, plot.unit->family);
      places.emplace_back("marker table", marker);
      if (plot.type == 3) {
        // The pointer over the chart reads the magnitude in the unit of the chart's one curve.
        const std::map<std::string, std::string> coords = Coordinates(lines, "coords P");
        const std::string mag = coords.count("Mag") ? coords.at("Mag") : "(no read-out)";
        const std::string fault = ReadWithUnit(mag, plot.unit->family).fault;
        if (!fault.empty()) ADD_FAILURE() << fault << ": the pointer's Mag '" << mag << "'";
        judged[kind + ", pointer's magnitude"] += 1;
      }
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
