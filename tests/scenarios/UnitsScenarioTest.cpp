// Values given in a unit read in that unit: the host reads a column in mV, mA, ns or GHz into
// SI as the module keeps it, and every axis, marker, table, cell and export shows it in that
// unit, naming it. The table of units runs on X and Y of each kind that takes units; then the
// read-outs that once showed what the data did not hold: log decades below a family's
// prefixes, data-table cells that lost their digits, characteristics without units or values,
// read-outs of values beyond 1e154, colour-key labels and the echo of a refused range.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "InProcessRectangularTest.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"

namespace {

class UnitsScenarioTest : public InProcessRectangularTest {
 protected:
  // Runs the scenario text from a file beside the data files written before; false when it
  // stopped at an error.
  bool RunFile(const std::string& text) {
    const std::string path = m_out.String() + "/units.scn";
    std::ofstream(path, std::ios::binary) << text;
    ScenarioRunner runner(m_host, m_out.String(), m_log, m_log);
    return runner.RunFile(path);
  }
  void WriteData(const std::string& name, const std::string& text) {
    std::ofstream(m_out.String() + "/" + name, std::ios::binary) << text;
  }
  bool Has(const std::string& text) const { return m_log.str().find(text) != std::string::npos; }
};

// gen 40 2 gives 2 sin(x / 4) at x = 0 .. 39: at x = 4 the value is 2 sin(1).
constexpr const char* kValueAt4 = "1.682941969615793";

// Each round's plots go, so that the next round makes its own.
const std::string kDestroyRST = "destroy R\ndestroy S\ndestroy T\n";
const std::string kDestroyRD = "destroy R\ndestroy D\n";

const char* const kUnits[] = {"mV", "uA", "mA", "kV", "ns", "us", "kHz", "GHz", "dBm", "ohm"};

std::string CodeOf(const std::string& unit) {
  return std::to_string(Units::GetFullUnitType(AString::FromUtf8(unit), Units::kNoneType));
}

// On Y: the axis is in the unit, the marker reads the value in it, the export writes it whole
// under the unit.
TEST_F(UnitsScenarioTest, ValuesOnYReadInTheirUnitOnRectangularStackedAndDataTable) {
  for (const std::string unit : kUnits) {
    SCOPED_TRACE(unit);
    m_log.str("");
    ASSERT_TRUE(Run("y",
                    "create R\ninit R 1 640 480\n"
                    "add-trace R 1 1 real Continuous unit " +
                        unit +
                        " gen 40 2\nrefresh R\naxes R\n"
                        "add-marker R m \"Trace 1 : Cartesian\" 4\ntable R markers\n"
                        "export-table R Marker y.csv\n"
                        "create S\ninit S 21 640 480\nadd-trace S 1 1 real Continuous unit " +
                        unit +
                        " gen 40 2\nrefresh S\naxes S\n"
                        "create T\ninit T 25 640 480\nadd-trace T 1 1 real Continuous unit " +
                        unit + " gen 40 2\nrefresh T\ndatatable T cells\n" + kDestroyRST))
        << m_log.str();
    const std::string code = CodeOf(unit);
    EXPECT_TRUE(Has("Y1: shown, 'Trace 1' unit " + code + " nice unit " + code)) << m_log.str();
    EXPECT_TRUE(Has("row 0: \"m\" \"4.0000\" \"1.6829" + unit + "\"")) << m_log.str();
    EXPECT_TRUE(Has("Name,X,Y [" + unit + "]\n  m,4," + kValueAt4 + "\n")) << m_log.str();
    // The stacked row's axis, in the unit.
    EXPECT_TRUE(Has("Y2: shown, 'Trace 1' unit " + code + " nice unit " + code)) << m_log.str();
    EXPECT_TRUE(Has("\"Trace 1 [" + unit + "]\"")) << m_log.str();
    EXPECT_TRUE(Has("=\"1.682942\"#")) << m_log.str();
  }
}

// On X: the sweep is read in the X axis's unit; markers are placed and read in it.
TEST_F(UnitsScenarioTest, ValuesOnXReadInTheirUnitOnRectangularBodeAndDigital) {
  for (const std::string unit : kUnits) {
    SCOPED_TRACE(unit);
    m_log.str("");
    ASSERT_TRUE(Run("x", "create R\ninit R 1 640 480\nx-axis R X " + unit +
                             "\nadd-trace R 1 1 real Continuous gen 40 2\nrefresh R\naxes R\n"
                             "add-marker R m \"Trace 1 : Cartesian\" 4" +
                             unit +
                             "\ntable R markers\nexport-table R Marker x.csv\n"
                             "create D\ninit D 24 640 480\nx-axis D X " +
                             unit + "\nadd-signal D int 3 0 2 0,1,1,0,1\nrefresh D\naxes D\n" +
                             kDestroyRD))
        << m_log.str();
    const std::string code = CodeOf(unit);
    EXPECT_TRUE(Has("X: shown, 'X' unit " + code + " nice unit " + code +
                    ", linear\n"
                    "    data 0 .. 39,"))
        << m_log.str();
    EXPECT_TRUE(Has("row 0: \"m\" \"4.0000" + unit + "\" \"1.6829\"")) << m_log.str();
    EXPECT_TRUE(Has("Name,X [" + unit + "],Y\n  m,4," + kValueAt4 + "\n")) << m_log.str();
    // The digital rows' time axis, which takes a unit of time: times 0 .. 4 in it.
    if (Units::ConvertToUnitType(static_cast<Units::FullUnitType>(std::stoi(code))) ==
        Units::kTimeType) {
      EXPECT_TRUE(Has("X: shown, 'X' unit " + code + " nice unit " + code +
                      ", linear\n"
                      "    data 0 .. 4,"))
          << m_log.str();
    }
  }
  // A Bode plot's frequency in GHz: its decades name their prefixes.
  m_log.str("");
  ASSERT_TRUE(Run("bode",
                  "create B\ninit B 20 640 480\nx-axis B F GHz\n"
                  "add-trace B 1 1 complex Continuous gen 40 2\nrefresh B\naxes B\n"))
      << m_log.str();
  EXPECT_TRUE(Has("1000000000 \"1GHz\", 10000000000 \"10GHz\"")) << m_log.str();
}

// The X axis names the unit its samples are read in: once they are read, another scale would
// change their meaning, and is refused.
TEST_F(UnitsScenarioTest, AnXAxisOfAnotherScaleAfterTheTracesIsRefused) {
  EXPECT_FALSE(Run("late",
                   "create R\ninit R 1 640 480\nadd-trace R 1 1 real Continuous gen 4\n"
                   "x-axis R T s\nx-axis R T ns\n"))
      << m_log.str();
  EXPECT_TRUE(Has("x-axis R 'T' unit 46: true")) << m_log.str();
  EXPECT_TRUE(Has("holds X values read in another unit")) << m_log.str();
}

// Decades below a family's smallest prefix show their value: a prefix where the family has one
// (aA), the scientific form where it has none (V below the nanovolt).
TEST_F(UnitsScenarioTest, LogDecadesBelowThePrefixesShowTheirValue) {
  WriteData("leak.csv", "x,y\n0,1e-18\n1,1e-17\n2,1e-16\n3,1e-15\n4,1e-14\n5,1e-13\n6,1e-12\n");
  ASSERT_TRUE(
      RunFile("create A\ninit A 1 640 480\n"
              "add-trace A 1 1 real Continuous unit A csv leak.csv x y\naxis A 1 log\n"
              "refresh A\naxes A\n"
              "create V\ninit V 1 640 480\n"
              "add-trace V 1 1 real Continuous unit V csv leak.csv x y\naxis V 1 log\n"
              "refresh V\naxes V\n"))
      << m_log.str();
  EXPECT_TRUE(Has("labels: 1e-18 \"1aA\", 1e-17 \"10aA\", 1e-16 \"100aA\", 1e-15 \"1fA\"") &&
              Has("1e-12 \"1pA\""))
      << m_log.str();
  EXPECT_TRUE(Has("labels: 1e-18 \"1e-18V\", 1e-17 \"1e-17V\"")) << m_log.str();
}

// In the automatic format a cell keeps its significant digits: the scientific form where the
// fixed one would keep fewer, also in the column's larger display unit (kV).
TEST_F(UnitsScenarioTest, DataTableCellsKeepTheirDigits) {
  WriteData("small.csv",
            "x,a,b\n0,1.23456e-5,1.23456e-5\n1,5.1e-7,5.1e-7\n2,6e-7,6e-7\n"
            "3,9.87e-4,9.87e-4\n4,-3.25e-6,12345\n5,0.05,0.05\n");
  ASSERT_TRUE(
      RunFile("create T\ninit T 25 800 600\n"
              "add-trace T 1 1 real Continuous unit V csv small.csv x a\n"
              "add-trace T 2 1 real Continuous unit V csv small.csv x b\nrefresh T\n"
              "table-column T 1 1 format auto 8 6\ntable-column T 2 1 format auto 8 6\n"
              "datatable T cells\n"))
      << m_log.str();
  // The first column in mV; 0.000510 reads as its scientific form would, and 0.0123456 keeps
  // its six digits with one more decimal, as every read-out does.
  for (const char* cell :
       {"\"0.0123456\"", "\"0.000510\"", "\"0.987000\"", "\"-0.003250\"", "\"50.000000\"",
        // In kV.
        "\"1.234560E-08\"", "\"5.100000E-10\"", "\"9.870000E-07\"", "\"12.345000\"",
        "\"0.000050\""})
    EXPECT_TRUE(Has(cell)) << cell << "\n" << m_log.str();
}

// Characteristics show their axis's unit, full precision and the unit in the Legend export,
// "-" where a measurement has no value; a refused range echoes its values as given. The trace
// takes the name of its file column.
TEST_F(UnitsScenarioTest, CharacteristicsCarryTheirUnitAndExportWhole) {
  WriteData("rise.csv", "t,v\n0,0\n1,0\n2,0.5\n3,1\n4,1.999929742433495\n");
  ASSERT_TRUE(
      RunFile("create R\ninit R 1 640 480\nx-axis R Time us\n"
              "add-trace R 1 1 real Continuous unit V csv rise.csv t v\nrefresh R\n"
              "tc-add R Maximum full\ntc-add R XAtMaximum full\nlegend R\n"
              "export-table R Legend legend.csv\ntcs R values\n"
              "tc-edit R Maximum \"Start of Range=40ns\" \"End of Range=30ns\"\n"
              "messages\n"))
      << m_log.str();
  EXPECT_TRUE(Has("\"v\" \"1.9999V\" \"4.0000us\"")) << m_log.str();
  EXPECT_TRUE(Has("Curve Info,Maximum [V],XAtMaximum [us]\n  v,1.999929742433495,4\n"))
      << m_log.str();
  // The listing reads as the legend does.
  EXPECT_TRUE(Has("\"Maximum\": \"v\"=1.9999V")) << m_log.str();
  EXPECT_TRUE(Has("\"XAtMaximum\": \"v\"=4.0000us")) << m_log.str();
  EXPECT_TRUE(Has("message 45127 severity 1 group 15 [40ns, 30ns]")) << m_log.str();
}

// Values beyond 1e154 (whose squares overflow): a read-out takes the scientific form its axis
// takes, and a magnitude is that of the values, at each place one is taken: the data table's
// column range and the Nyquist plot's read-out.
TEST_F(UnitsScenarioTest, ReadOutsOfHugeValuesTakeTheAxisForm) {
  WriteData("huge.csv", "x,re,im\n0,3e200,4e200\n1,6e200,8e200\n2,3e200,4e200\n");
  ASSERT_TRUE(
      RunFile("create R\ninit R 1 640 480\n"
              "add-trace R 1 1 real Continuous csv huge.csv x re\nrefresh R\n"
              "render R r.png\ncoords R 320 240\n"
              "create N\ninit N 23 640 480\n"
              "add-trace N 1 1 complex Continuous csv huge.csv x re im\nrefresh N\n"
              "render N n.png\ncoords N 320 240\nreadout N 320 240\n"
              "create T\ninit T 25 640 480\n"
              "add-trace T 1 1 complex Continuous unit V csv huge.csv x re im\n"
              "refresh T\ndatatable T cells\n"))
      << m_log.str();
  const std::string log = m_log.str();
  // No read-out of a hundred digits.
  EXPECT_EQ(log.find("00000000000000000000"), std::string::npos) << log;
  EXPECT_TRUE(Has("Y1: 4.4668E+200")) << log;
  // The Nyquist read-out's magnitude of 2.0806e200 + 3.4005e200j, in the coordinates and in
  // the read-out bar, not infinity.
  EXPECT_TRUE(Has("Re: 2.0806E+200\n  Im: 3.4005E+200\n  Ang: 58.5401\n  Mag: 3.9865E+200")) << log;
  EXPECT_TRUE(Has("\"3.9865E+200\"")) << log;
  // The column's magnitudes (up to 1e201, not infinity) choose its display unit.
  EXPECT_TRUE(Has("header 2: \"Trace 1 [kV]\"")) << log;
  EXPECT_TRUE(Has("\"3.000000E+197+4.000000E+197j\"")) << log;
}

}  // namespace
