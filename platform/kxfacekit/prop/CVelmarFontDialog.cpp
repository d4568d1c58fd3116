/*
 * Passes its template id and title to the chooser base and keeps the starting font and colour.
 */
#include "kxfacekit/prop/CVelmarFontDialog.h"

CVelmarFontDialog::CVelmarFontDialog(const LOGFONTA& font, COLORREF color, CWnd* parent)
    : CToolkitChooserDialog(kTemplateId, "Font", parent), m_font(font), m_color(color) {}
