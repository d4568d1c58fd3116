#pragma once
// The toolkit's font chooser: a font and a colour, chosen through the modal driver (a queued
// dialog handler of template id kTemplateId sets them and presses OK or Cancel).
#include "kxfacekit/dialogs/CToolkitChooserDialog.h"
#include "win32/WinTypes.h"

class CVelmarFontDialog : public CToolkitChooserDialog {
 public:
  static constexpr UINT kTemplateId = 1543;

  CVelmarFontDialog(const LOGFONTA& font, COLORREF color, CWnd* parent = nullptr);

  const LOGFONTA& GetLogFont() const { return m_font; }
  void SetLogFont(const LOGFONTA& font) { m_font = font; }
  COLORREF GetColor() const { return m_color; }
  void SetColor(COLORREF color) { m_color = color; }

 private:
  LOGFONTA m_font;
  COLORREF m_color;
};
