#pragma once
// "Enum Display Scheme Name": the name to save a scheme under, proposed unused and chosen among
// the saved names or typed. OK is offered only for a name that can name a saved scheme's own
// key (not empty, no "\", "/" or control character, not "." or "..", under 260 characters).
#include "kxcore/string/AString.h"
#include "kxface/dlg/CResizingDialog.h"
#include "mfc/core/CString.h"
#include "mfc/dlg/CComboBox.h"
#include "plot/PlotApi.h"

class PLOT_API EnumDisplaySchemeNameDialog : public CResizingDialog {
 public:
  static constexpr UINT kDialogID = 45549;
  static constexpr int kLabelID = 45551;
  static constexpr int kNameID = 45552;

  explicit EnumDisplaySchemeNameDialog(CWnd* parent = nullptr);
  ~EnumDisplaySchemeNameDialog() override;

  // The name given (UTF-8 in the controls).
  AString GetName() const { return AString::FromUtf8(m_name.GetString()); }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // Takes the edit field's text; a name that cannot name a scheme keeps the dialog open.
  void OnOK() override;

  afx_msg void OnNameChanged();

 private:
  // OK only while the edit field holds a name a scheme can have.
  void UpdateOkButton();

  CString m_name;
  CComboBox m_nameCombo;

  DECLARE_MESSAGE_MAP()
};
