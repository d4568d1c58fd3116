/*
 * Holds a function item's argument list: appending, deep copy and comparison, typed reading in
 * sequence, and look-up of nested functions by name. Arguments are owned by the list, so the <<
 * operators store clones, while Add takes over the pointer it is given. Sequential reads share a
 * read position and a found flag; look-up by name sets the same flag but leaves the position
 * alone. Check Found() after each read, because the next one overwrites the result.
 */
#include "kxcore/io/CBlock_func.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/units/Value.h"

namespace io {

// Clones each argument, so the two lists share nothing. The read position and found flag are not
// copied: a copy starts reading at its first argument.
CBlock_func::CBlock_func(const CBlock_func& o) : CBlock_item(o) {
  m_items.reserve(o.m_items.size());
  for (const auto& item : o.m_items) m_items.push_back(item->Clone());
}

CBlock_func& CBlock_func::operator=(const CBlock_func& o) {
  if (this != &o) {
    // The copy is finished before this object changes, so an exception while cloning leaves the
    // old arguments in place. The read position restarts at 0 as well.
    CBlock_func copy(o);
    *this = std::move(copy);
  }
  return *this;
}

CBlock_func::~CBlock_func() = default;

std::unique_ptr<CBlock_item> CBlock_func::Clone() const {
  return std::make_unique<CBlock_func>(*this);
}

// Arguments are compared in order, names included; the read position and found flag play no part.
bool CBlock_func::IsEqual(const CBlock_item& other) const {
  const CBlock_func* o = other.AsFunction();
  if (o == nullptr || GetName() != o->GetName() || m_items.size() != o->m_items.size())
    return false;
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (!m_items[i]->IsEqual(*o->m_items[i])) return false;
  return true;
}

CBlock_func& CBlock_func::operator<<(const CBlock_value& v) {
  m_items.push_back(std::make_unique<CBlock_named_value>(AString(), v));
  return *this;
}
CBlock_func& CBlock_func::operator<<(const CBlock_named_value& v) {
  m_items.push_back(v.Clone());
  return *this;
}
CBlock_func& CBlock_func::operator<<(const CBlock_func& f) {
  m_items.push_back(f.Clone());
  return *this;
}
CBlock_func& CBlock_func::operator<<(const CBlockFuncPtr& f) {
  if (f) m_items.push_back(f->Clone());
  return *this;
}

// Null, vector and block items are dropped without a sign to the caller, and a dropped item is
// destroyed on return.
void CBlock_func::Add(std::unique_ptr<CBlock_item> item) {
  if (item && (item->IsValue() || item->IsFunction())) m_items.push_back(std::move(item));
}

template <class T>
CBlock_func& CBlock_func::ReadNext(T& v) {
  // The bounds test must come first. On a failed read the position stays, so the same argument can
  // be tried as another type.
  m_found = m_next < m_items.size() && m_items[m_next]->GetValue(v);
  if (m_found) ++m_next;
  return *this;
}

CBlock_func& CBlock_func::operator>>(bool& v) { return ReadNext(v); }
CBlock_func& CBlock_func::operator>>(short& v) { return ReadNext(v); }
CBlock_func& CBlock_func::operator>>(int& v) { return ReadNext(v); }
CBlock_func& CBlock_func::operator>>(unsigned int& v) { return ReadNext(v); }
CBlock_func& CBlock_func::operator>>(long& v) { return ReadNext(v); }
CBlock_func& CBlock_func::operator>>(unsigned long& v) { return ReadNext(v); }
CBlock_func& CBlock_func::operator>>(float& v) { return ReadNext(v); }
CBlock_func& CBlock_func::operator>>(double& v) { return ReadNext(v); }
CBlock_func& CBlock_func::operator>>(AString& v) { return ReadNext(v); }
CBlock_func& CBlock_func::operator>>(Value& v) { return ReadNext(v); }

const CBlock_func& CBlock_func::operator>>(CBlock_func& f) const {
  m_found = false;
  for (const auto& item : m_items) {
    if (item->IsFunction() && item->GetName() == f.GetName()) {
      // Copy assignment replaces the arguments of f and restarts its reading. Without a match f is
      // left untouched.
      f = *item->AsFunction();
      m_found = true;
      break;
    }
  }
  return *this;
}

const CBlock_func& CBlock_func::operator>>(CBlockFuncPtr& f) const {
  if (!f) f = CBlockFuncPtr();
  return *this >> *f;
}

const CBlock_item* CBlock_func::Item(std::size_t i) const {
  return i < m_items.size() ? m_items[i].get() : nullptr;
}

CBlock_func::Items CBlock_func::TakeFrom(std::size_t first) {
  Items taken;
  if (first >= m_items.size()) return taken;
  const auto from = m_items.begin() + static_cast<std::ptrdiff_t>(first);
  // Moving leaves null pointers behind, so the erase must follow at once.
  taken.assign(std::make_move_iterator(from), std::make_move_iterator(m_items.end()));
  m_items.erase(from, m_items.end());
  // Keeps the read position within the shortened list: with 5 arguments, position 4 and first 2,
  // three are taken and the position becomes 2.
  m_next = std::min(m_next, m_items.size());
  return taken;
}

void CBlock_func::Clear() {
  m_items.clear();
  m_next = 0;
  m_found = true;
}

}  // namespace io
