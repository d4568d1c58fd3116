/*
 * Fallback answers for a key that overrides only the pure virtuals.
 */
#include "kxscene/drawing/IColorKey.h"

void IColorKey::OnClick() {}
bool IColorKey::IsLogScale() const { return false; }
bool IColorKey::ShowTitle() const { return false; }
// The count is filled in although the answer is false, so 15 is usable either way.
bool IColorKey::GetNumLabels(int& count) const {
  count = 15;
  return false;
}
int IColorKey::GetLabelPrecision() const { return 4; }
bool IColorKey::GetFonts(LOGFONTA&, LOGFONTA&) const { return false; }
bool IColorKey::GetUnitText(AString&) const { return false; }
int IColorKey::GetLabelPosition() const { return 0; }
int IColorKey::GetLevelMethod() const { return 1; }
