// The stored General, Header, Note, Legend and marker-table defaults become the user's default
// plot look, header, note, legend and marker tables, which new plots answer where they have
// none of their own; the highlight colour is read from the stored defaults on every call.
#include <string>

#include "StoredDefaultsTestFixture.h"
#include "attributes/CBodeDeltaMarkerRenderAttribute.h"
#include "attributes/CBodeMarkerRenderAttribute.h"
#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianMarkerRenderAttribute.h"
#include "attributes/CNyquistDeltaMarkerRenderAttribute.h"
#include "attributes/CNyquistMarkerRenderAttribute.h"
#include "attributes/CPolarDeltaMarkerRenderAttribute.h"
#include "attributes/CPolarMarkerRenderAttribute.h"
#include "attributes/CSmithDeltaMarkerRenderAttribute.h"
#include "attributes/CSmithMarkerRenderAttribute.h"
#include "attributes/HeaderRenderAttribute.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "plot/FontAttribute.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/NoteRenderAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotRenderAttribute.h"

namespace {

using PlotSettingsDefaultsTest = StoredDefaultsTest;

// The plot-wide attribute a new plot answers: the user's default, not the class default.
template <class T>
const T* UserDefault(const PlotAttributeManager& manager) {
  // The pointers are compared, not the values, because the two objects may well look alike. A null
  // result passes this check too, so callers test for null before using the pointer.
  const T* found = PlotWide<T>(manager);
  EXPECT_NE(T::GetDefault(), found);
  return found;
}

// Gives an attribute's whole written form as one string, so two objects can be compared in each
// item they save without naming the fields. What an attribute does not write is not compared.
std::string Text(const IPlotAttribute& attribute) {
  io::CBlock parent(L"Parent");
  EXPECT_TRUE(attribute.Write(parent));
  return io::CBlockText::Write(parent);
}

// A font of the stored defaults in its own key: only its weight is stored.
void WriteFontWeight(RegistryAccess& raw, const wchar_t* fontKey, int weight) {
  // The weight is stored as text, unlike the colours and switches, which the tests write as
  // integers. A failed ASSERT leaves just this helper: the calling test goes on, and its later
  // font check then fails too.
  ASSERT_TRUE(raw.WriteRegistryString(0, fontKey, L"weight", std::to_wstring(weight).c_str()));
}

// Compares the user's default with the class default by their text, as they are separate objects.
// The item name goes into the message because one line of the test covers many classes.
template <class T>
void ExpectClassDefault(const PlotAttributeManager& manager) {
  const T* user = UserDefault<T>(manager);
  ASSERT_NE(nullptr, user) << T::kItemName.ToUtf8();
  EXPECT_EQ(Text(*T::GetDefault()), Text(*user)) << T::kItemName.ToUtf8();
}

// The fold runs the check for each type from left to right. A failed ASSERT returns from that one
// check, so the remaining types are still compared.
template <class... T>
void ExpectClassDefaults(const PlotAttributeManager& manager) {
  (ExpectClassDefault<T>(manager), ...);
}

// The built-in stored defaults describe the same looks as the classes do.
TEST_F(PlotSettingsDefaultsTest, UntouchedRegistryGivesTheClassLooks) {
  // Nothing is written to the registry first, so the manager works from the built-in stored
  // values. Those and the class defaults are kept in two places, and changing a look in one of
  // them makes this test fail.
  PlotAttributeManager manager;
  ExpectClassDefaults<PlotRenderAttribute, HeaderRenderAttribute, NoteRenderAttribute,
                      LegendRenderAttribute, CNyquistMarkerRenderAttribute,
                      CPolarMarkerRenderAttribute, CSmithMarkerRenderAttribute,
                      CNyquistDeltaMarkerRenderAttribute, CPolarDeltaMarkerRenderAttribute,
                      CSmithDeltaMarkerRenderAttribute>(manager);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(PlotSettingsDefaultsTest, GeneralValuesReachThePlotWideLook) {
  // The registry is written before the manager is made, because creating a manager is what loads
  // the stored defaults. Written afterwards, these values would not reach the attribute until
  // another manager was created.
  RegistryAccess raw = Raw();
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"General", L"BGColor", 0x101010));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"General", L"PlotAreaColor", 0x202020));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"General", L"SelectionColor", 0x303030));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"General", L"FieldWidth", 11));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"General", L"Precision", 5));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"General", L"ScientificNotation", 1));
  PlotAttributeManager manager;
  const auto* plot = UserDefault<PlotRenderAttribute>(manager);
  ASSERT_NE(nullptr, plot);
  EXPECT_EQ(0x101010u, plot->GetBackgroundColor());
  // The stored PlotAreaColor is what the attribute answers as its contrast colour; the two names
  // stand for one value. Three different colours make sure that none of them lands in another's
  // place.
  EXPECT_EQ(0x202020u, plot->GetContrastColor());
  EXPECT_EQ(0x303030u, plot->GetSelectionColor());
  EXPECT_EQ(11, plot->GetFieldWidth());
  EXPECT_EQ(5, plot->GetPrecision());
  // The switch is stored as an integer and comes back as a bool, 1 being true.
  EXPECT_TRUE(plot->GetUseScientificNotation());
  EXPECT_EQ(2, plot->GetCurveEmphasisThickness());  // not a stored default
}

