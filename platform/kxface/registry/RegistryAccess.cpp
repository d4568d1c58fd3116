/*
 * Turns a base, a key path and a value name into lookups and changes on the shared RegistryStore
 * tree. FullPath joins base and key, and Resolve makes the folded path that finds the key in the
 * map. Reads look in the tree this process has cached; writes, creation and deletion go through
 * RegistryStore::Change, which works on a copy and keeps it only on success.
 */
#include "kxface/registry/RegistryAccess.h"

#include "kxface/registry/RegistryStore.h"

namespace {

// parts keeps the case as given, for creating keys; folded is the map key. Tree 0 with
// "Tools\Grid" gives folded "0\tools\grid".
struct Address {
  int tree;
  std::vector<AString> parts;
  AString folded;
};

Address Resolve(RegKeyTree tree, const AString& full) {
  Address a{tree, RegistryStore::SplitPath(full), {}};
  a.folded = RegistryStore::FoldedPath(tree, a.parts);
  return a;
}

AString FoldName(const AString& s) {
  AString f = s;
  f.MakeLower();
  return f;
}

// The pointer leads into the store's cached tree, so it must be used before the next change or
// reload replaces that tree; null means no such key or value.
const RegistryStore::Value* FindValue(RegKeyTree tree, const AString& full,
                                      const AString& valueName) {
  const RegistryStore::Tree& t = RegistryStore::Instance().Get();
  auto key = t.find(Resolve(tree, full).folded);
  if (key == t.end()) return nullptr;
  auto v = key->second.values.find(FoldName(valueName));
  return v == key->second.values.end() ? nullptr : &v->second;
}

bool WriteValue(RegKeyTree tree, const AString& full, const RegistryStore::Value& value) {
  Address a = Resolve(tree, full);
  return RegistryStore::Instance().Change(a.folded, [&](RegistryStore::Tree& t) {
    if (!RegistryStore::EnsureKey(t, a.tree, a.parts)) return false;
    RegistryStore::Value& slot = t[a.folded].values[FoldName(value.name)];
    // A value written as "WIDTH" over an existing "Width" lands in the same slot and keeps the
    // name "Width"; its kind and content are replaced.
    AString keepName = slot.name.empty() ? value.name : slot.name;
    slot = value;
    slot.name = keepName;
    return true;
  });
}

}  // namespace

RegistryAccess::RegistryAccess(const AString& base) : m_base(base) {}

RegistryAccess::~RegistryAccess() = default;

AString RegistryAccess::FullPath(const AString& keyPath) const {
  AString full;
  for (const AString* s : {&m_base, &keyPath}) {
    for (const AString& part : RegistryStore::SplitPath(*s)) {
      if (!full.empty()) full += L'\\';
      full += part;
    }
  }
  return full;
}

RegistryKey RegistryAccess::GetRegistryKey(RegKeyTree tree, const AString& keyPath,
                                           bool bOpenOnly) const {
  Address a = Resolve(tree, FullPath(keyPath));
  RegistryStore& store = RegistryStore::Instance();
  auto found = store.Get().find(a.folded);
  if (found == store.Get().end()) {
    if (bOpenOnly) return RegistryKey();
    if (!store.Change(a.folded, [&](RegistryStore::Tree& t) {
          return RegistryStore::EnsureKey(t, a.tree, a.parts);
        })) {
      return RegistryKey();
    }
    // Change has put a new tree in place of the one searched before, so the old iterator is no
    // longer usable.
    found = store.Get().find(a.folded);
  }
  // The handle gets the stored parts, so its path has the case the key was created with, not the
  // caller's.
  return RegistryKey(new RegKeyHandle{tree, found->second.parts});
}

bool RegistryAccess::KeyExists(RegKeyTree tree, const AString& keyPath) const {
  return RegistryStore::Instance().Get().count(Resolve(tree, FullPath(keyPath)).folded) != 0;
}

int RegistryAccess::GetRegistryInt(RegKeyTree tree, const AString& keyPath,
                                   const AString& valueName, int defaultValue) const {
  const RegistryStore::Value* v = FindValue(tree, FullPath(keyPath), valueName);
  return v && v->isInt ? v->intValue : defaultValue;
}

AString RegistryAccess::GetRegistryString(RegKeyTree tree, const AString& keyPath,
                                          const AString& valueName,
                                          const AString& defaultValue) const {
  const RegistryStore::Value* v = FindValue(tree, FullPath(keyPath), valueName);
  return v && !v->isInt ? v->text : defaultValue;
}

bool RegistryAccess::WriteRegistryInt(RegKeyTree tree, const AString& keyPath,
                                      const AString& valueName, int value) {
  RegistryStore::Value v;
  v.name = valueName;
  v.isInt = true;
  v.intValue = value;
  return WriteValue(tree, FullPath(keyPath), v);
}

bool RegistryAccess::WriteRegistryString(RegKeyTree tree, const AString& keyPath,
                                         const AString& valueName, const AString& value) {
  RegistryStore::Value v;
  v.name = valueName;
  v.text = value;
  return WriteValue(tree, FullPath(keyPath), v);
}

bool RegistryAccess::DeleteRegistryKey(RegKeyTree tree, const AString& keyPath) {
  // An empty keyPath means the base key itself, so with a non-empty base the whole base goes.
  Address a = Resolve(tree, FullPath(keyPath));
  if (a.parts.empty()) return false;  // a tree's root stays
  return RegistryStore::Instance().Change(a.folded, [&](RegistryStore::Tree& t) {
    // Declining here ends Change before anything is written.
    if (!t.count(a.folded)) return false;
    RegistryStore::EraseSubtree(t, a.folded);
    return true;
  });
}

std::vector<AString> RegistryAccess::GetSubkeyNames(RegKeyTree tree, const AString& keyPath) const {
  const RegistryStore::Tree& t = RegistryStore::Instance().Get();
  Address a = Resolve(tree, FullPath(keyPath));
  if (!t.count(a.folded)) return {};
  return RegistryStore::ChildNames(t, a.folded);
}
