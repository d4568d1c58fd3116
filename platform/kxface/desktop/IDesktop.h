#pragma once
// The host's desktop: the services a module reaches through GetGlobalIDesktop(). Any service
// getter may answer null when the host has no such service.
#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

class IMessageManager;
class IPropEditor;
class IPropertyRefresh;
class IReportSetupTestApp;
class IStatusBar;
class IToolbarService;
class IUIService;
class RegistryAccess;

class IDesktop {
 public:
  virtual ~IDesktop() = default;

  virtual IMessageManager* GetMessageManager() = 0;
  virtual IUIService* GetUIService() = 0;
  // Tells the desktop that the user changed options (after an options sheet's OK).
  virtual void OnOptionsChanged() = 0;
  virtual IToolbarService* GetToolbarService() = 0;
  // The status line text.
  virtual void SetStatusText(const AString& text) = 0;
  virtual IStatusBar* GetStatusBar() = 0;
  // The property window (always there when the desktop is) and the property dialog.
  virtual IPropEditor* GetPropertyWindow() = 0;
  virtual IPropEditor* GetPropertyDialog() = 0;
  // The second interface: property refresh for an owner.
  virtual IPropertyRefresh* GetPropertyRefresh() = 0;
  // Offered only by regression-testing hosts.
  virtual IReportSetupTestApp* GetReportSetupTestApp() = 0;
  // The desktop's own registry access (its base is the desktop's registry root).
  virtual RegistryAccess& GetRegistryAccess() = 0;
  // The directory file dialogs start in.
  virtual AString GetWorkingDirectory() const = 0;
  // A message box owned by the desktop (MB_* flags); answers IDOK, IDYES, IDNO ...
  virtual int MessageBox(const AString& text, UINT type) = 0;
};

// The process-wide desktop; null when the host has none.
IDesktop* GetGlobalIDesktop();
// The host (or a test) installs its desktop; null removes it. The desktop stays the caller's.
void SetGlobalIDesktop(IDesktop* desktop);
