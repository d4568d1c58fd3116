/*
 * Holds a yes/no state and converts it to text and back; the two texts that GetValueText gives are
 * among the spellings SetValueText takes, so a shown value can be applied again.
 */
#include "kxface/prop/CheckboxProp.h"

#include <initializer_list>

#include "kxface/prop/PropKind.h"

CheckboxProp::CheckboxProp(const AString& name, bool checked, PropFlags flags)
    : Property(kCheckboxPropKind, name, AString(), flags), m_checked(checked) {}

std::unique_ptr<Property> CheckboxProp::Clone() const {
  return std::make_unique<CheckboxProp>(*this);
}

AString CheckboxProp::GetValueText() const { return m_checked ? L"true" : L"false"; }

bool CheckboxProp::SetValueText(const AString& text) {
  for (const wchar_t* on : {L"true", L"on", L"yes", L"1"})
    if (text.EqualsNoCase(on)) {
      m_checked = true;
      return true;
    }
  for (const wchar_t* off : {L"false", L"off", L"no", L"0"})
    if (text.EqualsNoCase(off)) {
      m_checked = false;
      return true;
    }
  // Text that matches no spelling, empty text included, leaves the held state as it was.
  return false;
}
