/*
 * Turns a button press into an imported mask: it finds the desktop, asks for a file and hands the
 * path to the mask reader. Every early exit comes before the import and returns null, so the
 * member that the script methods share stays as it was.
 */
#include "properties/EyeMaskImportBtnClient.h"

#include <string>

#include "kxcore/records/LongFileName.h"
#include "kxface/desktop/IDesktop.h"
#include "mfc/app/ModuleState.h"
#include "mfc/dlg/CFileDialog.h"
#include "plot/EyeMaskFile.h"

EyeMaskImportBtnClient::EyeMaskImportBtnClient() = default;

EyeMaskImportBtnClient::~EyeMaskImportBtnClient() = default;

IButtonPropClient* EyeMaskImportBtnClient::OnClickButton(ButtonProp&) {
  const IDesktop* desktop = GetGlobalIDesktop();
  // The dialog starts in the desktop's working directory, so without a desktop the press ends like
  // a cancel.
  if (desktop == nullptr) return nullptr;
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const std::string filter = AString(EyeMaskFile::kFilter).ToUtf8();
  const std::string extension = AString(EyeMaskFile::kDefaultExtension).ToUtf8();
  const std::string directory = desktop->GetWorkingDirectory().ToUtf8();
  CFileDialog dialog(TRUE, extension.c_str(), nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                     filter.c_str());
  // The structure stores just this pointer, so the string must be a named local that outlives
  // DoModal.
  dialog.m_ofn.lpstrInitialDir = directory.c_str();
  if (dialog.DoModal() != IDOK) return nullptr;
  const AString path = AString::FromUtf8(dialog.GetPathName().GetString());
  if (path.IsEmpty()) return nullptr;
  // The mask is read into a copy and taken only when it read whole.
  return EyeMaskFile::Import(m_maskDefinition, LongFileName(path)) == io::kReadOK ? this : nullptr;
}

AString EyeMaskImportBtnClient::GetButtonText(ButtonProp&) { return L"Import Mask..."; }

void EyeMaskImportBtnClient::GetScriptArguments(const ButtonProp&, ScriptArgInfo& args) const {
  m_maskDefinition.GetScriptArgInfo(args);
}

bool EyeMaskImportBtnClient::AssignFromScriptArguments(ButtonProp&, const ScriptArgInfo& args) {
  return m_maskDefinition.ReadFromScriptArgInfo(args);
}