TEST_F(PlotSettingsDefaultsTest, HighlightColourFollowsTheStoredDefaultsOnEveryCall) {
  PlotRenderAttribute plot;
  // The text is taken before any registry write, so the comparison at the end can show that the
  // highlight colour is looked up and not stored in the attribute.
  const std::string saved = Text(plot);
  EXPECT_EQ(0x00FF00u, plot.GetHighlightColor());  // the built-in General value
  RegistryAccess raw = Raw();
  // No manager is created in this test. The plain attribute sees the new colour at once, unlike
  // the other General values, which wait for a manager to load them.
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"General", L"HighlightColor", 0x123456));
  EXPECT_EQ(0x123456u, plot.GetHighlightColor());
  // A second change after a successful read rules out a colour that is remembered from the first
  // call.
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"General", L"HighlightColor", 0x0000FF));
  EXPECT_EQ(0x0000FFu, plot.GetHighlightColor());
  EXPECT_EQ(saved, Text(plot));  // no field of the attribute changed
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(PlotSettingsDefaultsTest, HeaderValuesReachBothFonts) {
  RegistryAccess raw = Raw();
  // Each font's colour lies directly under Header while its weight lies in a key of its own below
  // it. Both have to meet in the same font attribute.
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Header", L"TitleColor", 0x0000FF));
  WriteFontWeight(raw, L"Header\\TitleFont", 700);
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Header", L"SubtitleColor", 0x00FF00));
  WriteFontWeight(raw, L"Header\\subtitleFont", 300);
  PlotAttributeManager manager;
  const auto* header = UserDefault<HeaderRenderAttribute>(manager);
  ASSERT_NE(nullptr, header);
  EXPECT_EQ(0x0000FFu, header->GetTitleFontAttribute().GetColor());
  EXPECT_EQ(700, header->GetTitleFontAttribute().GetLogFont().lfWeight);
  // Just the weight was stored for this font, so the height must still be the built-in 14 points.
  // The log font holds pixels, hence the conversion before comparing.
  EXPECT_EQ(FontAttribute::PtsToPixels(14), header->GetTitleFontAttribute().GetLogFont().lfHeight);
  EXPECT_EQ(0x00FF00u, header->GetSubtitleFontAttribute().GetColor());
  EXPECT_EQ(300, header->GetSubtitleFontAttribute().GetLogFont().lfWeight);
}

