// The horizontal scroller and x-marker attributes: defaults, validity and saved blocks.
#include <memory>

#include "AttributeTestFixture.h"
#include "kxcore/io/DataExchange.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/FontAttribute.h"

namespace {

using ScrollerAttributeTest = AttributeTest;

// Checks the defaults of the scroller and x-marker attributes, the limits of a valid scroller, and
// what survives a save. DoDataExchange writes into a parent block when its flag is false and reads
// when it is true; the round trips also send the block through ThroughText before a fresh object
// reads it. Key lists are compared in order, so they fix the saved layout, including the blocks
// that embedded fonts and lines write for themselves.
TEST_F(ScrollerAttributeTest, FreshScrollerIsHiddenWhiteOpaqueAndValid) {
  CartesianHorizScrollerRenderAttribute scroller;
  EXPECT_FALSE(scroller.GetVisibility());
  EXPECT_EQ(0x00FFFFFFu, scroller.GetBackgroundColor());
  EXPECT_EQ(0x00F1D2BEu, scroller.GetThumbColor());
  EXPECT_EQ(0.0f, scroller.GetThumbTransparency());
  EXPECT_EQ(Units::kMillimeter, scroller.GetThumbHeightUnits());
  EXPECT_EQ(0.0025, scroller.GetThumbHeight());
  EXPECT_TRUE(scroller.IsValid());
  EXPECT_FALSE(scroller.IsViewAttribute());
}

TEST_F(ScrollerAttributeTest, ValidityLimits) {
  // `valid` is the answer of IsValid after the setters have run, not whether the setters took the
  // values. A transparency of 1.01 is therefore listed as valid: it was refused and the thumb
  // still has 0.
  struct Case {
    const char* what;
    float transparency;
    double height;
    Units::FullUnitType unit;
    bool valid;
  };
  const Case cases[] = {
      {"fully transparent", 1.0f, 0.0025, Units::kMillimeter, true},
      // Refused by the setter: the thumb keeps its transparency.
      {"transparency above 1", 1.01f, 0.0025, Units::kMillimeter, true},
      {"transparency below 0", -0.01f, 0.0025, Units::kMillimeter, true},
      {"thumb height 0", 0.0f, 0.0, Units::kMillimeter, false},
      {"no unit", 0.0f, 0.0025, Units::knone, true},
      {"metres", 0.0f, 0.0025, Units::kMeter, true},
      {"a time unit", 0.0f, 0.0025, Units::kSecond, false},
      {"a code without definition", 0.0f, 0.0025, Units::kUnitNotFound, false},
  };
  for (const Case& c : cases) {
    CartesianHorizScrollerRenderAttribute scroller;
    // Both ends belong to the range, so 0 and 1 are accepted while 1.01 and -0.01 are not.
    const bool inRange = c.transparency >= 0.0f && c.transparency <= 1.0f;
    EXPECT_EQ(inRange, scroller.SetThumbTransparency(c.transparency)) << c.what;
    // A refused value leaves the 0 of a new scroller, which is why the object is created inside
    // the loop.
    EXPECT_EQ(inRange ? c.transparency : 0.0f, scroller.GetThumbTransparency()) << c.what;
    // Height and unit are not filtered the way transparency is: a height of 0 or a time unit gets
    // into the object, and IsValid is what reports it.
    scroller.SetThumbHeight(c.height);
    scroller.SetThumbHeightUnits(c.unit);
    EXPECT_EQ(c.valid, scroller.IsValid()) << c.what;
  }
}

TEST_F(ScrollerAttributeTest, SavesTheUnitButNotTheHeight) {
  CartesianHorizScrollerRenderAttribute scroller;
  scroller.SetVisibility(true);
  // Differs from the default 0.0025, so there is a real height that the saved block leaves out.
  scroller.SetThumbHeight(0.01);
  scroller.SetThumbHeightUnits(Units::kMeter);
  scroller.SetBackgroundColor(0x00010203);
  scroller.SetThumbColor(0x00040506);
  scroller.SetThumbTransparency(0.5f);
  io::CBlock parent(L"Parent");
  EXPECT_EQ(0, scroller.DoDataExchange(parent, false));
  io::CBlock saved = Sub(parent, L"CartesianHorizScrollerRenderAttribute");
  EXPECT_EQ((std::vector<std::wstring>{L"Visibility", L"ThumbHeightUnits", L"BackgroundColor",
                                       L"ThumbColor", L"ThumbTrans"}),
            ItemNames(saved));
  AString unitText;
  // The unit is stored as its symbol and not as the enum's number.
  io::DoDataExchange(saved, true, L"ThumbHeightUnits", unitText);
  EXPECT_EQ(AString(L"m"), unitText);

  io::CBlock text = ThroughText(parent);
  CartesianHorizScrollerRenderAttribute back;
  // Neither the default 0.0025 nor the 0.01 of the saved scroller, so a read that reset the height
  // or loaded it from somewhere would show.
  back.SetThumbHeight(0.125);
  EXPECT_EQ(0, back.DoDataExchange(text, true));
  EXPECT_EQ(0.125, back.GetThumbHeight());  // the object's own height
  EXPECT_TRUE(back.GetVisibility());
  EXPECT_EQ(Units::kMeter, back.GetThumbHeightUnits());
  EXPECT_EQ(0x00010203u, back.GetBackgroundColor());
  EXPECT_EQ(0x00040506u, back.GetThumbColor());
  // 0.5 has an exact binary form, so its passage through text can be checked for equality.
  EXPECT_EQ(0.5f, back.GetThumbTransparency());
}

// The thumb height is not saved, so only the copy operations can carry it.
TEST_F(ScrollerAttributeTest, CopiesCarryTheUnsavedThumbHeight) {
  CartesianHorizScrollerRenderAttribute scroller;
  // Not the default, so a copy operation that forgets the height leaves 0.0025 and fails.
  scroller.SetThumbHeight(0.04);
  CartesianHorizScrollerRenderAttribute copy(scroller);
  CartesianHorizScrollerRenderAttribute assigned;
  assigned = scroller;
  CartesianHorizScrollerRenderAttribute taken;
  taken.Assign(&scroller);
  // The clone comes back as a plain pointer and is owned here, so the unique_ptr frees it.
  std::unique_ptr<CartesianHorizScrollerRenderAttribute> clone(scroller.CloneAttribute());
  // A new way of copying the attribute belongs in this list; no round trip through a block would
  // notice a height it dropped.
  for (const CartesianHorizScrollerRenderAttribute* c : {&copy, &assigned, &taken, clone.get()})
    EXPECT_EQ(0.04, c->GetThumbHeight());
}

using XMarkerAttributeTest = AttributeTest;

TEST_F(XMarkerAttributeTest, FreshXMarkerHasAYellowBoxAndABlackSolidLine) {
  CartesianXMarkerRenderAttribute marker;
  // In 0x00BBGGRR order this is full red and full green, which makes yellow.
  EXPECT_EQ(0x0000FFFFu, marker.GetCursorBoxBg());
  EXPECT_FALSE(marker.GetMarkerIsLocked());
  EXPECT_TRUE(marker.GetShowCurveIntersectionsOnScreen());
  EXPECT_EQ(LINESTYLE_SOLID, marker.GetCursorOutline().GetStyle());
  EXPECT_EQ(1u, marker.GetCursorOutline().GetWidth());
  EXPECT_EQ(0u, marker.GetCursorOutline().GetColor());
  EXPECT_EQ(0u, marker.GetFont().GetColor());
  // Measured against the shared default font instead of a fixed number, so the test follows a
  // change of that default.
  EXPECT_EQ(FontAttribute::GetDefault()->GetLogFont().lfHeight,
            marker.GetFont().GetLogFont().lfHeight);

  io::CBlock parent(L"Parent");
  EXPECT_EQ(0, marker.DoDataExchange(parent, false));
  io::CBlock saved = Sub(parent, L"CartesianXMarkerRenderAttribute");
  EXPECT_EQ(
      (std::vector<std::wstring>{L"CursorBoxBg", L"MarkerIsLocked",
                                 L"ShowCurveIntersectionsOnScreen", L"Font", L"CursorOutline"}),
      ItemNames(saved));
  // The marker's key Font wraps a block named after the attribute's class, and CursorOutline wraps
  // its line in the same way. Readers have to go through both levels.
  EXPECT_EQ((std::vector<std::wstring>{L"FontAttribute"}), ItemNames(Sub(saved, L"Font")));
  EXPECT_EQ((std::vector<std::wstring>{L"LineRenderAttribute"}),
            ItemNames(Sub(saved, L"CursorOutline")));
  // Starts as black, so the yellow must come from the block.
  COLORREF box = 0;
  io::DoDataExchangeRGB(saved, true, L"CursorBoxBg", box);
  EXPECT_EQ(0x0000FFFFu, box);
}

TEST_F(XMarkerAttributeTest, FreshGlobalShowsAndDoesNotSnap) {
  CartesianXMarkerGlobalRenderAttribute global;
  EXPECT_TRUE(global.GetShow());
  EXPECT_FALSE(global.GetSnapToV());
  EXPECT_EQ(0u, global.GetLine().GetColor());
  EXPECT_EQ(0u, global.GetFont().GetColor());
  io::CBlock parent(L"Parent");
  EXPECT_EQ(0, global.DoDataExchange(parent, false));
  io::CBlock saved = Sub(parent, L"CartesianXMarkerGlobalRenderAttribute");
  // The font and line keys are the short FA and LRA here, unlike the marker's Font and
  // CursorOutline, though the blocks inside them have the same names.
  EXPECT_EQ((std::vector<std::wstring>{L"Show", L"FA", L"LRA", L"SnapToV"}), ItemNames(saved));
  EXPECT_EQ((std::vector<std::wstring>{L"FontAttribute"}), ItemNames(Sub(saved, L"FA")));
  EXPECT_EQ((std::vector<std::wstring>{L"LineRenderAttribute"}), ItemNames(Sub(saved, L"LRA")));
}

TEST_F(XMarkerAttributeTest, EmbeddedAttributesReadBackFromTheirOwnBlocks) {
  CartesianXMarkerRenderAttribute marker;
  // The outline and the font get different colours, so a read that mixed up the two embedded
  // blocks would be caught.
  marker.GetCursorOutlineForEdit().SetColor(0x00AA0000);
  marker.GetFontForEdit().SetColor(0x000000BB);
  marker.SetMarkerIsLocked(true);
  CartesianXMarkerGlobalRenderAttribute global;
  global.GetLineForEdit().SetStyle(LINESTYLE_DASH);
  global.GetFontForEdit().SetFontHeightInPoints(14);
  global.SetSnapToV(true);
  io::CBlock parent(L"Parent");
  // Both attributes write into one parent. They stay apart because each saves under its own class
  // name, and each must find its own font and line again there.
  marker.DoDataExchange(parent, false);
  global.DoDataExchange(parent, false);
  io::CBlock text = ThroughText(parent);
  // New objects, so the values checked below can come from nothing but the text and the defaults,
  // and the values set above differ from those defaults where the tests above show them.
  CartesianXMarkerRenderAttribute markerBack;
  CartesianXMarkerGlobalRenderAttribute globalBack;
  EXPECT_EQ(0, markerBack.DoDataExchange(text, true));
  EXPECT_EQ(0, globalBack.DoDataExchange(text, true));
  EXPECT_EQ(0x00AA0000u, markerBack.GetCursorOutline().GetColor());
  EXPECT_EQ(0x000000BBu, markerBack.GetFont().GetColor());
  EXPECT_TRUE(markerBack.GetMarkerIsLocked());
  EXPECT_EQ(LINESTYLE_DASH, globalBack.GetLine().GetStyle());
  // The height was set in points but is held in pixels, so the expected value goes through the
  // same conversion.
  EXPECT_EQ(FontAttribute::PtsToPixels(14), globalBack.GetFont().GetLogFont().lfHeight);
  EXPECT_TRUE(globalBack.GetSnapToV());
}

}  // namespace
