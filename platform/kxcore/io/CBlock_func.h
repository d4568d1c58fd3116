#pragma once
// A function item: a name and an ordered list of arguments. An argument is an unnamed value,
// a named value (CBlock_named_value) or a nested function item.
//
// >> reads the next argument as the asked type: on success the read position moves on and
// Found() is true; on a missing argument or another type family Found() is false and the read
// position stays. >> into a function pointer looks a nested function up by name instead.
#include <cstddef>
#include <memory>
#include <vector>

#include "kxcore/io/CBlock_item.h"
#include "kxcore/io/CBlock_ptr.h"
#include "kxcore/io/CBlock_value.h"

namespace io {

class CBlock_named_value;

class CBlock_func : public CBlock_item {
 public:
  using Items = std::vector<std::unique_ptr<CBlock_item>>;
  using const_iterator = Items::const_iterator;

  CBlock_func() = default;
  explicit CBlock_func(const AString& name) : CBlock_item(name) {}
  CBlock_func(const CBlock_func& o);
  CBlock_func& operator=(const CBlock_func& o);
  CBlock_func(CBlock_func&&) noexcept = default;
  CBlock_func& operator=(CBlock_func&&) noexcept = default;
  ~CBlock_func() override;

  Kind GetKind() const override { return kFunctionItem; }
  std::unique_ptr<CBlock_item> Clone() const override;
  bool IsEqual(const CBlock_item& other) const override;

  // Appending (copies).
  CBlock_func& operator<<(const CBlock_value& v);
  CBlock_func& operator<<(const CBlock_named_value& v);
  CBlock_func& operator<<(const CBlock_func& f);
  CBlock_func& operator<<(const CBlockFuncPtr& f);
  void Add(std::unique_ptr<CBlock_item> item);  // a value or function item; others ignored

  // Sequential typed reads.
  CBlock_func& operator>>(bool& v);
  CBlock_func& operator>>(short& v);
  CBlock_func& operator>>(int& v);
  CBlock_func& operator>>(unsigned int& v);
  CBlock_func& operator>>(long& v);
  CBlock_func& operator>>(unsigned long& v);
  CBlock_func& operator>>(float& v);
  CBlock_func& operator>>(double& v);
  CBlock_func& operator>>(AString& v);
  CBlock_func& operator>>(Value& v);
  // The first nested function with the pointed function's name, copied into it.
  const CBlock_func& operator>>(CBlockFuncPtr& f) const;
  const CBlock_func& operator>>(CBlock_func& f) const;

  bool Found() const { return m_found; }
  // Forgets a failed look-up: Found() answers true again. The argument is accepted for
  // callers that pass one; either way the miss is forgotten.
  void ResetFound(bool = true) const { m_found = true; }
  // Back to the first argument for sequential reads.
  void Rewind() { m_next = 0; }

  std::size_t Size() const { return m_items.size(); }
  const_iterator begin() const { return m_items.begin(); }
  const_iterator end() const { return m_items.end(); }
  // Null when i is out of range.
  const CBlock_item* Item(std::size_t i) const;
  // Takes the arguments from `first` on out of the function, in order (none when out of range).
  Items TakeFrom(std::size_t first);
  void Clear();

 private:
  template <class T>
  CBlock_func& ReadNext(T& v);

  Items m_items;
  std::size_t m_next = 0;
  mutable bool m_found = true;
};

}  // namespace io
