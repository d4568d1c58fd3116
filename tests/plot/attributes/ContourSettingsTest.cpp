// The settings of contour traces: level scaling (levels for the toolkit, validation, blocks and
// their damaged forms), the contour attribute with its colour map, the contour line attribute.
#include <cmath>
#include <vector>

#include "AttributeTestFixture.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "kxvistools/vis/vis_Levels.h"
#include "plot/CAxisScalingSettings.h"
#include "plot/CContourAttribute.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/PlotAttributeStore.h"

namespace {

class ContourSettingsTest : public AttributeTest {
 protected:
  // A "ContourAttribute"-like holder block with the scaling's keys given.
  static io::CBlock ScalingBlock(double min, double max, unsigned divisions) {
    io::CBlock block(L"ContourAttribute");
    int method = 0;
    bool linear = true;
    io::DoDataExchange(block, false, L"LevelMethod", method);
    io::DoDataExchange(block, false, L"Min", min);
    io::DoDataExchange(block, false, L"Max", max);
    io::DoDataExchange(block, false, L"NumDivision", divisions);
    io::DoDataExchange(block, false, L"Linear", linear);
    return block;
  }
  static void AddUserValues(io::CBlock& block, unsigned count, const std::vector<double>& values) {
    io::CBlock_func list(L"UserSpecifyValues");
    list << io::CBlock_value(count);
    for (double v : values) list << io::CBlock_value(v);
    block << list;
  }
  static std::vector<float> Levels(const vis_Levels& levels) {
    std::vector<float> out;
    for (int i = 1; i <= levels.GetNumLevels(); ++i) {
      float v = 0;
      levels.GetValue(i, &v);
      out.push_back(v);
    }
    return out;
  }
};

}  // namespace

TEST_F(ContourSettingsTest, EqualEndsAreWidenedByOnePercentEachWay) {
  struct Case {
    double value;
    float wantMin, wantMax;
  };
  for (const Case& c : {Case{5, 4.95f, 5.05f}, Case{-5, -4.95f, -5.05f}, Case{0, 0, 0}}) {
    CAxisScalingSettings scaling;
    scaling.SetMinMax(c.value, c.value);
    vis_Levels levels;
    scaling.SetupLevels(levels);
    float min = 99;
    float max = 99;
    levels.GetMinMax(&min, &max);
    EXPECT_FLOAT_EQ(min, c.wantMin) << c.value;
    EXPECT_FLOAT_EQ(max, c.wantMax) << c.value;
    EXPECT_EQ(levels.GetNumLevels(), 10);
  }
}

TEST_F(ContourSettingsTest, GivenValuesBecomeTheLevelsAndTheirEnds) {
  CAxisScalingSettings scaling;
  scaling.SetScaleType(CAxisScalingSettings::kSpecifyValues);
  scaling.SetNumDivisions(3);
  scaling.SetUserLevels({1.5, 2.5, 9});
  vis_Levels levels;
  scaling.SetupLevels(levels);
  EXPECT_EQ(Levels(levels), (std::vector<float>{1.5f, 2.5f, 9}));
  float min = 0;
  float max = 0;
  levels.GetMinMax(&min, &max);
  EXPECT_EQ(min, 1.5f);
  EXPECT_EQ(max, 9.0f);
  EXPECT_EQ(scaling.GetMin(), 1.5);
  EXPECT_EQ(scaling.GetMax(), 9);

  // A list shorter than the divisions is a fault of the caller: reported, still n levels.
  scaling.SetNumDivisions(4);
  scaling.SetupLevels(levels);
  EXPECT_TRUE(diag::AssertSink::Has("m_userLevels.size() == m_nNumDivision"));
  EXPECT_EQ(Levels(levels), (std::vector<float>{1.5f, 2.5f, 9, 9}));
}

