/*
 * Holds which names and summary figures a data table shows, its orientation, its page size and its
 * table look. IsValid judges the names and the page size, while DoDataExchangeFields saves
 * everything, with the table look in a sub-block of its own. Reading treats a missing page size
 * differently from one out of range.
 */
#include "plot/CDataTableDisplayTypeAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/SettingRanges.h"

CDataTableDisplayTypeAttribute::CDataTableDisplayTypeAttribute()
    : m_showTraceName(true),
      m_showSolutionName(true),
      m_showVariationName(true),
      m_transposeTable(false),
      m_showGlobalMinMax(false),
      m_showLocalMinMax(false),
      m_showPareTo(false),
      m_numDataPerPage(kDefaultDataPerPage) {
  m_tableRenderAttribute.SetBorderLineWidth(2);
}

CDataTableDisplayTypeAttribute::~CDataTableDisplayTypeAttribute() = default;

// At least one of the three names has to be shown, and both ends of the count range are allowed: a
// count of 1 passes, 0 fails, and with all three names off no count passes.
bool CDataTableDisplayTypeAttribute::IsValid() const {
  // The table look is not checked.
  const bool showsAName = m_showTraceName || m_showSolutionName || m_showVariationName;
  return showsAName && m_numDataPerPage >= 1 && m_numDataPerPage <= kMaxDataPerPage;
}

io::ReadError CDataTableDisplayTypeAttribute::DoDataExchangeFields(io::CBlock& block,
                                                                   bool reading) {
  io::CReadError err;
  err += io::DoDataExchangeSubBlock(
      block, reading, AString(L"DataTableAttrib"),
      [&](io::CBlock& sub) { return m_tableRenderAttribute.DoDataExchange(sub, reading); });
  err += DoDataExchangeFlag(block, reading, L"TransposeTable", m_transposeTable);
  err += DoDataExchangeFlag(block, reading, L"ShowGlobalMinMax", m_showGlobalMinMax);
  err += DoDataExchangeFlag(block, reading, L"ShowLocalMinMax", m_showLocalMinMax);
  err += DoDataExchangeFlag(block, reading, L"ShowPareTo", m_showPareTo);
  err += DoDataExchangeFlag(block, reading, L"ShowTraceName", m_showTraceName);
  err += DoDataExchangeFlag(block, reading, L"ShowSolutionName", m_showSolutionName);
  err += DoDataExchangeFlag(block, reading, L"ShowVariationName", m_showVariationName);
  // A count out of range is repaired to the count the table shows for it, so that the reloaded
  // table looks the same.
  int perPage = reading ? kDefaultDataPerPage : m_numDataPerPage;
  const io::ReadError read = DoDataExchangeInRange(block, reading, L"NumDataPerPage", perPage,
                                                   SettingRanges::kDataPerPage);
  // A block without the item leaves the current count alone. An item out of range counts as found,
  // so the default that perPage started with is stored instead. When writing, the member is not
  // touched.
  if (reading && read != io::kReadNotFound) m_numDataPerPage = perPage;
  err += read;
  return err;
}
