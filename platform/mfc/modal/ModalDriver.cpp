/*
 * Stands in for the user by answering modals from a queue of prepared handlers. The Queue methods
 * append entries to one shared state; a Run method takes the front entry through Take, lets its
 * handler act, adds a record to the history and returns the result to the modal. A mismatch or a
 * dialog left open ends in Fail, which throws, so such a modal leaves no history record. Handlers
 * must therefore be queued before the modal starts, in the order of appearance.
 */
#include "mfc/modal/ModalDriver.h"

#include <deque>

#include "mfc/app/CWinApp.h"
#include "mfc/app/ModuleState.h"
#include "mfc/core/CString.h"
#include "mfc/dlg/CDialog.h"
#include "mfc/dlg/CFileDialog.h"
#include "mfc/dlg/CPropertySheet.h"
#include "mfc/menu/CMenu.h"

namespace {

// The Queue methods fill only the handler that belongs to kind, and id takes part in matching for
// dialogs alone.
struct Entry {
  ModalKind kind = ModalKind::Dialog;
  UINT id = ModalDriver::kAnyId;
  ModalDriver::DialogHandler dialog;
  ModalDriver::SheetHandler sheet;
  ModalDriver::MenuHandler menu;
  ModalDriver::FileHandler file;
  ModalDriver::MessageBoxHandler box;
};

struct DriverState {
  std::deque<Entry> queue;
  std::vector<ModalRecord> history;
  std::vector<std::string> failures;
  std::function<void(const std::string&)> hook;
};

DriverState& D() {
  static DriverState d;
  return d;
}

std::string Describe(const Entry& e) {
  std::string s = ModalKindName(e.kind);
  if (e.kind == ModalKind::Dialog) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on " " + std::string.
    s += ' ';
    s += e.id == ModalDriver::kAnyId ? std::string("(any)") : std::to_string(e.id);
  }
  return s;
}

// The front entry, which must be for this modal.
Entry Take(ModalKind kind, UINT id, const std::string& shown) {
  auto& q = D().queue;
  // Fail does not return, so front is never called on an empty queue.
  if (q.empty()) ModalDriver::Fail("no handler queued for " + shown);
  Entry e = std::move(q.front());
  if (e.kind != kind || (kind == ModalKind::Dialog && e.id != ModalDriver::kAnyId && e.id != id))
    ModalDriver::Fail(shown + " appeared while the next handler is for " + Describe(e));
  // Removed before the caller runs the handler, so a modal opened from inside that handler meets
  // the next entry.
  q.pop_front();
  return e;
}

}  // namespace

const char* ModalKindName(ModalKind kind) {
  switch (kind) {
    case ModalKind::Dialog:
      return "Dialog";
    case ModalKind::PropertySheet:
      return "PropertySheet";
    case ModalKind::PopupMenu:
      return "PopupMenu";
    case ModalKind::FileDialog:
      return "FileDialog";
    case ModalKind::MessageBox:
      return "MessageBox";
  }
  return "?";
}

void ModalDriver::QueueDialog(UINT templateId, DialogHandler handler) {
  Entry e;
  e.kind = ModalKind::Dialog;
  e.id = templateId;
  e.dialog = std::move(handler);
  D().queue.push_back(std::move(e));
}

// OK and Cancel go through the dialog's own button methods, while other results end it directly.
// Should a button method leave the dialog open, RunDialog fails.
void ModalDriver::QueueDialogResult(UINT templateId, int result) {
  QueueDialog(templateId, [result](CDialog& dlg) {
    if (result == IDOK)
      dlg.PressOK();
    else if (result == IDCANCEL)
      dlg.PressCancel();
    else
      dlg.EndDialog(result);
  });
}

void ModalDriver::QueueSheet(SheetHandler handler) {
  Entry e;
  e.kind = ModalKind::PropertySheet;
  e.sheet = std::move(handler);
  D().queue.push_back(std::move(e));
}

void ModalDriver::QueueSheetResult(int result) {
  QueueSheet([result](CPropertySheet& sheet) {
    // Every result other than IDOK presses Cancel.
    sheet.PressButton(result == IDOK ? PSBTN_OK : PSBTN_CANCEL);
  });
}

void ModalDriver::QueueMenu(MenuHandler handler) {
  Entry e;
  e.kind = ModalKind::PopupMenu;
  e.menu = std::move(handler);
  D().queue.push_back(std::move(e));
}

void ModalDriver::QueueMenuChoice(UINT command) {
  // The command is captured by value because the handler runs after this call has returned.
  QueueMenu([command](CMenu&) { return command; });
}

void ModalDriver::QueueFileDialog(FileHandler handler) {
  Entry e;
  e.kind = ModalKind::FileDialog;
  e.file = std::move(handler);
  D().queue.push_back(std::move(e));
}

void ModalDriver::QueueFileChoice(const std::string& path) {
  QueueFileDialog([path](CFileDialog& dlg) -> INT_PTR {
    if (path.empty()) return IDCANCEL;
    dlg.SetChosenPath(path.c_str());
    return IDOK;
  });
}

void ModalDriver::QueueMessageBox(MessageBoxHandler handler) {
  Entry e;
  e.kind = ModalKind::MessageBox;
  e.box = std::move(handler);
  D().queue.push_back(std::move(e));
}

