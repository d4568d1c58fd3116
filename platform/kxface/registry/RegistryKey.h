#pragma once
// An open registry key: a move-only handle that closes itself. It converts to the Win32 HKEY
// that RegEnumKeyExA and SHDeleteKeyA take, and to bool (false: no key).
#include <vector>

#include "kxcore/string/AString.h"

struct RegKeyHandle {
  int tree = 0;
  std::vector<AString> parts;  // the full path below the tree, as created
};
using HKEY = RegKeyHandle*;

class RegistryKey {
 public:
  RegistryKey() = default;
  explicit RegistryKey(HKEY key) : m_key(key) {}
  RegistryKey(RegistryKey&& o) noexcept : m_key(o.m_key) { o.m_key = nullptr; }
  RegistryKey& operator=(RegistryKey&& o) noexcept;
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  ~RegistryKey();

  explicit operator bool() const { return m_key != nullptr; }
  // Only a named key converts: a handle taken from a temporary would be closed at once.
  operator HKEY() const& { return m_key; }
  operator HKEY() const&& = delete;
  HKEY Get() const { return m_key; }
  HKEY Release() {
    HKEY k = m_key;
    m_key = nullptr;
    return k;
  }

 private:
  HKEY m_key = nullptr;
};
