/*
 * Keeps a note's optional default position and exchanges the whole note with a saved block. The
 * two coordinates mean something only while m_bHaveDefaultPos is set: setting a position decides
 * that flag, getting one obeys it, and a read clears it again if either saved coordinate is
 * refused.
 */
#include "datamodel/NoteDataSource.h"

#include "datamodel/SavedNumberExchange.h"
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

// The upper limit is exclusive, so 9999 passes and 10000 fails. DoDataExchange states the same
// limit inclusively as kLogicalExtent - 1, so the two must change together.
bool NoteDataSource::IsValidPosition(int x, int y) {
  return x >= 0 && y >= 0 && x < viewport_math::kLogicalExtent && y < viewport_math::kLogicalExtent;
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
    result += DoDataExchangeFlag(sub, reading, L"HaveDefaultPos", m_bHaveDefaultPos);
    // A position out of layout space is repaired (said); the note is then placed by default.
    const SavedRange<int> side{.min = 0,
                               .max = static_cast<int>(viewport_math::kLogicalExtent) - 1};
    const io::ReadError x =
        DoDataExchangeInRange(sub, reading, L"DefaultXPos", m_defaultXPos, side);
    const io::ReadError y =
        DoDataExchangeInRange(sub, reading, L"DefaultYPos", m_defaultYPos, side);
    result += x;
    result += y;
    result += m_text.DoDataExchange(sub, reading);
    // Runs after both coordinates so that each refusal is reported. A saved X of 12000 leaves
    // m_defaultXPos as it was; without this line that old X would be paired with the new Y.
    if (reading && (x == io::kReadNotTaken || y == io::kReadNotTaken)) m_bHaveDefaultPos = false;
    return result;
  });
}
