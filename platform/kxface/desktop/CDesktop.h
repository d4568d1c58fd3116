#pragma once
// The headless desktop of the host: every service a module asks GetGlobalIDesktop() for, each
// recording what it was told so that tests and the host simulator can read it. It is its own
// UI service, toolbar service, status bar and property refresh; it offers the regression-test
// interface only when that mode is switched on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kxcore/command/VelmarCommandContext.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IPropertyRefresh.h"
#include "kxface/desktop/IReportSetupTestApp.h"
#include "kxface/desktop/IStatusBar.h"
#include "kxface/desktop/IToolbarService.h"
#include "kxface/desktop/IUIService.h"
#include "kxface/prop/CPropEditor.h"
#include "kxface/registry/RegistryAccess.h"

class CWnd;

class CDesktop : public IDesktop,
                 public IUIService,
                 public IToolbarService,
                 public IStatusBar,
                 public IPropertyRefresh,
                 public IReportSetupTestApp {
 public:
  // One button of a toolbar, as read from its 16-byte record.
  struct ToolbarButton {
    std::uint32_t command = 0;
    std::uint32_t bitmap = 0;
    std::uint8_t state = 0;
    friend bool operator==(const ToolbarButton&, const ToolbarButton&) = default;
  };
  // One call on the toolbar service.
  struct ToolbarCall {
    bool attach = false;  // false: register
    std::wstring toolbar;
    std::wstring context;
    std::vector<ToolbarButton> buttons;
    HINSTANCE resources = nullptr;
    int flags = 0;
  };
  struct Pane {
    std::uint32_t id = 0;
    CStatusEdit* pEdit = nullptr;
    std::int32_t width = 0;
    AString text;
    AString text2;
  };
  struct MessageDisplay {
    int a, b, c;
    AString text;
  };

  explicit CDesktop(const AString& registryBase = L"Desktop");
  ~CDesktop() override;
  CDesktop(const CDesktop&) = delete;
  CDesktop& operator=(const CDesktop&) = delete;

  // --- IDesktop
  IMessageManager* GetMessageManager() override;
  IUIService* GetUIService() override { return m_hasUIService ? this : nullptr; }
  void OnOptionsChanged() override { ++m_optionsChangedCount; }
  IToolbarService* GetToolbarService() override { return m_hasToolbarService ? this : nullptr; }
  void SetStatusText(const AString& text) override { m_statusTexts.push_back(text); }
  IStatusBar* GetStatusBar() override { return m_hasStatusBar ? this : nullptr; }
  IPropEditor* GetPropertyWindow() override { return m_pPropertyWindow; }
  IPropEditor* GetPropertyDialog() override { return m_pPropertyDialog; }
  IPropertyRefresh* GetPropertyRefresh() override { return m_hasPropertyRefresh ? this : nullptr; }
  IReportSetupTestApp* GetReportSetupTestApp() override {
    return m_regressionTestMode ? this : nullptr;
  }
  RegistryAccess& GetRegistryAccess() override { return m_registry; }
  AString GetWorkingDirectory() const override { return m_workingDirectory; }
  // Through the modal driver (a queued answer); the box is recorded there.
  int MessageBox(const AString& text, UINT type) override;

  // --- IUIService
  void UpdateContext(const VelmarCommandContext& context) override {
    m_contexts.push_back(context);
  }
  void ShowMessages(int a, int b, int c, const AString& text) override {
    m_messageDisplays.push_back({a, b, c, text});
  }

  // --- IToolbarService
  bool RegisterToolbar(const std::wstring& toolbarName, const ToolBarIDs* buttons,
                       const std::wstring& contextName, HINSTANCE resources, int flags) override;
  bool AttachToolbarToContext(const std::wstring& contextName, const std::wstring& toolbarName,
                              const ToolBarIDs* buttons) override;

  // --- IStatusBar
  bool SetPanes(const StatusPaneInfo* panes, int count, const void* owner) override;
  const void* GetOwner() const override { return m_paneOwner; }
  void RemovePanes() override;
  CWnd* GetStatusWindow() override;

  // --- IPropertyRefresh
  void RefreshProperties(IPropOwner* owner) override { m_refreshedOwners.push_back(owner); }

  // --- IReportSetupTestApp
  bool IsRegressionTestMode() const override { return m_regressionTestMode; }

  // --- Set-up
  // The message manager handed out (null: none); until set, the process-wide one
  // (GetGlobalIMessageManager).
  void SetMessageManager(IMessageManager* manager) {
    m_pMessageManager = manager;
    m_managerSet = true;
  }
  // The desktop starts with editors of its own (OwnPropertyWindow, OwnPropertyDialog); another
  // editor (or none) may take their place.
  void SetPropertyWindow(IPropEditor* editor) { m_pPropertyWindow = editor; }
  void SetPropertyDialog(IPropEditor* editor) { m_pPropertyDialog = editor; }
  CPropEditor& OwnPropertyWindow() { return m_ownWindow; }
  CPropEditor& OwnPropertyDialog() { return m_ownDialog; }
  void SetWorkingDirectory(const AString& dir) { m_workingDirectory = dir; }
  void SetRegressionTestMode(bool on) { m_regressionTestMode = on; }
  // Switch single services off (their getters answer null).
  bool m_hasUIService = true;
  bool m_hasToolbarService = true;
  bool m_hasStatusBar = true;
  bool m_hasPropertyRefresh = true;

  // --- What was asked
  int m_optionsChangedCount = 0;
  std::vector<AString> m_statusTexts;
  std::vector<VelmarCommandContext> m_contexts;
  std::vector<MessageDisplay> m_messageDisplays;
  std::vector<ToolbarCall> m_toolbarCalls;
  std::vector<Pane> m_panes;  // the client panes shown now
  int m_paneListsSet = 0;
  // The module state current at each pane change (SetPanes, RemovePanes), by name.
  std::vector<std::string> m_paneModuleStates;
  std::vector<IPropOwner*> m_refreshedOwners;

 private:
  IMessageManager* m_pMessageManager = nullptr;
  bool m_managerSet = false;
  CPropEditor m_ownWindow{false};
  CPropEditor m_ownDialog{true};
  IPropEditor* m_pPropertyWindow = &m_ownWindow;
  IPropEditor* m_pPropertyDialog = &m_ownDialog;
  RegistryAccess m_registry;
  AString m_workingDirectory;
  bool m_regressionTestMode = false;
  const void* m_paneOwner = nullptr;
  // The edit windows of the panes, taken over from the client.
  std::vector<std::unique_ptr<CStatusEdit>> m_paneEdits;
  std::unique_ptr<CWnd> m_statusWindow;
};

// The desktop GetGlobalIDesktop answers until a host installs its own: one CDesktop per process.
CDesktop& GetDefaultDesktop();
// Tests: a fresh default desktop, installed as the global one.
void ResetGlobalIDesktop();
