/*
 * Gives dialogs stateless helpers that change the window's frame, limit its size, record its
 * place, measure texts and show message boxes through one shared route.
 */
#include "properties/SchemeDialogFrame.h"

#include <algorithm>

#include "kxface/desktop/IDesktop.h"
#include "mfc/gdi/CDC.h"
#include "mfc/modal/ModalDriver.h"
#include "mfc/wnd/CWnd.h"
#include "plot/DialogPositionRegistry.h"
#include "win32/WinSystem.h"

namespace SchemeDialogFrame {

namespace {

int DesktopMessageBox(const AString& text, UINT type) {
  // Without a global desktop the MFC box is shown instead, so the user is still asked or told.
  if (IDesktop* desktop = GetGlobalIDesktop()) return desktop->MessageBox(text, type);
  return AfxMessageBox(text.ToUtf8().c_str(), type);
}

}  // namespace

void MakeResizable(CWnd& dialog) { dialog.ModifyStyle(0, WS_THICKFRAME); }

void ApplyMinTrackSize(MINMAXINFO* info, int width, int height) {
  // Until a real size is known, the limits already in the structure stay in force.
  if (!info || width <= 0 || height <= 0) return;
  info->ptMinTrackSize.x = width;
  info->ptMinTrackSize.y = height;
}

void StorePosition(const CWnd& dialog, long dialogID) {
  RECT window{};
  dialog.GetWindowRect(&window);
  DialogPositionRegistry::WriteDialogPosition(window, dialogID);
}

int WidestText(CWnd& control, const std::vector<std::string>& texts) {
  CDC* dc = control.GetDC();
  if (!dc) return 0;
  // Starting at 0 makes an empty list give 0; widths of 40, 75 and 60 give 75.
  int widest = 0;
  for (const std::string& text : texts)
    widest = std::max(widest, static_cast<int>(dc->GetTextExtent(CString(text.c_str())).cx));
  // Pairs with GetDC above, so an early return added between the two must release the context as
  // well.
  control.ReleaseDC(dc);
  return widest;
}

bool AskYesNoWarning(const AString& text) {
  // An answer other than Yes counts as a refusal.
  return DesktopMessageBox(text, MB_YESNO | MB_ICONWARNING) == IDYES;
}

void ReportNotSaved(const AString& name) {
  DesktopMessageBox(L"The enum display scheme \"" + name + L"\" could not be saved.",
                    MB_OK | MB_ICONERROR);
}

}  // namespace SchemeDialogFrame
