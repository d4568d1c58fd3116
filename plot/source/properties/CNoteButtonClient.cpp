/*
 * Carries a note's text between its property row, the modal text dialog, script arguments and
 * blocks. All these paths meet in m_noteText: a click replaces it after OK, scripts and blocks
 * replace it from the value named by kNoteTextName, and CNoteProperty reads it back with
 * GetNoteText when the row is applied. The note itself is not touched here.
 */
#include "properties/CNoteButtonClient.h"

#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "mfc/app/ModuleState.h"
#include "properties/CPlotNoteDlg.h"

CNoteButtonClient::CNoteButtonClient(const AString& noteText)
    : m_buttonText(L"Edit Note"), m_noteText(noteText) {}

CNoteButtonClient::~CNoteButtonClient() = default;

IButtonPropClient* CNoteButtonClient::OnClickButton(ButtonProp&) {
  // The dialog template is looked up in the current MFC module state, so this module's state must
  // be in force before the dialog is built.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CPlotNoteDlg dlg(nullptr);
  dlg.SetNoteText(m_noteText);
  if (dlg.DoModal() != IDOK) return nullptr;
  m_noteText = dlg.GetNoteText();
  return this;
}

AString CNoteButtonClient::GetButtonText(ButtonProp&) { return m_buttonText; }

bool CNoteButtonClient::SupportsUndoRedo() const { return true; }

IButtonPropClient* CNoteButtonClient::CloneData() const {
  return new CNoteButtonClient(m_noteText);
}

void CNoteButtonClient::AssignData(const IButtonPropClient& other) {
  const auto* pClient = dynamic_cast<const CNoteButtonClient*>(&other);
  if (!KX_ASSERT(pClient)) return;
  m_noteText = pClient->m_noteText;
}

void CNoteButtonClient::GetScriptArguments(const ButtonProp&, ScriptArgInfo& args) const {
  args.AddElement(ScriptArgInfo(m_noteText, kNoteTextName));
}

bool CNoteButtonClient::AssignFromScriptArguments(ButtonProp&, const ScriptArgInfo& args) {
  if (const ScriptArgInfo* element = args.GetElementByName(kNoteTextName)) {
    const ScriptArgInfo* text = element->GetElement(0);
    if (text) text->GetData(m_noteText);
  }
  return true;
}

io::ReadError CNoteButtonClient::ReadButtonPropClientData(const io::CBlock_func& block) {
  // The first named value that matches wins. Items of another kind or name are skipped, and a
  // block without a match leaves the old text.
  for (const auto& item : block) {
    const auto* named = dynamic_cast<const io::CBlock_named_value*>(item.get());
    if (!named || named->GetName() != kNoteTextName) continue;
    named->GetBlockValue().GetValue(m_noteText);
    break;
  }
  return io::kReadOK;
}

bool CNoteButtonClient::WriteButtonPropClientData(io::CBlock_func& block) const {
  block << io::CBlock_named_value(kNoteTextName, io::CBlock_value(m_noteText));
  return true;
}
