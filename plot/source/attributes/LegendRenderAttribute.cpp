/*
 * Keeps which parts of a legend entry are shown, the legend's table settings and its dock mode.
 * One exchange routine saves and restores them all, with the dock mode held as a name, not a
 * number.
 */
#include "plot/LegendRenderAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/EDockMode.h"
#include "plot/PlotNameTables.h"
#include "plot/SettingRanges.h"

LegendRenderAttribute::LegendRenderAttribute()
    : m_showTraceName(true),
      m_showSolutionName(true),
      m_showVariationKey(true),
      m_dockMode(DM_NONE) {
  m_table.SetGridLineColor(0x00C0C0C0);
}

LegendRenderAttribute::~LegendRenderAttribute() = default;

// At least one of the three parts must be shown, or the legend would have nothing to say about a
// trace.
bool LegendRenderAttribute::IsValid() const {
  return m_showTraceName || m_showSolutionName || m_showVariationKey;
}

io::ReadError LegendRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  // The table gets a sub-block of its own, under a key fixed here.
  err += io::DoDataExchangeSubBlock(
      block, reading, AString(L"LegendTableAttrib"),
      [&](io::CBlock& sub) { return m_table.DoDataExchange(sub, reading); });
  err += DoDataExchangeFlag(block, reading, L"ShowTraceName", m_showTraceName);
  err += DoDataExchangeFlag(block, reading, L"ShowSolutionName", m_showSolutionName);
  err += DoDataExchangeFlag(block, reading, L"ShowVariationKey", m_showVariationKey);
  // Whatever the legend held, a block without a known dock mode floats.
  err += DoDataExchangeSavedName(block, reading, L"DockMode", PlotNameTables::kDefaultFallback,
                                 PlotNameTables::kNumLegendDockModeNames,
                                 PlotNameTables::LegendDockModeNames(), m_dockMode);
  return err;
}

// The range decides whether the mode is taken, so callers should look at the result.
bool LegendRenderAttribute::SetDockMode(int mode) {
  return SettingRanges::kLegendDockMode.Store(mode, m_dockMode);
}
