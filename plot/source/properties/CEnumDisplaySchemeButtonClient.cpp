/*
 * Lets the user edit how the enum values of one trace are displayed and keeps the edited scheme
 * until the property code fetches it. A click or a script's arguments fill m_pScheme; until then
 * it is null and GetScriptArguments adds nothing. CloneData and AssignData copy the scheme itself
 * but only the pointers to the plot owner and data model, so those two must outlive the clients
 * that share them.
 */
#include "plot/CEnumDisplaySchemeButtonClient.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "mfc/app/ModuleState.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotOwner.h"
#include "properties/EnumDisplaySchemeDialog.h"

CEnumDisplaySchemeButtonClient::CEnumDisplaySchemeButtonClient(
    IPlotOwner* owner, long traceID, const IPlotDisplayDataManager* dataModel)
    : m_pOwner(owner), m_traceID(traceID), m_pDataModel(dataModel) {}

CEnumDisplaySchemeButtonClient::~CEnumDisplaySchemeButtonClient() = default;

IButtonPropClient* CEnumDisplaySchemeButtonClient::OnClickButton(ButtonProp&) {
  // Switches MFC to this module's state so that the dialog's resources are looked up here and not
  // in the calling executable.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const EnumDisplaySchemeManager* schemes =
      m_pDataModel ? m_pDataModel->GetEnumDisplaySchemeManager() : nullptr;
  if (!schemes) return nullptr;
  // The dialog starts from the manager's scheme for the trace, not from an m_pScheme kept by an
  // earlier click.
  const EnumDisplayScheme* current = schemes->GetEnumDisplaySchemeForTrace(m_traceID);
  if (!KX_ASSERT_TEXT(current != nullptr, "0")) return nullptr;
  postp::EnumTypeInfo type;
  if (!m_pOwner || !m_pOwner->GetEnumTypeInfo(type, m_traceID, id::invalidID)) return nullptr;
  EnumDisplaySchemeDialog dialog(type, *current);
  // OK without a change counts as a cancel: null is returned and m_pScheme stays as it was.
  if (dialog.DoModal() != IDOK || dialog.GetScheme() == *current) return nullptr;
  m_pScheme = std::make_unique<EnumDisplayScheme>(dialog.GetScheme());
  return this;
}

AString CEnumDisplaySchemeButtonClient::GetButtonText(ButtonProp&) { return L"Edit..."; }

IButtonPropClient* CEnumDisplaySchemeButtonClient::CloneData() const {
  auto* clone = new CEnumDisplaySchemeButtonClient(m_pOwner, m_traceID, m_pDataModel);
  if (m_pScheme) clone->m_pScheme = std::make_unique<EnumDisplayScheme>(*m_pScheme);
  return clone;
}

void CEnumDisplaySchemeButtonClient::AssignData(const IButtonPropClient& other) {
  const auto* from = dynamic_cast<const CEnumDisplaySchemeButtonClient*>(&other);
  if (!KX_ASSERT(from && "only an enum display scheme button's data can be taken")) return;
  if (from == this) return;
  m_pOwner = from->m_pOwner;
  m_traceID = from->m_traceID;
  m_pDataModel = from->m_pDataModel;
  // A null scheme is copied as null, so "nothing edited yet" carries over too.
  m_pScheme = from->m_pScheme ? std::make_unique<EnumDisplayScheme>(*from->m_pScheme) : nullptr;
}

void CEnumDisplaySchemeButtonClient::GetScriptArguments(const ButtonProp&,
                                                        ScriptArgInfo& args) const {
  if (m_pScheme) m_pScheme->GetScriptArgInfo(args);
}

bool CEnumDisplaySchemeButtonClient::AssignFromScriptArguments(ButtonProp&,
                                                               const ScriptArgInfo& args) {
  // Reads into a fresh scheme, so nothing of an earlier edit mixes with the arguments.
  auto scheme = std::make_unique<EnumDisplayScheme>();
  scheme->ReadFromScriptArgInfo(args);
  m_pScheme = std::move(scheme);
  return true;
}
