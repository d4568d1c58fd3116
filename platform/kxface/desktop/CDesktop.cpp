/*
 * Records toolbar and pane requests in memory, and owns the pane edits and a status window created
 * on first use. Toolbar records are decoded into copies, so the caller's array is not needed after
 * the call. A new pane list replaces the previous one but carries over edits found in both. The
 * free functions at the end manage two pointers, the process's default desktop and the one
 * answered globally, which are the same until another is installed.
 */
#include "kxface/desktop/CDesktop.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "kxcore/message/IMessageManager.h"
#include "kxface/status/CStatusEdit.h"
#include "mfc/app/ModuleState.h"
#include "mfc/modal/ModalDriver.h"
#include "mfc/wnd/CWnd.h"

namespace {

// Buttons of a 16-byte record list: command id (32-bit), bitmap id (32-bit), state byte, a
// byte, padding, a 32-bit word; a record with command 0 ends the list.
constexpr std::size_t kRecordSize = 16;
constexpr std::size_t kMaxButtons = 256;  // a list without its end record stops here

// Record i starts at byte 16 * i: the second has its command at 16, its bitmap at 20 and its state
// at 24. A null list gives no buttons.
std::vector<CDesktop::ToolbarButton> ReadButtons(const ToolBarIDs* records) {
  std::vector<CDesktop::ToolbarButton> buttons;
  if (!records) return buttons;
  const auto* bytes = reinterpret_cast<const unsigned char*>(records);
  for (std::size_t i = 0; i < kMaxButtons; ++i) {
    const unsigned char* r = bytes + i * kRecordSize;
    CDesktop::ToolbarButton b;
    std::memcpy(&b.command, r, 4);
    if (b.command == 0) break;
    std::memcpy(&b.bitmap, r + 4, 4);
    b.state = r[8];
    buttons.push_back(b);
  }
  return buttons;
}

// With an error code the lookup reports failure instead of throwing, and the directory is left
// empty.
AString CurrentDirectory() {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::current_path(ec);
  return ec ? AString() : AString::FromUtf8(p.string());
}

}  // namespace

CDesktop::CDesktop(const AString& registryBase)
    : m_registry(registryBase), m_workingDirectory(CurrentDirectory()) {}

CDesktop::~CDesktop() {
  // The pane edits are children of the status window: they go first.
  m_paneEdits.clear();
  if (m_statusWindow && m_statusWindow->GetSafeHwnd()) m_statusWindow->DestroyWindow();
}

IMessageManager* CDesktop::GetMessageManager() {
  return m_managerSet ? m_pMessageManager : GetGlobalIMessageManager();
}

int CDesktop::MessageBox(const AString& text, UINT type) {
  MessageBoxRequest request;
  request.text = text.ToUtf8();
  request.type = type;
  return ModalDriver::RunMessageBox(request);
}

// The call is recorded even for a null list, which answers false; a list holding only its end
// record answers true.
bool CDesktop::RegisterToolbar(const std::wstring& toolbarName, const ToolBarIDs* buttons,
                               const std::wstring& contextName, HINSTANCE resources, int flags) {
  m_toolbarCalls.push_back(
      {false, toolbarName, contextName, ReadButtons(buttons), resources, flags});
  return buttons != nullptr;
}

bool CDesktop::AttachToolbarToContext(const std::wstring& contextName,
                                      const std::wstring& toolbarName, const ToolBarIDs* buttons) {
  m_toolbarCalls.push_back({true, toolbarName, contextName, ReadButtons(buttons), nullptr, 0});
  return buttons != nullptr;
}

// A rejected call changes nothing. A count of 0 is accepted: it drops panes, edits and owner, and
// still counts as a list set.
bool CDesktop::SetPanes(const StatusPaneInfo* panes, int count, const void* owner) {
  if (count < 0 || (count > 0 && !panes)) return false;
  m_paneModuleStates.push_back(AfxGetModuleState()->m_name);
  std::vector<std::unique_ptr<CStatusEdit>> kept;
  m_panes.clear();
  for (int i = 0; i < count; ++i) {
    const StatusPaneInfo& p = panes[i];
    m_panes.push_back({p.id, p.pEdit, p.width, AString(p.text), AString(p.text2)});
    if (!p.pEdit) continue;
    // An edit handed over again stays; the edits of the replaced panes go.
    auto held = std::find_if(m_paneEdits.begin(), m_paneEdits.end(),
                             [&](const auto& e) { return e.get() == p.pEdit; });
    if (held != m_paneEdits.end()) {
      kept.push_back(std::move(*held));
      m_paneEdits.erase(held);
    } else if (std::none_of(kept.begin(), kept.end(),
                            [&](const auto& e) { return e.get() == p.pEdit; })) {
      kept.emplace_back(p.pEdit);
    }
  }
  // By now m_paneEdits holds just the edits not handed over again; the swap moves them to kept,
  // which deletes them on return. With A and B held and B and C passed, B and C stay and A is
  // deleted.
  m_paneEdits.swap(kept);
  m_paneOwner = count > 0 ? owner : nullptr;
  ++m_paneListsSet;
  return true;
}

void CDesktop::RemovePanes() {
  m_paneModuleStates.push_back(AfxGetModuleState()->m_name);
  m_panes.clear();
  m_paneEdits.clear();
  m_paneOwner = nullptr;
}

CWnd* CDesktop::GetStatusWindow() {
  if (!m_statusWindow) m_statusWindow = std::make_unique<CWnd>();
  if (!m_statusWindow->GetSafeHwnd()) {
    CRect rect(0, 0, 1920, 24);
    if (!m_statusWindow->Create(nullptr, "Status", WS_POPUP | WS_VISIBLE, rect, nullptr, 0))
      return nullptr;
  }
  return m_statusWindow.get();
}

namespace {
// Never destroyed at exit: the window system it uses may be gone by then.
CDesktop*& DefaultSlot() {
  static CDesktop* desktop = nullptr;
  return desktop;
}
IDesktop*& GlobalSlot() {
  static IDesktop* desktop = nullptr;
  // A separate flag, because null may be installed on purpose and must not bring the default back.
  static bool initialised = false;
  if (!initialised) {
    initialised = true;
    desktop = &GetDefaultDesktop();
  }
  return desktop;
}
}  // namespace

CDesktop& GetDefaultDesktop() {
  CDesktop*& slot = DefaultSlot();
  if (!slot) slot = new CDesktop;
  return *slot;
}

// Pointers to the old default desktop dangle afterwards. A desktop installed through
// SetGlobalIDesktop is replaced but not deleted.
void ResetGlobalIDesktop() {
  delete DefaultSlot();
  DefaultSlot() = new CDesktop;
  GlobalSlot() = DefaultSlot();
}

IDesktop* GetGlobalIDesktop() { return GlobalSlot(); }

void SetGlobalIDesktop(IDesktop* desktop) { GlobalSlot() = desktop; }
