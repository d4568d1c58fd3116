/*
 * Collects property tabs and the servers behind them, and carries the user's edits back to those
 * servers. Rows are not cached: ListTab asks the servers afresh, both when an edit is checked and
 * again when it is applied. QueueEdit and PressButton put accepted edits in one queue shared by
 * all tabs, and Apply takes out those of its tab. A typed edit is stored as text and replayed on
 * each server's current row, while a button edit keeps the pressed rows themselves.
 */
#include "kxface/prop/CPropEditor.h"

#include <algorithm>

#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/IPropServer.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/PropTab.h"

// The tab object is owned, the servers are not: they must stay alive until the tabs are cleared,
// since listing and applying call them.
struct CPropEditor::Tab {
  std::unique_ptr<PropTab> tab;
  std::vector<IPropServer*> servers;
};

// A queued edit: a typed text, or a pressed button with the rows (and their lists, which own
// the clients) that each server gets.
struct CPropEditor::Edit {
  int tabType = 0;
  AString rowName;
  AString text;
  bool button = false;
  // Keeping the lists here keeps the pointers in pressedRows valid until the edit is applied or
  // dropped.
  std::vector<ServerRows> pressedLists;
  std::vector<Property*> pressedRows;  // one per entry of pressedLists
};

namespace {

// The row an edit by name reaches: the first of that label that is no heading. A heading shows
// no cell to type into or press, so a row that shares its label with the heading above it (a
// "Scaling" menu under the "Scaling" heading) is reached by the label all the same.
Property* RowNamed(const PropList& rows, const AString& name) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Property& row = rows[i];
    if (row.GetKind() != kHeadingPropKind && row.PropertyName() == name) return &row;
  }
  return nullptr;
}

}  // namespace

CPropEditor::CPropEditor(bool dialog) : m_isDialog(dialog) {}

CPropEditor::~CPropEditor() = default;

CPropEditor::Tab* CPropEditor::FindTabEntry(int tabType) const {
  for (const auto& t : m_tabs)
    if (t->tab->GetTabType() == tabType) return t.get();
  return nullptr;
}

bool CPropEditor::HasTab(int tabType) const { return FindTabEntry(tabType) != nullptr; }

// Ownership passes at once, so a refused tab (its type is present already) is deleted here and the
// caller must not use it again.
bool CPropEditor::AddTab(PropTab* tab) {
  std::unique_ptr<PropTab> owned(tab);
  if (!owned || HasTab(owned->GetTabType())) return false;
  auto entry = std::make_unique<Tab>();
  entry->tab = std::move(owned);
  m_tabs.push_back(std::move(entry));
  return true;
}

// Adding a server twice is no error: it stays listed once and the answer is still true.
bool CPropEditor::AddServerToTab(IPropServer* server, int tabType) {
  Tab* tab = FindTabEntry(tabType);
  if (!tab || !server) return false;
  if (std::find(tab->servers.begin(), tab->servers.end(), server) == tab->servers.end())
    tab->servers.push_back(server);
  return true;
}

// Queued edits go with the tabs, since they refer to tab types and servers that are no longer
// held.
void CPropEditor::Clear() {
  m_edits.clear();
  m_tabs.clear();
}

void CPropEditor::BeginFilling(const IPropOwner* owner) {
  Clear();
  m_pOwner = owner;
  m_filling = true;
}

void CPropEditor::EndFilling(const IPropOwner*) { m_filling = false; }

void CPropEditor::SetOwnerContext(const IPropOwner* owner, IProject* project,
                                  IDesignEditorInstance* instance, const AString& moduleName,
                                  bool dialog) {
  // Each fill of the dialog starts from nothing; the window is emptied by BeginFilling.
  if (dialog && m_isDialog) Clear();
  m_pOwner = owner;
  m_pProject = project;
  m_pInstance = instance;
  m_moduleName = moduleName;
}

bool CPropEditor::HoldsServer(const IPropServer* server) const {
  for (const auto& t : m_tabs)
    if (std::find(t->servers.begin(), t->servers.end(), server) != t->servers.end()) return true;
  return false;
}

void CPropEditor::Release(const IPropOwner* owner) {
  // Only the current owner can release the editor, so a late call from an earlier owner does not
  // empty the tabs its successor has filled.
  if (owner != m_pOwner) return;
  Clear();
  m_pOwner = nullptr;
  m_shown = false;
}

void CPropEditor::Show(int, int) { m_shown = true; }

std::vector<const PropTab*> CPropEditor::GetTabs() const {
  std::vector<const PropTab*> tabs;
  for (const auto& t : m_tabs) tabs.push_back(t->tab.get());
  return tabs;
}

const PropTab* CPropEditor::FindTab(int tabType) const {
  const Tab* tab = FindTabEntry(tabType);
  return tab ? tab->tab.get() : nullptr;
}

std::vector<IPropServer*> CPropEditor::GetServers(int tabType) const {
  const Tab* tab = FindTabEntry(tabType);
  return tab ? tab->servers : std::vector<IPropServer*>();
}

std::vector<CPropEditor::ServerRows> CPropEditor::ListTab(int tabType) const {
  std::vector<ServerRows> listed;
  for (IPropServer* server : GetServers(tabType)) {
    ServerRows entry{server, std::make_unique<PropList>(1)};
    server->GetProps(*entry.rows, m_pInstance, tabType, false);
    listed.push_back(std::move(entry));
  }
  return listed;
}