// A count of divisions outside the setting's range is never stored (the doors refuse it with
// message 45144 first), so the settings stay valid but for their range.
TEST_F(ContourSettingsTest, ValidationPostsItsMessages) {
  struct Case {
    double min, max;
    unsigned divisions;
    bool stored;
    bool valid;
    std::vector<int> posted;
  };
  const Case cases[] = {
      {0, 1, 10, true, true, {}},           {0, 1, 250, true, true, {}},
      {0, 1, 0, false, true, {}},           {0, 1, 251, false, true, {}},
      {0, 1, 4294967295u, false, true, {}}, {2, 1, 10, true, false, {45143}},
      {2, 1, 0, false, false, {45143}},
  };
  for (const Case& c : cases) {
    GetRecordingMessageManager().Clear();
    CContourAttribute attribute;
    attribute.GetScalingForEdit().SetMinMax(c.min, c.max);
    EXPECT_EQ(attribute.GetScalingForEdit().SetNumDivisions(c.divisions), c.stored);
    EXPECT_EQ(attribute.GetScaling().GetNumDivisions(), c.stored ? c.divisions : 10u);
    EXPECT_EQ(attribute.IsValid(), c.valid) << c.divisions;
    EXPECT_EQ(PostedIDs(), c.posted) << c.divisions;
  }
  const VelmarMessage* message = GetRecordingMessageManager().GetLastMessage();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetSeverity(), 1);
  EXPECT_EQ(message->GetGroup(), 15);

  // Given values must number as many as the divisions; no message says so.
  GetRecordingMessageManager().Clear();
  CAxisScalingSettings scaling;
  scaling.SetScaleType(CAxisScalingSettings::kSpecifyValues);
  scaling.SetNumDivisions(2);
  scaling.SetUserLevels({1});
  EXPECT_FALSE(scaling.Validate());
  EXPECT_TRUE(PostedIDs().empty());
}

TEST_F(ContourSettingsTest, ScalingKeysAreSavedInOrderAndReadBack) {
  CContourAttribute attribute;
  CAxisScalingSettings& scaling = attribute.GetScalingForEdit();
  scaling.SetMinMax(1, 4);
  scaling.SetNumDivisions(4);
  scaling.SetLog(true);
  scaling.SetScaleType(CAxisScalingSettings::kUserLimits);
  io::CBlock parent(L"Parent");
  attribute.DoDataExchange(parent, false);
  const io::CBlock saved = Sub(parent, L"ContourAttribute");
  EXPECT_EQ(ItemNames(saved),
            (std::vector<std::wstring>{L"ColorMapSettings", L"LevelMethod", L"Min", L"Max",
                                       L"NumDivision", L"Linear", L"ScaleType",
                                       L"UserSpecifyValues", L"EyeMaskAttribute"}));
  bool linear = true;
  io::CBlock copy(saved);
  io::DoDataExchange(copy, true, L"Linear", linear);
  EXPECT_FALSE(linear);

  CContourAttribute read;
  io::CBlock text = ThroughText(parent);
  EXPECT_EQ(read.DoDataExchange(text, true), 0);
  EXPECT_EQ(read.GetScaling(), attribute.GetScaling());
  EXPECT_EQ(read.GetColorMap(), attribute.GetColorMap());

  // Given values that single precision does not hold exactly are saved as a read keeps them,
  // so the read settings save the same file.
  scaling.SetScaleType(CAxisScalingSettings::kSpecifyValues);
  scaling.SetUserLevels({-0.6, -0.2, 0.2, 0.6});
  io::CBlock given(L"Parent");
  attribute.DoDataExchange(given, false);
  CContourAttribute loaded;
  io::CBlock givenText = ThroughText(given);
  EXPECT_EQ(loaded.DoDataExchange(givenText, true), 0);
  io::CBlock again(L"Parent");
  loaded.DoDataExchange(again, false);
  EXPECT_EQ(io::CBlockText::Write(given), io::CBlockText::Write(again));
}

