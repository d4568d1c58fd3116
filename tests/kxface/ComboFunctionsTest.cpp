#include <gtest/gtest.h>

#include <string>

#include "kxface/dlg/ComboFunctions.h"
#include "mfc/core/CRect.h"
#include "mfc/dlg/CComboBox.h"
#include "mfc/gdi/CFont.h"

namespace {

// The test metric: a character is half the font's height wide (8 pixels in the default font).
// The list adds 20 pixels of borders and scroll bar to its widest entry.
TEST(ComboFunctionsTest, DropWidthFollowsTheWidestEntryInTheCombosFontButNeverShrinks) {
  CComboBox combo;
  ASSERT_TRUE(combo.Create("COMBOBOX", "", WS_POPUP, CRect(0, 0, 100, 20), nullptr, 1));
  combo.AddString("ab");
  SetDropWidthToMaxWidthEntry(&combo);
  EXPECT_EQ(combo.GetDroppedWidth(), 100) << "short entries keep the combo's own width";

  combo.AddString(std::string(20, 'x').c_str());
  combo.AddString("abc");
  SetDropWidthToMaxWidthEntry(&combo);
  EXPECT_EQ(combo.GetDroppedWidth(), 20 * 8 + 20);

  CFont large;
  ASSERT_TRUE(large.CreateFont(24, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
  combo.SetFont(&large);
  SetDropWidthToMaxWidthEntry(&combo);
  EXPECT_EQ(combo.GetDroppedWidth(), 20 * 12 + 20);
}

TEST(ComboFunctionsTest, NothingHappensWithoutAWindow) {
  CComboBox combo;
  SetDropWidthToMaxWidthEntry(&combo);
  SetDropWidthToMaxWidthEntry(nullptr);
  EXPECT_EQ(combo.GetDroppedWidth(), 0);
}

}  // namespace
