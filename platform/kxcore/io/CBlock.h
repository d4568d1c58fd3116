#pragma once
// A named block: an ordered list of items (named values, function items, vectors and
// sub-blocks). Blocks are values: appending a child copies it, and a look-up copies the child
// into the caller's block, so what a caller holds never aliases another block.
//
// Look-ups (>>) find the first child of the asked kind with the target's name and record on
// this block whether they found it (Found()). A miss leaves the target as it was.
#include <cstddef>
#include <memory>
#include <vector>

#include "kxcore/io/CBlock_item.h"
#include "kxcore/io/CBlock_ptr.h"

namespace io {

class CBlock_func;
class CBlock_vec;
class CBlock_named_value;
class CBlock_value;

class CBlock : public CBlock_item {
 public:
  using Items = std::vector<std::unique_ptr<CBlock_item>>;
  using const_iterator = Items::const_iterator;

  CBlock() = default;
  explicit CBlock(const AString& name) : CBlock_item(name) {}
  CBlock(const CBlock& o);
  CBlock& operator=(const CBlock& o);
  CBlock(CBlock&&) noexcept = default;
  CBlock& operator=(CBlock&&) noexcept = default;
  ~CBlock() override;

  Kind GetKind() const override { return kBlockItem; }
  std::unique_ptr<CBlock_item> Clone() const override;
  bool IsEqual(const CBlock_item& other) const override;
  friend bool operator==(const CBlock& a, const CBlock& b) { return a.IsEqual(b); }

  // Appending: a copy goes after the items already there.
  CBlock& operator<<(const CBlock& child);
  CBlock& operator<<(const CBlockPtr& child);
  CBlock& operator<<(const CBlock_func& child);
  CBlock& operator<<(const CBlockFuncPtr& child);
  CBlock& operator<<(const CBlock_vec& child);
  CBlock& operator<<(const CBlockVecPtr& child);
  CBlock& operator<<(const CBlock_named_value& child);
  void Add(std::unique_ptr<CBlock_item> item);
  void AddValue(const AString& key, const CBlock_value& value);

  // Look-ups by the target's name.
  const CBlock& operator>>(CBlock& child) const;
  const CBlock& operator>>(CBlockPtr& child) const;
  const CBlock& operator>>(CBlock_func& child) const;
  const CBlock& operator>>(CBlockFuncPtr& child) const;
  const CBlock& operator>>(CBlock_vec& child) const;
  const CBlock& operator>>(CBlockVecPtr& child) const;

  // The first item of the kind with the name, or null; records Found() like >>.
  const CBlock_item* Find(const AString& name, Kind kind) const;
  const CBlock_named_value* FindValue(const AString& key) const;

  bool Found() const { return m_found; }
  // Forgets a failed look-up: Found() answers true again, so a missing optional child is no
  // read error. The argument is accepted for callers that pass one; either way the miss is
  // forgotten.
  void ResetFound(bool = true) const { m_found = true; }

  std::size_t Size() const { return m_items.size(); }
  bool IsEmpty() const { return m_items.empty(); }
  const_iterator begin() const { return m_items.begin(); }
  const_iterator end() const { return m_items.end(); }
  const CBlock_item* Item(std::size_t i) const;  // null when out of range
  CBlock_item* Item(std::size_t i);
  // Takes the items from `first` on out of the block, in order (none when out of range).
  Items TakeFrom(std::size_t first);
  void Clear();

 private:
  Items m_items;
  mutable bool m_found = true;
};

// The sub-blocks of a block, in order.
void GetSubBlocks_G(const CBlock& block, std::vector<const CBlock*>& subBlocks);
std::vector<const CBlock*> GetSubBlocks_G(const CBlock& block);

}  // namespace io
