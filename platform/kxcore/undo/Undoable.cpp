/*
 * Keeps one process-wide map from the address of each existing object to its serial: construction
 * adds the entry, destruction erases it.
 */
#include "kxcore/undo/Undoable.h"

#include <unordered_map>

namespace {
struct Storage {
  std::unordered_map<const Undoable*, std::uint64_t> live;
  std::uint64_t lastSerial = 0;
};
Storage& TheStorage() {
  static Storage storage;
  return storage;
}
std::uint64_t Enter(const Undoable* object) {
  Storage& s = TheStorage();
  // Serials start at 1 and only grow, so an old address and serial pair stops matching once the
  // address is reused.
  s.live[object] = ++s.lastSerial;
  return s.lastSerial;
}
}  // namespace

Undoable::Undoable() : m_serial(Enter(this)) {}

Undoable::Undoable(const Undoable&) : m_serial(Enter(this)) {}

Undoable::~Undoable() { TheStorage().live.erase(this); }

bool Undoable::IsLiveObject(const Undoable* object, std::uint64_t serial) {
  const Storage& s = TheStorage();
  auto it = s.live.find(object);
  return it != s.live.end() && it->second == serial;
}
