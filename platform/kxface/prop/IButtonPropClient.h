#pragma once
// The client behind a button row: pressing the button runs its dialog or chooser, which
// updates the client's own copy of the value. OnClickButton answers the client itself when the
// value changed and null when nothing changed; the item server then reads the value back. The
// client also turns its value into script arguments and back, and may exchange it with the
// host's property blocks. Every slot but the click and the button text has a default.
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"

class ButtonProp;
class ScriptArgInfo;
namespace io {
class CBlock_func;
}

class IButtonPropClient {
 public:
  virtual ~IButtonPropClient();
  // The second argument is the host's; it is ignored by default.
  virtual IButtonPropClient* OnClickButtonEx(ButtonProp& prop, void* reserved);
  virtual IButtonPropClient* OnClickButton(ButtonProp& prop) = 0;
  virtual AString GetButtonText(ButtonProp& prop) = 0;
  virtual bool SupportsUndoRedo() const;
  // A new client with a copy of the value (the caller owns it); null by default.
  virtual IButtonPropClient* CloneData() const;
  virtual void AssignData(const IButtonPropClient& other);
  virtual void NotifyButtonProp(int notification);
  virtual void GetScriptArguments(const ButtonProp& prop, ScriptArgInfo& args) const;
  virtual bool AssignFromScriptArguments(ButtonProp& prop, const ScriptArgInfo& args);
  virtual io::ReadError ReadButtonPropClientData(const io::CBlock_func& block);
  virtual bool WriteButtonPropClientData(io::CBlock_func& block) const;
  virtual int GetIButtonPropClientID() const;
  virtual bool QueryButtonProp(int query);
};
