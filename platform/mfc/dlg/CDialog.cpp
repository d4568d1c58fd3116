/*
 * Builds a dialog and its controls from a resource template, runs it, and lets a handler act as
 * the user. DoModal creates the window, calls OnInitDialog, hands over to ModalDriver and destroys
 * the window; EndDialog in between only records the result. UpdateData passes a CDataExchange to
 * DoDataExchange and answers FALSE if that is broken off. The user actions change the control's
 * m_ctl record or text first and send WM_COMMAND afterwards, so handlers see the new state.
 */
#include "mfc/dlg/CDialog.h"

#include <stdexcept>

#include "mfc/app/CWinApp.h"
#include "mfc/app/ModuleState.h"
#include "mfc/dlg/CDataExchange.h"
#include "mfc/dlg/CListBox.h"
#include "mfc/modal/ModalDriver.h"
#include "win32/WinResource.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDHelp(templateId), m_pParentWnd(parent), m_nIDTemplate(templateId) {}

CDialog::CDialog(const char* templateName, CWnd* parent)
    : m_lpszTemplateName(templateName), m_pParentWnd(parent) {
  // A resource number packed into the pointer must be cast back, not read as text. With a real
  // name m_nIDTemplate stays 0.
  if (templateName && IS_INTRESOURCE(templateName))
    m_nIDTemplate = m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
}

CDialog::~CDialog() {
  // The window goes first, while the objects of its child controls still exist.
  if (m_hWnd) DestroyWindow();
  for (CWnd* c : m_ownedControls) delete c;
}

BOOL CDialog::CreateFromTemplate(CWnd* parent, DWORD style) {
  HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCE(m_nIDTemplate), RT_DIALOG);
  const ResourceModule* mod = ResourceModule::FromHandle(inst);
  const ResDialog* tmpl = mod ? mod->FindDialog(m_nIDTemplate) : nullptr;
  // A dialog that already has a window is refused before any of its state is touched.
  if (!tmpl || m_hWnd) return FALSE;
  // Control objects outlive their window after a run; they are freed here, before the next one, or
  // in the destructor.
  for (CWnd* c : m_ownedControls) delete c;
  m_ownedControls.clear();
  m_bEnded = false;
  m_nModalResult = -1;
  CRect r(0, 0, tmpl->width, tmpl->height);
  // The template size is in dialog units: 200 by 100 becomes 400 by 200 pixels.
  MapDialogRect(&r);
  if (!CreateEx(0, "#32770", tmpl->caption.c_str(), style, r, parent, 0)) return FALSE;
  for (const ResControl& rc : tmpl->controls) {
    auto* ctl = new CWnd;
    // Recorded before Create, so that the object is still freed later if Create fails.
    m_ownedControls.push_back(ctl);
    if (!ctl->Create(rc.kind.c_str(), rc.text.c_str(), WS_CHILD | WS_VISIBLE | rc.style, CRect(),
                     this, rc.id)) {
      DestroyWindow();
      return FALSE;
    }
    // The user actions below choose their behaviour by this kind, for example "RADIO" or
    // "COMBOBOX".
    ctl->m_ctl.kind = rc.kind;
    ctl->m_ctl.gridColumns = rc.gridColumns;
  }
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  if (!CreateFromTemplate(m_pParentWnd, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE)) return -1;
  // While this is set, EndDialog leaves the window alone, because DoModal destroys it.
  m_bInModal = true;
  try {
    OnInitDialog();
    // A dialog ended by its own initialisation is never shown.
    if (!m_bEnded) ModalDriver::RunDialog(*this, m_nIDTemplate);
  } catch (...) {
    // An exception must not leave the window behind, since CreateFromTemplate would then refuse
    // the next run. The caller still receives it.
    m_bInModal = false;
    DestroyWindow();
    throw;
  }
  m_bInModal = false;
  DestroyWindow();
  // CreateFromTemplate set this to -1, and EndDialog replaces it with the real result.
  return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = m_nIDHelp = templateId;
  m_pParentWnd = parent;
  if (!CreateFromTemplate(parent, (parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE)) return FALSE;
  // The return value of OnInitDialog is ignored, here as in DoModal.
  OnInitDialog();
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // After a failed validation the dialog stays open and EndDialog is not reached.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
  m_bEnded = true;
  m_nModalResult = result;
  // A modeless dialog is only hidden; its window lives on until DestroyWindow is called.
  if (!m_bInModal && m_hWnd) ShowWindow(SW_HIDE);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (const CUserException&) {
    // Only CUserException becomes FALSE. The logic_error that PrepareCtrl throws for a missing
    // control passes through to the caller.
    return FALSE;
  }
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

// Both directions use the factor 2, from 8 / 4 across and 16 / 8 down.
void CDialog::MapDialogRect(RECT* r) const {
  // The template font is 8 pixels wide and 16 high on average: 4 units across, 8 down.
  r->left *= 2;
  r->right *= 2;
  r->top *= 2;
  r->bottom *= 2;
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // The dialog's own handlers come first. Only commands and their UI updates go on to the
  // application; other notification codes end here.
  if (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI) return FALSE;
  CWinApp* app = AfxGetApp();
  return app ? app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) : FALSE;
}

