/*
 * Gives neutral answers for a client that overrides only the click and the button text. The
 * extended click forwards to OnClickButton, so a client that overrides just that one answers both
 * calls.
 */
#include "kxface/prop/IButtonPropClient.h"

IButtonPropClient::~IButtonPropClient() = default;

IButtonPropClient* IButtonPropClient::OnClickButtonEx(ButtonProp& prop, void*) {
  return OnClickButton(prop);
}

bool IButtonPropClient::SupportsUndoRedo() const { return false; }

IButtonPropClient* IButtonPropClient::CloneData() const { return nullptr; }

void IButtonPropClient::AssignData(const IButtonPropClient&) {}

void IButtonPropClient::NotifyButtonProp(int) {}

void IButtonPropClient::GetScriptArguments(const ButtonProp&, ScriptArgInfo&) const {}

// Answers true without looking at the arguments, so a client that keeps this default reports
// success while its value stays the same.
bool IButtonPropClient::AssignFromScriptArguments(ButtonProp&, const ScriptArgInfo&) {
  return true;
}

io::ReadError IButtonPropClient::ReadButtonPropClientData(const io::CBlock_func&) {
  return io::kReadOK;
}

bool IButtonPropClient::WriteButtonPropClientData(io::CBlock_func&) const { return true; }

int IButtonPropClient::GetIButtonPropClientID() const { return 0; }

bool IButtonPropClient::QueryButtonProp(int) { return true; }
