/*
 * Hands the template id and caption to the base and keeps the starting transparency as given.
 */
#include "kxfacekit/dialogs/CSetTransparencyDlg.h"

CSetTransparencyDlg::CSetTransparencyDlg(double transparency, CWnd* parent)
    : CToolkitChooserDialog(kTemplateId, "Set Transparency", parent),
      m_transparency(transparency) {}
