#pragma once
// The host's editor of a plot's scale values: a list of numbers shown for editing, changed in
// place when the user presses OK. The dialog is the toolkit's; a queued modal driver handler of
// template id CScaleValuesDlg::kTemplateId reads and sets the list and presses OK or Cancel.
#include <vector>

#include "kxfacekit/dialogs/CToolkitChooserDialog.h"

class IDesktop;
struct POINT;

class CScaleValuesDlg : public CToolkitChooserDialog {
 public:
  static constexpr UINT kTemplateId = 2710;

  explicit CScaleValuesDlg(const std::vector<double>& values, CWnd* parent = nullptr);

  const std::vector<double>& GetValues() const { return m_values; }
  void SetValues(const std::vector<double>& values) { m_values = values; }

 private:
  std::vector<double> m_values;
};

// Shows the editor over the list; true with the edited list (of any length) after OK, false
// with the list untouched after Cancel.
bool OnEditPlotScaleValues(std::vector<double>& values, IDesktop* desktop, const POINT* at);
