#pragma once
// The host's property editor (the docked window or the modal dialog), as its users see it:
// whether it is open and whose properties it currently shows.
class IPropOwner;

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
};
