// Verbs of the desktop and of what the module reports to it: messages, internal checks,
// toolbars, the defaults sheet, and echo.
#include <filesystem>

#include "ScenarioRunner.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxface/desktop/CDesktop.h"
#include "mfc/dlg/CPropertySheet.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/IPlotFactory.h"

namespace {
// The separator goes before each element but the first, so an empty list gives an empty string and
// Messages prints "[]".
std::string Join(const std::vector<AString>& args) {
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + args[i].ToUtf8();
  return out;
}
}  // namespace

void ScenarioRunner::AddDesktopVerbs() {
  Add("messages", 0, 0, "messages", &ScenarioRunner::Messages);
  Add("checks", 0, 0, "checks", &ScenarioRunner::Checks);
  Add("toolbars", 1, 1, "toolbars CONTEXT", &ScenarioRunner::Toolbars);
  Add("options", 1, 1, "options ok|cancel", &ScenarioRunner::Options);
  Add("echo", 0, SIZE_MAX, "echo TEXT...", &ScenarioRunner::Echo);
}

// Prints what was posted since the last call: with 3 shown and 5 posted it reports 2 new and lists
// indexes 3 and 4. The count must not drop below m_messagesShown, because the difference is
// unsigned.
void ScenarioRunner::Messages(const Args&) {
  MessageManager& manager = GetRecordingMessageManager();
  const std::size_t n = manager.GetNumMessages();
  m_out << "messages: " << (n - m_messagesShown) << " new\n";
  for (std::size_t i = m_messagesShown; i < n; ++i) {
    const VelmarMessage& m = manager.GetPostedMessage(i);
    m_out << "  message " << m.GetMessageID() << " severity " << m.GetSeverity() << " group "
          << m.GetGroup() << " [" << Join(m.GetArgs()) << "]\n";
  }
  m_messagesShown = n;
}

// Works like Messages but with its own counter. Only the file name of each path is printed, so the
// output does not depend on the source directory.
void ScenarioRunner::Checks(const Args&) {
  const auto& reports = diag::AssertSink::Reports();
  m_out << "internal checks: " << (reports.size() - m_checksShown) << " new\n";
  for (std::size_t i = m_checksShown; i < reports.size(); ++i)
    m_out << "  " << std::filesystem::path(reports[i].file).filename().string() << ": "
          << reports[i].expression << "\n";
  m_checksShown = reports.size();
}

void ScenarioRunner::Toolbars(const Args& a) {
  m_host.Factory().RegisterToolbars(AString::FromUtf8(a[0]).str());
  m_out << "toolbars " << a[0] << ": registered\n";
}

void ScenarioRunner::Options(const Args& a) {
  int button;
  // A wrong word throws here, before the queued page actions are taken, so they stay for the next
  // call.
  if (a[0] == "ok")
    button = PSBTN_OK;
  else if (a[0] == "cancel")
    button = PSBTN_CANCEL;
  else
    throw Error("usage: options ok|cancel");
  int pages = 0;
  std::string caption;
  // The queued page actions run once, on this sheet, whatever it answers.
  const auto actions = std::move(m_optionsActions);
  // A moved-from container may still hold elements; clearing it keeps the actions from running
  // again.
  m_optionsActions.clear();
  // Queued before RunDefaultsSheet, and it captures locals by reference, so it must run before
  // this method returns. The button comes last, once the sheet has been read and edited.
  ModalDriver::QueueSheet([&](CPropertySheet& sheet) {
    pages = sheet.GetPageCount();
    caption = sheet.GetTitle();
    for (const auto& action : actions) action(sheet);
    sheet.PressButton(button);
  });
  // The counter is cumulative, so the difference covers this run alone. Without a CDesktop both
  // values are 0 and the output says "not told".
  auto* desktop = dynamic_cast<CDesktop*>(GetGlobalIDesktop());
  const int before = desktop ? desktop->m_optionsChangedCount : 0;
  m_host.Factory().RunDefaultsSheet();
  const int notified = desktop ? desktop->m_optionsChangedCount - before : 0;
  m_out << "options \"" << caption << "\" (" << pages << " pages): " << a[0]
        << (notified ? ", desktop told of changed options" : ", desktop not told") << "\n";
}

// Without arguments this prints an empty line.
void ScenarioRunner::Echo(const Args& a) {
  for (std::size_t i = 0; i < a.size(); ++i) m_out << (i ? " " : "") << a[i];
  m_out << "\n";
}
