#include "kxface/prop/MenuProp.h"

#include <cwctype>

#include "kxface/prop/PropKind.h"

namespace {
// The choice spelled as the text; only when none is, one that differs in case alone. Choices
// may differ only in case (millihertz "mHz" and megahertz "MHz"): the exact one wins.
int FindChoice(const std::vector<AString>& choices, const AString& text) {
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].str() == text.str()) return static_cast<int>(i);
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].EqualsNoCase(text)) return static_cast<int>(i);
  return -1;
}
}  // namespace

MenuProp::MenuProp(const AString& name, const std::vector<AString>& choices, const AString& current,
                   PropFlags flags)
    : Property(kMenuPropKind, name, AString(), flags), m_choices(choices) {
  const int found = FindChoice(m_choices, current);
  // An empty current text is an empty cell (a reference to something gone); another unknown
  // text shows the first choice.
  m_selected = found >= 0 ? found : (m_choices.empty() || current.empty() ? -1 : 0);
}

std::unique_ptr<Property> MenuProp::Clone() const { return std::make_unique<MenuProp>(*this); }

bool MenuProp::SetSelectedIndex(int index) {
  if (index < 0 || index >= static_cast<int>(m_choices.size())) return false;
  m_selected = index;
  return true;
}

AString MenuProp::GetSelectedText() const {
  return m_selected >= 0 ? m_choices[static_cast<std::size_t>(m_selected)] : AString();
}

bool MenuProp::SetValueText(const AString& text) {
  const int found = FindChoice(m_choices, text);
  if (found >= 0) return SetSelectedIndex(found);
  const std::wstring& s = text.str();
  if (s.empty() || s.size() > 6) return false;
  int index = 0;
  for (wchar_t c : s) {
    if (!std::iswdigit(static_cast<wint_t>(c))) return false;
    index = index * 10 + (c - L'0');
  }
  return SetSelectedIndex(index);
}
