// The remembered positions of the module's dialogs, and the texts and numbers the pages of the
// options sheet show in their grids.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "StoredDefaultsTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/registry/RegistryAccess.h"
#include "plot/DialogPositionRegistry.h"
#include "plot/FontAttribute.h"
#include "properties/PlotGridUtils.h"

namespace {

// Reads the raw text, bypassing DialogPositionRegistry. The value's name is the dialog ID as a
// number, and "(none)" marks a missing value.
AString StoredPosition(long dialogID) {
  return GetGlobalIDesktop()->GetRegistryAccess().GetRegistryString(
      0, L"PlotUI", i18n::MakeNumberString(dialogID), L"(none)");
}

// Plants any text, including malformed ones that WriteDialogPosition would not produce.
void StorePosition(long dialogID, const AString& text) {
  ASSERT_TRUE(GetGlobalIDesktop()->GetRegistryAccess().WriteRegistryString(
      0, L"PlotUI", i18n::MakeNumberString(dialogID), text));
}

// The structure is zeroed first, so the fields not set here have a known value.
LOGFONTA Font(const char* face, LONG height, LONG weight, BYTE italic) {
  LOGFONTA font{};
  std::snprintf(font.lfFaceName, sizeof(font.lfFaceName), "%s", face);
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfItalic = italic;
  return font;
}

}  // namespace

using OptionsGridTest = StoredDefaultsTest;

TEST_F(OptionsGridTest, ADialogPositionIsStoredUnderItsIdAndReadsBackEqual) {
  ASSERT_NE(GetGlobalIDesktop(), nullptr);
  DialogPositionRegistry::WriteDialogPosition(RECT{10, -20, 610, 420}, 45544);
  EXPECT_EQ(StoredPosition(45544), L"10,-20,610,420");
  // The starting values differ from the stored ones, so a read that left the rectangle alone would
  // be noticed.
  RECT read{1, 2, 3, 4};
  EXPECT_TRUE(DialogPositionRegistry::ReadDialogPosition(read, 45544));
  EXPECT_EQ(read.left, 10);
  EXPECT_EQ(read.top, -20);
  EXPECT_EQ(read.right, 610);
  EXPECT_EQ(read.bottom, 420);
}

TEST_F(OptionsGridTest, AMissingOrDamagedPositionReadsFalseWithAnAllZeroRectangle) {
  for (const wchar_t* stored :
       {L"", L"1,2,3", L"1,2,3,4,5", L"1,2,x,4", L"1,,3,4", L"1.5,2,3,4", L"1,2,3,99999999999"}) {
    // The empty entry stands for a missing position: nothing is written, and the read below uses
    // ID 45001, which this test never stores.
    if (*stored) StorePosition(45555, stored);
    RECT read{1, 2, 3, 4};
    EXPECT_FALSE(DialogPositionRegistry::ReadDialogPosition(read, *stored ? 45555 : 45001))
        << AString(stored).ToUtf8();
    // The OR of the four sides is 0 only if each side is 0, so values parsed before the damaged
    // one must not remain.
    EXPECT_EQ(read.left | read.top | read.right | read.bottom, 0) << AString(stored).ToUtf8();
  }
}

TEST_F(OptionsGridTest, ColoursAndFontsAreDescribedAsThePagesShowThem) {
  EXPECT_EQ(PlotGridUtils::GetColorText(RGB(255, 0, 0)), L"R=255,  G=0,  B=0");
  EXPECT_EQ(PlotGridUtils::GetColorText(RGB(1, 2, 3)), L"R=1,  G=2,  B=3");
  struct Case {
    LONG weight;
    BYTE italic;
    const wchar_t* style;
  };
  // Weight 600 is the first that counts as bold: 599 gives "Regular", or "Italic" with the italic
  // flag.
  for (const Case& c : {Case{700, 1, L"Bold Italic"}, Case{599, 1, L"Italic"},
                        Case{600, 0, L"Bold"}, Case{599, 0, L"Regular"}}) {
    EXPECT_EQ(PlotGridUtils::GetFontStyleText(Font("Arial", -16, c.weight, c.italic)), c.style);
  }
  // The height goes in as pixels and must come out as the 12 points it was made from.
  const LOGFONTA font = Font("Arial", FontAttribute::PtsToPixels(12), 700, 1);
  EXPECT_EQ(PlotGridUtils::GetFontText(font), L"Font Name=Arial,  Style=Bold Italic,  Height=12");
}
