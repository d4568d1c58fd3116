#pragma once
// The host's property editor (the docked window or the modal dialog), as its owners see it:
// an owner fills it with tabs and adds servers to them between beginning and ending a fill,
// tells it the context the edits run in, and releases it when its servers go away.
#include "kxcore/string/AString.h"

class IDesignEditorInstance;
class IPropOwner;
class IPropServer;
class IProject;
class PropTab;

class IPropEditor {
 public:
  virtual ~IPropEditor() = default;
  // The owner whose properties the editor shows; null when none.
  virtual const IPropOwner* GetCurrentOwner() const = 0;
  virtual bool IsOwnedBy(const IPropOwner* owner) const {
    return owner != nullptr && GetCurrentOwner() == owner;
  }
  // The window is always open; the dialog only while it is shown.
  virtual bool IsOpen() const { return true; }

  // --- Filling
  virtual bool HasTab(int /*tabType*/) const { return false; }
  // The editor keeps the tab; false (and the tab deleted) when it has one of that type.
  virtual bool AddTab(PropTab* tab);
  virtual bool AddServerToTab(IPropServer* /*server*/, int /*tabType*/) { return false; }
  // The window drops what it showed and takes the owner.
  virtual void BeginFilling(const IPropOwner* /*owner*/) {}
  virtual void EndFilling(const IPropOwner* /*owner*/) {}
  // The context the editor's commands run in; the dialog is told so with `dialog`.
  virtual void SetOwnerContext(const IPropOwner* /*owner*/, IProject* /*project*/,
                               IDesignEditorInstance* /*instance*/, const AString& /*moduleName*/,
                               bool /*dialog*/ = false) {}
  // Whether one of its tabs holds the server.
  virtual bool HoldsServer(const IPropServer* /*server*/) const { return false; }
  // Drops every tab and server when the owner is the editor's; the editor then shows nothing.
  virtual void Release(const IPropOwner* /*owner*/) {}
  // The dialog shows itself (the arguments are the host's).
  virtual void Show(int /*page*/, int /*position*/) {}
};
