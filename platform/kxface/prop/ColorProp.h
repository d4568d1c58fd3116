#pragma once
// A colour row: a COLORREF (0x00BBGGRR) shown and typed as "0x00BBGGRR".
#include "kxface/prop/Property.h"
#include "win32/WinTypes.h"

class ColorProp : public Property {
 public:
  ColorProp(const AString& name, long color, PropFlags flags);
  std::unique_ptr<Property> Clone() const override;

  COLORREF GetColor() const { return m_color; }
  void SetColor(COLORREF color) { m_color = color; }
  AString GetValueText() const override;
  // "0x" and up to six hex digits, or a decimal number up to 0xFFFFFF.
  bool SetValueText(const AString& text) override;

 private:
  COLORREF m_color;
};
