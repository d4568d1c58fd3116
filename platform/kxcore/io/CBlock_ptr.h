#pragma once
// Owns one block item made with a name: CBlockPtr p(L"Name") is a new empty block "Name", and
// *p is the block. Copying copies the item. A block's >> fills the pointed item with a copy of
// the child of the same name; << appends a copy of it.
#include <memory>
#include <utility>

#include "kxcore/string/AString.h"

namespace io {

class CBlock;
class CBlock_func;
class CBlock_vec;

template <class T>
class CBlock_ptr {
 public:
  CBlock_ptr() : m_p(std::make_unique<T>()) {}
  explicit CBlock_ptr(const AString& name) : m_p(std::make_unique<T>(name)) {}
  explicit CBlock_ptr(const wchar_t* name) : m_p(std::make_unique<T>(AString(name))) {}
  explicit CBlock_ptr(std::unique_ptr<T> p) : m_p(std::move(p)) {}
  CBlock_ptr(const CBlock_ptr& o) : m_p(o.m_p ? std::make_unique<T>(*o.m_p) : nullptr) {}
  CBlock_ptr(CBlock_ptr&&) noexcept = default;
  CBlock_ptr& operator=(const CBlock_ptr& o) {
    if (this != &o) m_p = o.m_p ? std::make_unique<T>(*o.m_p) : nullptr;
    return *this;
  }
  CBlock_ptr& operator=(CBlock_ptr&&) noexcept = default;

  T& operator*() const { return *m_p; }
  T* operator->() const { return m_p.get(); }
  T* get() const { return m_p.get(); }
  explicit operator bool() const { return m_p != nullptr; }
  // Hands the item to the caller; the pointer is null afterwards.
  std::unique_ptr<T> release() { return std::move(m_p); }
  void reset(std::unique_ptr<T> p = nullptr) { m_p = std::move(p); }

 private:
  std::unique_ptr<T> m_p;
};

using CBlockPtr = CBlock_ptr<CBlock>;
using CBlockFuncPtr = CBlock_ptr<CBlock_func>;
using CBlockVecPtr = CBlock_ptr<CBlock_vec>;

}  // namespace io
