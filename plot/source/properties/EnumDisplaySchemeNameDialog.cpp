/*
 * Lets the user pick or type the name a scheme is saved under. Opening the dialog reads the saved
 * schemes once, lists their names in the combo and proposes a name that none of them has.
 * UpdateOkButton and OnOK both pull the control's text into m_name before they test GetName, so
 * the test and a later reader of the name see the same string.
 */
#include "properties/EnumDisplaySchemeNameDialog.h"

#include <list>
#include <string>
#include <vector>

#include "kxcore/names/VelmarNameServer.h"
#include "mfc/dlg/DDX.h"
#include "plot/EnumDisplaySchemeRegistry.h"
#include "plot/SavedEnumDisplayScheme.h"
#include "properties/SchemeDialogFrame.h"

BEGIN_MESSAGE_MAP(EnumDisplaySchemeNameDialog, CResizingDialog)
ON_CBN_EDITCHANGE(EnumDisplaySchemeNameDialog::kNameID, OnNameChanged)
ON_CBN_SELCHANGE(EnumDisplaySchemeNameDialog::kNameID, OnNameChanged)
END_MESSAGE_MAP()

namespace {

// The names of the saved schemes, for a name that none of them has.
class SavedSchemeNames : public VelmarNameServer {
 public:
  void Add(const AString& name) { m_names.push_back(name); }
  void GetAllNames(std::list<AString>& names) const override {
    names.insert(names.end(), m_names.begin(), m_names.end());
  }

 private:
  std::list<AString> m_names;
};

}  // namespace

EnumDisplaySchemeNameDialog::EnumDisplaySchemeNameDialog(CWnd* parent)
    : CResizingDialog(kDialogID, parent) {}

EnumDisplaySchemeNameDialog::~EnumDisplaySchemeNameDialog() = default;

void EnumDisplaySchemeNameDialog::DoDataExchange(CDataExchange* dx) {
  CResizingDialog::DoDataExchange(dx);
  DDX_Control(dx, kNameID, m_nameCombo);
  DDX_Text(dx, kNameID, m_name);
}

BOOL EnumDisplaySchemeNameDialog::OnInitDialog() {
  // The base call runs the data exchange that attaches m_nameCombo, so it must precede the
  // AddString calls.
  CResizingDialog::OnInitDialog();
  std::list<SavedEnumDisplayScheme> saved;
  ReadSavedSchemes(GetEnumDisplayRegistryAccess(), saved);
  SavedSchemeNames names;
  std::vector<std::string> texts;
  for (const SavedEnumDisplayScheme& scheme : saved) {
    texts.push_back(scheme.GetName().ToUtf8());
    m_nameCombo.AddString(texts.back().c_str());
    names.Add(scheme.GetName());
  }
  // Proposed after the loop, as only the names added by then can be avoided.
  const AString proposed = names.GetUniqueName(L"EnumDispScheme", 1);
  m_nameCombo.SetWindowText(proposed.ToUtf8().c_str());
  GotoDlgCtrl(&m_nameCombo);
  // Selects the whole proposal, so that typing replaces it.
  m_nameCombo.SetEditSel(0, -1);

  // The drop-down is as wide as its widest name.
  const int widest = SchemeDialogFrame::WidestText(m_nameCombo, texts);
  if (widest > 0) m_nameCombo.SetDroppedWidth(static_cast<UINT>(widest));

  EnableSizing(true, false);
  AddControl(kLabelID, kResize, kNoSizing, true);
  AddControl(kNameID, kResize, kNoSizing, true);
  AddControl(IDOK, kMove, kNoSizing, true);
  // Runs after the proposal is in the field, since it copies the field into m_name.
  UpdateOkButton();
  return FALSE;  // the focus is set
}

void EnumDisplaySchemeNameDialog::UpdateOkButton() {
  UpdateData(TRUE);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(IsValidSavedSchemeName(GetName()));
}

void EnumDisplaySchemeNameDialog::OnNameChanged() { UpdateOkButton(); }

void EnumDisplaySchemeNameDialog::OnOK() {
  // Exchanged and tested once more, so m_name holds the final text when the dialog closes.
  if (!UpdateData(TRUE) || !IsValidSavedSchemeName(GetName())) return;
  EndDialog(IDOK);
}
