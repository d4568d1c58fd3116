/*
 * Keeps one map of coordinate columns and the primary-sweep switch on top of the shared table
 * look. Columns are looked up by their saved names, so memory and block use the same keys.
 * Construction, copying and assignment stay at this base level, and the plot families add just
 * their defaults.
 */
#include "attributes/CMarkerRenderAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

CMarkerRenderAttribute::CMarkerRenderAttribute() : m_showPrimarySweep(false) {
  // Registered by the base already; a second registration leaves it registered once.
  ReadUndoableFromStorage();
}

// A new field has to be added here and in operator=, as both list the members by hand.
CMarkerRenderAttribute::CMarkerRenderAttribute(const CMarkerRenderAttribute& other)
    : MarkerTableLookAttribute(other),
      m_coordColumns(other.m_coordColumns),
      m_showPrimarySweep(other.m_showPrimarySweep) {}

CMarkerRenderAttribute& CMarkerRenderAttribute::operator=(const CMarkerRenderAttribute& other) {
  MarkerTableLookAttribute::operator=(other);
  // Replaces the whole map, so a column the source does not name becomes unnamed here and counts
  // as shown.
  if (&other != this) m_coordColumns = other.m_coordColumns;
  m_showPrimarySweep = other.m_showPrimarySweep;
  return *this;
}

CMarkerRenderAttribute::~CMarkerRenderAttribute() = default;

bool CMarkerRenderAttribute::IsColumnShown(MarkerColumn column) const {
  return IsColumnShownIn(m_coordColumns, MarkerColumnName(column));
}

bool& CMarkerRenderAttribute::SetColumnShown(bool shown, MarkerColumn column) {
  return SetColumnShownIn(m_coordColumns, shown, MarkerColumnName(column));
}

void CMarkerRenderAttribute::Assign(const MUndoableObject* source) {
  AssignAttribute(*this, source);
}

bool CMarkerRenderAttribute::IsValid() const { return GetTableAttribute().IsValid(); }

io::ReadError CMarkerRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeTableLook(block, reading);
  err += DoDataExchangeBoolMap(block, reading, L"ShowCoords", m_coordColumns, 0);
  // Older blocks lack the switch: it keeps its value, and the block still reads as complete.
  const io::ReadError sweep =
      DoDataExchangeFlag(block, reading, L"ShowPrimarySweep", m_showPrimarySweep);
  // Only absence is dropped; another result of reading the switch still reaches the caller.
  if (sweep != io::kReadNotFound) err += sweep;
  return err;
}
