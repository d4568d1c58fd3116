/*
 * Pins the text that PlotInfoDataDump::ToText gives, once for an empty record and once for one
 * with all its parts set. The full case builds from the inside out: look and column attributes go
 * into the table, then table, trace characteristics, markers and curves go into the dump. The
 * whole text is compared at once, so a change of order, spacing or number format anywhere in it
 * fails the test.
 */
#include <gtest/gtest.h>

#include "kxpost/datadump/PlotInfoDataDump.h"

namespace {

// An unset part is written as "none" and not left out, so it can be told from a part that was set
// but is empty.
TEST(DataDump, EmptyRecordSaysWhatWasNotSet) {
  EXPECT_EQ(PlotInfoDataDump().ToText(), AString(L"PlotInfoDataDump\n"
                                                 L"  DataTable: none\n"
                                                 L"  TraceChars: none\n"
                                                 L"  Markers: none\n"
                                                 L"  CurveAttributes: none\n"));
}

TEST(DataDump, FullRecordTextForm) {
  CDataTableAttributeForDataDump look;
  look.SetBackgroundColor(0xFFFFFF);
  // Colours are written with eight hex digits, so 0x0000FF becomes 0x000000FF, followed by a slash
  // and the line width.
  look.SetBorderLineColor(0x0000FF);
  look.SetBorderLineWidth(2);
  look.SetGridLineColor(0xC0C0C0);
  look.SetGridLineWidth(1);
  look.SetFont(AString(L"Arial"), 8);
  look.SetTranspose(true);
  look.SetShowTraceName(true);
  look.SetNumDataPerPage(50);

  CDataTableDataAttributeForDataDump col;
  col.SetComplexFormat(AString(L"Real/Imag"));
  col.SetDigitalFormat(AString(L"Default"));
  col.SetNumberFormat(AString(L"Decimal"), 4, 2);
  col.SetPareTo(true);
  col.SetPareToValue(0.5);
  col.SetMaxValue(1e300);
  col.SetMinValue(-2.25);
  col.SetUnits(AString(L"GHz"));

  CDataTableForDataDump table;
  table.SetNumRows(2);
  table.SetNumColumns(1);
  table.SetTableAttribute(look);
  // The quotes inside the text must come out escaped, or the end of the quoted string could not be
  // found.
  table.SetPlotInfoString({AString(L"S11;setup \"A\"")});
  table.SetPrimarySweepName(AString(L"Freq"));
  table.SetPrimarySweep({AString(L"1"), AString(L"2")});
  table.AddDataAttribute(col);
  // The cell is text, so its trailing zero stays. Each call gives one Line in the output, here one
  // for each of the two rows.
  table.AddColumnData({AString(L"0.10")});
  // The line break must appear as a backslash and an n, which keeps the row on one line of the
  // dump.
  table.AddColumnData({AString(L"line\nbreak")});

  TraceCharsForDataDump chars;
  chars.SetTraceCharNames({AString(L"max(y)")});
  chars.SetTraceCharsValsPerCurve({{AString(L"c1"), {AString(L"3.5")}}});

  SingleMarkersForDataDump single;
  single.AddValue(AString(L"m1"), AString(L"c1 : Cartesian"), AString(L"X"), AString(L"1GHz"));
  DeltaMarkersForDataDump delta;
  delta.SetColumnHeaders({AString(L"Name"), AString(L"d(X)")});
  // The empty cell is written as "" and not dropped, so the row keeps one entry for each header.
  delta.AddRow({AString(L"m2-m1"), AString(L"")});

  PlotInfoDataDump dump;
  dump.SetDataTableForDataDump(table);
  dump.SetTraceCharsForDataDump(chars);
  // The X markers are empty, yet their heading still appears in the expected text.
  dump.SetMarkersForDataDump(MarkersForDataDump(single, delta, XMarkersForForDataDump()));
  dump.SetCurveAttributesForDataDump(
      {CurveAttributesForDataDump(AString(L"c1"), 1, 2, 0x0000FF, 0, 3, 0x00FF00, true, 1, false)});

  const AString expected(
      L"PlotInfoDataDump\n"
      L"  DataTable rows=2 columns=1\n"
      L"    TableAttribute background=0x00FFFFFF border=0x000000FF/2 grid=0x00C0C0C0/1 "
      L"font=\"Arial\"/8 Transpose=1 ShowGlobalMinMax=0 ShowLocalMinMax=0 ShowPareTo=0 "
      L"ShowTraceName=1 ShowSolutionName=0 ShowVariationKey=0 NumDataPerPage=50\n"
      L"    PlotInfo [\"S11;setup \\\"A\\\"\"]\n"
      L"    PrimarySweep \"Freq\" [\"1\", \"2\"]\n"
      L"    DataAttribute complex=\"Real/Imag\" digital=\"Default\" number=\"Decimal\"/4/2 "
      L"pareTo=1/0.5 max=1e+300 min=-2.25 units=\"GHz\"\n"
      L"    Line [\"0.10\"]\n"
      L"    Line [\"line\\nbreak\"]\n"
      L"  TraceChars [\"max(y)\"]\n"
      L"    \"c1\" [\"3.5\"]\n"
      L"  SingleMarkers\n"
      L"    \"m1\" \"c1 : Cartesian\" \"X\" \"1GHz\"\n"
      L"  DeltaMarkers [\"Name\", \"d(X)\"]\n"
      L"    [\"m2-m1\", \"\"]\n"
      L"  XMarkers\n"
      L"  CurveAttributes\n"
      L"    Curve \"c1\" lineStyle=1 lineWidth=2 lineColor=0x000000FF traceType=0 symbol=3 "
      L"symbolColor=0x0000FF00 symbolFrequency=1 showSymbols=1 showArrows=0\n");
  EXPECT_EQ(dump.ToText(), expected) << dump.ToText().ToUtf8();
  ASSERT_NE(dump.GetDataTable(), nullptr);
  EXPECT_EQ(dump.GetDataTable()->GetColumnData().size(), 2u);
  EXPECT_EQ(dump.GetMarkers()->GetSingleMarkers().GetValues()[0].axis, AString(L"X"));
}

}  // namespace
