// The plot-wide eye settings, the eye curve and cloud settings, the horizontal histogram and
// the colour maps of clouds: their saved blocks, the values they repair on reading, and their
// checks.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "AttributeTestFixture.h"
#include "attributes/EyeDiagramLayoutAttribute.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "plot/CColorMapSettings.h"
#include "plot/EyeCurveAttribute.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/EyeHistogramAttribute.h"

namespace {

// The helpers share one scheme: write an attribute into a fresh parent block, pick out or alter
// its own sub-block, and read the result back. They are static and hold no state, so a test may
// mix attribute classes freely; the posted messages do carry over within a test, unless it clears
// them.
class EyeSettingsTest : public AttributeTest {
 protected:
  static io::CBlock Saved(const IPlotAttribute& attribute) {
    io::CBlock parent(L"Parent");
    attribute.Write(parent);
    return parent;
  }
  static std::string SavedText(const IPlotAttribute& attribute) {
    return io::CBlockText::Write(Saved(attribute));
  }

  // The attribute's own block, saved.
  static io::CBlock Own(const IPlotAttribute& attribute) {
    // The sub-block is looked up by the name the attribute itself reports, so the helper works for
    // attributes of different classes without a table of block names.
    io::CBlock parent(L"Parent");
    attribute.Write(parent);
    return Sub(parent, attribute.GetItemName().c_str());
  }

  // The attribute's block with `key` set to `value`, or dropped without one, in a parent.
  template <class T>
  static io::CBlock Edited(const IPlotAttribute& attribute, const wchar_t* key,
                           std::optional<T> value) {
    // A changed copy is built item by item instead of editing the saved block in place. The copied
    // items keep their order, but a replaced key ends up last, so reads that go through here find
    // their keys by name and not by position.
    io::CBlock own = Own(attribute);
    io::CBlock edited(own.GetName());
    for (const auto& item : own)
      if (item->GetName() != AString(key)) edited.Add(item->Clone());
    // The false flag makes the exchange write; true makes it read. With an empty optional nothing
    // is written and the key stays missing, so the caller's choice of T then serves only to
    // satisfy the template, as in std::optional<int>().
    if (value) io::DoDataExchange(edited, false, key, *value);
    io::CBlock parent(L"Parent");
    parent << edited;
    return parent;
  }

  template <class A, class T>
  static io::ReadError ReadEdited(A& read, const wchar_t* key, std::optional<T> value) {
    // The block is made from a default-constructed A and not from `read`. A field that `read`
    // still holds afterwards, though it differs from the default, was therefore really kept and
    // not just read back from the block.
    io::CBlock parent = Edited(A(), key, value);
    return read.DoDataExchange(parent, true);
  }

