#pragma once
// The toolkit's button client of a font row: a font and a colour (16-bit red, green and blue
// components) that the font chooser edits.
#include "kxface/prop/IButtonPropClient.h"
#include "win32/WinTypes.h"

class CFontButtonClient : public IButtonPropClient {
 public:
  CFontButtonClient(const LOGFONTA& font, short red, short green, short blue);

  // Runs the font chooser; answers this client when the user chose OK.
  IButtonPropClient* OnClickButton(ButtonProp& prop) override;
  // The face name and the height in points, e.g. "Arial, 10".
  AString GetButtonText(ButtonProp& prop) override;
  IButtonPropClient* CloneData() const override;
  void AssignData(const IButtonPropClient& other) override;

  const LOGFONTA& GetLogFont() const { return m_font; }
  short GetRed() const { return m_red; }
  short GetGreen() const { return m_green; }
  short GetBlue() const { return m_blue; }

 private:
  LOGFONTA m_font;
  short m_red;
  short m_green;
  short m_blue;
};
