/*
 * Keeps one mask that the modal dialog and the script arguments both update, so either route
 * leaves its result in the same member.
 */
#include "properties/EyeMaskEditBtnClient.h"

#include "mfc/app/ModuleState.h"
#include "properties/CEyeMaskEditDlg.h"

EyeMaskEditBtnClient::EyeMaskEditBtnClient(IDesign* design, const EyeMaskDefinition& mask)
    : m_pDesign(design), m_maskDefinition(mask) {}

EyeMaskEditBtnClient::~EyeMaskEditBtnClient() = default;

IButtonPropClient* EyeMaskEditBtnClient::OnClickButton(ButtonProp&) {
  // Needed before the dialog is built: MFC looks up the dialog's resources through the current
  // module state.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CEyeMaskEditDlg dialog(m_pDesign, m_maskDefinition, nullptr);
  // Any other ending leaves the mask untouched.
  if (dialog.DoModal() != IDOK) return nullptr;
  m_maskDefinition = dialog.GetMaskDefinition();
  return this;
}

AString EyeMaskEditBtnClient::GetButtonText(ButtonProp&) { return L"Edit"; }

void EyeMaskEditBtnClient::GetScriptArguments(const ButtonProp&, ScriptArgInfo& args) const {
  m_maskDefinition.GetScriptArgInfo(args);
}

bool EyeMaskEditBtnClient::AssignFromScriptArguments(ButtonProp&, const ScriptArgInfo& args) {
  return m_maskDefinition.ReadFromScriptArgInfo(args);
}
