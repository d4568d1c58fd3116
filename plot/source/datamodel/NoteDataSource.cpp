#include "datamodel/NoteDataSource.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxscene/camera/ViewportMath.h"
#include "plot/IPlotDataSourceVisitor.h"

NoteDataSource::NoteDataSource(long id) : BasePlotDataSource(id, L"Unnamed") {}

NoteDataSource::~NoteDataSource() = default;

bool NoteDataSource::GetDefaultPosition(int& x, int& y) const {
  if (!m_bHaveDefaultPos) {
    x = y = 0;
    return false;
  }
  x = m_defaultXPos;
  y = m_defaultYPos;
  return true;
}

bool NoteDataSource::IsValidPosition(int x, int y) {
  if (x < 0 || y < 0) {
    KX_ASSERT(!ACHAR("Cannot have negative logical qty's for default"));
    return false;
  }
  if (x >= viewport_math::kLogicalExtent || y >= viewport_math::kLogicalExtent) {
    KX_ASSERT(!ACHAR("Cannot have default logical pos greater than extent for default"));
    return false;
  }
  return true;
}

bool NoteDataSource::SetDefaultPosition(int x, int y) {
  m_defaultXPos = x;
  m_defaultYPos = y;
  m_bHaveDefaultPos = IsValidPosition(x, y);
  return m_bHaveDefaultPos;
}

AString NoteDataSource::GetItemName() const { return L"NoteDataSource"; }

void NoteDataSource::Accept(IPlotDataSourceVisitor& visitor) { visitor.VisitNote(*this); }

io::ReadError NoteDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    io::CReadError result = BasePlotDataSource::DoDataExchange(sub, reading);
    result += io::DoDataExchange(sub, reading, L"HaveDefaultPos", m_bHaveDefaultPos);
    result += io::DoDataExchange(sub, reading, L"DefaultXPos", m_defaultXPos);
    result += io::DoDataExchange(sub, reading, L"DefaultYPos", m_defaultYPos);
    result += m_text.DoDataExchange(sub, reading);
    if (reading && m_bHaveDefaultPos && !IsValidPosition(m_defaultXPos, m_defaultYPos)) {
      m_bHaveDefaultPos = false;
      result += io::kReadNotTaken;
    }
    return result;
  });
}
