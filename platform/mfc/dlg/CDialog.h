#pragma once
// A dialog built from a dialog template of the resource tables: the window and one child
// control per template control. DoModal goes through the modal driver: the dialog is created,
// OnInitDialog runs, then the queued handler works it (the user actions below) and ends it.
// DoModal answers -1 when the template is missing or the window cannot be created.
#include "mfc/wnd/CWnd.h"

class CDataExchange;

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(const char* templateName, CWnd* parent = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();
  // Modeless: creates the window and runs OnInitDialog; FALSE without the template.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  virtual BOOL OnInitDialog();  // UpdateData(FALSE); TRUE
  virtual void OnOK();          // UpdateData(TRUE), then EndDialog(IDOK) when it succeeded
  virtual void OnCancel();      // EndDialog(IDCANCEL)
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx);
  void NextDlgCtrl() const {}
  void GotoDlgCtrl(CWnd* ctrl) {
    if (ctrl) ctrl->SetFocus();
  }
  void SetDefID(UINT id) { m_defId = id; }
  void MapDialogRect(RECT* r) const;  // dialog units to pixels (8 px per 4 units across, 8 down)

  UINT GetTemplateId() const { return m_nIDTemplate; }
  bool IsRunningModal() const { return m_bInModal; }
  bool IsEnded() const { return m_bEnded; }
  int GetEndResult() const { return m_nModalResult; }

  // What a user does, for modal handlers: each sends the notification a real control sends.
  void ClickButton(int id);                  // check boxes toggle, radios check; BN_CLICKED
  void EnterText(int id, const char* text);  // sets the text; EN_CHANGE (CBN_EDITCHANGE)
  void SetCheckBox(int id, int check);       // sets the state; BN_CLICKED
  void SelectListItem(int id, int index);    // combo or list box; CBN/LBN_SELCHANGE
  // A list box that selects several items: exactly these become selected (none for an empty
  // list); LBN_SELCHANGE.
  void SelectListItems(int id, const std::vector<int>& indices);
  void PressOK() { ClickButton(IDOK); }
  void PressCancel() { ClickButton(IDCANCEL); }

  UINT m_nIDHelp = 0;
  const char* m_lpszTemplateName = nullptr;
  CWnd* m_pParentWnd = nullptr;

 protected:
  // Builds the window and its controls from the template (hidden); FALSE without template.
  BOOL CreateFromTemplate(CWnd* parent, DWORD style);
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  friend class ModalDriver;
  friend class CPropertySheet;
  UINT m_nIDTemplate = 0;
  bool m_bInModal = false;
  bool m_bEnded = false;
  int m_nModalResult = -1;
  UINT m_defId = IDOK;
  std::vector<CWnd*> m_ownedControls;

  DECLARE_MESSAGE_MAP()
};
