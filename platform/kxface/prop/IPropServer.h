#pragma once
// A server of properties to the host's property editor: the object behind one item's rows. The
// editor asks it for the rows of a tab and hands it the rows the user changed, with the host
// command that carries the change. Four slots have no default (adding itself to the editor's
// tabs, the three-argument row listing, applying changes, and whether a row exists); the
// others answer neutrally. Two defaults report that a server failed to implement them.
#include <vector>

#include "kxcore/string/AString.h"
#include "kxface/prop/PropChange.h"

class IDesignEditorInstance;
class IPropEditor;
class IVelmarCommand;
class Property;
class PropList;

class IPropServer {
 public:
  virtual ~IPropServer();
  virtual int GetServerKind(int query);
  // Adds the server to the editor's tabs of its tab types; the editor has those tabs already.
  virtual bool AddToTabs(IPropEditor& editor) = 0;
  // The rows of one tab; listAll asks for the rows of switched-off features too. By default
  // the three-argument form.
  virtual void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll);
  virtual void GetProps(PropList& list, IDesignEditorInstance* context, int tabType) = 0;
  // The changed rows of one tab; answers whether anything was changed.
  virtual bool ApplyPropChanges(PropChanges& propChanges, IVelmarCommand* command, int tabType) = 0;
  virtual AString GetPropHelpText(const AString& name);
  virtual AString GetDisplayName() const;
  virtual int GetPropServerID();
  virtual void OnTabActivated(int tabType);
  virtual void OnEditorClosed();
  virtual bool IsReadOnlyServer() const;
  // Whether the server lists a row of that name now.
  virtual bool DoesPropExist(const AString& name) = 0;
  virtual int GetPropCount(int tabType);
  virtual bool CanEditProps() const;
  virtual bool CanUndoProps() const;
  virtual bool ShowsInWindow() const;
  virtual bool ShowsUnits() const;
  virtual int GetHelpID() const;
  virtual bool HasCustomTabs() const;
  virtual void* GetServerData();
  // Servers that keep these defaults report "Need to implement GetTabTypes" and
  // "Need to implement GetNonVirtualProperty" when they are called.
  virtual void GetTabTypes(std::vector<int>& tabTypes);
  virtual Property* GetNonVirtualProperty(const AString& name);
  virtual bool IsVirtualServer() const;
  virtual int GetServerVersion() const;
};
