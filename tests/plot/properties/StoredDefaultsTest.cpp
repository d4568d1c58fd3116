/*
 * Checks the stored plot defaults from both sides: through the typed records that Registry()
 * reads, writes and restores, and through Raw(), which reaches the single values below them. Most
 * tests put a value in on one side and look for it on the other, which fixes key names, value
 * formats and fallbacks. A reader fills its record with built-in values where nothing usable is
 * stored, so only Raw() can tell a stored value from a defaulted one. The tests share one
 * process-wide registry object and store, which the fixture resets.
 */
#include <cstring>
#include <cwchar>
#include <filesystem>

#include "StoredDefaultsTestFixture.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "plot/FontAttribute.h"
#include "plot/IPlotFactory.h"

namespace {

using Curve = PlotV2Registry::CurveDefaults;

// Builds the expected font from the default one by changing the height alone. The size is given in
// points, while lfHeight holds the converted pixel value.
LOGFONTA Font(int points) {
  LOGFONTA f = FontAttribute::GetDefaultLogFont();
  f.lfHeight = FontAttribute::PtsToPixels(points);
  return f;
}

// Compares every byte, including those behind the end of the face name. Two fonts with the same
// name but different leftovers in that buffer count as different.
bool Same(const LOGFONTA& a, const LOGFONTA& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(StoredDefaultsTest, EmptyRegistryGivesTheBuiltInCurveRows) {
  struct Row {
    COLORREF line;
    const wchar_t* style;
    bool filled;
    COLORREF symbol;
  };
  // The colours are COLORREF values, with red in the lowest byte, so 0x0000FF is red. Fill
  // alternates, false on even rows. For rows 1 to 12 the symbol has the line colour of row 13 - i:
  // row 2 takes 0xC0C0C0 from row 11. Rows 13 and 14 repeat the colours of rows 0 and 1 with the
  // fill turned round.
  const Row rows[15] = {
      {0x0000FF, L"HorizontalLeftTriangle", false, 0xB91900},
      {0x644080, L"Circle", true, 0x800080},
      {0xC80000, L"VerticalDownTriangle", false, 0xC0C0C0},
      {0x500050, L"VerticalEllipse", true, 0x6F6F6F},
      {0x008080, L"VerticalEllipse", false, 0x1382F0},
      {0x8000C8, L"VerticalDownTriangle", true, 0x000080},
      {0xB4A00F, L"Circle", false, 0x808000},
      {0x808000, L"HorizontalLeftTriangle", true, 0xB4A00F},
      {0x000080, L"HorizontalLeftTriangle", false, 0x8000C8},
      {0x1382F0, L"Circle", true, 0x008080},
      {0x6F6F6F, L"VerticalDownTriangle", false, 0x500050},
      {0xC0C0C0, L"VerticalEllipse", true, 0xC80000},
      {0x800080, L"VerticalEllipse", false, 0x644080},
      {0x0000FF, L"VerticalDownTriangle", true, 0xB91900},
      {0x644080, L"Circle", false, 0x800080},
  };
  for (int i = 0; i < 15; ++i) {
    // A new record for each row, so a field that the reader skipped could not pass with the value
    // of the row before.
    Curve c;
    Registry().ReadCurveDefaults(c, i);
    EXPECT_EQ(c.m_lineStyle, AString(L"Solid")) << i;
    EXPECT_EQ(c.m_lineColor, rows[i].line) << i;
    EXPECT_EQ(c.m_lineWidth, 1) << i;
    EXPECT_EQ(c.m_traceType, AString(L"Continuous")) << i;
    EXPECT_FALSE(c.m_showArrows) << i;
    EXPECT_FALSE(c.m_showSymbol) << i;
    EXPECT_EQ(c.m_symFreq, 15) << i;
    EXPECT_EQ(c.m_symStyle, AString(rows[i].style)) << i;
    EXPECT_EQ(c.m_fillSymbol, rows[i].filled) << i;
    EXPECT_EQ(c.m_symColor, rows[i].symbol) << i;
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  // Reading writes nothing.
  EXPECT_FALSE(Raw().KeyExists(0, L""));
}

TEST_F(StoredDefaultsTest, EmptyRegistryGivesTheBuiltInRecordsOfEveryCategory) {
  for (const wchar_t* name : {L"X", L"Y1", L"Y2", L"Y3", L"Y4", L"Circular"}) {
    PlotV2Registry::AxisDefaults a;
    // The name is an input: the reader uses it to choose the key, so it has to be set before the
    // call.
    a.m_name = name;
    // A value that is not the default, to show that the reader overwrites the field with 0 rather
    // than leaving it alone.
    a.m_axisColor = 0x77;
    Registry().ReadAxisDefaults(a);
    EXPECT_EQ(a.m_axisColor, 0u);
    EXPECT_EQ(a.m_textColor, 0u);
    EXPECT_TRUE(Same(a.m_textFont, Font(9))) << AString(name).ToUtf8();
  }
  // Grids are chosen by name like the axes, and each name has its own built-in colour. Nyquist is
  // the one with a dashed line.
  const struct {
    const wchar_t* name;
    const wchar_t* style;
    COLORREF color;
  } grids[] = {{L"Major", L"Solid", 0xC8C8C8}, {L"Minor", L"Solid", 0xE6E6E6},
               {L"R", L"Solid", 0xC8C8C8},     {L"X", L"Solid", 0xDCDCDC},
               {L"B", L"Solid", 0xDCDCDC},     {L"G", L"Solid", 0xC8C8C8},
               {L"C", L"Solid", 0xC8C8C8},     {L"A", L"Solid", 0xDCDCDC},
               {L"Nyquist", L"Dash", 0x646464}};
  for (const auto& g : grids) {
    PlotV2Registry::GridDefaults rec;
    rec.m_name = g.name;
    Registry().ReadGridDefaults(rec);
    EXPECT_EQ(rec.m_lineStyle, AString(g.style));
    EXPECT_EQ(rec.m_lineColor, g.color);
  }

  PlotV2Registry::HeaderDefaults header;
  Registry().ReadHeaderDefaults(header);
  EXPECT_TRUE(Same(header.m_titleFont, Font(14)));
  EXPECT_TRUE(Same(header.m_subtitleFont, Font(10)));

  PlotV2Registry::NoteDefaults note;
  Registry().ReadNoteDefaults(note);
  // Yellow: green and red are both at FF and blue is 0.
  EXPECT_EQ(note.m_bgColor, 0x00FFFFu);
  EXPECT_TRUE(note.m_bgVisibility && note.m_borderVisibility);
  EXPECT_EQ(note.m_borderLineWidth, 1);
  EXPECT_TRUE(Same(note.m_noteFont, Font(8)));

  PlotV2Registry::LegendDefaults legend;
  Registry().ReadLegendDefaults(legend);
  EXPECT_TRUE(legend.m_showTraceName && legend.m_showSolutionName && legend.m_showVariationKey &&
              legend.m_highlightCurveOnHover);
  EXPECT_EQ(legend.m_bgColor, 0xFFFFFFu);
  EXPECT_EQ(legend.m_gridColor, 0xC0C0C0u);

  PlotV2Registry::MarkerDefaults marker;
  Registry().ReadMarkerDefaults(marker);
  EXPECT_TRUE(marker.m_xMarkerShowIntersection);
  EXPECT_EQ(marker.m_xMarkerBoxBGColor, 0x00FFFFu);
  EXPECT_EQ(marker.m_xMarkerLineStyle, AString(L"Solid"));
  // The marker has two fonts with different built-in sizes, 8 points for its text and 9 for the X
  // marker's, so swapping them would show.
  EXPECT_TRUE(Same(marker.m_textFont, Font(8)));
  EXPECT_TRUE(Same(marker.m_xMarkerTextFont, Font(9)));

  PlotV2Registry::MarkerTableDefaults markerTable;
  Registry().ReadMarkerTableDefaults(markerTable);
  EXPECT_EQ(markerTable.m_bgColor, 0xFFFFFFu);
  EXPECT_EQ(markerTable.m_gridLineWidth, 1);

  GeneralPlotDefaults general;
  Registry().ReadGeneralDefaults(general);
  EXPECT_EQ(general.m_highlightColor, 0x00FF00u);
  // With red in the low byte, this is full red with half blue, not the other way round.
  EXPECT_EQ(general.m_selectionColor, 0x8000FFu);
  EXPECT_EQ(general.m_accumulateDepth, 4);
  EXPECT_TRUE(general.m_tooltipShowCurveName);
  EXPECT_EQ(general.m_clipBoardCaptureOptionAspectRatio, AString(L"As Shown"));
  EXPECT_EQ(general.m_fieldWidth, 4);
  EXPECT_FALSE(general.m_scientificNotation);

  PlotV2Registry::DigitalDefaults digital;
  Registry().ReadDigitalDefaults(digital);
  EXPECT_EQ(digital.m_digitalLiteralColor, 0x208010u);
  EXPECT_EQ(digital.m_analogStackHeight, 40);
  EXPECT_EQ(digital.m_literalStackHeight, 25);

  PlotV2Registry::TableDefaults table;
  Registry().ReadTableDefaults(table);
  EXPECT_EQ(table.m_numRowsPerPage, 2500);
  EXPECT_EQ(table.m_borderWidth, 2);
  EXPECT_EQ(table.m_gridColor, 0xCDCDCDu);
  EXPECT_EQ(table.m_headerBackColor, 0xDBDBDBu);
  EXPECT_EQ(table.m_arrowColor, 0xB91900u);
  EXPECT_EQ(table.m_fieldWidth, 8);
  EXPECT_EQ(table.m_precision, 6);
  EXPECT_TRUE(table.m_copyToClipboardWithHeader && table.m_copyToClipboardWithTabs);
  EXPECT_TRUE(Same(table.m_titleTextFont, Font(8)));
  // Absent keys are an ordinary state for the readers, so nothing above may have raised an
  // assertion.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(StoredDefaultsTest, RestoreWritesTheBuiltInCurveRows) {
  Curve changed;
  // Read first, so that the record written back differs from the built-in row only in the three
  // fields changed below.
  Registry().ReadCurveDefaults(changed, 13);
  changed.m_lineColor = 0x123456;
  changed.m_symStyle = L"Box";
  changed.m_fillSymbol = false;
  ASSERT_TRUE(Registry().WriteCurveDefaults(changed, 13));

  // Restoring writes the built-in rows over what is stored, so the edited row 13 comes back with
  // its own colour, symbol style and fill.
  EXPECT_TRUE(Registry().RestoreCurveDefaults());
  Curve row;
  Registry().ReadCurveDefaults(row, 13);
  EXPECT_EQ(row.m_lineColor, 0x0000FFu);
  EXPECT_EQ(row.m_symStyle, AString(L"VerticalDownTriangle"));
  EXPECT_TRUE(row.m_fillSymbol);
  EXPECT_EQ(row.m_symColor, 0xB91900u);
  // Row 14 was never edited, yet it is now in the registry: restoring stores every row, not just
  // changed ones. The fallback -1 would show a missing value.
  EXPECT_EQ(Raw().GetRegistryInt(0, L"Curve\\Curve14", L"LineColor", -1), 0x644080);
}

TEST_F(StoredDefaultsTest, EveryRestoreWritesWhatTheReaderGivesForAnEmptyRegistry) {
  // Taken while the registry is still empty, as the measure for the values read after the restore.
  PlotV2Registry::TableDefaults before;
  Registry().ReadTableDefaults(before);
  EXPECT_TRUE(Registry().RestoreAxisDefaults());
  EXPECT_TRUE(Registry().RestoreGridDefaults());
  EXPECT_TRUE(Registry().RestoreHeaderDefaults());
  EXPECT_TRUE(Registry().RestoreNoteDefaults());
  EXPECT_TRUE(Registry().RestoreLegendDefaults());
  EXPECT_TRUE(Registry().RestoreMarkerDefaults());
  EXPECT_TRUE(Registry().RestoreMarkerTableDefaults());
  EXPECT_TRUE(Registry().RestoreGeneralDefaults());
  EXPECT_TRUE(Registry().RestoreDigitalDefaults());
  EXPECT_TRUE(Registry().RestoreTableDefaults());
  // Read past the typed reader, which would give the same colour without any stored value. Here
  // only a written value can differ from the fallback -1.
  EXPECT_EQ(Raw().GetRegistryInt(0, L"Grid\\Nyquist", L"LineColor", -1), 0x646464);
  EXPECT_EQ(Raw().GetRegistryString(0, L"Axis\\Circular\\TextFont", L"facename", L""),
            AString(L"Arial"));
  // This value is the exception: restoring the general defaults does not store it, so the fallback
  // comes back.
  EXPECT_EQ(Raw().GetRegistryInt(0, L"General", L"TooltipShowCurveName", -1), -1);
  PlotV2Registry::TableDefaults after;
  Registry().ReadTableDefaults(after);
  EXPECT_EQ(after.m_textColor, before.m_textColor);
  EXPECT_TRUE(Same(after.m_textFont, before.m_textFont));
  // The field width lies in a subkey of its own, so the restore has to reach below the table's key
  // as well.
  EXPECT_EQ(Raw().GetRegistryInt(0, L"Table\\Format", L"FieldWidth", -1), 8);
}

TEST_F(StoredDefaultsTest, FontKeyHoldingOnlyTheHeightGivesTheDefaultFontWithThatHeight) {
  // Each font field is a separate text value below the font's key, so a key can hold just one of
  // them.
  ASSERT_TRUE(Raw().WriteRegistryString(0, L"Header\\TitleFont", L"height", L"-31"));
  PlotV2Registry::HeaderDefaults header;
  Registry().ReadHeaderDefaults(header);
  LOGFONTA expected = Font(14);
  // Only the height comes from the registry. The other fields must be those of the default font,
  // and the subtitle font with its own key is not touched.
  expected.lfHeight = -31;
  EXPECT_TRUE(Same(header.m_titleFont, expected));
  EXPECT_TRUE(Same(header.m_subtitleFont, Font(10)));
}

TEST_F(StoredDefaultsTest, FontNumbersThatAreNoFittingDecimalNumberReadAsTheDefault) {
  struct Case {
    const wchar_t* text;
    LONG weight;
  };
  // The texts 7e2 and 0x2BC both stand for 700 in other notations, so a looser parser would show
  // up as 700, or as 7 or 0 if it stopped at the first odd character. Blanks around a number are
  // accepted. 2147483647 is the largest value a LONG holds; one more falls back to 400.
  const Case cases[] = {
      {L"700", 700},
      {L" 600 ", 600},
      {L"bold", 400},
      {L"7e2", 400},
      {L"0x2BC", 400},
      {L"", 400},
      {L"2147483647", 2147483647},
      {L"2147483648", 400},  // overflows the field: not a number
      {L"-2147483649", 400},
      {L"99999999999999999999999", 400},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Raw().WriteRegistryString(0, L"Note\\NoteFont", L"weight", c.text));
    // A new record for each text, so that the 400 expected for a bad one cannot be left over from
    // an earlier read.
    PlotV2Registry::NoteDefaults note;
    Registry().ReadNoteDefaults(note);
    EXPECT_EQ(note.m_noteFont.lfWeight, c.weight) << AString(c.text).ToUtf8();
  }
  // One-byte fields keep the low byte of the number.
  ASSERT_TRUE(Raw().WriteRegistryString(0, L"Note\\NoteFont", L"italic", L"257"));
  PlotV2Registry::NoteDefaults note;
  Registry().ReadNoteDefaults(note);
  // 257 is 256 + 1, so the low byte that lfItalic keeps is 1.
  EXPECT_EQ(note.m_noteFont.lfItalic, 1);
}

// A stored value a plot cannot use (a giant title font blanks the picture, a stack height of 0
// divides by zero) is not read: the built-in value takes its place, and the host is told which.
TEST_F(StoredDefaultsTest, AValueOutOfRangeGivesTheBuiltInValueAndAMessageNamingIt) {
  // Each case stores one bad value and reads back one field. The reader is a plain function
  // pointer, which works because the lambdas capture nothing and each builds its own record.
  struct Case {
    const wchar_t* key;
    const wchar_t* name;
    int stored;
    int (*read)();
  };
  // Both ends are covered: the height is tried far too large and as 0, and the remaining cases use
  // zero, negative or excessive numbers in different records.
  const Case cases[] = {
      {L"Header\\TitleFont", L"height", 2000000000,
       [] {
         PlotV2Registry::HeaderDefaults r;
         Registry().ReadHeaderDefaults(r);
         return static_cast<int>(r.m_titleFont.lfHeight);
       }},
      {L"Header\\TitleFont", L"height", 0,
       [] {
         PlotV2Registry::HeaderDefaults r;
         Registry().ReadHeaderDefaults(r);
         return static_cast<int>(r.m_titleFont.lfHeight);
       }},
      {L"Digital", L"DigitalStackHeight", 0,
       [] {
         PlotV2Registry::DigitalDefaults r;
         Registry().ReadDigitalDefaults(r);
         return r.m_digitalStackHeight;
       }},
      {L"Table", L"NumRowsPerPage", -5,
       [] {
         PlotV2Registry::TableDefaults r;
         Registry().ReadTableDefaults(r);
         return r.m_numRowsPerPage;
       }},
      {L"Table\\Format", L"Precision", 1000,
       [] {
         PlotV2Registry::TableDefaults r;
         Registry().ReadTableDefaults(r);
         return r.m_precision;
       }},
      {L"Note", L"BorderLineWidth", 0,
       [] {
         PlotV2Registry::NoteDefaults r;
         Registry().ReadNoteDefaults(r);
         return r.m_borderLineWidth;
       }},
      {L"Curve\\Curve0", L"LineWidth", -3,
       [] {
         PlotV2Registry::CurveDefaults r;
         Registry().ReadCurveDefaults(r, 0);
         return r.m_lineWidth;
       }},
  };
  // Font numbers are kept as text, the others as numbers.
  auto store = [](const Case& c, int value) {
    // The choice rests on the key's name: Header\TitleFont goes in as text, while Table\Format
    // does not contain "Font" and goes in as a number. A numeric value below a font key, such as
    // TextColor in Table\TextFont, would need another test than this.
    return std::wcsstr(c.key, L"Font") != nullptr
               ? Raw().WriteRegistryString(0, c.key, c.name, AString::Format(L"%d", value))
               : Raw().WriteRegistryInt(0, c.key, c.name, value);
  };
  MessageManager& messages = GetRecordingMessageManager();
  for (const Case& c : cases) {
    const std::string what = AString(c.key).ToUtf8() + " " + AString(c.name).ToUtf8();
    // Read before the bad value is stored, so the expected result comes from the reader itself and
    // not from a second list of constants.
    const int builtIn = c.read();
    ASSERT_TRUE(store(c, c.stored));
    // Cleared right before the read, so the count of 1 below belongs to this read. Since the whole
    // record is read, it also shows that no other field was reported.
    messages.Clear();
    EXPECT_EQ(c.read(), builtIn) << what;
    ASSERT_EQ(messages.GetNumMessages(), 1u) << what;
    const AString text = messages.GetLastMessage()->GetArg(1);
    EXPECT_EQ(text, AString::Format(L"%d", c.stored)) << what;
    // The first argument is the key path with the value's name, such as Header\TitleFont\height;
    // the second is the refused number as text, here 2000000000.
    EXPECT_EQ(messages.GetLastMessage()->GetArg(0), AString(c.key) + L"\\" + c.name) << what;
    // Put right again, so that the next case reads only its own value out of range.
    ASSERT_TRUE(store(c, builtIn));
  }
  // A value inside its range is taken as stored, without a message.
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Digital", L"DigitalStackHeight", 55));
  messages.Clear();
  PlotV2Registry::DigitalDefaults digital;
  Registry().ReadDigitalDefaults(digital);
  EXPECT_EQ(digital.m_digitalStackHeight, 55);
  // Reading a good value must stay silent. The message is tied to a refused value, not to the
  // presence of a stored one.
  EXPECT_EQ(messages.GetNumMessages(), 0u);
}

TEST_F(StoredDefaultsTest, LongFaceNameIsCutToFitItsField) {
  const std::string longFace(40, 'F');
  ASSERT_TRUE(
      Raw().WriteRegistryString(0, L"Legend\\TextFont", L"facename", AString::FromUtf8(longFace)));
  // 30 ASCII characters, then a two-byte character that would straddle the limit.
  const std::string wide = std::string(30, 'G') + "\xC3\xA9" + "H";
  ASSERT_TRUE(
      Raw().WriteRegistryString(0, L"Legend\\TextTitleFont", L"facename", AString::FromUtf8(wide)));
  PlotV2Registry::LegendDefaults legend;
  Registry().ReadLegendDefaults(legend);
  // lfFaceName has room for 32 bytes including the closing zero, so 31 of the 40 letters remain.
  EXPECT_EQ(std::string(legend.m_textFont.lfFaceName), std::string(31, 'F'));
  // The accented letter takes bytes 31 and 32 and only its first half would fit. It is dropped as
  // a whole, which leaves 30 letters rather than a broken character.
  EXPECT_EQ(std::string(legend.m_textTitleFont.lfFaceName), std::string(30, 'G'));
  // A face name that had to be cut does not discard the font: the other fields still come from the
  // default one.
  EXPECT_EQ(legend.m_textFont.lfHeight, Font(8).lfHeight);
}

TEST_F(StoredDefaultsTest, BooleanIsTrueOnlyWhenStoredAsExactlyOne) {
  const struct {
    int stored;
    // 2 and -1 read as false, although a plain conversion to bool would make them true.
    bool read;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Curve\\Curve4", L"ShowArrows", c.stored));
    Curve curve;
    Registry().ReadCurveDefaults(curve, 4);
    EXPECT_EQ(curve.m_showArrows, c.read) << c.stored;
  }
  // A boolean written reads back as 0 or 1.
  Curve curve;
  // The last loop pass left -1 in ShowArrows, which reads as false and does not keep the record
  // from being written.
  Registry().ReadCurveDefaults(curve, 4);
  curve.m_showSymbol = true;
  ASSERT_TRUE(Registry().WriteCurveDefaults(curve, 4));
  EXPECT_EQ(Raw().GetRegistryInt(0, L"Curve\\Curve4", L"ShowSymbol", -1), 1);
}

TEST_F(StoredDefaultsTest, CurveTraceTypeIsAlwaysWrittenAsContinuous) {
  Curve curve;
  Registry().ReadCurveDefaults(curve, 3);
  // Both fields are changed in the same record, to show that the writer drops the trace type alone
  // and stores the line style as given.
  curve.m_traceType = L"Step";
  curve.m_lineStyle = L"DotDash";
  ASSERT_TRUE(Registry().WriteCurveDefaults(curve, 3));
  EXPECT_EQ(Raw().GetRegistryString(0, L"Curve\\Curve3", L"TraceType", L""),
            AString(L"Continuous"));
  Curve back;
  Registry().ReadCurveDefaults(back, 3);
  EXPECT_EQ(back.m_lineStyle, AString(L"DotDash"));
}

TEST_F(StoredDefaultsTest, CurveRowOutsideTheFifteenIsRefused) {
  Curve curve;
  // A marker value: rows run from 0 to 14, so reading row 15 must leave the record exactly as it
  // was passed in.
  curve.m_symFreq = 99;
  Registry().ReadCurveDefaults(curve, 15);
  EXPECT_EQ(curve.m_symFreq, 99);
  EXPECT_FALSE(Registry().WriteCurveDefaults(curve, -1));
  // A refused write stops before it touches the registry, so not even the parent key is created.
  EXPECT_FALSE(Raw().KeyExists(0, L"Curve"));
  // One assertion for the read of row 15 and one for the write of row -1.
  EXPECT_EQ(diag::AssertSink::Count("IsCurveRow(row)"), 2u);
}

TEST_F(StoredDefaultsTest, AxisNameIsMatchedWithoutCaseAndAnUnknownOneChangesNothing) {
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Axis\\y1", L"AxisColor", 0x112233));
  PlotV2Registry::AxisDefaults y1;
  // The built-in name is spelled Y1. The reader finds it from y1 and leaves the record's spelling
  // alone. With only the colour stored, the font comes from the built-in 9 points.
  y1.m_name = L"y1";
  Registry().ReadAxisDefaults(y1);
  EXPECT_EQ(y1.m_name, AString(L"y1"));
  EXPECT_EQ(y1.m_axisColor, 0x112233u);
  EXPECT_TRUE(Same(y1.m_textFont, Font(9)));

  PlotV2Registry::AxisDefaults z;
  z.m_name = L"Z";
  // Set so that an untouched record can be told from one filled with the built-in 0. The font
  // height of 0 below is likewise the value the new record started with.
  z.m_axisColor = 0xABCDEF;
  Registry().ReadAxisDefaults(z);
  EXPECT_EQ(z.m_axisColor, 0xABCDEFu);
  EXPECT_EQ(z.m_textFont.lfHeight, 0);
  // Counted before the write is tried, whose own assertion begins with the same words.
  EXPECT_EQ(diag::AssertSink::Count("No stored defaults of an unknown axis name"), 1u);
  EXPECT_FALSE(Registry().WriteAxisDefaults(z));
  EXPECT_FALSE(Raw().KeyExists(0, L"Axis\\Z"));
  EXPECT_TRUE(diag::AssertSink::Has("No stored defaults of an unknown axis name to write"));

  PlotV2Registry::GridDefaults grid;
  grid.m_name = L"Diagonal";
  // The name is checked before anything is stored, so the grid key is still absent afterwards.
  EXPECT_FALSE(Registry().WriteGridDefaults(grid));
  EXPECT_FALSE(Raw().KeyExists(0, L"Grid"));
  EXPECT_TRUE(diag::AssertSink::Has("No stored defaults of an unknown grid name to write"));
}

TEST_F(StoredDefaultsTest, GeneralWriterLeavesTheCurveNameTooltipAlone) {
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"General", L"TooltipShowCurveName", 0));
  GeneralPlotDefaults general;
  Registry().ReadGeneralDefaults(general);
  EXPECT_FALSE(general.m_tooltipShowCurveName);
  // The record now disagrees with the stored 0. The writer must skip this field while it stores
  // the two changed below, so the raw value stays 0 and the other two read back.
  general.m_tooltipShowCurveName = true;
  general.m_accumulateDepth = 9;
  general.m_clipBoardCaptureOptionBGColor = L"White";
  ASSERT_TRUE(Registry().WriteGeneralDefaults(general));
  EXPECT_EQ(Raw().GetRegistryInt(0, L"General", L"TooltipShowCurveName", -1), 0);
  GeneralPlotDefaults back;
  Registry().ReadGeneralDefaults(back);
  EXPECT_EQ(back.m_accumulateDepth, 9);
  EXPECT_EQ(back.m_clipBoardCaptureOptionBGColor, AString(L"White"));
}

