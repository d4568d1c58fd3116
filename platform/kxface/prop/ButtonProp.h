#pragma once
// A button row: pressing it runs its client's dialog. The row owns its client.
#include <memory>

#include "kxface/prop/IButtonPropClient.h"
#include "kxface/prop/Property.h"

class ButtonProp : public Property {
 public:
  ButtonProp(const AString& name, std::unique_ptr<IButtonPropClient> client,
             const AString& buttonText, PropFlags flags);
  ~ButtonProp() override;
  ButtonProp(const ButtonProp&) = delete;
  // A copy with a copy of the client's data (none when the client copies nothing).
  std::unique_ptr<Property> Clone() const override;

  IButtonPropClient* GetClient() const { return m_client.get(); }
  // The text given, else the client's.
  AString GetValueText() const override;
  // A button takes no typed text; it is pressed.
  bool SetValueText(const AString&) override { return false; }
  // Runs the client's dialog; true when the client says its value changed.
  bool Press();

 private:
  std::unique_ptr<IButtonPropClient> m_client;
  AString m_buttonText;
};
