// The name tables of the plot settings, as the enumeration exchange uses them.
#include "AttributeTestFixture.h"
#include "kxcore/io/DataExchange.h"
#include "plot/PlotNameTables.h"

namespace {

using AttributeNameTablesTest = AttributeTest;
using namespace PlotNameTables;

// One row per name table: a label for failure messages, the table under test with its length, the
// value a failed lookup must give, and the names spelled out by hand. Nothing ties the pointer to
// its length, so count is what bounds every index into names.
struct Table {
  const char* what;
  const AString* names;
  int count;
  int fallback;
  std::vector<const wchar_t*> expected;
};

// The expected names are literals, not taken from the tables, so a renamed or reordered entry
// fails here. Position is the enumeration value: line style 4 must save as "Dash".
std::vector<Table> Tables() {
  return {
      {"line styles",
       LineStyleNames(),
       kNumLineStyleNames,
       0,
       {L"Solid", L"Dot", L"ShortDash", L"DotShortDash", L"Dash", L"DotDash", L"DotDot",
        L"DotDotDash", L"LongDash"}},
      {"trace types",
       TraceTypeNames(),
       kNumTraceTypeNames,
       0,
       {L"Continuous", L"Discrete", L"Bar Zero", L"Bar Infinity", L"Stick Zero", L"Stick Infinity",
        L"Histogram", L"Step", L"Stair", L"PhasePlane", L"CircData", L"CircReg", L"ArcData",
        L"Digital"}},
      {"axis scales", AxisScaleNames(), kNumAxisScaleNames, 0, {L"Linear", L"Logarithmic"}},
      {"number formats",
       NumberFormatNames(),
       kNumNumberFormatNames,
       0,
       {L"Auto", L"Decimal", L"Scientific"}},
      {"view window modes",
       ViewWindowModeNames(),
       kNumViewWindowModeNames,
       0,
       {L"FullWnd", L"ContMvngWnd", L"StepMvngWnd"}},
      {"dock modes",
       LegendDockModeNames(),
       kNumLegendDockModeNames,
       0,
       {L"None", L"Dock Right", L"Dock Left"}},
      {"complex formats",
       ComplexFormatNames(),
       kNumComplexFormatNames,
       0,
       {L"Real Imaginary", L"Mag Angle"}},
      {"Pareto types",
       ParetoTypeNames(),
       kNumParetoTypeNames,
       0,
       {L"No", L"Min", L"Max", L"Value"}},
      {"digital representations",
       DigitalRepresentationNames(),
       kNumDigitalRepresentationNames,
       kDigitalRepresentationFallback,
       {L"Binary", L"Octal", L"UnsignedDecimal", L"SignedDecimal", L"Hexadecimal", L"ASCII",
        L"Symbolic", L"Default"}},
  };
}

TEST_F(AttributeNameTablesTest, EveryValueSavesByItsNameAndUnknownNamesReadAsTheFallback) {
  for (const Table& t : Tables()) {
    // Must come before the loop, which indexes expected by v up to count; a shorter list would be
    // read past its end.
    ASSERT_EQ(static_cast<int>(t.expected.size()), t.count) << t.what;
    for (int v = 0; v < t.count; ++v) {
      EXPECT_EQ(AString(t.expected[v]), t.names[v]) << t.what;
      io::CBlock block(L"B");
      int value = v;
      io::DoDataExchangeEnum(block, false, L"Key", t.fallback, t.count, t.names, value);
      // Reading the key back as a plain string shows that the block holds the name and not the
      // number.
      AString stored;
      io::DoDataExchange(block, true, L"Key", stored);
      EXPECT_EQ(AString(t.expected[v]), stored) << t.what;
      // -7 is no index of a table, so a read that leaves the variable untouched cannot pass as a
      // match.
      int back = -7;
      io::DoDataExchangeEnum(block, true, L"Key", t.fallback, t.count, t.names, back);
      EXPECT_EQ(v, back) << t.what;
    }
    io::CBlock unknown(L"B");
    AString bogus(L"No Such Name");
    io::DoDataExchange(unknown, false, L"Key", bogus);
    int read = -7;
    io::DoDataExchangeEnum(unknown, true, L"Key", t.fallback, t.count, t.names, read);
    EXPECT_EQ(t.fallback, read) << t.what;
    // A block without the key is a separate case from a key with an unknown name; both must give
    // the fallback.
    io::CBlock missing(L"B");
    // Reset is needed because read already holds the fallback from the check above.
    read = -7;
    io::DoDataExchangeEnum(missing, true, L"Key", t.fallback, t.count, t.names, read);
    EXPECT_EQ(t.fallback, read) << t.what;
  }
}

// Spot checks by index, without a round trip. The index is not the number in the name: "Y4" stands
// at 5, because "Unknown" takes 0.
TEST_F(AttributeNameTablesTest, SymbolYAxisAndDigitalTraceTypeTables) {
  EXPECT_EQ(AString(L"None"), CurveSymbolNames()[0]);
  EXPECT_EQ(AString(L"Separator"), CurveSymbolNames()[9]);
  EXPECT_EQ(AString(L"HollowHorizontalLeftTriangle"), CurveSymbolNames()[17]);
  EXPECT_EQ(AString(L"END"), CurveSymbolNames()[18]);
  EXPECT_EQ(AString(L"Unknown"), YAxisNames()[0]);
  EXPECT_EQ(AString(L"Y4"), YAxisNames()[5]);
  EXPECT_EQ(AString(L"Enum"), DigitalTraceTypeNames()[3]);
}

}  // namespace
