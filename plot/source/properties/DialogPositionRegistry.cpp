/*
 * Stores a dialog's rectangle as one text value, its left, top, right and bottom joined by commas,
 * under a common registry key with the dialog's ID as the value name. Writing and reading build
 * the same key, name and order of sides, so both must change together.
 */
#include "plot/DialogPositionRegistry.h"

#include <climits>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxcore/string/AString.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/registry/RegistryAccess.h"

namespace {

constexpr RegKeyTree kUserTree = 0;
const wchar_t* const kDialogPositionKey = L"PlotUI";

}  // namespace

void DialogPositionRegistry::WriteDialogPosition(const RECT& rect, long dialogID) {
  IDesktop* desktop = GetGlobalIDesktop();
  if (!KX_ASSERT(desktop && "the host's desktop keeps the dialog positions")) return;
  const AString text =
      AString::Format(L"%d,%d,%d,%d", static_cast<int>(rect.left), static_cast<int>(rect.top),
                      static_cast<int>(rect.right), static_cast<int>(rect.bottom));
  const bool b = desktop->GetRegistryAccess().WriteRegistryString(
      kUserTree, kDialogPositionKey, i18n::MakeNumberString(dialogID), text);
  KX_ASSERT(b);
}

bool DialogPositionRegistry::ReadDialogPosition(RECT& rect, long dialogID) {
  // Zeroed before anything can fail, so a caller that gets false does not keep its old sides.
  rect = RECT{0, 0, 0, 0};
  IDesktop* desktop = GetGlobalIDesktop();
  if (!desktop) return false;
  const AString text = desktop->GetRegistryAccess().GetRegistryString(
      kUserTree, kDialogPositionKey, i18n::MakeNumberString(dialogID), AString());
  if (text.empty()) return false;
  // Empty parts are kept, so "1,,2,3" is four parts of which one is no number.
  std::vector<AString> parts;
  text.TokenizeString(L",", parts, true);
  if (parts.size() != 4) return false;
  long sides[4] = {};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Nothing is stored until all four parts pass: "10,20,x,40" returns false and leaves the
    // rectangle zero, not half filled.
    if (!parts[i].IsNumber(sides[i], 10) || sides[i] < INT_MIN || sides[i] > INT_MAX) return false;
  }
  rect = RECT{sides[0], sides[1], sides[2], sides[3]};
  return true;
}
