#include "plot/BasePlotAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/PlotAttributeImpl.h"

BasePlotAttribute::BasePlotAttribute() { ReadUndoableFromStorage(); }

BasePlotAttribute::BasePlotAttribute(const BasePlotAttribute&) : IPlotAttribute() {
  ReadUndoableFromStorage();
}

BasePlotAttribute::~BasePlotAttribute() = default;

BasePlotAttribute& BasePlotAttribute::operator=(const BasePlotAttribute& other) {
  MUndoableObject::operator=(other);
  io::CStreamio_block_object::operator=(other);
  return *this;
}

MUndoableObject* BasePlotAttribute::Clone() const {
  IPlotAttribute* pRet = CloneAttribute();
  if (pRet != nullptr) {
    KX_ASSERT(true == pRet->IsAliveUndoable());
    KX_ASSERT(false == pRet->IsDeleted());
  }
  return pRet;
}

bool BasePlotAttribute::CheckAssignSource(const MUndoableObject* pSrc) {
  if (pSrc == nullptr) return false;
  KX_ASSERT(true == pSrc->IsAliveUndoable());
  KX_ASSERT(false == pSrc->IsDeleted());
  return true;
}

io::ReadError BasePlotAttribute::DoDataExchangeEmbedded(io::CBlock& block, bool reading,
                                                        const AString& key,
                                                        IPlotAttribute& embedded) {
  return io::DoDataExchangeSubBlock(block, reading, key, [&](io::CBlock& wrapper) {
    return embedded.DoDataExchange(wrapper, reading);
  });
}

void TakeBackValuesBeside(const io::CBlock& parent, const io::CBlock& expected, io::CBlock& read) {
  std::size_t at = 0;
  while (at < parent.Size() &&
         !(parent.Item(at)->IsBlock() && parent.Item(at)->GetName() == read.GetName()))
    ++at;
  if (at == parent.Size()) return;
  for (const std::size_t beside : {at - 1, at + 1}) {
    const io::CBlock_item* item = parent.Item(beside);  // null past either end
    if (item == nullptr || !item->IsValue()) continue;
    const auto* value = dynamic_cast<const io::CBlock_named_value*>(item);
    const AString& key = item->GetName();
    if (value == nullptr || expected.FindValue(key) == nullptr || read.FindValue(key) != nullptr)
      continue;
    read.AddValue(key, value->GetBlockValue());
    PostSavedValueRepaired(key, value->GetBlockValue(), AString(L"moved"));
  }
  read.ResetFound();
}
