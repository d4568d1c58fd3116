// The font attribute: defaults, point and pixel conversions, the unused underline, blocks.
#include <cstring>
#include <string>

#include "AttributeTestFixture.h"
#include "kxcore/io/DataExchange.h"
#include "plot/FontAttribute.h"
#include "win32/WinSystem.h"

namespace {

// The screen configuration is shared between tests, so it is put back to its default both before
// and after each one. Otherwise the test that runs without a screen would change the pixel heights
// expected by the next.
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
};

TEST_F(FontAttributeTest, DefaultFontAt96Dpi) {
  FontAttribute font;
  const LOGFONTA& lf = font.GetLogFont();
  // The default is 9 points: 9 * 96 / 72 = 12 pixels. Windows takes a negative height as the
  // character height without the internal leading.
  EXPECT_EQ(-12, lf.lfHeight);
  EXPECT_EQ(400, lf.lfWeight);
  EXPECT_STREQ("Arial", lf.lfFaceName);
  EXPECT_EQ(7, lf.lfOutPrecision);
  EXPECT_EQ(0x30, lf.lfClipPrecision);
  EXPECT_EQ(6, lf.lfQuality);
  EXPECT_EQ(0u, font.GetColor());
  // The way back ignores the sign of the height: 12 * 72 / 96 = 9.
  EXPECT_EQ(9, FontAttribute::PixelsToPts(lf.lfHeight));
}

TEST_F(FontAttributeTest, PointsIgnoreTheirSign) {
  FontAttribute a;
  FontAttribute b;
  a.SetFontHeightInPoints(-10);
  b.SetFontHeightInPoints(10);
  EXPECT_EQ(a.GetLogFont().lfHeight, b.GetLogFont().lfHeight);
  // 10 * 96 / 72 = 13.33 is rounded to 13 pixels. Back again, 13 * 72 / 96 = 9.75 is rounded up to
  // 10, so the size survives although neither step is exact.
  EXPECT_EQ(-13, b.GetLogFont().lfHeight);
  EXPECT_EQ(10, FontAttribute::PixelsToPts(13));
}