// Saving writes the levels the range gives but keeps none of them: a range edited after a save
// still gives its own levels, and the shared class default, saved like any attribute, stays as
// it was made.
TEST_F(ContourSettingsTest, SavingLeavesTheLevelsToFollowTheRange) {
  CContourAttribute saved;
  saved.GetScalingForEdit().SetMinMax(0, 10);
  saved.GetScalingForEdit().SetNumDivisions(5);
  CContourAttribute unsaved(saved);
  io::CBlock parent(L"Parent");
  ASSERT_TRUE(saved.Write(parent));
  EXPECT_EQ(saved.GetScaling(), unsaved.GetScaling());

  for (CContourAttribute* attribute : {&saved, &unsaved})
    attribute->GetScalingForEdit().SetMinMax(100, 200);
  const std::vector<double> levels = unsaved.GetScalingForEdit().GetUserLevels();
  EXPECT_EQ(saved.GetScalingForEdit().GetUserLevels(), levels);
  EXPECT_GE(levels.front(), 100.0);
}

TEST_F(ContourSettingsTest, ColourMapAndMaskTravelInsideTheAttribute) {
  CContourAttribute attribute;
  const EyeMaskAttribute defaults;
  EXPECT_EQ(attribute.GetMask().GetShowMask(), defaults.GetShowMask());
  EXPECT_EQ(attribute.GetMask().GetMaskTransparency(), 0.4f);
  EXPECT_EQ(attribute.GetMask().GetMaskFillColor(), 0x00FF00u);
  attribute.GetColorMapForEdit().SetColorMapType(CColorMapSettings::kUniform);
  attribute.GetMaskForEdit().SetMaskTransparency(0.75f);
  attribute.GetMaskForEdit().GetMaskDefinitionForEdit().SetMaskPoints({{0, 0}, {2, 0}, {1, 1}});
  io::CBlock parent(L"Parent");
  attribute.DoDataExchange(parent, false);

  CContourAttribute read;
  io::CBlock text = ThroughText(parent);
  EXPECT_EQ(read.DoDataExchange(text, true), 0);
  EXPECT_EQ(read.GetColorMap().GetColorMapType(), CColorMapSettings::kUniform);
  EXPECT_EQ(read.GetMask().GetMaskTransparency(), 0.75f);
  EXPECT_EQ(read.GetMask().GetMaskDefinition().GetMaskPoints().size(), 3u);

  // Without the mask's block: no error, the mask as it was.
  io::CBlock noMask(L"ContourAttribute");
  CColorMapSettings().DoDataExchange(noMask, false);
  CAxisScalingSettings three;
  three.SetNumDivisions(3);
  three.DoDataExchange(noMask, false);
  io::CBlock holder(L"Parent");
  holder << noMask;
  CContourAttribute fresh;
  EXPECT_EQ(fresh.DoDataExchange(holder, true), 0);
  EXPECT_EQ(fresh.GetMask().GetMaskTransparency(), 0.4f);
  EXPECT_EQ(fresh.GetScaling().GetNumDivisions(), 3u);
}

TEST_F(ContourSettingsTest, OlderAndShortBlocksReadAsTheirSettings) {
  // "Auto" false without "ScaleType": user limits.
  io::CBlock block = ScalingBlock(0, 10, 5);
  bool isAuto = false;
  io::DoDataExchange(block, false, L"Auto", isAuto);
  CAxisScalingSettings scaling;
  EXPECT_EQ(scaling.DoDataExchange(block, true), 0);
  EXPECT_EQ(scaling.GetScaleType(), CAxisScalingSettings::kUserLimits);
  // Five divisions and three saved levels: five regenerated from the range.
  io::CBlock shortList = ScalingBlock(0, 10, 5);
  AddUserValues(shortList, 3, {1, 2, 3});
  CAxisScalingSettings regenerated;
  regenerated.DoDataExchange(shortList, true);
  EXPECT_EQ(regenerated.GetUserLevels(), (std::vector<double>{0, 2.5, 5, 7.5, 10}));
  // A saved level reads in single precision.
  io::CBlock exact = ScalingBlock(0, 1, 1);
  AddUserValues(exact, 1, {0.1});
  CAxisScalingSettings single;
  single.DoDataExchange(exact, true);
  EXPECT_EQ(single.GetUserLevels(), std::vector<double>{static_cast<float>(0.1)});
}