  template <class T>
  static T Value(const io::CBlock& block, const wchar_t* key) {
    // The exchange function serves both directions and so wants a non-const block; the cast is
    // there only to read. A result other than 0 fails the test and names the key.
    T value{};
    EXPECT_EQ(0, io::DoDataExchange(const_cast<io::CBlock&>(block), true, key, value)) << key;
    return value;
  }
};

// --- EyeDiagramLayoutAttribute

// Each ratio is a share of the plot, 0 to 1; another value read is repaired to the default.
TEST_F(EyeSettingsTest, LayoutRatiosOutside0To1AreRepaired) {
  struct Case {
    const wchar_t* key;
    double stored;
    double expected;
    bool repaired;
  };
  // Each comparison with NaN is false, so a check phrased as "below 0 or above 1" would let it
  // through. This row holds the reader to a check that accepts only what lies inside.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The rows sit on the limits and just past them: 0 and 1 stand, while 1.0000001 and the tiny
  // negative -1e-320 are repaired, so the range has no tolerance. The two keys have different
  // defaults, 0.15 and 0.25, which shows that each is repaired to its own.
  const Case cases[] = {
      {L"HistogramPlotRatio", 0.0, 0.0, false},     {L"HistogramPlotRatio", 1.0, 1.0, false},
      {L"HistogramPlotRatio", 1.5, 0.15, true},     {L"HistogramPlotRatio", -1.0, 0.15, true},
      {L"HistogramPlotRatio", nan, 0.15, true},     {L"CartesianPlotRatio", 1e308, 0.25, true},
      {L"CartesianPlotRatio", 0.5, 0.5, false},     {L"CartesianPlotRatio", 1.0000001, 0.25, true},
      {L"CartesianPlotRatio", -1e-320, 0.25, true},
  };
  for (const Case& c : cases) {
    const std::string label = AString(c.key).ToUtf8() + " " + std::to_string(c.stored);
    // Messages gather across rows. Without this the message of an earlier repaired row would still
    // be there, and the checks for none or for exactly one would fail.
    GetRecordingMessageManager().Clear();
    EyeDiagramLayoutAttribute read;
    EXPECT_EQ(c.repaired ? io::kReadNotTaken : io::kReadOK,
              ReadEdited(read, c.key, std::optional<double>(c.stored)))
        << label;
    const double ratio = AString(c.key) == AString(L"HistogramPlotRatio")
                             ? read.GetHistogramPlotRatio()
                             : read.GetCartesianPlotRatio();
    // Exact comparison is right here: a value that stands comes back unchanged, and a repaired one
    // is the very literal of the default.
    EXPECT_EQ(c.expected, ratio) << label;
    EXPECT_TRUE(read.IsValid()) << label;
    if (!c.repaired) {
      EXPECT_TRUE(PostedIDs().empty()) << label;
      continue;
    }
    // This has to be an ASSERT, because the next lines index the first message's arguments.
    // Argument 0 is the key and argument 2 the value now in force, as text.
    ASSERT_EQ(std::vector<int>{45181}, PostedIDs()) << label;
    EXPECT_EQ(AString(c.key), PostedArgs()[0][0]) << label;
    EXPECT_EQ(AString(c.expected == 0.15 ? L"0.15" : L"0.25"), PostedArgs()[0][2]) << label;
  }
}

// --- EyeDisplayTypeAttribute

TEST_F(EyeSettingsTest, DisplayTypeDefaultSavesItsKeysInOrderAndReadsBackEqual) {
  EyeDisplayTypeAttribute def;
  const io::CBlock own = Own(def);
  EXPECT_EQ(
      (std::vector<std::wstring>{L"FrontPanelEye", L"ShowFullWave", L"Histogram", L"Mask",
                                 L"EyeRangeMin", L"EyeRangeMax", L"EyeRangeMode", L"UISepLineClr",
                                 L"OverlayUICount", L"EyeCloudRenderAttribute", L"FilterCond",
                                 L"FilterFunc", L"ShowComp", L"CompDeEmphTrans"}),
      ItemNames(own));
  // The histogram and the mask are each wrapped in a block with a name of its own that holds the
  // attribute's block, while the cloud lies directly under its class name. Changing either layout
  // changes what saved plots look like.
  EXPECT_EQ(std::vector<std::wstring>{L"EyeHistogramAttribute"}, ItemNames(Sub(own, L"Histogram")));
  EXPECT_EQ(std::vector<std::wstring>{L"EyeMaskAttribute"}, ItemNames(Sub(own, L"Mask")));
  EXPECT_TRUE(Value<bool>(own, L"FrontPanelEye"));
  EXPECT_TRUE(Value<bool>(own, L"ShowFullWave"));
  EXPECT_EQ(0.0, Value<double>(own, L"EyeRangeMin"));
  EXPECT_EQ(1.0, Value<double>(own, L"EyeRangeMax"));
  EXPECT_EQ(0, Value<int>(own, L"EyeRangeMode"));
  EXPECT_EQ(40, Value<int>(own, L"OverlayUICount"));
  EXPECT_EQ(AString(L"Min"), Value<AString>(own, L"FilterCond"));
  EXPECT_EQ(AString(L"None"), Value<AString>(own, L"FilterFunc"));
  EXPECT_TRUE(Value<bool>(own, L"ShowComp"));
  EXPECT_EQ(0.98f, Value<float>(own, L"CompDeEmphTrans"));
  // Starts at 1 so that the 0 expected below can only come from the read and not from the initial
  // value.
  COLORREF separator = 1;
  EXPECT_EQ(0,
            io::DoDataExchangeRGB(const_cast<io::CBlock&>(own), true, L"UISepLineClr", separator));
  EXPECT_EQ(0u, separator);

  EyeDisplayTypeAttribute read;
  // Makes the reading object differ from the default first (3 against 40). Otherwise the equal
  // texts below would hold even if the read did nothing.
  read.SetOverlayUICount(3);
  io::CBlock parent = ThroughText(Saved(def));
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(SavedText(def), SavedText(read));
  EXPECT_TRUE(read.IsValid());
}

// Each number of the eye settings (with its histogram, mask and composite cloud) at the edges of
// its range and past them, as a damaged file gives it: a value inside stands; one outside is
// repaired, to the key's own repair value or else to the value the field had, with message 45181
// naming the key.
TEST_F(EyeSettingsTest, DisplayTypeRepairsWhatItReads) {
  // Each entry gives a key, a getter and rows of stored item, expected value and whether a repair
  // is expected. The getters return double so that int, float and double fields fit one table; an
  // int converts to double exactly. The item's type prefix matters too: "i64 2147483648" is one
  // more than an int can hold and must not wrap to a negative number.
  const std::vector<DamagedKey<EyeDisplayTypeAttribute>> keys = {
      {"EyeRangeMode",
       [](const EyeDisplayTypeAttribute& a) -> double { return a.GetEyeRangeMode(); },
       {{"i32 2", 2, false},
        {"i32 3", 0, true},
        {"i32 0", 0, false},
        {"i32 -1", 0, true},
        {"i32 2147483647", 0, true},
        {"i64 2147483648", 0, true},
        {"f64 nan", 0, true},
        {"f64 1e+308", 0, true}}},
      {"OverlayUICount",
       [](const EyeDisplayTypeAttribute& a) -> double { return a.GetOverlayUICount(); },
       {{"i32 100000", 100000, false},
        {"i32 100001", 40, true},
        {"i32 1", 1, false},
        {"i32 0", 40, true},
        {"i32 -1", 40, true},
        {"i64 2147483648", 40, true},
        {"f64 nan", 40, true},
        {"f64 1e+308", 40, true}}},
      {"CompDeEmphTrans",
       [](const EyeDisplayTypeAttribute& a) -> double { return a.GetCompDeEmphTrans(); },
       {{"f32 1", 1, false},
        {"f32 1.0000001", 0, true},
        {"f32 0", 0, false},
        {"f32 -1", 0, true},
        {"f32 2147483647", 0, true},
        {"f32 nan", 0, true},
        {"f32 1e+308", 0, true},
        {"f32 1e-320", 0, true}}},
      {"HorizontalHistogramTransparency",
       [](const EyeDisplayTypeAttribute& a) { return a.GetHistogramAttribute().GetTransparency(); },
       {{"f64 1", 1, false},
        {"f64 1.0000000000000002", 0, true},
        {"f64 0", 0, false},
        {"f64 -1", 0, true},
        {"f64 nan", 0, true},
        {"f64 1e+308", 0, true}}},
      {"MaskTransparency",
       [](const EyeDisplayTypeAttribute& a) -> double {
         // The mask has no repair value of its own: its refused rows expect 0.5, which is what the
         // setup callback below puts into the field before the read.
         return a.GetMaskAttribute().GetMaskTransparency();
       },
       {{"f32 1", 1, false},
        {"f32 1.0000001", 0.5, true},
        {"f32 0", 0, false},
        {"f32 -1", 0.5, true},
        {"f32 nan", 0.5, true},
        {"f32 1e+308", 0.5, true},
        // Too small for single precision: it would round to zero.
        {"f32 1e-320", 0.5, true}}},
      {"CloudTrans",
       [](const EyeDisplayTypeAttribute& a) -> double {
         // As with the mask, a refused cloud transparency leaves the 0.5 set beforehand. The row
         // 1e+308 is too large for single precision, just as 1e-320 is too small, so both must be
         // judged before narrowing to float.
         return a.GetCloudRenderAttribute().GetCloudTransparency();
       },
       {{"f32 1", 1, false},
        {"f32 1.0000001", 0.5, true},
        {"f32 -1", 0.5, true},
        {"f32 nan", 0.5, true},
        {"f32 1e+308", 0.5, true},
        // Too small for single precision: it would round to zero.
        {"f32 1e-320", 0.5, true}}},
  };
  // The callback prepares the object that reads the damaged block. Its values are chosen to tell
  // the two kinds of repair apart: a range mode of 3 must give 0 and not the 1 set here, and a
  // count of 0 must give 40 and not 9, whereas the mask and cloud transparencies must fall back to
  // the 0.5 set here.
  ExpectDamagedReads(Saved(EyeDisplayTypeAttribute()), keys, [](EyeDisplayTypeAttribute& read) {
    read.SetEyeRangeMode(1);
    read.SetOverlayUICount(9);
    read.SetCompDeEmphTrans(0.5f);
    read.GetHistogramAttributeForEdit().SetTransparency(0.5);
    read.GetMaskAttributeForEdit().SetMaskTransparency(0.5f);
    read.GetCloudRenderAttributeForEdit().SetCloudTransparency(0.5f);
  });

  EyeDisplayTypeAttribute noFrontPanel;
  noFrontPanel.SetFrontPanelEye(false);
  // A missing FrontPanelEye is no error: the read returns 0 and the field keeps false, although
  // the default is true. The filter keys in the next test behave differently and report
  // kReadNotFound.
  EXPECT_EQ(0, ReadEdited(noFrontPanel, L"FrontPanelEye", std::optional<bool>()));
  EXPECT_FALSE(noFrontPanel.GetFrontPanelEye());
}

// An older block without the filter keys reads them as none: a filter of -1 would select no
// curve of a statistical eye. A name not in its table keeps the filter the settings had, said
// with 45181 naming the key and the name kept, as every name table of a saved plot is read.
TEST_F(EyeSettingsTest, FilterKeysMissingReadAsNoneAndUnknownNamesKeepTheFilter) {
  EyeDisplayTypeAttribute saved;
  // The condition comes first and the function second: 1 is "Max", 6 is "Eye Height". Both differ
  // from 0, so a key that falls back to 0 can be told from one that was read.
  saved.SetFilter(1, 6);
  for (const wchar_t* key : {L"FilterFunc", L"FilterCond"}) {
    EyeDisplayTypeAttribute read;
    io::CBlock parent = Edited(saved, key, std::optional<int>());
    EXPECT_EQ(io::kReadNotFound, read.DoDataExchange(parent, true));
    // Only the dropped key falls back to 0. Without FilterFunc the pair reads as function 0 and
    // condition 1; without FilterCond it reads as function 6 and condition 0. Wrapping the literal
    // in AString makes this a comparison of text and not of pointers.
    EXPECT_EQ(key == AString(L"FilterFunc") ? 0 : 6, read.GetFilterFunction());
    EXPECT_EQ(key == AString(L"FilterFunc") ? 1 : 0, read.GetFilterCondition());
  }
  // Pairs the key that gets the unknown name with the name the message must report as kept.
  // Function 3 is "Eye Jitter PP" and condition 1 is "Max", matching SetFilter(1, 3) below.
  struct Unknown {
    const wchar_t* key;
    const wchar_t* kept;
  };
  for (const Unknown& u :
       {Unknown{L"FilterFunc", L"Eye Jitter PP"}, Unknown{L"FilterCond", L"Max"}}) {
    GetRecordingMessageManager().Clear();
    EyeDisplayTypeAttribute unknown;
    unknown.SetFilter(1, 3);
    // The block is built from the same object that then reads it, so the other filter key holds a
    // valid name and exactly one message is due.
    io::CBlock parent = Edited(unknown, u.key, std::optional<AString>(L"Eye Beauty"));
    EXPECT_EQ(io::kReadNotTaken, unknown.DoDataExchange(parent, true)) << u.key;
    EXPECT_EQ(3, unknown.GetFilterFunction()) << u.key;
    EXPECT_EQ(1, unknown.GetFilterCondition()) << u.key;
    ASSERT_EQ(std::vector<int>{45181}, PostedIDs()) << u.key;
    EXPECT_EQ(AString(u.key), PostedArgs()[0][0]);
    EXPECT_EQ(AString(u.kept), PostedArgs()[0][2]);
  }

  EyeDisplayTypeAttribute named;
  // This is the last name of the table, so it must map to index 11 of 12; a table shifted by one
  // would show up here.
  EXPECT_EQ(0, ReadEdited(named, L"FilterFunc", std::optional<AString>(L"Eye Opening Factor")));
  EXPECT_EQ(11, named.GetFilterFunction());
}

TEST_F(EyeSettingsTest, DisplayTypeNamesRangeModesAndAssign) {
  // The stale entry proves that the name functions replace the list instead of appending to it.
  // The same vector is passed on to the next two calls for that reason as well.
  std::vector<AString> names{L"stale"};
  EyeDisplayTypeAttribute::GetFilterFunctionNames(names);
  ASSERT_EQ(12u, names.size());
  EXPECT_EQ(AString(L"None"), names.front());
  EXPECT_EQ(AString(L"Eye Height"), names[6]);
  EXPECT_EQ(AString(L"Eye Opening Factor"), names.back());
  EyeDisplayTypeAttribute::GetFilterConditionNames(names);
  EXPECT_EQ((std::vector<AString>{L"Min", L"Max"}), names);
  EyeDisplayTypeAttribute::GetEyeRangeModeNames(names);
  EXPECT_EQ((std::vector<AString>{L"Full range", L"Zoom range"}), names);

  EyeDisplayTypeAttribute a;
  a.SetEyeRangeMode(1);
  EXPECT_EQ(1, a.GetEffectiveEyeRangeMode());
  // The zoom range counts only while the full wave is shown. Switching the wave off makes the
  // effective mode 0 but leaves the stored mode at 1, so code that saves the settings and code
  // that draws must not mix up the two getters.
  a.SetShowFullWave(false);
  EXPECT_EQ(0, a.GetEffectiveEyeRangeMode());
  EXPECT_EQ(1, a.GetEyeRangeMode());

  // The saved text stands for the whole state: comparing it before and after shows that assigning
  // an attribute of another class raises the assertion and changes none of the saved fields.
  const std::string before = SavedText(a);
  EyeHistogramAttribute other;
  a.Assign(&other);
  EXPECT_TRUE(diag::AssertSink::Has("Assigning an attribute of another class"));
  EXPECT_EQ(before, SavedText(a));
}

TEST_F(EyeSettingsTest, DisplayTypeIsInvalidWhenAPartIs) {
  EyeDisplayTypeAttribute a;
  EXPECT_TRUE(a.IsValid());
  // The leading :: is needed, because inside the fixture the plain name Value means its helper
  // template, which hides the global type. An X offset given in volts makes the mask invalid, and
  // the enclosing settings with it, with message 45153.
  a.GetMaskAttributeForEdit().SetXOffset(::Value(1.0, Units::kVolt));
  EXPECT_FALSE(a.IsValid());
  EXPECT_EQ(std::vector<int>{45153}, PostedIDs());
  // A transparency outside 0 to 1 is refused by its setter: the part stays valid.
  EyeDisplayTypeAttribute b;
  EXPECT_FALSE(b.GetCloudRenderAttributeForEdit().SetCloudTransparency(-0.5f));
  EXPECT_TRUE(b.IsValid());
  EyeDisplayTypeAttribute c;
  EXPECT_FALSE(c.SetCompDeEmphTrans(1.01f));
  EXPECT_TRUE(c.IsValid());
}

// --- EyeCurveAttribute and EyeCloudRenderAttribute

TEST_F(EyeSettingsTest, CurveDefaultSavesTheCloudInlineAndTheViewTypeByName) {
  const io::CBlock own = Own(EyeCurveAttribute());
  // The cloud's keys NumColors, ColorMapSettings and CloudTrans lie directly in the curve's block,
  // with no EyeCloudRenderAttribute block around them. In the display type settings the same
  // attribute does get a block of its own.
  EXPECT_EQ((std::vector<std::wstring>{L"NumColors", L"ColorMapSettings", L"CloudTrans",
                                       L"ViewType", L"HistogramColor"}),
            ItemNames(own));
  EXPECT_EQ(10, Value<int>(own, L"NumColors"));
  EXPECT_EQ(0, Value<int>(Sub(own, L"ColorMapSettings"), L"ColorMapType"));
  EXPECT_EQ(0.0f, Value<float>(own, L"CloudTrans"));
  EXPECT_EQ(AString(L"Cloud"), Value<AString>(own, L"ViewType"));
  // 65535 is 0x00FFFF. A COLORREF holds red in its lowest byte and green in the next, so this is
  // full red plus full green, which is yellow.
  EXPECT_EQ(65535u, Value<unsigned long>(own, L"HistogramColor"));

  std::vector<AString> names{L"stale"};
  EyeCurveAttribute::GetEyeCurveViewTypeNames(names);
  EXPECT_EQ((std::vector<AString>{L"Cloud", L"Line", L"Line And Cloud"}), names);

  EyeCurveAttribute read;
  // The same object is read three times. The first read sets a view type that is not the default;
  // the next two, with an unknown name and with a number in place of a name, must leave it alone.
  EXPECT_EQ(0, ReadEdited(read, L"ViewType", std::optional<AString>(L"Line And Cloud")));
  EXPECT_EQ(EyeCurveAttribute::kLineAndCloud, read.GetViewType());
  EXPECT_EQ(io::kReadNotTaken, ReadEdited(read, L"ViewType", std::optional<AString>(L"Dots")));
  EXPECT_EQ(EyeCurveAttribute::kLineAndCloud, read.GetViewType());
  EXPECT_EQ(io::kReadNotTaken, ReadEdited(read, L"ViewType", std::optional<int>(3)));
  EXPECT_EQ(EyeCurveAttribute::kLineAndCloud, read.GetViewType());

  // The histogram colour is a 64-bit item holding a 32-bit colour: a wider number is repaired
  // to the colour held, said with 45181, not cut to its low 32 bits.
  GetRecordingMessageManager().Clear();
  EXPECT_EQ(0, ReadEdited(read, L"HistogramColor", std::optional<unsigned long>(0xFFFFFFFFul)));
  EXPECT_EQ(0xFFFFFFFFu, read.GetHistogramColor());
  EXPECT_TRUE(PostedIDs().empty());
  // Cutting 1000000000000001 to its low 32 bits would give 2764472321, a valid-looking colour.
  // Expecting the held 0xFFFFFFFF instead shows that the number was refused and not shortened.
  EXPECT_EQ(io::kReadNotTaken,
            ReadEdited(read, L"HistogramColor", std::optional<unsigned long>(1000000000000001ul)));
  EXPECT_EQ(0xFFFFFFFFu, read.GetHistogramColor());
  ASSERT_EQ(std::vector<int>{45181}, PostedIDs());
  EXPECT_EQ(AString(L"HistogramColor"), PostedArgs()[0][0]);
}

TEST_F(EyeSettingsTest, CloudReadsAUniformMapAsASpectrum) {
  EyeCloudRenderAttribute cloud;
  cloud.GetColorMapSettingsForEdit().SetColorMapType(CColorMapSettings::kUniform);
  io::CBlock parent = Saved(cloud);
  EyeCloudRenderAttribute read;
  // Set to a ramp first, so that the spectrum expected below is neither the type held before nor
  // the uniform type in the block. The conversion counts as a normal read: the result is 0.
  read.GetColorMapSettingsForEdit().SetColorMapType(CColorMapSettings::kRamp);
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(CColorMapSettings::kSpectrum, read.GetColorMapSettings().GetColorMapType());

  EyeCurveAttribute curve;
  // The same conversion must also happen when the cloud is read through the curve, whose block
  // holds the cloud's keys inline.
  curve.GetCloudRenderAttributeForEdit().GetColorMapSettingsForEdit().SetColorMapType(
      CColorMapSettings::kUniform);
  io::CBlock curveParent = Saved(curve);
  EyeCurveAttribute curveRead;
  EXPECT_EQ(0, curveRead.DoDataExchange(curveParent, true));
  EXPECT_EQ(CColorMapSettings::kSpectrum,
            curveRead.GetCloudRenderAttribute().GetColorMapSettings().GetColorMapType());
}

TEST_F(EyeSettingsTest, CloudNumberOfColoursLiesIn1To250) {
  // The setter keeps the range; every door refuses a number outside it with 45134 first.
  for (auto [colors, taken] : {std::pair{0, false}, {1, true}, {250, true}, {251, false}}) {
    // A new curve for each row, so that `before` is the default and not a number taken by an
    // earlier row.
    EyeCurveAttribute curve;
    const int before = curve.GetCloudRenderAttribute().GetNumColors();
    EXPECT_EQ(taken, curve.GetCloudRenderAttributeForEdit().SetNumColors(colors)) << colors;
    EXPECT_EQ(taken ? colors : before, curve.GetCloudRenderAttribute().GetNumColors()) << colors;
    EXPECT_TRUE(curve.IsValid()) << colors;
  }
  // The setters refuse by returning false and post nothing themselves; telling the user is left to
  // their callers.
  EXPECT_TRUE(PostedIDs().empty());
  EyeCloudRenderAttribute cloud;
  EXPECT_FALSE(cloud.SetCloudTransparency(1.5f));
  EXPECT_TRUE(cloud.SetCloudTransparency(1.0f));
  EXPECT_EQ(1.0f, cloud.GetCloudTransparency());
  EXPECT_TRUE(cloud.IsValid());
  EXPECT_TRUE(PostedIDs().empty());
}

// --- EyeHistogramAttribute

TEST_F(EyeSettingsTest, HistogramDefaultSavesTheSamplerLineFirst) {
  const io::CBlock own = Own(EyeHistogramAttribute());
  EXPECT_EQ((std::vector<std::wstring>{
                L"HorizontalSamplerLine", L"HistogramLineNormal", L"HorizontalHistogramFill",
                L"HorizontalHistogramTransparency", L"HorizontalHistogramYValue",
                L"HorizontalHistogramShow", L"HorizHistColor"}),
            ItemNames(own));
  EXPECT_EQ(0.3, Value<double>(own, L"HorizontalHistogramTransparency"));
  const EyeHistogramAttribute def;
  // With red in the lowest byte of a COLORREF, 0x0000FF is a red sampler line, and the histogram
  // colour 0x00FFFF below is yellow.
  EXPECT_EQ(0x0000FFu, def.GetSamplerLine().GetColor());
  EXPECT_EQ(LINESTYLE_SOLID, def.GetSamplerLine().GetStyle());
  EXPECT_EQ(2u, def.GetSamplerLine().GetWidth());
  EXPECT_EQ(0x00FFFFu, def.GetHistogramColor());
  EXPECT_EQ(std::vector<std::wstring>{L"LineRenderAttribute"},
            ItemNames(Sub(own, L"HorizontalSamplerLine")));
}

TEST_F(EyeSettingsTest, HistogramTransparencyOutside0To1ReadsAs0) {
  for (auto [stored, expected] :
       {std::pair{-0.2, 0.0}, {1.2, 0.0}, {0.0, 0.0}, {1.0, 1.0}, {0.6, 0.6}}) {
    EyeHistogramAttribute read;
    // A row whose expected value equals the stored one is a value that stands. The repaired rows
    // expect 0 although a new attribute holds 0.3, so 0 is this key's own repair value and neither
    // the default nor the nearest limit, which for 1.2 would be 1.
    const io::ReadError result = expected == stored ? io::kReadOK : io::kReadNotTaken;
    EXPECT_EQ(result,
              ReadEdited(read, L"HorizontalHistogramTransparency", std::optional<double>(stored)));
    EXPECT_EQ(expected, read.GetTransparency()) << stored;
  }
  // Messages are not cleared between rows here, so the two entries are the sum over the loop: one
  // for -0.2 and one for 1.2.
  EXPECT_EQ((std::vector<int>{45181, 45181}), PostedIDs());
}

// --- CColorMapSettings

std::vector<std::array<float, 3>> Colors(const vis_ColorMap& map) {
  // Copies the map into plain arrays, one colour per call, so that whole maps can be compared with
  // == and reversed with standard algorithms.
  std::vector<std::array<float, 3>> out(static_cast<std::size_t>(map.GetNumColors()));
  for (int i = 0; i < map.GetNumColors(); ++i) {
    float rgb[1][3];
    map.GetRGB(1, i, rgb);
    out[static_cast<std::size_t>(i)] = {rgb[0][0], rgb[0][1], rgb[0][2]};
  }
  return out;
}

TEST_F(EyeSettingsTest, RampRunsFromDarkThroughTheRampColourToLightGrey) {
  CColorMapSettings settings;
  settings.SetColorMapType(CColorMapSettings::kRamp);
  settings.SetRampColor(RGB(255, 0, 51));  // exactly 1, 0 and 0.2
  vis_ColorMap map;
  settings.FillColorMap(map, 10);
  const auto colors = Colors(map);
  // Ten levels give eleven colours, one more than asked for. The ramp colour sits at index 4 and
  // light grey at 10, so the upper part has six steps: blue at index 5 is 0.2 + 0.7 / 6, about
  // 0.317. That one is computed, hence the comparison with float tolerance.
  ASSERT_EQ(11u, colors.size());
  EXPECT_EQ((std::array<float, 3>{0.28f, 0.08f, 0.12f}), colors[0]);
  EXPECT_EQ((std::array<float, 3>{1.0f, 0.0f, 0.2f}), colors[4]);
  EXPECT_EQ((std::array<float, 3>{0.9f, 0.9f, 0.9f}), colors[10]);
  EXPECT_FLOAT_EQ(0.2f + 0.7f / 6 * 1, colors[5][2]);

  // Two levels: the ramp colour, one step, light grey; channels in thousandths, truncated.
  settings.SetRampColor(RGB(128, 64, 0));  // 501, 250 and 0 thousandths
  vis_ColorMap small;
  settings.FillColorMap(small, 2);
  const auto three = Colors(small);
  ASSERT_EQ(3u, three.size());
  EXPECT_EQ((std::array<float, 3>{0.501f, 0.25f, 0.0f}), three[0]);
  // Halfway between the ramp colour and light grey: (0.501 + 0.9) / 2 = 0.7005, (0.25 + 0.9) / 2 =
  // 0.575 and (0 + 0.9) / 2 = 0.45. The 0.501 is 128 / 255 = 0.50196 cut to thousandths.
  EXPECT_EQ((std::array<float, 3>{0.7005f, 0.575f, 0.45f}), three[1]);
  EXPECT_EQ((std::array<float, 3>{0.9f, 0.9f, 0.9f}), three[2]);

  vis_ColorMap one;
  // Zero levels still give a map of one colour, the light grey end, so the step calculation must
  // cope with having no steps.
  settings.FillColorMap(one, 0);
  EXPECT_EQ((std::vector<std::array<float, 3>>{{0.9f, 0.9f, 0.9f}}), Colors(one));
}

TEST_F(EyeSettingsTest, RainbowComesReversedOtherSpectraInTheToolkitsOrder) {
  CColorMapSettings settings;
  settings.SetColorMapType(CColorMapSettings::kSpectrum);
  for (int index : {0, 1}) {
    settings.SetColorSpectrum(index);
    vis_ColorMap filled, toolkit;
    settings.FillColorMap(filled, 5);
    // Six colours, because a fill with 5 levels makes one more than that. The setter takes an
    // index from 0, while the getter returns the toolkit's code, which is what Ramp needs.
    toolkit.Ramp(6, 0, settings.GetColorSpectrum());
    auto expected = Colors(toolkit);
    if (index == 0) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(expected, Colors(filled)) << index;
  }
  EXPECT_EQ(AString(L"Temperature"), settings.GetColorSpectrumName());
  // Four is one past the last index. The setter asserts and keeps the spectrum of the loop's last
  // round, so the name and code remain those of Temperature.
  settings.SetColorSpectrum(4);
  EXPECT_TRUE(diag::AssertSink::Has("spectrum>=0 && spectrum<num"));
  EXPECT_EQ(vis_ColorMap::kTemperature, settings.GetColorSpectrum());

  // A code none of 1..4 is named Rainbow but handed to the toolkit as it is (and not reversed).
  io::CBlock seven(L"ColorMapSettings");
  // The block is written by hand because the setter refuses an index outside its list; only a read
  // can bring in a code such as 7.
  int type = 0, code = 7;
  io::DoDataExchange(seven, false, L"ColorMapType", type);
  io::DoDataExchange(seven, false, L"ColorSpectrum", code);
  io::CBlock sevenParent(L"Parent");
  sevenParent << seven;
  // The missing colour keys make the result kReadNotFound, yet the keys that are present have been
  // taken, as the code 7 below shows.
  EXPECT_EQ(io::kReadNotFound, settings.DoDataExchange(sevenParent, true));  // no colours
  EXPECT_EQ(7, settings.GetColorSpectrum());
  EXPECT_EQ(AString(L"Rainbow"), settings.GetColorSpectrumName());
  vis_ColorMap filled, toolkit;
  settings.FillColorMap(filled, 3);
  toolkit.Ramp(4, 0, 7);
  EXPECT_EQ(Colors(toolkit), Colors(filled));

  CColorMapSettings uniform;
  uniform.SetUniformColor(RGB(0, 255, 0));
  vis_ColorMap green;
  uniform.FillColorMap(green, 1);
  EXPECT_EQ((std::vector<std::array<float, 3>>{{0, 1, 0}, {0, 1, 0}}), Colors(green));
}

// A colour-map key read outside its range (a type of 0..2, a 32-bit colour, a spectrum code that
// an int holds: one naming no spectrum goes to the toolkit as it is) keeps the value the field
// had, with message 45181.
TEST_F(EyeSettingsTest, ColorMapKeysOutsideTheirRangeKeepTheirValues) {
  // Inside this test the name means a colour as a double and hides nothing that is used: the map
  // type is written with its class name in the callback below.
  constexpr double kRamp = 0x654321;
  // Shared by both colour keys. The largest 32-bit number, 4294967295, still stands; one more no
  // longer fits and must not wrap round to 0.
  const std::vector<DamagedItem> colors = {{"u64 4294967295", 4294967295.0, false},
                                           {"u64 4294967296", kRamp, true},
                                           {"u64 0", 0, false},
                                           {"i64 -1", kRamp, true},
                                           {"f64 nan", kRamp, true},
                                           {"f64 1e+308", kRamp, true}};
  const std::vector<DamagedKey<CColorMapSettings>> keys = {
      {"ColorMapType",
       [](const CColorMapSettings& m) -> double { return m.GetColorMapType(); },
       {{"i32 2", 2, false},
        {"i32 3", 1, true},
        {"i32 0", 0, false},
        {"i32 -1", 1, true},
        {"i64 2147483648", 1, true},
        {"f64 nan", 1, true},
        {"f64 1e+308", 1, true}}},
      {"ColorSpectrum",
       [](const CColorMapSettings& m) -> double { return m.GetColorSpectrum(); },
       {{"i32 4", 4, false},
        {"i32 7", 7, false},
        {"i32 -1", -1, false},
        {"i32 2147483647", 2147483647, false},
        {"i64 2147483648", 3, true},
        {"f64 nan", 3, true},
        {"f64 1e+308", 3, true}}},
      {"RampColor", [](const CColorMapSettings& m) -> double { return m.GetRampColor(); }, colors},
      {"UniformColor", [](const CColorMapSettings& m) -> double { return m.GetUniformColor(); },
       colors},
  };
  io::CBlock saved(L"Parent");
  CColorMapSettings().DoDataExchange(saved, false);
  ExpectDamagedReads(saved, keys, [](CColorMapSettings& read) {
    // These values are the ones the repaired rows expect: type 1, code 3 and colour 0x654321. They
    // are set on the reading object only, while the block is saved from a default one, so a kept
    // value can be told from one read.
    read.SetColorMapType(CColorMapSettings::kRamp);
    read.SetColorSpectrum(2);  // code 3, "Magenta"
    read.SetRampColor(0x654321);
    read.SetUniformColor(0x654321);
  });
}

TEST_F(EyeSettingsTest, ColorMapBlockKeepsMissingKeysAndReadsBackARamp) {
  CColorMapSettings ramp;
  ramp.SetColorMapType(CColorMapSettings::kRamp);
  ramp.SetRampColor(0x00123456);
  io::CBlock parent(L"Parent");
  ramp.DoDataExchange(parent, false);
  EXPECT_EQ(
      (std::vector<std::wstring>{L"ColorMapType", L"UniformColor", L"RampColor", L"ColorSpectrum"}),
      ItemNames(Sub(parent, L"ColorMapSettings")));
  CColorMapSettings read;
  io::CBlock back = ThroughText(parent);
  EXPECT_EQ(0, read.DoDataExchange(back, true));
  EXPECT_TRUE(read == ramp);
  EXPECT_EQ(AString(L"Ramp"), read.GetColorMapTypeName());

  io::CBlock partial(L"Parent");
  io::CBlock onlyType(L"ColorMapSettings");
  int type = 0;
  io::DoDataExchange(onlyType, false, L"ColorMapType", type);
  partial << onlyType;
  // Reads a block with only the type into an object that already holds a ramp. The type changes to
  // 0 and the ramp colour stays, so a result of kReadNotFound does not mean that nothing was read.
  EXPECT_EQ(io::kReadNotFound, read.DoDataExchange(partial, true));
  EXPECT_EQ(0, read.GetColorMapType());
  EXPECT_EQ(0x00123456u, read.GetRampColor());
  io::CBlock none(L"Parent");
  EXPECT_EQ(io::kReadNotFound, read.DoDataExchange(none, true));
}

}  // namespace
