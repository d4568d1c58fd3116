/*
 * Checks how plot defaults stored in the registry turn into the attribute objects that drawings
 * read. Most tests follow one order: write registry values, call LoadAll, then look attributes up,
 * because a lookup returns what the last load produced. Curve and axis attributes are found by an
 * index that wraps around, while the marker font is found only with the invalid id. The last test
 * makes no load itself and relies on constructing a new PlotAttributeManager to bring changed
 * defaults in.
 */
#include "StoredDefaultsTestFixture.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeManager.h"

namespace {

class UserAttributeTest : public StoredDefaultsTest {
 protected:
  // The manager is one instance shared by all tests in the process, so each test that uses it
  // calls LoadAll before its first lookup instead of relying on what an earlier test loaded.
  static PlotUserAttributeManager& Users() { return PlotUserAttributeManager::Instance(); }
  template <class T>
  static const T* User(long index) {
    // The result of the call below is dropped, so a failed lookup shows up only as this pointer
    // still being null.
    const T* found = nullptr;
    Users().GetUserAttrib(&found, index);
    return found;
  }
};

TEST_F(UserAttributeTest, CurveIndexWrapsAroundTheFifteenStyles) {
  Users().LoadAll();
  const CurveRenderAttribute* first = User<CurveRenderAttribute>(0);
  const CurveRenderAttribute* fifteenth = User<CurveRenderAttribute>(14);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(fifteenth, nullptr);
  // These compare pointers: 15 wraps to 0 and 29 to 14, and each must give the very same object,
  // not an equal copy. The invalid id is not wrapped.
  EXPECT_EQ(User<CurveRenderAttribute>(15), first);
  EXPECT_EQ(User<CurveRenderAttribute>(29), fifteenth);
  EXPECT_EQ(User<CurveRenderAttribute>(id::invalidID), nullptr);

  // Built-in rows 0 and 14 as attributes.
  EXPECT_EQ(first->GetLineRenderAttrib().GetColor(), 0x0000FFu);
  EXPECT_EQ(first->GetCurveSymbol(), SYMBOL_HOLLOW_HORIZONTAL_LEFT_TRIANGLE);
  EXPECT_EQ(first->GetSymbolColor(), 0xB91900u);
  EXPECT_EQ(first->GetCurveSymbolFrequency(), 15);
  EXPECT_FALSE(first->GetShowcurveSymbols());
  EXPECT_EQ(fifteenth->GetLineRenderAttrib().GetColor(), 0x644080u);
  EXPECT_EQ(fifteenth->GetCurveSymbol(), SYMBOL_HOLLOW_CIRCLE);
  // Checked last so that it also covers the wrapped and invalid lookups above, none of which may
  // raise an assertion.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(UserAttributeTest, CurveRowValuesAreConvertedFromTheirNames) {
  RegistryAccess raw = Raw();
  // Row keys count from zero, so Curve2 is the row that index 2 finds below. Styles are stored as
  // names, switches and widths as integers.
  ASSERT_TRUE(raw.WriteRegistryString(0, L"Curve\\Curve2", L"LineStyle", L"dotdash"));
  ASSERT_TRUE(raw.WriteRegistryString(0, L"Curve\\Curve2", L"TraceType", L"stick zero"));
  ASSERT_TRUE(raw.WriteRegistryString(0, L"Curve\\Curve2", L"SymStyle", L"HorizontalEllipse"));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Curve\\Curve2", L"FillSymbol", 1));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Curve\\Curve2", L"ShowArrows", 1));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Curve\\Curve2", L"LineWidth", 3));
  Users().LoadAll();
  const CurveRenderAttribute* curve = User<CurveRenderAttribute>(2);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->GetLineRenderAttrib().GetStyle(), LINESTYLE_DOTDASH);
  EXPECT_EQ(curve->GetLineRenderAttrib().GetWidth(), 3u);
  EXPECT_EQ(curve->GetTraceType(), TRACE_STICK_ZERO);
  EXPECT_EQ(curve->GetCurveSymbol(), SYMBOL_HORIZONTAL_ELLIPSE);
  EXPECT_TRUE(curve->ShowArrows());
}

