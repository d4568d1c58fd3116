/*
 * Owns one enum display scheme per trace id and saves them as a block of sub-blocks, each named by
 * its trace id in decimal. Reading rebuilds the schemes and hands them to SetScheme, which takes
 * ownership.
 */
#include "plot/EnumDisplaySchemeManager.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "plot/EnumDisplayScheme.h"
#include "stacked/EnumSchemeNames.h"

EnumDisplaySchemeManager::EnumDisplaySchemeManager(PlotDisplayDataManager* displayMgr)
    : m_pDisplayMgr(displayMgr) {}

EnumDisplaySchemeManager::~EnumDisplaySchemeManager() {
  for (auto& [traceID, scheme] : m_displaySchemes) delete scheme;
}

const EnumDisplayScheme* EnumDisplaySchemeManager::FindScheme(long traceID) const {
  auto it = m_displaySchemes.find(traceID);
  return it == m_displaySchemes.end() ? nullptr : it->second;
}

void EnumDisplaySchemeManager::SetScheme(long traceID, EnumDisplayScheme* scheme) {
  auto [it, inserted] = m_displaySchemes.emplace(traceID, scheme);
  // Setting the pointer already held does nothing; without this test the scheme would be deleted
  // and then kept.
  if (!inserted && it->second != scheme) {
    delete it->second;
    it->second = scheme;
  }
}

io::ReadError EnumDisplaySchemeManager::DoDataExchange(io::CBlock& block, bool reading) {
  io::CBlockPtr schemes(L"EnumDispSchemes");
  if (!reading) {
    for (auto& [traceID, scheme] : m_displaySchemes) {
      io::CBlockPtr traceBlock(AString::Format(L"%ld", traceID));
      scheme->DoDataExchange(*traceBlock, false);
      *schemes << traceBlock;
    }
    // Nothing is written when there are no schemes, so a missing block is normal on reading.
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
    // The name must parse as a trace id: "12" gives 12, and a failure ends the reading, keeping
    // the schemes already set.
    if (!ParseDecimalName(item->GetName(), trDefID)) return io::kReadUnknown;
    auto* scheme = new EnumDisplayScheme;
    io::CBlock traceBlock = static_cast<const io::CBlock&>(*item);
    io::ReadError r = scheme->DoDataExchange(traceBlock, true);
    if (r != io::kReadOK) {
      // The map does not own the scheme yet, so it is deleted here.
      delete scheme;
      return r;
    }
    KX_ASSERT(m_displaySchemes.find(trDefID) == m_displaySchemes.end());
    SetScheme(trDefID, scheme);
  }
  return io::kReadOK;
}
