/*
 * Supplies the undo and block I/O behaviour that plot attributes share. Cloning is left to the
 * derived class's CloneAttribute, and an embedded attribute is exchanged inside a sub-block of its
 * own, named by the key.
 */
#include "plot/BasePlotAttribute.h"

#include "kxcore/io/SubBlockExchange.h"
#include "plot/PlotAttributeImpl.h"

BasePlotAttribute::BasePlotAttribute() { ReadUndoableFromStorage(); }

// Takes nothing from the source: a copy sets up its undo state like a new object. Derived classes
// must copy their own fields.
BasePlotAttribute::BasePlotAttribute(const BasePlotAttribute&) : IPlotAttribute() {
  ReadUndoableFromStorage();
}

BasePlotAttribute::~BasePlotAttribute() = default;

BasePlotAttribute& BasePlotAttribute::operator=(const BasePlotAttribute& other) {
  MUndoableObject::operator=(other);
  io::CStreamio_block_object::operator=(other);
  return *this;
}

// A null from CloneAttribute is passed on to the caller.
MUndoableObject* BasePlotAttribute::Clone() const {
  IPlotAttribute* pRet = CloneAttribute();
  if (pRet != nullptr) {
    KX_ASSERT(true == pRet->IsAliveUndoable());
    KX_ASSERT(false == pRet->IsDeleted());
  }
  return pRet;
}

// Null alone gives false; a dead or deleted source is caught by the asserts, not by the result.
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