TEST_F(UserAttributeTest, AxisIndexWrapsAroundTheFiveAxes) {
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Axis\\X", L"AxisColor", 0x11));
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Axis\\Y4", L"AxisColor", 0x44));
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Axis\\Y4", L"TextColor", 0x45));
  ASSERT_TRUE(Raw().WriteRegistryString(0, L"Axis\\Y4\\TextFont", L"weight", L"700"));
  Users().LoadAll();
  // The five axes are indexed in the order X, Y1 to Y4, which makes Y4 index 4.
  const LineAxisRenderAttribute* y4 = User<LineAxisRenderAttribute>(4);
  ASSERT_NE(y4, nullptr);
  EXPECT_EQ(y4->GetColor(), 0x44u);
  EXPECT_EQ(y4->GetFontAttribute().GetColor(), 0x45u);
  EXPECT_EQ(y4->GetFontAttribute().GetLogFont().lfWeight, 700);
  // Only the weight was stored, so the height keeps its default of 9 points.
  EXPECT_EQ(y4->GetFontAttribute().GetLogFont().lfHeight, FontAttribute::PtsToPixels(9));
  ASSERT_NE(User<LineAxisRenderAttribute>(5), nullptr);
  // 5 wraps to 0, the X axis, whose stored colour is 0x11.
  EXPECT_EQ(User<LineAxisRenderAttribute>(5)->GetColor(), 0x11u);
  EXPECT_EQ(User<LineAxisRenderAttribute>(id::invalidID), nullptr);
}

TEST_F(UserAttributeTest, SingleDefaultIsFoundOnlyWithTheInvalidId) {
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Marker", L"TextColor", 0x0000FF));
  Users().LoadAll();
  const FontAttribute* font = User<FontAttribute>(id::invalidID);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetColor(), 0x0000FFu);
  EXPECT_EQ(font->GetLogFont().lfHeight, FontAttribute::PtsToPixels(8));
  // There is one marker font and no row to index, so even 0 finds nothing.
  EXPECT_EQ(User<FontAttribute>(0), nullptr);
}

TEST_F(UserAttributeTest, ReloadUpdatesAttributesAlreadyHandedOut) {
  Users().LoadAll();
  const CurveRenderAttribute* before = User<CurveRenderAttribute>(6);
  ASSERT_NE(before, nullptr);
  PlotV2Registry::CurveDefaults row;
  // Reads the whole row first, so that writing it back changes nothing but the line colour.
  Registry().ReadCurveDefaults(row, 6);
  row.m_lineColor = 0x123456;
  ASSERT_TRUE(Registry().WriteCurveDefaults(row, 6));
  Users().LoadAll();
  // A reload updates the existing object in place. Code that kept the pointer from the first load
  // sees the new colour without another lookup.
  EXPECT_EQ(User<CurveRenderAttribute>(6), before);
  EXPECT_EQ(before->GetLineRenderAttrib().GetColor(), 0x123456u);
}

TEST_F(UserAttributeTest, NewAttributeManagerPicksUpDefaultsChangedSinceTheLastOne) {
  PlotAttributeManager first;
  const FontAttribute* font = nullptr;
  ASSERT_TRUE(first.GetDocAttrib(&font, 7));
  EXPECT_EQ(font->GetColor(), 0u);

  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Marker", L"TextColor", 0x00AA00));
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Curve\\Curve1", L"SymFreq", 4));
  // Constructed after the writes on purpose: this is the step that makes the changed defaults
  // visible.
  PlotAttributeManager second;
  // The lookup chain falls back to the user default.
  ASSERT_TRUE(second.GetDocAttrib(&font, 7));
  EXPECT_EQ(font->GetColor(), 0x00AA00u);
  // A new curve's first explicit attribute starts from the indexed user default.
  bool created = false;
  CurveRenderAttribute* curve = nullptr;
  // Index 16 wraps to 1, so the new attribute for id 42 starts from the Curve1 row and its stored
  // symbol frequency of 4.
  ASSERT_TRUE(second.GetDocAttribForEditFromUserDefault(created, &curve, 42, 16));
  EXPECT_TRUE(created);
  EXPECT_EQ(curve->GetCurveSymbolFrequency(), 4);
  // Only SymFreq was written to that row, so the colour is still the built-in one.
  EXPECT_EQ(curve->GetLineRenderAttrib().GetColor(), 0x644080u);
}

}  // namespace
