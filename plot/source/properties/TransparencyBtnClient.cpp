/*
 * Holds one transparency value, which a dialog or a script argument can replace. Cancelling the
 * dialog or passing an unusable argument leaves the old value in place.
 */
#include "properties/TransparencyBtnClient.h"

#include "kxcore/command/ScriptArgInfo.h"
#include "kxfacekit/dialogs/CSetTransparencyDlg.h"
#include "plot/SettingRanges.h"
#include "win32/WinTypes.h"

namespace {
const wchar_t* const kScriptName = L"Transparency";
}  // namespace

TransparencyBtnClient::TransparencyBtnClient(double transparency) : m_transparency(transparency) {}

TransparencyBtnClient::~TransparencyBtnClient() = default;

IButtonPropClient* TransparencyBtnClient::OnClickButton(ButtonProp&) {
  CSetTransparencyDlg dialog(m_transparency, nullptr);
  if (dialog.DoModal() != IDOK) return nullptr;
  m_transparency = dialog.GetTransparency();
  return this;
}

AString TransparencyBtnClient::GetButtonText(ButtonProp&) {
  // Five significant digits: 0.333333 shows as 0.33333, while the member keeps its full precision.
  return AString::Format(L"%.5G", m_transparency);
}

void TransparencyBtnClient::GetScriptArguments(const ButtonProp&, ScriptArgInfo& args) const {
  args.AddElement(ScriptArgInfo(m_transparency, kScriptName));
}

bool TransparencyBtnClient::AssignFromScriptArguments(ButtonProp&, const ScriptArgInfo& args) {
  const ScriptArgInfo* element = args.GetElementByName(kScriptName);
  const ScriptArgInfo* value = element ? element->GetElement(0) : nullptr;
  double transparency = 0.0;
  // The tests run left to right, so the range is checked only once GetData has filled in the
  // number, and the member is not touched until all have passed.
  if (!value || !value->GetData(transparency) || !SettingRanges::kTransparency.Admits(transparency))
    return false;
  m_transparency = transparency;
  return true;
}
