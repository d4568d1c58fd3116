// The texts a user reads off a plot, as the host prints them: marker and delta tables, x-marker
// tags, legend characteristics, coordinates and the read-out bar on the kinds that show them
// (rectangular, stacked, Bode, polar and Smith charts), for values from
// 1e-30 to 1e300. Each text, parsed back with its unit, is the value the samples give to the
// digits it shows, keeps four significant digits (or all the value has) and is no longer than a
// dozen characters. Digital x-markers read the value held since the last sample at any width.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ReadoutTextWalk.h"

namespace {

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
