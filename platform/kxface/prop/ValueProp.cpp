#include "kxface/prop/ValueProp.h"

#include "kxface/prop/PropKind.h"

ValueProp::ValueProp(const AString& name, const Value& value, PropFlags flags,
                     IPropEditClient* client)
    : Property(kValuePropKind, name, AString(), flags), m_value(value), m_pClient(client) {}

std::unique_ptr<Property> ValueProp::Clone() const { return std::make_unique<ValueProp>(*this); }

bool ValueProp::SetValueText(const AString& text) {
  if (text == GetValueText()) return true;
  return m_value.SetValueText(text);
}
