// The stored table and digital defaults become the user's default data-table, digital layout and
// digital display attributes, which new plots answer where they have none of their own.
#include "StoredDefaultsTestFixture.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/DigitalDisplayTypeAttribute.h"
#include "plot/DigitalTraceType.h"
#include "plot/FontAttribute.h"
#include "plot/PlotAttributeManager.h"

namespace {

using TableDigitalDefaultsTest = StoredDefaultsTest;

// Pins how values stored in the registry reach the user's default table and digital attributes. A
// test writes raw values first and then constructs a PlotAttributeManager, because the tests only
// expect stored values from a manager made after the write. PlotWide then hands back the user
// default, which is a different object from the class's built-in GetDefault(), and several tests
// check that the built-in one keeps its values. The last test shows that the user default object
// is shared between managers and updated in place.
TEST_F(TableDigitalDefaultsTest, BuiltInTableRecordGivesTheRegistrysLook) {
  PlotAttributeManager manager;
  const auto* display = PlotWide<CDataTableDisplayTypeAttribute>(manager);
  ASSERT_NE(nullptr, display);
  EXPECT_NE(CDataTableDisplayTypeAttribute::GetDefault(), display);  // the user default
  EXPECT_EQ(2500, display->m_numDataPerPage);
  const CTableRenderAttribute& table = display->m_tableRenderAttribute;
  EXPECT_EQ(2, table.GetBorderLineWidth());
  EXPECT_EQ(0xCDCDCDu, table.GetGridLineColor());  // the registry's own default grid colour
  // LOGFONT heights are not in points, so the 8 point size goes through the same conversion before
  // it is compared.
  EXPECT_EQ(FontAttribute::PtsToPixels(8), table.GetFontAttribute().GetLogFont().lfHeight);
  const auto* data = PlotWide<CDataTableDataAttribute>(manager);
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(FORMAT_DECIMAL, data->m_numberFormat);
  EXPECT_EQ(8, data->m_decimalFieldWidth);
  // Loading with no table values written by the test must not trip an internal check either.
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// The values differ from the built-in look wherever the test above shows it, such as 500 rows
// against 2500, border 3 against 2 and field width 12 against 8, so a value that was not loaded
// cannot pass by chance.
TEST_F(TableDigitalDefaultsTest, StoredTableValuesReachNewPlots) {
  RegistryAccess raw = Raw();
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Table", L"NumRowsPerPage", 500));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Table", L"BorderWidth", 3));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Table", L"BorderColor", 0x000080));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Table", L"GridWidth", 4));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Table", L"GridColor", 0x008000));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Table", L"BackColor", 0x101010));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Table", L"HeaderBackColor", 0x202020));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Table\\TextFont", L"TextColor", 0x0000FF));
  // The weight is stored as text, unlike the integer values around it, and has to come out as the
  // number 700 in lfWeight.
  ASSERT_TRUE(raw.WriteRegistryString(0, L"Table\\TitleTextFont", L"weight", L"700"));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Table\\Format", L"ScientificNotation", 1));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Table\\Format", L"FieldWidth", 12));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Table\\Format", L"Precision", 3));
  // Constructed only after all the writes; moved above them, the manager could miss the values.
  PlotAttributeManager manager;

  const auto* display = PlotWide<CDataTableDisplayTypeAttribute>(manager);
  ASSERT_NE(nullptr, display);
  EXPECT_EQ(500, display->m_numDataPerPage);
  const CTableRenderAttribute& table = display->m_tableRenderAttribute;
  EXPECT_EQ(3, table.GetBorderLineWidth());
  EXPECT_EQ(0x000080u, table.GetBorderLineColor());
  EXPECT_EQ(4, table.GetGridLineWidth());
  EXPECT_EQ(0x008000u, table.GetGridLineColor());
  EXPECT_EQ(0x101010u, table.GetBackgroundColor());
  EXPECT_EQ(0x202020u, table.GetHeaderBackgroundColor());
  EXPECT_EQ(0x0000FFu, table.GetFontAttribute().GetColor());
  EXPECT_EQ(700, table.GetTitleFontAttribute().GetLogFont().lfWeight);

  const auto* data = PlotWide<CDataTableDataAttribute>(manager);
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(FORMAT_SCIENTIFIC, data->m_numberFormat);
  EXPECT_EQ(12, data->m_decimalFieldWidth);
  EXPECT_EQ(3, data->m_decimalFieldPrecision);
  // Storing a format changes the user default alone, so the built-in attribute still answers
  // decimal.
  EXPECT_EQ(FORMAT_DECIMAL, CDataTableDataAttribute::GetDefault()->m_numberFormat);
}

