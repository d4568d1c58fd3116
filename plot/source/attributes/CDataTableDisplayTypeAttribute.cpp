#include "plot/CDataTableDisplayTypeAttribute.h"

#include "attributes/AttributeMessages.h"
#include "datamodel/PlotMessagePoster.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"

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
  err += io::DoDataExchange(block, reading, L"TransposeTable", m_transposeTable);
  err += io::DoDataExchange(block, reading, L"ShowGlobalMinMax", m_showGlobalMinMax);
  err += io::DoDataExchange(block, reading, L"ShowLocalMinMax", m_showLocalMinMax);
  err += io::DoDataExchange(block, reading, L"ShowPareTo", m_showPareTo);
  err += io::DoDataExchange(block, reading, L"ShowTraceName", m_showTraceName);
  err += io::DoDataExchange(block, reading, L"ShowSolutionName", m_showSolutionName);
  err += io::DoDataExchange(block, reading, L"ShowVariationName", m_showVariationName);
  err += io::DoDataExchange(block, reading, L"NumDataPerPage", m_numDataPerPage);
  if (reading && (m_numDataPerPage < 1 || m_numDataPerPage > kMaxDataPerPage)) {
    // Repaired to the count the table shows for it, so that the reloaded table looks the same.
    const int taken = kDefaultDataPerPage;
    PlotUtils::PostMessage(1, AttributeMessages::kSavedValueRepaired, -1,
                           {L"NumDataPerPage", AString::Format(L"%d", m_numDataPerPage),
                            AString::Format(L"%d", taken)},
                           nullptr);
    m_numDataPerPage = taken;
    err += io::kReadNotTaken;
  }
  return err;
}
