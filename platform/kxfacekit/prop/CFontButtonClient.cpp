/*
 * Holds a font and colour for a property row and lets the user edit them. A click copies them into
 * a modal chooser, and OK copies the result back; the button text is then built from the stored
 * font. CloneData and AssignData carry the same four fields between clients.
 */
#include "kxfacekit/prop/CFontButtonClient.h"

#include <cstdlib>

#include "kxfacekit/prop/CVelmarFontDialog.h"

CFontButtonClient::CFontButtonClient(const LOGFONTA& font, short red, short green, short blue)
    : m_font(font), m_red(red), m_green(green), m_blue(blue) {}

IButtonPropClient* CFontButtonClient::OnClickButton(ButtonProp&) {
  CVelmarFontDialog dialog(m_font, RGB(m_red, m_green, m_blue));
  // Leaving without OK returns null before any field changes, so the old font and colour stay.
  if (dialog.DoModal() != IDOK) return nullptr;
  m_font = dialog.GetLogFont();
  const COLORREF color = dialog.GetColor();
  m_red = GetRValue(color);
  m_green = GetGValue(color);
  m_blue = GetBValue(color);
  return this;
}

// Adding 48, half of 96, rounds to the nearest point: height -13 gives (936 + 48) / 96 = 10.
AString CFontButtonClient::GetButtonText(ButtonProp&) {
  // Heights are in pixels at 96 per inch, negative for the character height.
  const long points = (std::labs(m_font.lfHeight) * 72 + 48) / 96;
  return AString::Format(L"%s, %ld", AString::FromUtf8(m_font.lfFaceName).c_str(), points);
}

// The caller owns the returned copy.
IButtonPropClient* CFontButtonClient::CloneData() const {
  return new CFontButtonClient(m_font, m_red, m_green, m_blue);
}

void CFontButtonClient::AssignData(const IButtonPropClient& other) {
  // A client of another class fails the cast and leaves this one unchanged.
  if (const auto* font = dynamic_cast<const CFontButtonClient*>(&other)) {
    m_font = font->m_font;
    m_red = font->m_red;
    m_green = font->m_green;
    m_blue = font->m_blue;
  }
}