TEST_F(StoredDefaultsTest, TableColoursAndFormatLiveInTheirSubkeys) {
  PlotV2Registry::TableDefaults table;
  // The record is filled before it is changed, so that the values written along with the changed
  // ones are valid.
  Registry().ReadTableDefaults(table);
  table.m_textColor = 0x010203;
  table.m_titleTextColor = 0x040506;
  table.m_fieldWidth = 11;
  table.m_precision = 3;
  table.m_scientificNotation = true;
  table.m_textFont.lfWeight = 700;
  ASSERT_TRUE(Registry().WriteTableDefaults(table));
  // The colour is a number in the same key that holds the font's text values: TextColor is read as
  // an int here and weight as the text 700 further down.
  EXPECT_EQ(Raw().GetRegistryInt(0, L"Table\\TextFont", L"TextColor", -1), 0x010203);
  EXPECT_EQ(Raw().GetRegistryInt(0, L"Table\\TitleTextFont", L"TitleTextColor", -1), 0x040506);
  EXPECT_EQ(Raw().GetRegistryInt(0, L"Table\\Format", L"Precision", -1), 3);
  EXPECT_EQ(Raw().GetRegistryString(0, L"Table\\TextFont", L"weight", L""), AString(L"700"));
  PlotV2Registry::TableDefaults back;
  Registry().ReadTableDefaults(back);
  EXPECT_EQ(back.m_textColor, 0x010203u);
  EXPECT_EQ(back.m_titleTextColor, 0x040506u);
  EXPECT_EQ(back.m_fieldWidth, 11);
  EXPECT_EQ(back.m_precision, 3);
  EXPECT_TRUE(back.m_scientificNotation);
  // The full font is compared, so the changed weight must come back and the fields that were not
  // changed must survive the trip through text.
  EXPECT_TRUE(Same(back.m_textFont, table.m_textFont));
}

