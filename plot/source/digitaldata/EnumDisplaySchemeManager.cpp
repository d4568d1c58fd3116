#include "plot/EnumDisplaySchemeManager.h"

#include "digitaldata/EnumSchemeNames.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "plot/EnumDisplayScheme.h"

EnumDisplaySchemeManager::EnumDisplaySchemeManager(PlotDisplayDataManager* displayMgr)
    : m_pDisplayMgr(displayMgr) {}

EnumDisplaySchemeManager::~EnumDisplaySchemeManager() = default;

const EnumDisplayScheme* EnumDisplaySchemeManager::FindScheme(long traceID) const {
  auto it = m_displaySchemes.find(traceID);
  return it == m_displaySchemes.end() ? nullptr : it->second.get();
}

void EnumDisplaySchemeManager::SetScheme(long traceID, EnumDisplayScheme* scheme) {
  std::unique_ptr<EnumDisplayScheme>& held = m_displaySchemes[traceID];
  if (held.get() != scheme) held.reset(scheme);
}

io::ReadError EnumDisplaySchemeManager::DoDataExchange(io::CBlock& block, bool reading) {
  io::CBlockPtr schemes(L"EnumDispSchemes");
  if (!reading) {
    for (auto& [traceID, scheme] : m_displaySchemes) {
      io::CBlockPtr traceBlock(AString::Format(L"%ld", traceID));
      scheme->DoDataExchange(*traceBlock, false);
      *schemes << traceBlock;
    }
    if (!schemes->IsEmpty()) block << schemes;
    return io::kReadOK;
  }
  block >> schemes;
  if (!block.Found()) {
    block.ResetFound(true);
    return io::kReadOK;
  }
  for (const auto& item : *schemes) {
    if (!item->IsBlock()) continue;
    long trDefID = 0;
    if (!ParseDecimalName(item->GetName(), trDefID)) return io::kReadUnknown;
    auto scheme = std::make_unique<EnumDisplayScheme>();
    io::CBlock traceBlock = static_cast<const io::CBlock&>(*item);
    io::ReadError r = scheme->DoDataExchange(traceBlock, true);
    if (r != io::kReadOK) return r;
    KX_ASSERT(m_displaySchemes.find(trDefID) == m_displaySchemes.end());
    SetScheme(trDefID, scheme.release());
  }
  return io::kReadOK;
}