TEST_F(PlotSettingsDefaultsTest, NoteValuesReachTheFontAndTheBox) {
  RegistryAccess raw = Raw();
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Note", L"NoteColor", 0x0000FF));
  WriteFontWeight(raw, L"Note\\NoteFont", 700);
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Note", L"BGColor", 0xE0E0E0));
  // Visibility is stored as an integer, and 0 turns the background off. Its colour is stored
  // separately and is still taken over, so it is there when the background is shown again.
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Note", L"BGVisibility", 0));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Note", L"BorderLineColor", 0x800000));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Note", L"BorderVisibility", 0));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Note", L"BorderLineWidth", 3));
  PlotAttributeManager manager;
  const auto* note = UserDefault<NoteRenderAttribute>(manager);
  ASSERT_NE(nullptr, note);
  EXPECT_EQ(0x0000FFu, note->GetFontAttribute().GetColor());
  EXPECT_EQ(700, note->GetFontAttribute().GetLogFont().lfWeight);
  // The note's values are divided between two parts: text colour and weight go to the font
  // attribute, while background and border go to the overlay attribute.
  const OverlayRenderAttribute& box = note->GetOverlayAttribute();
  EXPECT_EQ(0xE0E0E0u, box.GetBackgroundColor());
  EXPECT_FALSE(box.GetShowBackground());
  EXPECT_EQ(0x800000u, box.GetBorderColor());
  EXPECT_FALSE(box.GetShowBorder());
  EXPECT_EQ(3, box.GetBorderLineWidth());
  // No stored value was written for word wrap, so it must still be on after the others have been
  // taken over.
  EXPECT_TRUE(note->GetWordWrap());
}

TEST_F(PlotSettingsDefaultsTest, LegendValuesReachTheSwitchesAndTheTable) {
  RegistryAccess raw = Raw();
  // One of the three switches is turned off and the other two are left alone. Had they been mixed
  // up or read from one value, the checks on solution name and variation key would fail.
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Legend", L"ShowTraceName", 0));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Legend", L"TextColor", 0x0000FF));
  WriteFontWeight(raw, L"Legend\\TextFont", 700);
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Legend", L"TextTitleColor", 0x00FF00));
  WriteFontWeight(raw, L"Legend\\TextTitleFont", 300);
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Legend", L"BGColor", 0xF0F0F0));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Legend", L"BorderLineColor", 0x000080));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Legend", L"BorderLineWidth", 2));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Legend", L"GridColor", 0x404040));
  PlotAttributeManager manager;
  const auto* legend = UserDefault<LegendRenderAttribute>(manager);
  ASSERT_NE(nullptr, legend);
  EXPECT_FALSE(legend->GetShowTraceName());
  EXPECT_TRUE(legend->GetShowSolutionName());
  EXPECT_TRUE(legend->GetShowVariationKey());
  // The remaining legend values belong to its table. Text goes to the cell font and TextTitle to
  // the title font; giving them different colours and weights shows a swap between the two.
  const CTableRenderAttribute& table = legend->GetTableAttribute();
  EXPECT_EQ(0x0000FFu, table.GetFontAttribute().GetColor());
  EXPECT_EQ(700, table.GetFontAttribute().GetLogFont().lfWeight);
  EXPECT_EQ(0x00FF00u, table.GetTitleFontAttribute().GetColor());
  EXPECT_EQ(300, table.GetTitleFontAttribute().GetLogFont().lfWeight);
  EXPECT_EQ(0xF0F0F0u, table.GetBackgroundColor());
  EXPECT_EQ(0x000080u, table.GetBorderLineColor());
  EXPECT_EQ(2, table.GetBorderLineWidth());
  EXPECT_EQ(0x404040u, table.GetGridLineColor());
}