TEST_F(TableDigitalDefaultsTest, TheLiteralColourIsTheBuiltInOneUntilOneIsStored) {
  {
    // This manager is gone before the colour is written, so the second half sees only a manager
    // made after the write.
    PlotAttributeManager manager;
    const auto* display = PlotWide<DigitalDisplayTypeAttribute>(manager);
    ASSERT_NE(nullptr, display);
    EXPECT_EQ(0x208010u, display->GetLiteralFGColor());
  }
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Digital", L"DigitalLiteralColor", 0x0000FF));
  PlotAttributeManager manager;
  const auto* display = PlotWide<DigitalDisplayTypeAttribute>(manager);
  ASSERT_NE(nullptr, display);
  EXPECT_NE(DigitalDisplayTypeAttribute::GetDefault(), display);  // the user default
  EXPECT_EQ(0x0000FFu, display->GetLiteralFGColor());
  EXPECT_EQ(0x208010u, DigitalDisplayTypeAttribute::GetDefault()->GetLiteralFGColor());
}

// Five different heights are used so that two kinds swapped in the loading code would show up as a
// wrong number.
TEST_F(TableDigitalDefaultsTest, StoredStackHeightsGoToTheirDigitalKinds) {
  RegistryAccess raw = Raw();
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Digital", L"AnalogStackHeight", 61));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Digital", L"DigitalStackHeight", 62));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Digital", L"EnumStackHeight", 63));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Digital", L"EventStackHeight", 64));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Digital", L"LiteralStackHeight", 65));
  PlotAttributeManager manager;
  const auto* layout = PlotWide<CDigitalLayoutModeAttribute>(manager);
  ASSERT_NE(nullptr, layout);
  EXPECT_EQ(61, layout->GetAnalogStackHeight());
  EXPECT_EQ(62, layout->GetStackHeight(kDTT_DIGITAL));
  EXPECT_EQ(63, layout->GetStackHeight(kDTT_ENUM));
  EXPECT_EQ(64, layout->GetStackHeight(kDTT_EVENT));
  EXPECT_EQ(65, layout->GetStackHeight(kDTT_LITERAL));
  // Storing explicit heights must not switch auto-fit on.
  EXPECT_FALSE(layout->GetAutoFitMode());
  EXPECT_EQ(20, CDigitalLayoutModeAttribute::GetDefault()->GetStackHeight(kDTT_EVENT));
}

TEST_F(TableDigitalDefaultsTest, AReloadUpdatesTheDefaultsHandedOutBefore) {
  PlotAttributeManager first;
  const auto* layout = PlotWide<CDigitalLayoutModeAttribute>(first);
  ASSERT_NE(nullptr, layout);
  EXPECT_EQ(40, layout->GetAnalogStackHeight());
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Digital", L"AnalogStackHeight", 77));
  PlotAttributeManager second;
  // The pointer is the same for both managers, so code that kept the attribute from the first one
  // sees the height go from 40 to 77 without asking again.
  EXPECT_EQ(layout, PlotWide<CDigitalLayoutModeAttribute>(second));
  EXPECT_EQ(77, layout->GetAnalogStackHeight());
}

}  // namespace
