/*
 * Derives a curve's colours and symbol from its running number by fixed arithmetic, so the same
 * number gives the same look. Colours repeat after 13 curves and symbols after 8, so a full look
 * returns after 104.
 */
#include "attributes/DefaultCurveStyle.h"

#include "kxcore/diag/Assert.h"
#include "plot/CurveRenderAttribute.h"

namespace {

// Fourteen entries; the rotations use thirteen of them (0 to 12 forward, 13 down to 1 back).
constexpr COLORREF kPalette[14] = {0x0000FF, 0x644080, 0xC80000, 0x500050, 0x008080,
                                   0x8000C8, 0xB4A00F, 0x808000, 0x000080, 0x1382F0,
                                   0x6F6F6F, 0xC0C0C0, 0x800080, 0xB91900};
constexpr int kRotation = 13;

int CheckedIndex(int index) { return KX_ASSERT(index >= 0) ? index : 0; }

}  // namespace

COLORREF GetDefaultCurveColor(int index, bool forward) {
  const int step = CheckedIndex(index) % kRotation;
  // Index 14 gives step 1: entry 1 forward, entry 12 backward. As 13 is odd, step and 13 - step
  // never meet, so line and symbol take different entries.
  return forward ? kPalette[step] : kPalette[kRotation - step];
}

ECurveSymbol GetDefaultCurveSymbol(int index) {
  const int i = CheckedIndex(index);
  // Index 3 gives 4 and index 4 gives 13; odd indexes yield 2 to 8, even ones 11 to 17.
  return static_cast<ECurveSymbol>(i % 2 == 1 ? (i % 8) + 1 : 17 - (i % 8));
}

void ApplyDefaultCurveStyle(CurveRenderAttribute& attribute, int index) {
  attribute.GetLineRenderAttribForEdit().SetColor(GetDefaultCurveColor(index, true));
  attribute.SetCurveSymbol(GetDefaultCurveSymbol(index));
  attribute.SetSymbolColor(GetDefaultCurveColor(index, false));
}