TEST_F(StoredDefaultsTest, ValuesWrittenReadBackAfterTheRegistryIsReopenedFromDisk) {
  PlotV2Registry::MarkerDefaults marker;
  Registry().ReadMarkerDefaults(marker);
  marker.m_xMarkerLineStyle = L"LongDash";
  marker.m_xMarkerShowIntersection = false;
  marker.m_textFont.lfItalic = 1;
  // The name with its closing zero takes 17 of the 32 bytes that lfFaceName holds.
  std::strcpy(marker.m_textFont.lfFaceName, "Liberation Serif");
  ASSERT_TRUE(Registry().WriteMarkerDefaults(marker));

  // Both steps are needed: the first drops the object that did the writing, the second makes the
  // store load its contents again. Without them the values could come from memory and the test
  // would prove nothing about the disk.
  ResetDefaults();
  RegistryStore::Reload();
  ASSERT_TRUE(std::filesystem::exists(m_dir + "/registry.txt"));
  PlotV2Registry::MarkerDefaults back;
  Registry().ReadMarkerDefaults(back);
  EXPECT_EQ(back.m_xMarkerLineStyle, AString(L"LongDash"));
  EXPECT_FALSE(back.m_xMarkerShowIntersection);
  EXPECT_TRUE(Same(back.m_textFont, marker.m_textFont));
}

