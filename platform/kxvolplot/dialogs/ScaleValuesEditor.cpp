/*
 * Edits a list of numbers in a modal dialog that works on its own copy, written back only after
 * OK.
 */
#include "kxvolplot/dialogs/ScaleValuesEditor.h"

#include "win32/WinTypes.h"

CScaleValuesDlg::CScaleValuesDlg(const std::vector<double>& values, CWnd* parent)
    : CToolkitChooserDialog(kTemplateId, "Edit Values", parent), m_values(values) {}

bool OnEditPlotScaleValues(std::vector<double>& values, IDesktop*, const POINT*) {
  CScaleValuesDlg dialog(values);
  if (dialog.DoModal() != IDOK) return false;
  values = dialog.GetValues();
  return true;
}
