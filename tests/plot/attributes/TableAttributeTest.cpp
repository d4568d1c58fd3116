// The table and data-table attributes: defaults and their saved form (colours as plain
// unsigned items, no margin), the enumerations saved by name with their fallbacks, validity.
#include <memory>
#include <string>
#include <vector>

#include "AttributeTestFixture.h"
#include "attributes/CTableColumnAttribute.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/DataExchange.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/FontAttribute.h"

namespace {

// Checks the saved form, read-back, copying and validity of four attribute classes: the table
// look, the column settings, and the data and display settings of a data table. Save writes an
// attribute into a parent block, passes that through ThroughText and takes the sub-block named by
// the attribute's own item name. Tests then look into this block with ItemNames, Number and Text,
// or hand it to Read, which wraps it in a new parent and loads it into a second attribute. In the
// read tests that attribute often starts with values unlike the saved ones, so that a kept field
// can be told from a loaded one.
class TableAttributeTest : public AttributeTest {
 protected:
  // The attribute's own block as a saved project holds it.
  template <class A>
  static io::CBlock Save(A& attribute) {
    // The second argument of DoDataExchange picks the direction: false writes into the block, true
    // reads from it.
    io::CBlock parent(L"Parent");
    EXPECT_EQ(0, attribute.DoDataExchange(parent, false));
    return Sub(ThroughText(parent), attribute.GetItemName().c_str());
  }
};

// Reads the attribute from a parent holding only `block`; answers the read's result.
template <class A>
int Read(A& attribute, const io::CBlock& block) {
  // The block is appended to an empty parent because an attribute looks for its own sub-block
  // inside the block it is given. The answer is 0 for a full read; the tests below get 2 when
  // items are missing.
  io::CBlock parent(L"Parent");
  parent << block;
  return attribute.DoDataExchange(parent, true);
}

const io::CBlock_value& ValueOf(const io::CBlock& block, const wchar_t* key) {
  const io::CBlock_named_value* item = block.FindValue(key);
  EXPECT_NE(nullptr, item) << AString(key).ToUtf8();
  // EXPECT_NE does not stop the test, so a missing key still has to answer something. The static
  // value outlives the call, which lets the function return a reference either way.
  static const io::CBlock_value kNone;
  return item ? item->GetBlockValue() : kNone;
}

AString Text(const io::CBlock& block, const wchar_t* key) {
  AString text;
  EXPECT_TRUE(ValueOf(block, key).GetValue(text)) << AString(key).ToUtf8();
  return text;
}

long Number(const io::CBlock& block, const wchar_t* key) {
  // The start value is one that no test expects, so a failed read that leaves it alone cannot pass
  // for a saved 0, 1 or -1.
  long value = -12345;
  EXPECT_TRUE(ValueOf(block, key).GetValue(value)) << AString(key).ToUtf8();
  return value;
}

// --- CTableRenderAttribute

TEST_F(TableAttributeTest, DefaultTableSavesItsLinesAndColoursAsPlainItems) {
  CTableRenderAttribute table;
  io::CBlock saved = Save(table);
  // Comparing whole vectors fixes the order of the items as well as their names, and an extra item
  // such as a margin would fail here too.
  EXPECT_EQ((std::vector<std::wstring>{L"TableFontAttrib", L"TableTitleFontAttrib",
                                       L"TableBorderLineWidth", L"TableBorderLineColor",
                                       L"TableGridLineWidth", L"TableGridLineColor",
                                       L"TableBackgroundColor", L"TableHeaderBackgroundColor"}),
            ItemNames(saved));
  EXPECT_EQ(1, Number(saved, L"TableBorderLineWidth"));
  EXPECT_EQ(0, Number(saved, L"TableBorderLineColor"));
  EXPECT_EQ(1, Number(saved, L"TableGridLineWidth"));
  EXPECT_EQ(0x808080, Number(saved, L"TableGridLineColor"));
  EXPECT_EQ(0xFFFFFF, Number(saved, L"TableBackgroundColor"));
  EXPECT_EQ(0xDBDBDB, Number(saved, L"TableHeaderBackgroundColor"));
  // Number compares only the value after conversion to long, so the stored type of each colour is
  // checked on its own.
  for (const wchar_t* colour : {L"TableBorderLineColor", L"TableGridLineColor",
                                L"TableBackgroundColor", L"TableHeaderBackgroundColor"}) {
    EXPECT_EQ(io::CBlock_value::kUInt32, ValueOf(saved, colour).GetType())
        << AString(colour).ToUtf8();
  }
  // Each font lies two levels down: the table's key holds a FontAttribute block, which in turn
  // holds the Font block with the height and weight.
  for (const wchar_t* fontKey : {L"TableFontAttrib", L"TableTitleFontAttrib"}) {
    io::CBlock fontBlock = Sub(saved, fontKey);
    EXPECT_EQ((std::vector<std::wstring>{L"FontAttribute"}), ItemNames(fontBlock));
    io::CBlock logFont = Sub(Sub(fontBlock, L"FontAttribute"), L"Font");
    // The default font is 8 points, but the saved height is in pixels, so the expected number goes
    // through the same conversion as the attribute's.
    EXPECT_EQ(FontAttribute::PtsToPixels(8), Number(logFont, L"Height"));
    EXPECT_EQ(400, Number(logFont, L"Weight"));
  }
}

// A colour that is no 32-bit colour (negative, wider, not a whole number) keeps the colour the
// table had, with message 45181; any 32-bit value stands as saved.
TEST_F(TableAttributeTest, ColoursOutsideThirtyTwoBitsKeepTheirColour) {
  // The kept colour is a double because the damaged items and the getters below are compared as
  // doubles; 0x123456 is held exactly.
  constexpr double kKept = 0x123456;
  // The rows stand on both sides of the limits: 4294967295 is the largest 32-bit value and is
  // taken, 4294967296 is one too many, and -1 is just below 0. The last field is true exactly in
  // the rows where the old colour is kept.
  const std::vector<DamagedItem> colors = {{"u32 4294967295", 4294967295.0, false},
                                           {"u32 0", 0, false},
                                           {"i64 4294967296", kKept, true},
                                           {"i64 -1", kKept, true},
                                           {"f64 nan", kKept, true},
                                           {"f64 1e+308", kKept, true}};
  using Table = CTableRenderAttribute;
  // Each entry pairs a saved key with the getter of the field it fills, and all four colours go
  // through the same rows. Answering double lets 4294967295 be compared without turning negative
  // in a signed type.
  const std::vector<DamagedKey<Table>> keys = {
      {"TableBorderLineColor", [](const Table& t) -> double { return t.GetBorderLineColor(); },
       colors},
      {"TableGridLineColor", [](const Table& t) -> double { return t.GetGridLineColor(); }, colors},
      {"TableBackgroundColor", [](const Table& t) -> double { return t.GetBackgroundColor(); },
       colors},
      {"TableHeaderBackgroundColor",
       [](const Table& t) -> double { return t.GetHeaderBackgroundColor(); }, colors},
  };
  // An undamaged save of a default table is the base that the damaged items are put into.
  io::CBlock saved(L"Parent");
  Table().DoDataExchange(saved, false);
  // The table to be read starts with 0x123456 in all four colours. None of the defaults (0,
  // 0x808080, 0xFFFFFF, 0xDBDBDB) equals it, so a colour that fell back to its default would not
  // pass as kept.
  ExpectDamagedReads(saved, keys, [](Table& read) {
    read.SetBorderLineColor(0x123456);
    read.SetGridLineColor(0x123456);
    read.SetBackgroundColor(0x123456);
    read.SetHeaderBackgroundColor(0x123456);
  });
}

TEST_F(TableAttributeTest, MarginIsNotSavedAndSurvivesARead) {
  CTableRenderAttribute written;
  // The grid width and title colour are changed to show that the read really loads the block, and
  // does not leave the margin alone just because it did nothing.
  written.SetGridLineWidth(3);
  written.GetTitleFontAttributeForEdit().SetColor(0x0000FF);
  io::CBlock saved = Save(written);
  CTableRenderAttribute read;
  // The margin (7, 9) differs from the written table's default of (4, 4), so a margin that was
  // saved after all, or reset by the read, would show.
  read.SetMargin(CSize(7, 9));
  EXPECT_EQ(0, Read(read, saved));
  EXPECT_EQ(CSize(7, 9), read.GetMargin());
  EXPECT_EQ(3, read.GetGridLineWidth());
  EXPECT_EQ(0x0000FFu, read.GetTitleFontAttribute().GetColor());
  EXPECT_EQ(CSize(4, 4), CTableRenderAttribute().GetMargin());
}

TEST_F(TableAttributeTest, MissingFontBlockIsTwoAndKeepsTheFont) {
  CTableRenderAttribute written;
  io::CBlock saved = Save(written);
  // The copy keeps the saved block's name, since the attribute finds its block by that name. Items
  // are cloned because the saved block keeps its own.
  io::CBlock withoutTitle(saved.GetName());
  for (const auto& item : saved)
    if (item->GetName() != L"TableTitleFontAttrib") withoutTitle.Add(item->Clone());
  CTableRenderAttribute read;
  // A colour set before the read shows that the missing block leaves the font as it was and does
  // not put a default font in its place.
  read.GetTitleFontAttributeForEdit().SetColor(0x123456);
  EXPECT_EQ(2, Read(read, withoutTitle));
  EXPECT_EQ(0x123456u, read.GetTitleFontAttribute().GetColor());
}

TEST_F(TableAttributeTest, TableValidityNeedsLinesAndANonNegativeMargin) {
  struct Case {
    const char* name;
    void (*change)(CTableRenderAttribute&);
    bool valid;
  };
  // Each invalid row changes one thing from the valid default, so a failure points to one rule.
  // Both margin directions are tried, and (0, 0) marks the lowest margin that still passes.
  const Case cases[] = {
      {"default", [](CTableRenderAttribute&) {}, true},
      {"grid width 0", [](CTableRenderAttribute& t) { t.SetGridLineWidth(0); }, false},
      {"border width 0", [](CTableRenderAttribute& t) { t.SetBorderLineWidth(0); }, false},
      {"margin cy -1", [](CTableRenderAttribute& t) { t.SetMargin(CSize(0, -1)); }, false},
      {"margin cx -1", [](CTableRenderAttribute& t) { t.SetMargin(CSize(-1, 0)); }, false},
      {"margin 0", [](CTableRenderAttribute& t) { t.SetMargin(CSize(0, 0)); }, true},
  };
  for (const Case& c : cases) {
    CTableRenderAttribute table;
    c.change(table);
    EXPECT_EQ(c.valid, table.IsValid()) << c.name;
  }
  // IsValid only answers; a refused table posts no message of its own.
  EXPECT_TRUE(PostedIDs().empty());
}

TEST_F(TableAttributeTest, CopiesTakeEveryFieldWithTheFonts) {
  CTableRenderAttribute source;
  // The two fonts get different changes, a colour in one and a weight in the other, so a copy that
  // mixed them up or took only one would fail.
  source.GetFontAttributeForEdit().SetColor(0x010203);
  source.GetTitleFontAttributeForEdit().SetFontWieght(FontAttribute::kBold);
  source.SetMargin(CSize(1, 2));
  source.SetHeaderBackgroundColor(0x0A0B0C);
  // The clone is a new object that the caller owns, hence the unique_ptr.
  std::unique_ptr<CTableRenderAttribute> clone(source.CloneAttribute());
  CTableRenderAttribute assigned;
  assigned.Assign(&source);
  // Cloning and assigning must carry the same fields, so both results go through one set of
  // checks. The margin is among them: it is copied although it is never saved.
  for (const CTableRenderAttribute* copy : {clone.get(), &assigned}) {
    EXPECT_EQ(0x010203u, copy->GetFontAttribute().GetColor());
    EXPECT_EQ(FontAttribute::kBold, copy->GetTitleFontAttribute().GetLogFont().lfWeight);
    EXPECT_EQ(CSize(1, 2), copy->GetMargin());
    EXPECT_EQ(0x0A0B0Cu, copy->GetHeaderBackgroundColor());
  }
}

// --- CTableColumnAttribute

TEST_F(TableAttributeTest, ColumnDefaultSavesNeitherWidthNorPosition) {
  CTableColumnAttribute column;
  io::CBlock saved = Save(column);
  // Both items are written even when nothing was set; -1 is what an unset width or position looks
  // like in the block.
  EXPECT_EQ((std::vector<std::wstring>{L"ColumnWidth", L"ColumnSequence"}), ItemNames(saved));
  EXPECT_EQ(-1, Number(saved, L"ColumnWidth"));
  EXPECT_EQ(-1, Number(saved, L"ColumnSequence"));
  column.m_columnWidth = 120;
  column.m_columnSequence = 3;
  CTableColumnAttribute read;
  // The same column is saved a second time. Save starts from a new parent on each call, so nothing
  // of the first save is left in it.
  EXPECT_EQ(0, Read(read, Save(column)));
  EXPECT_EQ(120, read.m_columnWidth);
  EXPECT_EQ(3, read.m_columnSequence);
}

// --- CDataTableDataAttribute

TEST_F(TableAttributeTest, DataDefaultSavesItsFormatsByNameAndEndsWithThePareToValue) {
  CDataTableDataAttribute data;
  io::CBlock saved = Save(data);
  // The order is part of the saved form, with PareToValue as the last item.
  EXPECT_EQ((std::vector<std::wstring>{L"DecimalFieldWidth", L"DecimalFieldPrecision", L"Units",
                                       L"NumberFormat", L"ComplexFormat", L"DataRepresentationType",
                                       L"SpecifyMin", L"MinSpecified", L"MinValue", L"SpecifyMax",
                                       L"MaxSpecified", L"MaxValue", L"PareToType",
                                       L"PareToValueSpecified", L"PareToValue"}),
            ItemNames(saved));
  // The enumerations are stored as readable names, so these texts belong to the saved form and
  // changing one would stop older blocks from being understood.
  EXPECT_EQ(AString(L"Decimal"), Text(saved, L"NumberFormat"));
  EXPECT_EQ(AString(L"Real Imaginary"), Text(saved, L"ComplexFormat"));
  EXPECT_EQ(AString(L"Default"), Text(saved, L"DataRepresentationType"));
  EXPECT_EQ(AString(L"No"), Text(saved, L"PareToType"));
  EXPECT_EQ(8, Number(saved, L"DecimalFieldWidth"));
  EXPECT_EQ(6, Number(saved, L"DecimalFieldPrecision"));
  EXPECT_EQ(Units::knone, data.m_units);
  EXPECT_EQ(Units::knone, data.GetMin().GetUnits());
}

TEST_F(TableAttributeTest, DataFieldsReadBack) {
  CDataTableDataAttribute data;
  // The fields are set away from their defaults, so the checks below cannot pass on a new
  // attribute that loaded nothing.
  data.m_numberFormat = FORMAT_SCIENTIFIC;
  data.m_complexFormat = CDataTableDataAttribute::kMagAngle;
  data.m_dataRepresentation = kDRT_HEXADECIMAL;
  data.m_pareToType = CDataTableDataAttribute::kParetoValue;
  // The two values carry different units, millivolts here and none for the maximum, so each must
  // come back with its own and not with those of m_units.
  data.m_pareToValue = Value(0.25, Units::kMillivolt);
  data.m_pareToValueSpecified = true;
  data.m_specifyMax = true;
  data.m_maxValue = Value(3.0, Units::knone);
  data.m_units = Units::kMillivolt;
  CDataTableDataAttribute read;
  EXPECT_EQ(0, Read(read, Save(data)));
  EXPECT_EQ(FORMAT_SCIENTIFIC, read.m_numberFormat);
  EXPECT_EQ(CDataTableDataAttribute::kMagAngle, read.m_complexFormat);
  EXPECT_EQ(kDRT_HEXADECIMAL, read.m_dataRepresentation);
  EXPECT_EQ(CDataTableDataAttribute::kParetoValue, read.m_pareToType);
  EXPECT_TRUE(read.GetPareToValue() == data.m_pareToValue);
  EXPECT_TRUE(read.m_pareToValueSpecified);
  EXPECT_TRUE(read.m_specifyMax);
  EXPECT_TRUE(read.GetMax() == data.m_maxValue);
  EXPECT_EQ(Units::kMillivolt, read.m_units);
}

// Format names missing from an older block read as their fallbacks; a name the table does not
// hold (a damaged file) keeps the representation the table had, said with 45181 naming the key.
TEST_F(TableAttributeTest, MissingFormatNamesReadAsTheirFallbacksAndUnknownOnesKeepTheValue) {
  CDataTableDataAttribute written;
  io::CBlock saved = Save(written);
  // The changed block differs from the saved one in three items: the representation gets an
  // unknown name, and NumberFormat and PareToType are left out. The rest is cloned as it is.
  io::CBlock changed(saved.GetName());
  for (const auto& item : saved) {
    if (item->GetName() == L"DataRepresentationType") {
      changed.AddValue(L"DataRepresentationType", io::CBlock_value(L"Morse"));
    } else if (item->GetName() != L"NumberFormat" && item->GetName() != L"PareToType") {
      changed.Add(item->Clone());
    }
  }
  CDataTableDataAttribute read;
  // These values match neither the fallbacks nor what was written, so the checks can tell a field
  // that was kept from one that was replaced.
  read.m_numberFormat = FORMAT_SCIENTIFIC;
  read.m_pareToType = CDataTableDataAttribute::kParetoMax;
  read.m_dataRepresentation = kDRT_HEXADECIMAL;
  // Messages posted before this point are dropped, so the list below holds only what the read
  // itself posts.
  GetRecordingMessageManager().Clear();
  EXPECT_EQ(2, Read(read, changed));
  EXPECT_EQ(kDRT_HEXADECIMAL, read.m_dataRepresentation);
  // This must be an ASSERT: the next line indexes the first message, which would be out of range
  // if none had been posted.
  ASSERT_EQ(std::vector<int>{45181}, PostedIDs());
  EXPECT_EQ(AString(L"DataRepresentationType"), PostedArgs()[0][0]);
  // A missing name overwrites the field with its fallback, so FORMAT_SCIENTIFIC is lost here,
  // while the unknown representation name above left its field alone.
  EXPECT_EQ(FORMAT_AUTO, read.m_numberFormat);
  EXPECT_EQ(CDataTableDataAttribute::kParetoNo, read.m_pareToType);
}

// --- CDataTableDisplayTypeAttribute

TEST_F(TableAttributeTest, DisplayTypeValidityNeedsANameRowAndAPageSize) {
  struct Case {
    const char* name;
    bool trace, solution, variation;
    int rows;
    bool valid;
  };
  // One of the three names is enough, as the variation row shows, but none at all is refused. The
  // page size may run from 1 to 10000, and both limits are tried with their neighbours 0 and
  // 10001.
  const Case cases[] = {
      {"default", true, true, true, 2500, true},
      {"no name row", false, false, false, 2500, false},
      {"variation only", false, false, true, 2500, true},
      {"0 rows", true, true, true, 0, false},
      {"1 row", true, true, true, 1, true},
      {"10000 rows", true, true, true, 10000, true},
      {"10001 rows", true, true, true, 10001, false},
  };
  for (const Case& c : cases) {
    CDataTableDisplayTypeAttribute display;
    display.m_showTraceName = c.trace;
    display.m_showSolutionName = c.solution;
    display.m_showVariationName = c.variation;
    display.m_numDataPerPage = c.rows;
    EXPECT_EQ(c.valid, display.IsValid()) << c.name;
  }
  CDataTableDisplayTypeAttribute badTable;
  // A grid width of 0 makes a CTableRenderAttribute invalid when it is asked itself, yet the
  // display type holding it still answers true.
  badTable.m_tableRenderAttribute.SetGridLineWidth(0);
  EXPECT_TRUE(badTable.IsValid());  // the table look is not checked
}

TEST_F(TableAttributeTest, DisplayTypeDrawsItsTableWithBorderTwoAndSavesItInASubBlock) {
  CDataTableDisplayTypeAttribute display;
  // The display type gives its own table a border of 2, while a table made alone has 1, so the
  // saved width below also tells which of the two defaults was written.
  EXPECT_EQ(2, display.m_tableRenderAttribute.GetBorderLineWidth());
  EXPECT_EQ(1, CTableRenderAttribute().GetBorderLineWidth());
  EXPECT_EQ(2500, display.m_numDataPerPage);
  io::CBlock saved = Save(display);
  EXPECT_EQ(
      (std::vector<std::wstring>{L"DataTableAttrib", L"TransposeTable", L"ShowGlobalMinMax",
                                 L"ShowLocalMinMax", L"ShowPareTo", L"ShowTraceName",
                                 L"ShowSolutionName", L"ShowVariationName", L"NumDataPerPage"}),
      ItemNames(saved));
  // The table is nested as the fonts are: the key DataTableAttrib holds a block with the table
  // attribute's own item name.
  io::CBlock table = Sub(Sub(saved, L"DataTableAttrib"), L"TableRenderAttribute");
  EXPECT_EQ(2, Number(table, L"TableBorderLineWidth"));

  display.m_transposeTable = true;
  display.m_numDataPerPage = 40;
  // This change lies in the nested table, so reading it back shows that the sub-block is loaded
  // along with the flat items.
  display.m_tableRenderAttribute.SetGridLineColor(0x00FF00);
  CDataTableDisplayTypeAttribute read;
  EXPECT_EQ(0, Read(read, Save(display)));
  EXPECT_TRUE(read.m_transposeTable);
  EXPECT_EQ(40, read.m_numDataPerPage);
  EXPECT_EQ(0x00FF00u, read.m_tableRenderAttribute.GetGridLineColor());
}

}  // namespace
