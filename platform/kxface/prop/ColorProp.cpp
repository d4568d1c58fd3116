/*
 * Holds a colour as one number and reads typed text digit by digit into a separate value, so text
 * that is refused at any point leaves the held colour unchanged.
 */
#include "kxface/prop/ColorProp.h"

#include <cwctype>

#include "kxface/prop/PropKind.h"

ColorProp::ColorProp(const AString& name, long color, PropFlags flags)
    : Property(kColorPropKind, name, AString(), flags), m_color(static_cast<COLORREF>(color)) {}

std::unique_ptr<Property> ColorProp::Clone() const { return std::make_unique<ColorProp>(*this); }

AString ColorProp::GetValueText() const {
  return AString::Format(L"0x%08X", static_cast<unsigned>(m_color));
}

bool ColorProp::SetValueText(const AString& text) {
  const std::wstring& s = text.str();
  const bool hex = s.size() > 2 && s[0] == L'0' && (s[1] == L'x' || s[1] == L'X');
  const std::size_t start = hex ? 2 : 0;
  // Ten digits at most keep the sum far within 64 bits. Leading zeros count, so the eight digits
  // GetValueText writes still fit. A bare "0x" is not taken as hex and fails at its x.
  if (start == s.size() || s.size() - start > 10) return false;
  unsigned long long value = 0;
  for (std::size_t i = start; i < s.size(); ++i) {
    const wchar_t c = s[i];
    int digit = -1;
    if (c >= L'0' && c <= L'9') digit = c - L'0';
    if (hex && c >= L'a' && c <= L'f') digit = c - L'a' + 10;
    if (hex && c >= L'A' && c <= L'F') digit = c - L'A' + 10;
    if (digit < 0) return false;
    // For "0xFF" the value goes from 15 to 15 * 16 + 15 = 255.
    value = value * (hex ? 16 : 10) + static_cast<unsigned>(digit);
  }
  // A colour has no bits above blue.
  if (value > 0xFFFFFFull) return false;
  m_color = static_cast<COLORREF>(value);
  return true;
}