TEST_F(StoredDefaultsTest, FailedWritesMakeTheWriterFalseFontsIncluded) {
  RegistryStore::SetFailWrites(true);
  PlotV2Registry::HeaderDefaults header;
  Registry().ReadHeaderDefaults(header);
  // The readers are not affected by failing writes, so the record is valid and false can only come
  // from storing it.
  EXPECT_FALSE(Registry().WriteHeaderDefaults(header));
  EXPECT_FALSE(Registry().WriteLogFont(L"Header\\TitleFont", header.m_titleFont));
  EXPECT_FALSE(Registry().RestoreCurveDefaults());
  RegistryStore::SetFailWrites(false);
  // The same call as above succeeds once writes work again, which ties the earlier false to the
  // write and not to the key or the font.
  EXPECT_TRUE(Registry().WriteLogFont(L"Header\\TitleFont", header.m_titleFont));
  // Only the title font's key fails: the record's other values are stored, and its writer
  // still answers false.
  RegistryStore::SetFailWritesBelow(0, Raw().FullPath(L"Header\\TitleFont"));
  EXPECT_FALSE(Registry().WriteHeaderDefaults(header));
  RegistryStore::SetFailWritesBelow(0, L"");
  EXPECT_TRUE(Registry().WriteHeaderDefaults(header));
}