// One server whose row takes the text is enough to queue the edit. If one server lists the row
// read-only and a second refuses the text, the answer is that the text is no value; if a third
// takes it, the edit is queued. The three flags record how far the best row got, which picks the
// message.
AString CPropEditor::QueueEdit(int tabType, const AString& rowName, const AString& text) {
  if (!HasTab(tabType)) return AString::Format(L"the editor has no tab %d", tabType);
  bool listed = false;
  bool editable = false;
  bool taken = false;
  for (const ServerRows& entry : ListTab(tabType)) {
    const Property* row = RowNamed(*entry.rows, rowName);
    if (!row) continue;
    listed = true;
    if (row->IsReadOnly() || row->GetKind() == kButtonPropKind) continue;
    editable = true;
    // The text is tried on a clone, so checking leaves the listed row as it was.
    if (row->Clone()->SetValueText(text)) taken = true;
  }
  if (!listed)
    return AString::Format(L"no server of tab %d lists a row '%s'", tabType, rowName.c_str());
  if (!editable) return AString::Format(L"row '%s' cannot be typed into", rowName.c_str());
  if (!taken)
    return AString::Format(L"'%s' is no value of row '%s'", text.c_str(), rowName.c_str());
  auto edit = std::make_unique<Edit>();
  edit->tabType = tabType;
  edit->rowName = rowName;
  edit->text = text;
  m_edits.push_back(std::move(edit));
  return AString();
}

AString CPropEditor::PressButton(int tabType, const AString& rowName, bool& changed) {
  changed = false;
  if (!HasTab(tabType)) return AString::Format(L"the editor has no tab %d", tabType);
  auto edit = std::make_unique<Edit>();
  for (ServerRows& entry : ListTab(tabType)) {
    // The cast gives null both for a missing row and for a row of another kind, so such servers
    // are passed over.
    auto* button = dynamic_cast<ButtonProp*>(RowNamed(*entry.rows, rowName));
    if (!button || button->IsReadOnly()) continue;
    edit->pressedRows.push_back(button);
    // Moving the entry moves only the pointer to its list, so the button stored just before stays
    // valid.
    edit->pressedLists.push_back(std::move(entry));
  }
  if (edit->pressedRows.empty())
    return AString::Format(L"no server of tab %d lists a button '%s'", tabType, rowName.c_str());
  auto* first = static_cast<ButtonProp*>(edit->pressedRows.front());
  changed = first->Press();
  // A press without a change is no error: the text is empty, and the edit is discarded with its
  // lists.
  if (!changed) return AString();
  // The other servers' rows take the value the user chose once.
  for (std::size_t i = 1; i < edit->pressedRows.size(); ++i) {
    IButtonPropClient* other = static_cast<ButtonProp*>(edit->pressedRows[i])->GetClient();
    if (other && first->GetClient()) other->AssignData(*first->GetClient());
  }
  edit->tabType = tabType;
  edit->rowName = rowName;
  edit->button = true;
  m_edits.push_back(std::move(edit));
  return AString();
}

bool CPropEditor::HasQueuedEdits(int tabType) const {
  return std::any_of(m_edits.begin(), m_edits.end(),
                     [tabType](const auto& e) { return e->tabType == tabType; });
}

std::vector<CPropEditor::Answer> CPropEditor::Apply(int tabType, IVelmarCommand* command) {
  // The tab's edits leave the queue before any server is called, so an edit queued during the
  // calls stays for a later Apply. Moving them out leaves null entries, which the erase below
  // removes.
  std::vector<std::unique_ptr<Edit>> edits;
  for (auto& e : m_edits)
    if (e->tabType == tabType) edits.push_back(std::move(e));
  std::erase(m_edits, nullptr);

  std::vector<Answer> answers;
  for (const ServerRows& entry : ListTab(tabType)) {
    // Owns the changed copies that changes points to, so it has to live until ApplyPropChanges
    // returns.
    std::vector<std::unique_ptr<Property>> changedRows;
    PropChanges changes;
    for (const auto& edit : edits) {
      if (edit->button) {
        // A pressed row goes only to the server that listed it, found by comparing server
        // pointers.
        for (std::size_t i = 0; i < edit->pressedLists.size(); ++i)
          if (edit->pressedLists[i].server == entry.server)
            changes.push_back({edit->pressedRows[i], PropChange::kValueChanged});
        continue;
      }
      const Property* listed = RowNamed(*entry.rows, edit->rowName);
      // Queueing needed just one willing server, so the others are checked again here and skipped
      // when their row is missing, read-only or refuses the text.
      if (!listed || listed->IsReadOnly()) continue;
      // Each edit starts from the listed row, not from the previous edit's copy. Typing 5 and then
      // 7 into one row gives the server two changes, 5 first.
      std::unique_ptr<Property> changedRow = listed->Clone();
      if (!changedRow->SetValueText(edit->text)) continue;
      changes.push_back({changedRow.get(), PropChange::kValueChanged});
      changedRows.push_back(std::move(changedRow));
    }
    if (changes.empty()) continue;
    answers.push_back({entry.server, entry.server->ApplyPropChanges(changes, command, tabType)});
  }
  return answers;
}

void CPropEditor::DropQueuedEdits() { m_edits.clear(); }