TEST_F(FontAttributeTest, UnderlineIsClearedBySetAssignAndRead) {
  LOGFONTA lf = FontAttribute::GetDefaultLogFont();
  lf.lfUnderline = 1;
  // Italic is set as well to show that only the underline is dropped and the neighbouring style is
  // kept.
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

  // A saved "Underline" of 1 reads as 0.
  io::CBlock block(L"Parent");
  font.DoDataExchange(block, false);
  io::CBlock fontBlock = Sub(block, L"FontAttribute");
  io::CBlock logFont = Sub(fontBlock, L"Font");
  io::CBlock editedLogFont(L"Font");
  // A written font always has an underline of 0, so the block is rebuilt item by item with that
  // one value replaced. The replacement goes in at the same place, which keeps the order of the
  // items.
  for (const auto& item : logFont) {
    if (item->GetName() == AString(L"Underline")) {
      short one = 1;
      io::DoDataExchange(editedLogFont, false, L"Underline", one);
    } else {
      editedLogFont.Add(item->Clone());
    }
  }
  io::CBlock editedFont(L"FontAttribute");
  editedFont << editedLogFont;
  for (const auto& item : fontBlock) {
    // The other items, such as the colour, are carried over unchanged. The old Font has to be left
    // out, or the block would hold two.
    if (item->GetName() != AString(L"Font")) editedFont.Add(item->Clone());
  }
  io::CBlock parent(L"Parent");
  parent << editedFont;
  FontAttribute read;
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(0, read.GetLogFont().lfUnderline);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(FontAttributeTest, FaceLongerThan31CharactersIsNotSet) {
  FontAttribute font;
  // The face field holds 32 characters including the closing null, so 31 is the longest name that
  // fits. A longer one leaves the face empty and is not cut, but the height is still set: 12 * 96
  // / 72 = 16.
  font.Set(AString(std::wstring(32, L'F')), 12);
  EXPECT_STREQ("", font.GetLogFont().lfFaceName);
  EXPECT_EQ(-16, font.GetLogFont().lfHeight);
  font.Set(AString(std::wstring(31, L'F')), 12);
  EXPECT_EQ(31u, std::strlen(font.GetLogFont().lfFaceName));
}

TEST_F(FontAttributeTest, WrittenAndReadBackKeepsEveryField) {
  // Starting from all zeros matters for the byte comparison at the end. The underline stays 0,
  // because the attribute would clear it and the comparison would then prove nothing about it.
  LOGFONTA lf{};
  lf.lfHeight = -20;
  lf.lfWidth = 3;
  lf.lfEscapement = 900;
  lf.lfOrientation = 450;
  lf.lfWeight = 700;
  lf.lfItalic = 1;
  lf.lfStrikeOut = 1;
  lf.lfCharSet = 2;
  lf.lfOutPrecision = 3;
  lf.lfClipPrecision = 4;
  lf.lfQuality = 5;
  lf.lfPitchAndFamily = 0x31;
  std::strcpy(lf.lfFaceName, "Liberation Sans");
  FontAttribute saved(lf);
  // The three colour bytes differ, so a mix-up of red and blue in the block would be noticed.
  saved.SetColor(0x00102030);
  io::CBlock block(L"Parent");
  saved.DoDataExchange(block, false);
  // The names are compared as ordered lists, so adding, renaming or moving an item in the saved
  // form fails here.
  EXPECT_EQ((std::vector<std::wstring>{L"Font", L"Color"}),
            ItemNames(Sub(block, L"FontAttribute")));
  EXPECT_EQ(
      (std::vector<std::wstring>{L"Height", L"Width", L"Escapement", L"Orientation", L"Weight",
                                 L"Italic", L"Underline", L"StrikeOut", L"CharSet", L"OutPrecision",
                                 L"ClipPrecision", L"Quality", L"PitchAndFamily", L"FaceName"}),
      ItemNames(Sub(Sub(block, L"FontAttribute"), L"Font")));
  io::CBlock text = ThroughText(block);
  FontAttribute read;
  EXPECT_EQ(0, read.DoDataExchange(text, true));
  // Compares raw bytes, including those behind the null of the face name, so reading must leave
  // the rest of that field zero.
  EXPECT_EQ(0, std::memcmp(&saved.GetLogFont(), &read.GetLogFont(), sizeof(LOGFONTA)));
  EXPECT_EQ(0x00102030u, read.GetColor());
}

// A saved face name longer than the field is cut to fit instead of overrunning it.
TEST_F(FontAttributeTest, SavedFaceNameLongerThanTheFieldIsCut) {
  FontAttribute saved;
  io::CBlock block(L"Parent");
  saved.DoDataExchange(block, false);
  io::CBlock fontBlock = Sub(block, L"FontAttribute");
  io::CBlock logFont = Sub(fontBlock, L"Font");
  io::CBlock editedLogFont(L"Font");
  for (const auto& item : logFont) {
    if (item->GetName() == AString(L"FaceName")) {
      // The 40 characters are written straight into the block, because Set refuses a name this
      // long. Reading is expected to keep the first 31 and the closing null.
      AString longFace(std::wstring(40, L'x'));
      io::DoDataExchange(editedLogFont, false, L"FaceName", longFace);
    } else {
      editedLogFont.Add(item->Clone());
    }
  }
  io::CBlock editedFont(L"FontAttribute");
  editedFont << editedLogFont;
  COLORREF color = 0;
  // The colour is written by hand, as the rebuilt block takes over only the Font items from the
  // saved one.
  io::DoDataExchangeRGB(editedFont, false, L"Color", color);
  io::CBlock parent(L"Parent");
  parent << editedFont;

  FontAttribute read;
  read.DoDataExchange(parent, true);
  EXPECT_EQ(std::string(31, 'x'), std::string(read.GetLogFont().lfFaceName));
}

TEST_F(FontAttributeTest, WithoutAScreenPointsUse86Dpi) {
  ScreenConfig none;
  // A height of 0 dots per inch stands for a missing screen. At 96 dpi the 9 points would give
  // -12, so -11 shows that the fallback was used; TearDown restores the configuration.
  none.logPixelsY = 0;
  SetScreenConfig(none);
  EXPECT_EQ(-11, FontAttribute::PtsToPixels(9));  // 9 * 86 / 72 = 10.75
}

}  // namespace
