// The font attribute: defaults, point and pixel conversions, the unused underline, blocks.
#include <cstring>
#include <string>

#include "AttributeTestFixture.h"
#include "kxcore/io/DataExchange.h"
#include "plot/FontAttribute.h"
#include "win32/WinSystem.h"

namespace {

class FontAttributeTest : public AttributeTest {
 protected:
  void SetUp() override {
    AttributeTest::SetUp();
    SetScreenConfig(ScreenConfig{});  // 96 dots per inch
  }
  void TearDown() override {
    SetScreenConfig(ScreenConfig{});
    AttributeTest::TearDown();
  }

  // The font saved into a parent block, with the item `key` of its "Font" record replaced by
  // what `put` writes.
  template <class Put>
  static io::CBlock SavedWithLogFontItem(const FontAttribute& font, const wchar_t* key, Put put) {
    io::CBlock saved(L"Parent");
    EXPECT_TRUE(font.Write(saved));
    io::CBlock edited(L"FontAttribute");
    for (const auto& item : Sub(saved, L"FontAttribute")) {
      if (item->GetName() != AString(L"Font")) {
        edited.Add(item->Clone());
        continue;
      }
      io::CBlock logFont(L"Font");
      for (const auto& field : *item->AsBlock()) {
        if (field->GetName() == AString(key))
          put(logFont);
        else
          logFont.Add(field->Clone());
      }
      edited << logFont;
    }
    io::CBlock parent(L"Parent");
    parent << edited;
    return parent;
  }
};

TEST_F(FontAttributeTest, DefaultFontAt96Dpi) {
  FontAttribute font;
  const LOGFONTA& lf = font.GetLogFont();
  EXPECT_EQ(-12, lf.lfHeight);
  EXPECT_EQ(400, lf.lfWeight);
  EXPECT_STREQ("Arial", lf.lfFaceName);
  EXPECT_EQ(7, lf.lfOutPrecision);
  EXPECT_EQ(0x30, lf.lfClipPrecision);
  EXPECT_EQ(6, lf.lfQuality);
  EXPECT_EQ(0u, font.GetColor());
  EXPECT_EQ(9, FontAttribute::PixelsToPts(lf.lfHeight));
}

TEST_F(FontAttributeTest, PointsIgnoreTheirSign) {
  FontAttribute a;
  FontAttribute b;
  a.SetFontHeightInPoints(-10);
  b.SetFontHeightInPoints(10);
  EXPECT_EQ(a.GetLogFont().lfHeight, b.GetLogFont().lfHeight);
  EXPECT_EQ(-13, b.GetLogFont().lfHeight);
  EXPECT_EQ(10, FontAttribute::PixelsToPts(13));
}

TEST_F(FontAttributeTest, UnderlineIsClearedBySetAssignAndRead) {
  LOGFONTA lf = FontAttribute::GetDefaultLogFont();
  lf.lfUnderline = 1;
  lf.lfItalic = 1;
  FontAttribute font;
  font.Set(lf);
  EXPECT_EQ(0, font.GetLogFont().lfUnderline);
  EXPECT_EQ(1, font.GetLogFont().lfItalic);

  // No public path makes an underlined font; Assign clears it all the same.
  FontAttribute assigned;
  assigned.Assign(&font);
  EXPECT_EQ(0, assigned.GetLogFont().lfUnderline);
  EXPECT_EQ(1, assigned.GetLogFont().lfItalic);

  // A saved "Underline" of 1 reads as 0, and the read says it was repaired.
  io::CBlock parent = SavedWithLogFontItem(font, L"Underline", [](io::CBlock& logFont) {
    short one = 1;
    io::DoDataExchange(logFont, false, L"Underline", one);
  });
  FontAttribute read;
  EXPECT_EQ(io::kReadNotTaken, read.DoDataExchange(parent, true));
  EXPECT_EQ(0, read.GetLogFont().lfUnderline);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(FontAttributeTest, FaceLongerThan31CharactersIsNotSet) {
  FontAttribute font;
  font.Set(AString(std::wstring(32, L'F')), 12);
  EXPECT_STREQ("", font.GetLogFont().lfFaceName);
  EXPECT_EQ(-16, font.GetLogFont().lfHeight);
  font.Set(AString(std::wstring(31, L'F')), 12);
  EXPECT_EQ(31u, std::strlen(font.GetLogFont().lfFaceName));
}

// The reading and writing of every field runs in the attribute contract; here, the names.
TEST_F(FontAttributeTest, SavesTheLogFontFieldByFieldThenTheColor) {
  io::CBlock block(L"Parent");
  FontAttribute().DoDataExchange(block, false);
  EXPECT_EQ((std::vector<std::wstring>{L"Font", L"Color"}),
            ItemNames(Sub(block, L"FontAttribute")));
  EXPECT_EQ(
      (std::vector<std::wstring>{L"Height", L"Width", L"Escapement", L"Orientation", L"Weight",
                                 L"Italic", L"Underline", L"StrikeOut", L"CharSet", L"OutPrecision",
                                 L"ClipPrecision", L"Quality", L"PitchAndFamily", L"FaceName"}),
      ItemNames(Sub(Sub(block, L"FontAttribute"), L"Font")));
}

// A saved face name longer than the field is cut to fit instead of overrunning it.
TEST_F(FontAttributeTest, SavedFaceNameLongerThanTheFieldIsCut) {
  io::CBlock parent = SavedWithLogFontItem(FontAttribute(), L"FaceName", [](io::CBlock& logFont) {
    AString longFace(std::wstring(40, L'x'));
    io::DoDataExchange(logFont, false, L"FaceName", longFace);
  });

  FontAttribute read;
  read.DoDataExchange(parent, true);
  EXPECT_EQ(std::string(31, 'x'), std::string(read.GetLogFont().lfFaceName));
}

TEST_F(FontAttributeTest, WithoutAScreenPointsUse86Dpi) {
  ScreenConfig none;
  none.logPixelsY = 0;
  SetScreenConfig(none);
  EXPECT_EQ(-11, FontAttribute::PtsToPixels(9));  // 9 * 86 / 72 = 10.75
}

}  // namespace