// Counts from a damaged file are kept as read but never size a list or a level set.
// A damaged count neither sizes a list nor stands: it is repaired, with the message that names it,
// to the default count, and a list of levels to the levels it holds.
TEST_F(ContourSettingsTest, HugeCountsAllocateNothing) {
  MessageManager& messages = GetRecordingMessageManager();
  messages.Clear();
  io::CBlock block = ScalingBlock(0, 1, 4294967295u);
  CAxisScalingSettings scaling;
  EXPECT_EQ(scaling.DoDataExchange(block, true), io::kReadNotTaken);
  EXPECT_EQ(scaling.GetNumDivisions(), 10u);
  EXPECT_EQ(scaling.GetUserLevels().size(), 10u);
  EXPECT_EQ(messages.GetLastMessage()->GetArgs().front(), AString(L"NumDivision"));

  io::CBlock tooMany = ScalingBlock(0, 1, 2);
  AddUserValues(tooMany, 2, {0.25, 0.75});
  CAxisScalingSettings kept;
  kept.DoDataExchange(tooMany, true);
  io::CBlock damaged = ScalingBlock(0, 1, 2);
  AddUserValues(damaged, 251, {1, 2});
  EXPECT_EQ(kept.DoDataExchange(damaged, true), io::kReadNotTaken);
  EXPECT_EQ(kept.GetUserLevels(), (std::vector<double>{1, 2}));
  EXPECT_EQ(messages.GetLastMessage()->GetArgs(),
            (std::vector<AString>{L"UserSpecifyValues", L"251", L"2"}));
  EXPECT_EQ(messages.GetMessageIDs(), (std::vector<int>{45181, 45181}));
}

// A saved level the contour toolkit cannot hold (not a number, beyond single precision, or
// vanishing in it) reads as 0 and is said; one single precision rounds is kept silently.
TEST_F(ContourSettingsTest, ALevelSinglePrecisionCannotHoldReadsAsZeroWithTheMessage) {
  MessageManager& messages = GetRecordingMessageManager();
  for (double damaged : {std::nan(""), HUGE_VAL, -1e308, 1e-320}) {
    SCOPED_TRACE(damaged);
    messages.Clear();
    io::CBlock block = ScalingBlock(0, 1, 2);
    AddUserValues(block, 2, {0.5, damaged});
    CAxisScalingSettings scaling;
    scaling.DoDataExchange(block, true);
    EXPECT_EQ(scaling.GetUserLevels(), (std::vector<double>{0.5, 0}));
    EXPECT_EQ(messages.GetMessageIDs(), std::vector<int>{45181});
    ASSERT_NE(messages.GetLastMessage(), nullptr);
    EXPECT_EQ(messages.GetLastMessage()->GetArgs().front(), AString(L"UserSpecifyValues"));
  }
  messages.Clear();
  io::CBlock rounded = ScalingBlock(0, 1, 1);
  AddUserValues(rounded, 1, {1e-30});
  CAxisScalingSettings scaling;
  scaling.DoDataExchange(rounded, true);
  EXPECT_EQ(scaling.GetUserLevels(), std::vector<double>{static_cast<float>(1e-30)});
  EXPECT_TRUE(messages.GetMessageIDs().empty());
}

// A damaged count takes the count of the levels saved with it, so the levels come back as saved;
// without a usable list (none, or more levels than the limit) it takes the default.
TEST_F(ContourSettingsTest, ADamagedCountTakesTheCountOfTheSavedLevels) {
  CContourAttribute eight;
  eight.GetScalingForEdit().SetMinMax(-1, 1);
  eight.GetScalingForEdit().SetNumDivisions(8);
  io::CBlock saved(L"Parent");
  eight.DoDataExchange(saved, false);
  const std::vector<double> levels = eight.GetScalingForEdit().GetUserLevels();
  const std::vector<DamagedKey<CContourAttribute>> keys = {
      {"NumDivision",
       [](const CContourAttribute& a) -> double { return a.GetScaling().GetNumDivisions(); },
       {{"u32 1", 1, false},
        {"u32 250", 250, false},
        {"u32 251", 8, true},
        {"u32 0", 8, true},
        {"i32 -1", 8, true},
        {"i64 2147483647", 8, true},
        {"i64 2147483648", 8, true},
        {"f64 nan", 8, true},
        {"f64 1e+308", 8, true}}}};
  ExpectDamagedReads(saved, keys, [](CContourAttribute&) {});
  CContourAttribute read;
  io::CBlock damaged = WithItem(saved, "NumDivision", "i32 -1");
  read.DoDataExchange(damaged, true);
  EXPECT_EQ(read.GetScalingForEdit().GetUserLevels(), levels);
  EXPECT_EQ(PostedArgs().back(), (std::vector<AString>{L"NumDivision", L"-1", L"8"}));

  // The list holds the limit's count of levels, one more than that, or none.
  for (const auto& [held, want] :
       std::vector<std::pair<unsigned, unsigned>>{{250, 250}, {251, 10}, {0, 10}}) {
    io::CBlock block = ScalingBlock(0, 1, 0);
    AddUserValues(block, held, std::vector<double>(held, 0.5));
    CAxisScalingSettings scaling;
    scaling.DoDataExchange(block, true);
    EXPECT_EQ(scaling.GetNumDivisions(), want) << held;
  }
}

