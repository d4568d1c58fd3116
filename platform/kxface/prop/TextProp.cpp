/*
 * Keeps the row's text in m_text, leaving the base's value text empty, and takes any text, so
 * SetValueText never answers false.
 */
#include "kxface/prop/TextProp.h"

#include "kxface/prop/PropKind.h"

TextProp::TextProp(const AString& name, const AString& text, PropFlags flags,
                   IPropEditClient* client)
    : Property(kTextPropKind, name, AString(), flags), m_text(text), m_pClient(client) {}

std::unique_ptr<Property> TextProp::Clone() const { return std::make_unique<TextProp>(*this); }

bool TextProp::SetValueText(const AString& text) {
  m_text = text;
  return true;
}