TEST_F(StoredDefaultsTest, KeysLieBelowTheRegistryRootSetBeforeFirstUse) {
  // Must come before the first Registry() call of the test, because the object takes over the root
  // when it is built and keeps it.
  KxDllGetFactoryInterface()->SetRegistryRoot(L"Software\\Maker\\App");
  PlotV2Registry::DigitalDefaults digital;
  Registry().ReadDigitalDefaults(digital);
  digital.m_eventStackHeight = 33;
  ASSERT_TRUE(Registry().WriteDigitalDefaults(digital));
  // Spells out the full path, the root followed by Report2D\VelPlot, to show where the plot's keys
  // lie below the root that was set.
  RegistryAccess below(L"Software\\Maker\\App\\Report2D\\VelPlot");
  EXPECT_EQ(below.GetRegistryInt(0, L"Digital", L"EventStackHeight", -1), 33);
  // Raw() still looks below its own base, so the record must not appear there.
  EXPECT_FALSE(Raw().KeyExists(0, L"Digital"));

  // A root set after the first use applies once the object is built again.
  KxDllGetFactoryInterface()->SetRegistryRoot(L"Other");
  // The object built earlier is still in use, so it answers with the first root and ignores the
  // new one.
  EXPECT_EQ(Registry().GetBase(), AString(L"Software\\Maker\\App"));
}

}  // namespace