// A scale type that is none of the three keeps the type the settings had, with message 45181.
TEST_F(ContourSettingsTest, ScaleTypeOutsideTheThreeTypesKeepsTheType) {
  const std::vector<DamagedKey<CContourAttribute>> keys = {
      {"ScaleType",
       [](const CContourAttribute& a) -> double { return a.GetScaling().GetScaleType(); },
       {{"i32 2", 2, false},
        {"i32 3", 1, true},
        {"i32 0", 0, false},
        {"i32 -1", 1, true},
        {"i64 2147483648", 1, true},
        {"f64 nan", 1, true},
        {"f64 1e+308", 1, true}}}};
  io::CBlock saved(L"Parent");
  CContourAttribute().DoDataExchange(saved, false);
  ExpectDamagedReads(saved, keys, [](CContourAttribute& read) {
    read.GetScalingForEdit().SetScaleType(CAxisScalingSettings::kUserLimits);
  });
}

TEST_F(ContourSettingsTest, ContourAttributeDefaultsAndNames) {
  CContourAttribute attribute;
  EXPECT_EQ(attribute.GetColorMap().GetColorMapType(), CColorMapSettings::kSpectrum);
  EXPECT_EQ(attribute.GetColorMap().GetColorSpectrum(), 1);
  EXPECT_EQ(attribute.GetScaling().GetNumDivisions(), 10u);
  EXPECT_EQ(attribute.GetScaling().GetScaleTypeName(), AString(L"Auto"));
  std::vector<AString> names{L"first"};
  EXPECT_EQ(CAxisScalingSettings::GetScaleTypeNames(names), 4);
  EXPECT_EQ(names.back(), AString(L"Specify Values"));
  EXPECT_EQ(CAxisScalingSettings::GetLevelSpacingNames(names), 6);
  EXPECT_EQ(names.back(), AString(L"Log"));

  // The attribute takes only its own class.
  CContourCurveRenderAttribute lines;
  CurveRenderAttribute plain;
  lines.Assign(&plain);
  EXPECT_TRUE(diag::AssertSink::Has("Assigning an attribute of another class"));
}

// Kept in the curve render attribute's place, the contour line attribute is found there again
// after the store is saved and read.
TEST_F(ContourSettingsTest, ContourLinesAreReadBackInTheCurveLookPlace) {
  PlotAttributeStore store;
  auto* lines = new CContourCurveRenderAttribute();
  lines->GetLineRenderAttribForEdit().SetWidth(4);
  CurveRenderAttribute* asCurve = lines;
  store.SetAttrib(asCurve, 12);
  io::CBlock saved(L"Store");
  store.DoDataExchange(saved, false);
  PlotAttributeStore read;
  EXPECT_EQ(read.DoDataExchange(saved, true), 0);
  const CurveRenderAttribute* found = nullptr;
  ASSERT_TRUE(read.GetAttrib(&found, 12));
  ASSERT_NE(dynamic_cast<const CContourCurveRenderAttribute*>(found), nullptr);
  EXPECT_EQ(found->GetLineRenderAttrib().GetWidth(), 4u);
}
