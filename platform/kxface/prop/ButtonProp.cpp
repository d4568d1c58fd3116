/*
 * Shows a button row and forwards its press to the client it owns; without a client the row still
 * shows its given text, but a press answers false.
 */
#include "kxface/prop/ButtonProp.h"

#include "kxface/prop/PropKind.h"

ButtonProp::ButtonProp(const AString& name, std::unique_ptr<IButtonPropClient> client,
                       const AString& buttonText, PropFlags flags)
    : Property(kButtonPropKind, name, AString(), flags),
      m_client(std::move(client)),
      m_buttonText(buttonText) {}

ButtonProp::~ButtonProp() = default;

std::unique_ptr<Property> ButtonProp::Clone() const {
  std::unique_ptr<IButtonPropClient> copy(m_client ? m_client->CloneData() : nullptr);
  return std::make_unique<ButtonProp>(PropertyName(), std::move(copy), m_buttonText, GetFlags());
}

AString ButtonProp::GetValueText() const {
  if (!m_buttonText.empty() || !m_client) return m_buttonText;
  return m_client->GetButtonText(const_cast<ButtonProp&>(*this));
}

bool ButtonProp::Press() {
  // A non-null answer from the client counts as a change; the pointer itself is not kept.
  return m_client && m_client->OnClickButtonEx(*this, nullptr) != nullptr;
}
