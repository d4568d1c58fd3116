/*
 * Holds a row's value as plain text and refuses a new one for headings only.
 */
#include "kxface/prop/Property.h"

#include "kxface/prop/PropKind.h"

Property::Property(int kind, const AString& name, const AString& valueText, PropFlags flags)
    : m_kind(kind), m_name(name), m_valueText(valueText), m_flags(flags) {}

Property::~Property() = default;

std::unique_ptr<Property> Property::Clone() const { return std::make_unique<Property>(*this); }

AString Property::GetValueText() const { return m_valueText; }

bool Property::SetValueText(const AString& text) {
  if (m_kind == kHeadingPropKind) return false;
  m_valueText = text;
  return true;
}

// The rename comes first and stands even when the text is refused: a heading gets its new name and
// answers false.
bool Property::Reset(const AString& name, const AString& valueText) {
  m_name = name;
  return SetValueText(valueText);
}
