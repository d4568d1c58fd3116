#pragma once
// Registry access of the UI framework. Keys and values live in one process-wide key tree that is
// kept in a file (see RegistryStore); every change is written through at once, atomically.
//
// A RegistryAccess places every key path below its base: tree \ base \ key. Key paths use "\" as
// separator; empty parts are ignored. Key and value names are matched without regard to case
// and keep the case they were created with. Subkeys enumerate in case-insensitive name order.
// A key name part may hold at most 255 UTF-8 bytes.
#include "kxcore/string/AString.h"
#include "kxface/registry/RegistryKey.h"

using RegKeyTree = int;  // 0 is the user's tree

class RegistryAccess {
 public:
  explicit RegistryAccess(const AString& base = AString());
  virtual ~RegistryAccess();

  const AString& GetBase() const { return m_base; }

  // Opens the key; with bOpenOnly false a missing key is created (with its parents). An empty
  // result when the key is missing (open only) or cannot be created.
  RegistryKey GetRegistryKey(RegKeyTree tree, const AString& keyPath, bool bOpenOnly) const;
  bool KeyExists(RegKeyTree tree, const AString& keyPath) const;

  // Reads answer the default when the key or value is missing or holds the other kind.
  int GetRegistryInt(RegKeyTree tree, const AString& keyPath, const AString& valueName,
                     int defaultValue) const;
  AString GetRegistryString(RegKeyTree tree, const AString& keyPath, const AString& valueName,
                            const AString& defaultValue) const;

  // Writes create the key when needed; false when the key tree could not be stored (nothing
  // changes then).
  bool WriteRegistryInt(RegKeyTree tree, const AString& keyPath, const AString& valueName,
                        int value);
  bool WriteRegistryString(RegKeyTree tree, const AString& keyPath, const AString& valueName,
                           const AString& value);

  // Removes the key with all its subkeys and values; false when it did not exist or the change
  // could not be stored.
  bool DeleteRegistryKey(RegKeyTree tree, const AString& keyPath);

  // Names of the direct subkeys, in enumeration order; empty when the key is missing.
  std::vector<AString> GetSubkeyNames(RegKeyTree tree, const AString& keyPath) const;

  // The full path of a key below this access's base: base and key joined, empty parts dropped.
  AString FullPath(const AString& keyPath) const;

 private:
  AString m_base;
};
