/*
 * Keeps a block's children in one ordered list that the block owns. Appending with << clones the
 * child, Add takes over a ready one, and the >> look-ups go through Find and copy the first match
 * into the target. Find notes its outcome in a flag on the searched block, so it must be checked
 * before the next look-up there.
 */
#include "kxcore/io/CBlock.h"

#include <cstddef>
#include <iterator>

#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_vec.h"

namespace io {

// The look-up flag is not copied: a copy starts with Found() true, whatever the source last
// searched for.
CBlock::CBlock(const CBlock& o) : CBlock_item(o) {
  m_items.reserve(o.m_items.size());
  for (const auto& item : o.m_items) m_items.push_back(item->Clone());
}

CBlock& CBlock::operator=(const CBlock& o) {
  if (this != &o) {
    // The copy is finished before the old items are destroyed, so a block can be assigned from one
    // of its own sub-blocks.
    CBlock copy(o);
    *this = std::move(copy);
  }
  return *this;
}

CBlock::~CBlock() = default;

std::unique_ptr<CBlock_item> CBlock::Clone() const { return std::make_unique<CBlock>(*this); }

bool CBlock::IsEqual(const CBlock_item& other) const {
  const CBlock* o = other.AsBlock();
  if (o == nullptr || GetName() != o->GetName() || m_items.size() != o->m_items.size())
    return false;
  // Order counts: the same children in another order make unequal blocks.
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (!m_items[i]->IsEqual(*o->m_items[i])) return false;
  return true;
}

CBlock& CBlock::operator<<(const CBlock& child) {
  m_items.push_back(child.Clone());
  return *this;
}
CBlock& CBlock::operator<<(const CBlockPtr& child) {
  if (child) m_items.push_back(child->Clone());
  return *this;
}
CBlock& CBlock::operator<<(const CBlock_func& child) {
  m_items.push_back(child.Clone());
  return *this;
}
CBlock& CBlock::operator<<(const CBlockFuncPtr& child) {
  if (child) m_items.push_back(child->Clone());
  return *this;
}
CBlock& CBlock::operator<<(const CBlock_vec& child) {
  m_items.push_back(child.Clone());
  return *this;
}
CBlock& CBlock::operator<<(const CBlockVecPtr& child) {
  if (child) m_items.push_back(child->Clone());
  return *this;
}
CBlock& CBlock::operator<<(const CBlock_named_value& child) {
  m_items.push_back(child.Clone());
  return *this;
}

void CBlock::Add(std::unique_ptr<CBlock_item> item) {
  if (item) m_items.push_back(std::move(item));
}

void CBlock::AddValue(const AString& key, const CBlock_value& value) {
  m_items.push_back(std::make_unique<CBlock_named_value>(key, value));
}

// Scans from the front, so of several items with the same kind and name only the first is found;
// later ones are reached by iteration or Item.
const CBlock_item* CBlock::Find(const AString& name, Kind kind) const {
  for (const auto& item : m_items) {
    if (item->GetKind() == kind && item->GetName() == name) {
      m_found = true;
      return item.get();
    }
  }
  m_found = false;
  return nullptr;
}

const CBlock_named_value* CBlock::FindValue(const AString& key) const {
  const CBlock_item* item = Find(key, kValueItem);
  return item ? item->AsValue() : nullptr;
}

const CBlock& CBlock::operator>>(CBlock& child) const {
  if (const CBlock_item* item = Find(child.GetName(), kBlockItem)) {
    if (item != &child) child = *item->AsBlock();
  }
  return *this;
}
const CBlock& CBlock::operator>>(CBlockPtr& child) const {
  // A null pointer is replaced by a default-constructed one, because the next line dereferences it
  // and searches by its name.
  if (!child) child = CBlockPtr();
  return *this >> *child;
}
const CBlock& CBlock::operator>>(CBlock_func& child) const {
  if (const CBlock_item* item = Find(child.GetName(), kFunctionItem)) child = *item->AsFunction();
  return *this;
}
const CBlock& CBlock::operator>>(CBlockFuncPtr& child) const {
  if (!child) child = CBlockFuncPtr();
  return *this >> *child;
}
const CBlock& CBlock::operator>>(CBlock_vec& child) const {
  if (const CBlock_item* item = Find(child.GetName(), kVectorItem)) child = *item->AsVector();
  return *this;
}
const CBlock& CBlock::operator>>(CBlockVecPtr& child) const {
  if (!child) child = CBlockVecPtr();
  return *this >> *child;
}

const CBlock_item* CBlock::Item(std::size_t i) const {
  return i < m_items.size() ? m_items[i].get() : nullptr;
}

CBlock_item* CBlock::Item(std::size_t i) { return i < m_items.size() ? m_items[i].get() : nullptr; }

CBlock::Items CBlock::TakeFrom(std::size_t first) {
  Items taken;
  if (first >= m_items.size()) return taken;
  const auto from = m_items.begin() + static_cast<std::ptrdiff_t>(first);
  taken.assign(std::make_move_iterator(from), std::make_move_iterator(m_items.end()));
  // The moved-out entries are null by now and must go, or iteration would meet them. With five
  // items and first = 3, two are returned and three stay.
  m_items.erase(from, m_items.end());
  return taken;
}

void CBlock::Clear() {
  m_items.clear();
  m_found = true;
}

// The pointers still belong to the block and last only as long as the items they point to.
void GetSubBlocks_G(const CBlock& block, std::vector<const CBlock*>& subBlocks) {
  subBlocks.clear();
  for (const auto& item : block)
    if (const CBlock* b = item->AsBlock()) subBlocks.push_back(b);
}

std::vector<const CBlock*> GetSubBlocks_G(const CBlock& block) {
  std::vector<const CBlock*> out;
  GetSubBlocks_G(block, out);
  return out;
}

}  // namespace io