// Checks one marker class against the values written by the test that calls it, so the colours and
// weights here must be changed together with those. The trace names the class, since the failing
// line is the same for each of them.
template <class T>
void ExpectMarkerTableFonts(const PlotAttributeManager& manager) {
  SCOPED_TRACE(T::kItemName.ToUtf8());
  const T* marker = UserDefault<T>(manager);
  ASSERT_NE(nullptr, marker);
  const CTableRenderAttribute& table = marker->GetTableAttribute();
  EXPECT_EQ(0x0000FFu, table.GetFontAttribute().GetColor());
  EXPECT_EQ(700, table.GetFontAttribute().GetLogFont().lfWeight);
  EXPECT_EQ(0x00FF00u, table.GetTitleFontAttribute().GetColor());
  EXPECT_EQ(300, table.GetTitleFontAttribute().GetLogFont().lfWeight);
  // The record's other values are not the marker tables'.
  EXPECT_EQ(CTableRenderAttribute::GetDefault()->GetBackgroundColor(), table.GetBackgroundColor());
  // The test stores 5 for this width, so comparing with the table's class default proves that the
  // stored value was passed over.
  EXPECT_EQ(CTableRenderAttribute::GetDefault()->GetBorderLineWidth(), table.GetBorderLineWidth());
}

TEST_F(PlotSettingsDefaultsTest, MarkerTableFontsReachEveryMarkerAndDeltaMarkerTable) {
  RegistryAccess raw = Raw();
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"MarkerTable", L"TextColor", 0x0000FF));
  WriteFontWeight(raw, L"MarkerTable\\TextFont", 700);
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"MarkerTable", L"TextTitleColor", 0x00FF00));
  WriteFontWeight(raw, L"MarkerTable\\TextTitleFont", 300);
  // These two are written in order to be ignored: of the MarkerTable record the marker tables take
  // the two fonts with their colours, not the background or the border.
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"MarkerTable", L"BGColor", 0x010101));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"MarkerTable", L"BorderLineWidth", 5));
  PlotAttributeManager manager;
  // One stored record feeds ten attribute classes, each with a default object of its own. A class
  // that is not connected to the record fails in its own line, so a new marker class needs a line
  // here as well.
  ExpectMarkerTableFonts<CCartesianMarkerRenderAttribute>(manager);
  ExpectMarkerTableFonts<CBodeMarkerRenderAttribute>(manager);
  ExpectMarkerTableFonts<CNyquistMarkerRenderAttribute>(manager);
  ExpectMarkerTableFonts<CPolarMarkerRenderAttribute>(manager);
  ExpectMarkerTableFonts<CSmithMarkerRenderAttribute>(manager);
  ExpectMarkerTableFonts<CCartesianDeltaMarkerRenderAttribute>(manager);
  ExpectMarkerTableFonts<CBodeDeltaMarkerRenderAttribute>(manager);
  ExpectMarkerTableFonts<CNyquistDeltaMarkerRenderAttribute>(manager);
  ExpectMarkerTableFonts<CPolarDeltaMarkerRenderAttribute>(manager);
  ExpectMarkerTableFonts<CSmithDeltaMarkerRenderAttribute>(manager);
}

// A default handed out before the registry changed shows the new value after the next plot
// is created, because the stored object takes it in place.
TEST_F(PlotSettingsDefaultsTest, DefaultsHandedOutEarlierFollowTheNextReload) {
  PlotAttributeManager first;
  const auto* note = UserDefault<NoteRenderAttribute>(first);
  // The second attribute takes its values from another record, MarkerTable, so the reload is seen
  // to reach more than one kind of default.
  const auto* marker = UserDefault<CSmithMarkerRenderAttribute>(first);
  ASSERT_NE(nullptr, note);
  ASSERT_NE(nullptr, marker);
  RegistryAccess raw = Raw();
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Note", L"BGColor", 0x00C0FF));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"MarkerTable", L"TextColor", 0x0000C0));
  PlotAttributeManager second;
  // The address must be unchanged, because code may still hold the pointer it got earlier. The
  // checks that follow read through the old pointers and would miss the new values if the reload
  // had put another object in place.
  EXPECT_EQ(note, UserDefault<NoteRenderAttribute>(second));
  EXPECT_EQ(0x00C0FFu, note->GetOverlayAttribute().GetBackgroundColor());
  EXPECT_EQ(0x0000C0u, marker->GetTableAttribute().GetFontAttribute().GetColor());
}

}  // namespace
