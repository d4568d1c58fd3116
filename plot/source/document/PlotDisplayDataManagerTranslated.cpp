// The blocks of older projects that predate the plot's own block: notes, header and axes.
#include "attributes/HeaderRenderAttribute.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/NotesMgr.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/SavedAttributeRegistry.h"

namespace {

// The named sub-block of `block`, copied out; false when absent.
bool FindSubBlock(const io::CBlock& block, const wchar_t* name, io::CBlock& out) {
  // Found() speaks of the extraction just made, so nothing else may be read from the block between
  // the two. The copy gives callers a block they can change while the saved one stays const.
  io::CBlockPtr found(name);
  block >> found;
  if (!block.Found()) return false;
  out = *found;
  return true;
}

}  // namespace

// The three parts are read independently: one that fails or is absent does not stop the next, and
// its code is only added to the result.
io::ReadError PlotDisplayDataManager::ReadTranslatedData(const io::CBlock& block) {
  io::CReadError result;
  result += m_pNotesMgr->ReadTranslatedNotes(block);
  result += ReadTranslatedHeader(block);
  result += ReadTranslatedAxis(block);
  return result;
}

io::ReadError PlotDisplayDataManager::ReadTranslatedHeader(const io::CBlock& block) {
  io::CBlock header;
  if (!FindSubBlock(block, L"TranslatedHeader", header)) return io::kReadNotFound;
  io::CReadError result;
  result += m_pHeaderDs->DoDataExchange(header, true);
  // The attributes are looked for inside the header's own block, so without a header they are not
  // tried at all.
  result += ReadTranslatedHeaderAttributes(header);
  return result;
}

io::ReadError PlotDisplayDataManager::ReadTranslatedHeaderAttributes(const io::CBlock& block) {
  io::CBlock attributes;
  if (!FindSubBlock(block, L"TranslatedHeaderAttributes", attributes)) return io::kReadNotFound;
  // The attribute belongs to the stock source named Header, so its id is the owner to ask the
  // attribute manager for.
  const long headerID = GetIDForStockSource(L"Header");
  bool created = false;
  HeaderRenderAttribute* header = nullptr;
  if (!m_pAttrManager->GetDocAttribForEdit(created, &header, headerID) || !header) {
    KX_FAIL("The header's render attribute could not be had for editing");
    return io::kReadOK;
  }
  return header->DoDataExchange(attributes, true);
}

io::ReadError PlotDisplayDataManager::ReadTranslatedAxis(const io::CBlock& block) {
  io::CBlock axes;
  if (!FindSubBlock(block, L"TranslatedAxis", axes)) return io::kReadNotFound;
  return ReadTranslatedStockAttributes(axes);
}

// The stock name in an item decides which source's id its attributes are read under. An item that
// is not a block, or names no stock source, is passed over and the rest are still read.
io::ReadError PlotDisplayDataManager::ReadTranslatedStockAttributes(const io::CBlock& block) {
  io::CReadError result;
  for (const auto& entry : block) {
    const io::CBlock* item = entry->AsBlock();
    if (!item) {
      KX_FAIL("An item of a translated stock block is not a block");
      continue;
    }
    io::CBlock itemBlock = *item;
    AString stockType;
    io::DoDataExchange(itemBlock, true, L"StockType", stockType);
    if (stockType.IsEmpty()) {
      KX_FAIL("A translated stock item names no stock source");
      continue;
    }
    result += static_cast<io::ReadError>(
        ReadTranslatedStockAttribute(itemBlock, GetIDForStockSource(stockType), *m_pAttrManager));
  }
  return result;
}
