/*
 * Asks for a data table page in a dialog and keeps the answer as a number counted from 0. Scripts
 * carry the same number, so the page listed as "3" travels as 2. The dialog itself turns the table
 * to the page; this client just remembers it.
 */
#include "properties/CGotoPageButtonClient.h"

#include <limits>

#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/Assert.h"
#include "mfc/app/ModuleState.h"
#include "properties/CGotoPageDlg.h"

namespace {
const wchar_t* const kCurrentPageArgument = L"Current Page";
}  // namespace

CGotoPageButtonClient::CGotoPageButtonClient(int currentPage, CDataTableDrawing* dataTableDrawing)
    : m_currentPage(currentPage), m_pDataTableDrawing(dataTableDrawing) {}

CGotoPageButtonClient::~CGotoPageButtonClient() = default;

IButtonPropClient* CGotoPageButtonClient::OnClickButton(ButtonProp&) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CGotoPageDlg dialog(m_pDataTableDrawing, m_currentPage, nullptr);
  // A cancel returns null and keeps the old page.
  if (dialog.DoModal() != IDOK) return nullptr;
  m_currentPage = dialog.m_currentPage;
  return this;
}

AString CGotoPageButtonClient::GetButtonText(ButtonProp&) { return L"..."; }

IButtonPropClient* CGotoPageButtonClient::CloneData() const {
  return new CGotoPageButtonClient(m_currentPage, m_pDataTableDrawing);
}

// Takes over the page but keeps its own table, unlike CloneData, which passes on both.
void CGotoPageButtonClient::AssignData(const IButtonPropClient& other) {
  const auto* pClient = dynamic_cast<const CGotoPageButtonClient*>(&other);
  if (!KX_ASSERT(pClient)) return;
  m_currentPage = pClient->m_currentPage;
}

void CGotoPageButtonClient::GetScriptArguments(const ButtonProp&, ScriptArgInfo& args) const {
  args.AddElement(ScriptArgInfo(static_cast<long>(m_currentPage), kCurrentPageArgument));
}

// The range is checked as a long before the cast, and m_currentPage is written only after all
// checks pass.
bool CGotoPageButtonClient::AssignFromScriptArguments(ButtonProp&, const ScriptArgInfo& args) {
  const ScriptArgInfo* element = args.GetElementByName(kCurrentPageArgument);
  const ScriptArgInfo* value = element ? element->GetElement(0) : nullptr;
  long page = 0;
  // A page the int cannot hold is no page of any table.
  if (!value || !value->GetData(page) || page < std::numeric_limits<int>::min() ||
      page > std::numeric_limits<int>::max())
    return false;
  m_currentPage = static_cast<int>(page);
  return true;
}
