/*
 * Lists, deletes and closes registry keys on top of the one shared RegistryStore. An open key
 * holds its tree and path parts, so enumeration and deletion fold that path again on each call and
 * look it up in the store's current tree.
 */
#include "kxface/registry/WinRegistry.h"

#include <cstring>

#include "kxface/registry/RegistryStore.h"

LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameLen, DWORD*, char*, DWORD*,
                   void*) {
  if (!key || !name || !nameLen) return ERROR_INVALID_HANDLE;
  const RegistryStore::Tree& t = RegistryStore::Instance().Get();
  AString folded = RegistryStore::FoldedPath(key->tree, key->parts);
  if (!t.count(folded)) return ERROR_FILE_NOT_FOUND;  // deleted while open
  // The names are gathered anew on each call, so deleting a subkey between calls shifts the later
  // ones down by one index.
  std::vector<AString> names = RegistryStore::ChildNames(t, folded);
  if (index >= names.size()) return ERROR_NO_MORE_ITEMS;
  std::string utf8 = names[index].ToUtf8();
  // The + 1 counts the terminating zero: "Plot" needs a buffer of 5. With 4 the call fails and
  // leaves both name and *nameLen as they were.
  if (utf8.size() + 1 > *nameLen) return ERROR_MORE_DATA;
  std::memcpy(name, utf8.c_str(), utf8.size() + 1);
  *nameLen = static_cast<DWORD>(utf8.size());
  return ERROR_SUCCESS;
}

LONG SHDeleteKeyA(HKEY key, const char* subKey) {
  if (!key) return ERROR_INVALID_HANDLE;
  std::vector<AString> parts = key->parts;
  for (const AString& p : RegistryStore::SplitPath(AString::FromUtf8(subKey ? subKey : "")))
    parts.push_back(p);
  // Without this check a subKey that yields no parts would fold to the path of the key itself, and
  // the whole key would be deleted.
  if (parts.size() == key->parts.size()) return ERROR_FILE_NOT_FOUND;  // no subkey named
  AString folded = RegistryStore::FoldedPath(key->tree, parts);
  RegistryStore& store = RegistryStore::Instance();
  if (!store.Get().count(folded)) return ERROR_FILE_NOT_FOUND;
  bool ok = store.Change(folded, [&](RegistryStore::Tree& t) {
    RegistryStore::EraseSubtree(t, folded);
    return true;
  });
  return ok ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LONG RegCloseKey(HKEY key) {
  // The handle is a heap object, so it must be closed once and not used afterwards; a null handle
  // does nothing.
  delete key;
  return ERROR_SUCCESS;
}
