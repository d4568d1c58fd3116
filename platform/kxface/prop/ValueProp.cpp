/*
 * Holds a Value and, beside it, a refused text from SetTypedText; the refused text is shown while
 * it is not empty.
 */
#include "kxface/prop/ValueProp.h"

#include <complex>

#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropKind.h"

ValueProp::ValueProp(const AString& name, const Value& value, PropFlags flags,
                     IPropEditClient* client)
    : Property(kValuePropKind, name, AString(), flags), m_value(value), m_pClient(client) {}

std::unique_ptr<Property> ValueProp::Clone() const { return std::make_unique<ValueProp>(*this); }

AString ValueProp::GetValueText() const {
  return m_typedText.IsEmpty() ? m_value.GetValueText() : m_typedText;
}

bool ValueProp::SetValueText(const AString& text) {
  if (text == m_value.GetValueText()) {
    m_typedText = AString();
    return true;
  }
  // A copy takes the text, so a refusal by the parse or by IsKeptAsTyped, for the real or the
  // imaginary part, leaves m_value as it was.
  Value typed = m_value;
  if (!typed.SetValueText(text)) return false;
  const std::complex<double> si = typed.GetComplexValue();
  if (!NumberProp::IsKeptAsTyped(si.real()) || !NumberProp::IsKeptAsTyped(si.imag())) return false;
  m_value = typed;
  m_typedText = AString();
  return true;
}

void ValueProp::SetTypedText(const AString& text) {
  if (!SetValueText(text)) m_typedText = text;
}
