#pragma once
// The object that filled the host's property editor, as the editor sees it: the editor sends
// it notifications, each doing nothing unless the owner says otherwise (the last answers
// false), so an IPropOwner of its own is an owner that holds no properties.
class IPropEditor;
class IPropServer;
class IVelmarCommand;

class IPropOwner {
 public:
  virtual void OnEditorShown(IPropEditor*) {}
  virtual void OnEditorHidden(IPropEditor*) {}
  virtual void OnBeforeApply(IPropEditor*, int, IVelmarCommand*) {}
  virtual void OnAfterApply(IPropEditor*, int, IVelmarCommand*) {}
  virtual void OnTabChanged(IPropEditor*, int) {}
  virtual void OnServerRemoved(IPropEditor*, IPropServer*) {}
  virtual void OnEditorReleased() {}
  virtual bool WantsRefresh() { return false; }
};