namespace {

// Callers use the result without a null test, so ModalDriver::Fail must not return.
CWnd* UsableControl(CDialog& dlg, int id, const char* action) {
  CWnd* c = dlg.GetDlgItem(id);
  if (!c)
    ModalDriver::Fail(std::string(action) + ": dialog " + std::to_string(dlg.GetTemplateId()) +
                      " has no control " + std::to_string(id));
  if (!c->IsWindowEnabled())
    ModalDriver::Fail(std::string(action) + ": control " + std::to_string(id) + " of dialog " +
                      std::to_string(dlg.GetTemplateId()) + " is disabled");
  return c;
}

void Notify(CDialog& dlg, CWnd* ctl, int id, int code) {
  // The id goes in the low word and the code in the high word, as WM_COMMAND lays them out.
  // Without a control the handle is 0.
  dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, code),
                  ctl ? reinterpret_cast<LPARAM>(ctl->m_hWnd) : 0);
}

}  // namespace

void CDialog::ClickButton(int id) {
  // OK and Cancel work without buttons in the template (Enter and Escape).
  CWnd* c = GetDlgItem(id);
  // An OK or Cancel button that does exist must still be enabled.
  if (c || (id != IDOK && id != IDCANCEL)) c = UsableControl(*this, id, "ClickButton");
  if (c && c->m_ctl.kind == "CHECKBOX") {
    // Any non-zero state, the indeterminate one included, turns to 0.
    c->m_ctl.check = c->m_ctl.check ? 0 : 1;
  } else if (c && c->m_ctl.kind == "RADIO") {
    // Check it and clear the other radio buttons of its run.
    const auto kids = GetChildren();
    // The search below has no bound, so c must be among the children.
    std::size_t i = 0;
    while (kids[i] != c) ++i;
    // The run spreads from the clicked button over neighbouring radio buttons. With RADIO, RADIO,
    // EDIT, RADIO and a click on the second, b is 0 and e is 1, and the last button keeps its
    // state.
    std::size_t b = i, e = i;
    while (b > 0 && kids[b - 1]->m_ctl.kind == "RADIO") --b;
    while (e + 1 < kids.size() && kids[e + 1]->m_ctl.kind == "RADIO") ++e;
    for (std::size_t k = b; k <= e; ++k) kids[k]->m_ctl.check = 0;
    c->m_ctl.check = 1;
  }
  Notify(*this, c, id, BN_CLICKED);
}

void CDialog::EnterText(int id, const char* text) {
  CWnd* c = UsableControl(*this, id, "EnterText");
  if (c->m_ctl.readOnly)
    ModalDriver::Fail("EnterText: control " + std::to_string(id) + " is read-only");
  c->SetWindowText(text);
  // A combo box tells of a change of its edit field as CBN_EDITCHANGE.
  Notify(*this, c, id, c->m_ctl.kind == "COMBOBOX" ? CBN_EDITCHANGE : EN_CHANGE);
}

void CDialog::SetCheckBox(int id, int check) {
  CWnd* c = UsableControl(*this, id, "SetCheckBox");
  // Sets the given state instead of toggling it, and leaves neighbouring radio buttons unchanged.
  c->m_ctl.check = check;
  Notify(*this, c, id, BN_CLICKED);
}

void CDialog::SelectListItems(int id, const std::vector<int>& indices) {
  CWnd* c = UsableControl(*this, id, "SelectListItems");
  if (c->m_ctl.kind != "LISTBOX" || (c->GetStyle() & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) == 0)
    ModalDriver::Fail("SelectListItems: control " + std::to_string(id) +
                      " is no list box that selects several items");
  // Sizes the flags to the present item count and drops the earlier selection.
  c->m_ctl.itemSelected.assign(c->m_ctl.items.size(), 0);
  for (int index : indices) {
    if (index < 0 || index >= static_cast<int>(c->m_ctl.items.size()))
      ModalDriver::Fail("SelectListItems: control " + std::to_string(id) + " has no item " +
                        std::to_string(index));
    c->m_ctl.itemSelected[static_cast<std::size_t>(index)] = 1;
  }
  // The last index in the order given becomes current, not the highest: {4, 1} gives 1.
  c->m_ctl.curSel = indices.empty() ? -1 : indices.back();
  Notify(*this, c, id, LBN_SELCHANGE);
}

void CDialog::SelectListItem(int id, int index) {
  CWnd* c = UsableControl(*this, id, "SelectListItem");
  // -1 is refused as well, so this action cannot clear a selection.
  if (index < 0 || index >= static_cast<int>(c->m_ctl.items.size()))
    ModalDriver::Fail("SelectListItem: control " + std::to_string(id) + " has no item " +
                      std::to_string(index));
  c->m_ctl.curSel = index;
  // The flags must agree with curSel, so exactly one is set.
  c->m_ctl.itemSelected.assign(c->m_ctl.items.size(), 0);
  c->m_ctl.itemSelected[static_cast<std::size_t>(index)] = 1;
  // A combo box shows its choice in the edit field, which has to change before the handler is
  // told.
  if (c->m_ctl.kind == "COMBOBOX")
    c->SetWindowText(c->m_ctl.items[static_cast<std::size_t>(index)].c_str());
  Notify(*this, c, id, c->m_ctl.kind == "LISTBOX" ? LBN_SELCHANGE : CBN_SELCHANGE);
}
