/*
 * Checks the conversions between names, menu positions and enum values that the property rows use,
 * and the lists of choices built from them. Unusable input gives a fallback value, in some
 * conversions silently and in others with a recorded check, and the tests pin down which. Recorded
 * checks add up within a test, so the quiet conversions come first, then a count of zero, and only
 * then the ones that report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "kxcore/diag/AssertSink.h"
#include "properties/PlotEnumNames.h"
#include "support/ProcessStateTest.h"

namespace {

using EnumNamesTest = ProcessStateTest;

// An unknown name falls back to solid without a report, while a menu position outside the table
// falls back to the same value and is reported.
TEST_F(EnumNamesTest, LineStylesByNameIgnoreCaseAndFallBackToSolid) {
  EXPECT_EQ(LineStyleFromString(L"dOTdASH"), LINESTYLE_DOTDASH);
  EXPECT_EQ(LineStyleFromString(L"LongDash"), LINESTYLE_LONGDASH);
  EXPECT_EQ(LineStyleFromString(L"Wavy"), LINESTYLE_SOLID);
  EXPECT_EQ(LineStyleToString(LINESTYLE_DOTDOTDASH), AString(L"DotDotDash"));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  EXPECT_EQ(LineStyleToString(static_cast<ELineStyle>(9)), AString(L"Solid"));
  EXPECT_EQ(LineStyleFromMenuIndex(-1), LINESTYLE_SOLID);
  EXPECT_TRUE(diag::AssertSink::Has("Menu position out of range"));
}

TEST_F(EnumNamesTest, TraceTypesUseTheMenuNames) {
  EXPECT_EQ(TraceTypeFromString(L"bar zero"), TRACE_BAR_ZERO);
  EXPECT_EQ(TraceTypeFromString(L"Stick Infinity"), TRACE_STICK_INFINITY);
  EXPECT_EQ(TraceTypeFromString(L"Digital"), TRACE_DIGITAL);
  EXPECT_EQ(TraceTypeFromString(L"PhasePlane"), TRACE_CONTINUOUS);  // no menu name
  EXPECT_EQ(TraceTypeFromMenuIndex(2), TRACE_STICK_ZERO);
  EXPECT_EQ(TraceTypeFromMenuIndex(9), TRACE_DIGITAL);
  // These three have no menu name of their own and give "Continuous" silently. TRACE_PHASE_PLANE
  // below gives the same text but is reported, exactly once.
  for (TraceType t : {TRACE_CIRC_DATA, TRACE_CIRC_REG, TRACE_ARC_DATA}) {
    EXPECT_EQ(TraceTypeToString(t), AString(L"Continuous"));
  }
  EXPECT_EQ(TraceTypeToString(TRACE_STAIR), AString(L"Stair"));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  EXPECT_EQ(TraceTypeToString(TRACE_PHASE_PLANE), AString(L"Continuous"));
  EXPECT_EQ(diag::AssertSink::Count("This trace type has no name"), 1u);
  // The menu has ten entries, so 9 is the last valid position, "Digital", and 10 is the first one
  // outside.
  EXPECT_EQ(TraceTypeFromMenuIndex(10), TRACE_CONTINUOUS);
}

// The menus show the names of the values they list, in menu order.
TEST_F(EnumNamesTest, MenusListTheirEntriesInMenuOrder) {
  // The first half of each pair is copied from the table using its own count constant, so a count
  // that disagrees with the table shows up as a difference.
  const std::vector<std::pair<std::vector<AString>, std::vector<AString>>> cases = {
      {{PlotNameTables::TraceTypeMenuNames(),
        PlotNameTables::TraceTypeMenuNames() + PlotNameTables::kNumTraceTypeMenuNames},
       {L"Continuous", L"Discrete", L"Stick Zero", L"Stick Infinity", L"Bar Zero", L"Bar Infinity",
        L"Histogram", L"Step", L"Stair", L"Digital"}},
      {{PlotNameTables::SymbolStyleMenuNames(),
        PlotNameTables::SymbolStyleMenuNames() + PlotNameTables::kNumSymbolStyleMenuNames},
       {L"Box", L"Circle", L"VerticalEllipse", L"HorizontalEllipse", L"VerticalUpTriangle",
        L"VerticalDownTriangle", L"HorizontalLeftTriangle", L"HorizontalRightTriangle"}},
  };
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// A hollow symbol lies nine above its solid partner. The loop takes each hollow value to its solid
// one, on to a menu position and a name, and back again; the second argument true asks for the
// hollow form.
TEST_F(EnumNamesTest, SymbolsSplitIntoMenuPositionAndFillAndJoinBack) {
  for (int s = SYMBOL_HOLLOW_BOX; s <= SYMBOL_HOLLOW_HORIZONTAL_LEFT_TRIANGLE; ++s) {
    ECurveSymbol symbol = static_cast<ECurveSymbol>(s);
    ASSERT_TRUE(HollowToSolidSymbol(symbol));
    EXPECT_EQ(symbol, s - 9);
    AString text;
    const int position = SymbolToStyleMenu(symbol, text);
    EXPECT_EQ(StyleMenuToSymbol(position, true), s);
    EXPECT_EQ(StyleMenuToSymbol(position, false), s - 9);
    EXPECT_EQ(SymbolFromString(text, true), s);
  }
  ECurveSymbol solid = SYMBOL_VERTICAL_UP_TRIANGLE;
  // A symbol that is already solid gives false, which is how callers tell filled from hollow.
  EXPECT_FALSE(HollowToSolidSymbol(solid));
  AString text;
  // Positions count from 0: Box, Circle, VerticalEllipse, then HorizontalEllipse at 3.
  EXPECT_EQ(SymbolToStyleMenu(SYMBOL_HORIZONTAL_ELLIPSE, text), 3);
  EXPECT_EQ(text, AString(L"HorizontalEllipse"));
  EXPECT_EQ(SymbolFromString(L"verticaldowntriangle", false), SYMBOL_VERTICAL_DOWN_TRIANGLE);
  EXPECT_EQ(SymbolFromString(L"Star", true), SYMBOL_HOLLOW_BOX);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  EXPECT_EQ(SymbolToStyleMenu(SYMBOL_NONE, text), 0);
  EXPECT_EQ(text, AString(L"Box"));
  // The eight styles take positions 0 to 7, so 8 is outside. The fallback still honours the
  // requested fill and gives the hollow box.
  EXPECT_EQ(StyleMenuToSymbol(8, true), SYMBOL_HOLLOW_BOX);
  EXPECT_TRUE(diag::AssertSink::Has("This symbol has no style-menu entry"));
  EXPECT_TRUE(diag::AssertSink::Has("Menu position out of range"));
}

TEST_F(EnumNamesTest, DigitalNamesFallBackAsStated) {
  EXPECT_EQ(DigitalTraceTypeFromString(L"literal"), kDTT_LITERAL);
  EXPECT_EQ(DigitalTraceTypeToString(3), AString(L"Enum"));
  EXPECT_EQ(GetDataRepresentationType(L"hexadecimal"), kDRT_HEXADECIMAL);
  EXPECT_EQ(DataRepresentationToString(kDRT_DEFAULT), AString(L"Default"));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  // Unlike line styles, an unknown digital name is reported as well as replaced: a trace type
  // becomes an event, a representation becomes ASCII.
  EXPECT_EQ(DigitalTraceTypeFromString(L"Analog"), kDTT_EVENT);
  EXPECT_TRUE(
      diag::AssertSink::Has("!ACHAR(\"Cannot find digital trace type. Internal error!!\")"));
  EXPECT_EQ(GetDataRepresentationType(L"Roman"), kDRT_ASCII);
  EXPECT_TRUE(diag::AssertSink::Has(
      "!ACHAR(\"Unknown DataRepresentation string in GetDataRepresentationType\")"));
  // Out of the table: reported, and no name is made up.
  EXPECT_EQ(DigitalTraceTypeToString(4), AString());
  EXPECT_TRUE(diag::AssertSink::Has("index < NPIU_DIGITAL_TRACE_TYPE_SIZE"));
}

// The upper limits differ by table: 3 is still "Value" for the Pareto mode but already outside the
// number formats, where it gives "Auto".
TEST_F(EnumNamesTest, FormatsAndModesOutOfRangeGiveTheFirst) {
  EXPECT_EQ(NumberFormatToString(FORMAT_SCIENTIFIC), AString(L"Scientific"));
  EXPECT_EQ(ComplexFormatToString(1), AString(L"Mag Angle"));
  EXPECT_EQ(PareToModeToString(3), AString(L"Value"));
  EXPECT_EQ(PareToModeFromMenuIndex(2), 2);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  EXPECT_EQ(NumberFormatToString(static_cast<ENumberFormat>(3)), AString(L"Auto"));
  EXPECT_EQ(NumberFormatFromMenuIndex(5), FORMAT_AUTO);
  EXPECT_EQ(ComplexFormatToString(-1), AString(L"Real Imaginary"));
  EXPECT_EQ(PareToModeFromMenuIndex(4), 0);
  EXPECT_TRUE(diag::AssertSink::Has("Menu position out of range"));
}

TEST_F(EnumNamesTest, ChoiceListsFollowTheTables) {
  std::vector<AString> names{L"keep"};
  GetTraceTypeNames(names);
  // This function appends: the ten trace names follow "keep", so "Continuous" is at 1 and "Stick
  // Zero", third in the menu, at 3.
  ASSERT_EQ(names.size(), 11u);
  EXPECT_EQ(names[1], AString(L"Continuous"));
  EXPECT_EQ(names[3], AString(L"Stick Zero"));

  GetDockModeNames(names);  // empties first
  EXPECT_EQ(names, (std::vector<AString>{L"None", L"Dock Right", L"Dock Left"}));

  std::vector<AString> forEnum, forInt;
  GetDataRepresentationNames(forEnum, val::kEnumParam);
  GetDataRepresentationNames(forInt, val::kIntParam);
  EXPECT_EQ(std::count(forEnum.begin(), forEnum.end(), AString(L"ASCII")), 0);
  EXPECT_EQ(std::count(forEnum.begin(), forEnum.end(), AString(L"Symbolic")), 1);
  EXPECT_EQ(std::count(forInt.begin(), forInt.end(), AString(L"Symbolic")), 0);
  // The seven that remain once "Symbolic" is left out.
  EXPECT_EQ(forInt.size(), 7u);
}

// These are the same choices that the signal and record rows show in their "Trace Type" menu.
// "Digital" is for integers and characters, "Enum" for enum signals, and a record has neither.
TEST_F(EnumNamesTest, DigitalTraceTypeChoicesAreWhatTheSignalKindAllows) {
  const struct {
    val::ParameterType kind;
    std::vector<AString> names;
  } cases[] = {
      {val::kIntParam, {L"Digital", L"Event", L"Literal"}},
      {val::kCharParam, {L"Digital", L"Event", L"Literal"}},
      {val::kEnumParam, {L"Event", L"Literal", L"Enum"}},
      {val::kRecordParam, {L"Event", L"Literal"}},
  };
  for (const auto& c : cases) {
    std::vector<AString> names{L"stale"};  // emptied first
    GetDigitalTraceTypeNames(names, c.kind);
    EXPECT_EQ(names, c.names) << c.kind;
  }
}

}  // namespace
