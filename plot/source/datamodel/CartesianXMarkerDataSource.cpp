/*
 * Holds one x-marker, made up of an id, an x value and a cursor name, and saves it in a sub-block.
 * The constructor hands its id both to the base and to the marker's own field. Clone and Assign
 * carry these three fields from one object to another, so a new field that copies must share has
 * to be added to both.
 */
#include "plot/CartesianXMarkerDataSource.h"

#include "datamodel/ICartesianPlotDataSourceVisitor.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"

CartesianXMarkerDataSource::CartesianXMarkerDataSource(long id)
    : BaseCartesianPlotDataSource(id, AString()), m_cartesianXMarkerID(id) {
  ReadUndoableFromStorage();
}

CartesianXMarkerDataSource::~CartesianXMarkerDataSource() = default;

AString CartesianXMarkerDataSource::GetItemName() const {
  static const AString kItemName(L"CartesianXMarkerDataSource");
  return kItemName;
}

io::ReadError CartesianXMarkerDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    io::CReadError result;
    // A scripted x-marker keeps the id it was given.
    if (!IsInScripting())
      result += io::DoDataExchange(sub, reading, L"CartesianXMarkerID", m_cartesianXMarkerID);
    result += DoDataExchangeSaved(sub, reading, L"CursorName", m_cursorName);
    result += DoDataExchangeSaved(sub, reading, L"XValue", m_xValue);
    return static_cast<io::ReadError>(result);
  });
}

void CartesianXMarkerDataSource::Accept(ICartesianPlotDataSourceVisitor& visitor) {
  visitor.VisitXMarker(*this);
}

MUndoableObject* CartesianXMarkerDataSource::Clone() const {
  // The constructor sets the id, so only the x value and the cursor name are left to copy.
  auto* clone = new CartesianXMarkerDataSource(m_cartesianXMarkerID);
  clone->m_xValue = m_xValue;
  clone->m_cursorName = m_cursorName;
  return clone;
}

// Null and a source of another type are ignored without a report, and assigning an object to
// itself changes nothing.
void CartesianXMarkerDataSource::Assign(const MUndoableObject* source) {
  const auto* other = dynamic_cast<const CartesianXMarkerDataSource*>(source);
  if (!other || other == this) return;
  m_cartesianXMarkerID = other->m_cartesianXMarkerID;
  m_xValue = other->m_xValue;
  m_cursorName = other->m_cursorName;
}
