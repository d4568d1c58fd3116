#pragma once
// One mechanism behind every modal: dialogs (DoModal), property sheets, popup menus
// (TrackPopupMenu), file dialogs and message boxes. A test or a host scenario queues a handler
// per modal, in the order the modals will appear; each modal takes the handler at the front of
// the queue. A dialog handler runs on the live dialog after OnInitDialog and must end it (press
// OK or Cancel). A modal with no handler, a handler of the wrong kind or id, or a dialog left
// open by its handler fails loudly (ModalFailure is thrown, and the failure hook is told)
// instead of waiting for a user who is not there.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "win32/WinTypes.h"

class CDialog;
class CPropertySheet;
class CMenu;
class CFileDialog;
class CWnd;

enum class ModalKind { Dialog, PropertySheet, PopupMenu, FileDialog, MessageBox };
const char* ModalKindName(ModalKind kind);

class ModalFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MessageBoxRequest {
  std::string text;
  std::string caption;
  UINT type = 0;  // MB_* flags
};

// One modal that was shown, for tests to check what the user saw.
struct ModalRecord {
  ModalKind kind = ModalKind::Dialog;
  UINT id = 0;          // dialog template id; 0 for the others
  std::string caption;  // sheet or message-box caption, file dialog title
  std::string text;     // message-box text
  INT_PTR result = 0;   // what the modal returned
};

class ModalDriver {
 public:
  static constexpr UINT kAnyId = 0xFFFFFFFFu;

  using DialogHandler = std::function<void(CDialog&)>;
  using SheetHandler = std::function<void(CPropertySheet&)>;
  using MenuHandler = std::function<UINT(CMenu&)>;  // the chosen command, 0 for none
  using FileHandler =
      std::function<INT_PTR(CFileDialog&)>;  // IDOK (after SetChosenPath) or IDCANCEL
  using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

  // Queueing. Dialogs are matched by template id (kAnyId matches any dialog).
  static void QueueDialog(UINT templateId, DialogHandler handler);
  static void QueueDialogResult(UINT templateId, int result);  // presses OK (IDOK) or Cancel
  static void QueueSheet(SheetHandler handler);
  static void QueueSheetResult(int result);
  static void QueueMenu(MenuHandler handler);
  static void QueueMenuChoice(UINT command);  // 0 dismisses the menu
  static void QueueFileDialog(FileHandler handler);
  static void QueueFileChoice(const std::string& path);  // an empty path cancels
  static void QueueMessageBox(MessageBoxHandler handler);
  static void QueueMessageBoxAnswer(int answer);

  // Takes back the message-box handler queued last, for a box that may not come (a failure's
  // report): false, and nothing taken, when the last entry is not one or there is none.
  static bool TakeBackMessageBox();

  static std::size_t PendingCount();
  static std::vector<std::string> DescribePending();  // e.g. "Dialog 45200"
  static const std::vector<ModalRecord>& History();
  // Empties the queue, the history and the failure log; the failure hook stays.
  static void Reset();

  // Told of every failure before it is thrown (a test fixture can record a test failure here
  // even when module code swallows the exception).
  static void SetFailureHook(std::function<void(const std::string&)> hook);
  static const std::vector<std::string>& FailureLog();

  // Entry points of the modals themselves.
  static INT_PTR RunDialog(CDialog& dlg, UINT templateId);
  static INT_PTR RunSheet(CPropertySheet& sheet);
  static UINT RunMenu(CMenu& menu);
  static INT_PTR RunFileDialog(CFileDialog& dlg);
  static int RunMessageBox(const MessageBoxRequest& request);
  [[noreturn]] static void Fail(const std::string& what);
};

// Message boxes of the framework, answered by the modal driver.
int AfxMessageBox(const char* text, UINT type = 0, UINT helpId = 0);
int AfxMessageBox(UINT stringId, UINT type = 0, UINT helpId = 0);
