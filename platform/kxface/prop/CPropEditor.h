#pragma once
// The desktop's property editor: the docked window, or the modal dialog (open only while
// shown). It keeps the tabs in the order they were added, each with the servers added to it.
// Listing a tab asks each of its servers for its rows. Edits are queued by row name (the first
// row of that name that is no heading) and applied per tab: each server that lists the row gets its
// own changed copy of it (a button row is pressed once, on the first server's row, and the others
// take the pressed client's data), and each server answers whether it changed something.
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxface/prop/IPropEditor.h"

class IVelmarCommand;
class Property;
class PropList;

class CPropEditor : public IPropEditor {
 public:
  // The rows one server listed for a tab.
  struct ServerRows {
    IPropServer* server = nullptr;
    std::unique_ptr<PropList> rows;
  };
  // What one server answered to an apply.
  struct Answer {
    IPropServer* server = nullptr;
    bool changed = false;
  };

  explicit CPropEditor(bool dialog = false);
  ~CPropEditor() override;
  CPropEditor(const CPropEditor&) = delete;
  CPropEditor& operator=(const CPropEditor&) = delete;

  // --- IPropEditor
  const IPropOwner* GetCurrentOwner() const override { return m_pOwner; }
  bool IsOpen() const override { return !m_isDialog || m_shown; }
  bool HasTab(int tabType) const override;
  bool AddTab(PropTab* tab) override;
  bool AddServerToTab(IPropServer* server, int tabType) override;
  void BeginFilling(const IPropOwner* owner) override;
  void EndFilling(const IPropOwner* owner) override;
  void SetOwnerContext(const IPropOwner* owner, IProject* project, IDesignEditorInstance* instance,
                       const AString& moduleName, bool dialog = false) override;
  bool HoldsServer(const IPropServer* server) const override;
  void Release(const IPropOwner* owner) override;
  void Show(int page, int position) override;

  // --- What it shows
  bool IsDialog() const { return m_isDialog; }
  bool IsFilling() const { return m_filling; }
  void Close() { m_shown = false; }
  // The tabs in order.
  std::vector<const PropTab*> GetTabs() const;
  const PropTab* FindTab(int tabType) const;
  std::vector<IPropServer*> GetServers(int tabType) const;
  IDesignEditorInstance* GetDesignEditorInstance() const { return m_pInstance; }
  IProject* GetProject() const { return m_pProject; }
  const AString& GetModuleName() const { return m_moduleName; }
  // Each server's rows of the tab, in the tab's server order.
  std::vector<ServerRows> ListTab(int tabType) const;

  // --- Editing. Each answers an empty text when done, else what was wrong.
  // Queues a typed value for the row: some server must list it, editable, and take the text.
  AString QueueEdit(int tabType, const AString& rowName, const AString& text);
  // Presses the button row (its client runs its dialog); queued when the client changed.
  // `changed` tells whether it did.
  AString PressButton(int tabType, const AString& rowName, bool& changed);
  bool HasQueuedEdits(int tabType) const;
  // Hands each server of the tab its changed rows under the command; the queue of the tab is
  // emptied. Servers given no row are not asked.
  std::vector<Answer> Apply(int tabType, IVelmarCommand* command);
  void DropQueuedEdits();

 private:
  struct Tab;
  struct Edit;
  Tab* FindTabEntry(int tabType) const;
  void Clear();

  bool m_isDialog;
  bool m_shown = false;
  bool m_filling = false;
  const IPropOwner* m_pOwner = nullptr;
  IProject* m_pProject = nullptr;
  IDesignEditorInstance* m_pInstance = nullptr;
  AString m_moduleName;
  std::vector<std::unique_ptr<Tab>> m_tabs;
  std::vector<std::unique_ptr<Edit>> m_edits;
};