void ModalDriver::QueueMessageBoxAnswer(int answer) {
  QueueMessageBox([answer](const MessageBoxRequest&) { return answer; });
}

bool ModalDriver::TakeBackMessageBox() {
  auto& q = D().queue;
  // Looks at the back of the queue, so handlers queued earlier keep their place.
  if (q.empty() || q.back().kind != ModalKind::MessageBox) return false;
  q.pop_back();
  return true;
}

std::size_t ModalDriver::PendingCount() { return D().queue.size(); }

std::vector<std::string> ModalDriver::DescribePending() {
  std::vector<std::string> out;
  for (const Entry& e : D().queue) out.push_back(Describe(e));
  return out;
}

const std::vector<ModalRecord>& ModalDriver::History() { return D().history; }

void ModalDriver::Reset() {
  D().queue.clear();
  D().history.clear();
  D().failures.clear();
}

void ModalDriver::SetFailureHook(std::function<void(const std::string&)> hook) {
  D().hook = std::move(hook);
}

const std::vector<std::string>& ModalDriver::FailureLog() { return D().failures; }

void ModalDriver::Fail(const std::string& what) {
  const std::string text = "modal driver: " + what;
  // Logged before the hook runs, so the entry is kept even if the hook itself throws.
  D().failures.push_back(text);
  if (D().hook) D().hook(text);
  throw ModalFailure(text);
}

INT_PTR ModalDriver::RunDialog(CDialog& dlg, UINT templateId) {
  const std::string shown = "Dialog " + std::to_string(templateId);
  Entry e = Take(ModalKind::Dialog, templateId, shown);
  ModalRecord rec;
  rec.kind = ModalKind::Dialog;
  rec.id = templateId;
  CString caption;
  // Read before the handler runs, so the record keeps the caption the dialog opened with.
  dlg.GetWindowText(caption);
  rec.caption = caption.str();
  if (e.dialog) e.dialog(dlg);
  // Checked before the end result is read, since a dialog that is still open has no result to
  // report.
  if (!dlg.IsEnded()) Fail(shown + " was left open by its handler");
  rec.result = dlg.GetEndResult();
  // Added only after the handler returns, so modals it opened stand earlier in the history than
  // this dialog.
  D().history.push_back(rec);
  return rec.result;
}

INT_PTR ModalDriver::RunSheet(CPropertySheet& sheet) {
  const std::string shown = "PropertySheet \"" + sheet.GetTitle().str() + "\"";
  Entry e = Take(ModalKind::PropertySheet, 0, shown);
  if (e.sheet) e.sheet(sheet);
  if (!sheet.IsEnded()) Fail(shown + " was left open by its handler");
  ModalRecord rec;
  rec.kind = ModalKind::PropertySheet;
  // Read again after the handler, so the record shows a title that was changed meanwhile, whereas
  // the failure text uses the first one.
  rec.caption = sheet.GetTitle().str();
  rec.result = sheet.GetEndResult();
  D().history.push_back(rec);
  return rec.result;
}

// The command is returned without checking that the menu has it; CMenu::TrackPopupMenu does that,
// after the record is already in the history.
UINT ModalDriver::RunMenu(CMenu& menu) {
  Entry e = Take(ModalKind::PopupMenu, 0, "PopupMenu " + menu.Describe());
  const UINT cmd = e.menu ? e.menu(menu) : 0;
  ModalRecord rec;
  rec.kind = ModalKind::PopupMenu;
  // Described again after the handler, so changes it made to the menu show up in the record.
  rec.text = menu.Describe();
  rec.result = cmd;
  D().history.push_back(rec);
  return cmd;
}

INT_PTR ModalDriver::RunFileDialog(CFileDialog& dlg) {
  const char* title = dlg.m_ofn.lpstrTitle;
  Entry e = Take(ModalKind::FileDialog, 0,
                 std::string("FileDialog") + (title ? std::string(" \"") + title + "\"" : ""));
  const INT_PTR result = e.file ? e.file(dlg) : IDCANCEL;
  ModalRecord rec;
  rec.kind = ModalKind::FileDialog;
  rec.caption = title ? title : "";
  // Holds the path as the handler left it, whether the dialog was accepted or cancelled.
  rec.text = dlg.GetPathName().str();
  rec.result = result;
  D().history.push_back(rec);
  return result;
}

int ModalDriver::RunMessageBox(const MessageBoxRequest& request) {
  Entry e = Take(ModalKind::MessageBox, 0, "MessageBox \"" + request.text + "\"");
  // An entry with an empty handler counts as Cancel. The answer is not compared with request.type,
  // so the handler must pick one that the caller expects.
  const int answer = e.box ? e.box(request) : IDCANCEL;
  ModalRecord rec;
  rec.kind = ModalKind::MessageBox;
  rec.caption = request.caption;
  rec.text = request.text;
  rec.result = answer;
  D().history.push_back(rec);
  return answer;
}

int AfxMessageBox(const char* text, UINT type, UINT) {
  MessageBoxRequest req;
  req.text = text ? text : "";
  CWinApp* app = AfxGetApp();
  // Without an application object, or with an unnamed one, the caption is empty.
  req.caption = app && !app->m_strAppName.IsEmpty() ? app->m_strAppName.str() : std::string();
  req.type = type;
  return ModalDriver::RunMessageBox(req);
}

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(stringId);
  return AfxMessageBox(text, type, helpId);
}
