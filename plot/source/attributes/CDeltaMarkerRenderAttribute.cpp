/*
 * Keeps three independent column maps, for deltas, slopes and inverse slopes, plus the
 * primary-sweep switch, on top of the shared table look. The enum-based accessors turn a column
 * into its saved name and work on one map, so the names in memory are also those in the saved
 * block. Copying, assigning and exchanging work at the level of this base, which is what lets plot
 * families share state.
 */
#include "attributes/CDeltaMarkerRenderAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

CDeltaMarkerRenderAttribute::CDeltaMarkerRenderAttribute() : m_showDeltaPrimarySweep(false) {
  // Registered by the base already; a second registration leaves it registered once.
  ReadUndoableFromStorage();
}

// Members are listed by hand here and in operator=; a new field has to be added to both, or copies
// would lose it.
CDeltaMarkerRenderAttribute::CDeltaMarkerRenderAttribute(const CDeltaMarkerRenderAttribute& other)
    : MarkerTableLookAttribute(other),
      m_deltaColumns(other.m_deltaColumns),
      m_slopeColumns(other.m_slopeColumns),
      m_invertSlopeColumns(other.m_invertSlopeColumns),
      m_showDeltaPrimarySweep(other.m_showDeltaPrimarySweep) {}

CDeltaMarkerRenderAttribute& CDeltaMarkerRenderAttribute::operator=(
    const CDeltaMarkerRenderAttribute& other) {
  MarkerTableLookAttribute::operator=(other);
  if (&other != this) {
    // The maps are replaced, not merged. Assigning a fresh Cartesian attribute to a Bode one
    // leaves a slope map that names just X, so the Gain and Phase slopes, hidden before, count as
    // shown.
    m_deltaColumns = other.m_deltaColumns;
    m_slopeColumns = other.m_slopeColumns;
    m_invertSlopeColumns = other.m_invertSlopeColumns;
  }
  m_showDeltaPrimarySweep = other.m_showDeltaPrimarySweep;
  return *this;
}

CDeltaMarkerRenderAttribute::~CDeltaMarkerRenderAttribute() = default;

bool CDeltaMarkerRenderAttribute::IsDeltaColumnShown(MarkerColumn column) const {
  return IsColumnShownIn(m_deltaColumns, MarkerColumnName(column));
}

bool CDeltaMarkerRenderAttribute::IsSlopeColumnShown(MarkerColumn column) const {
  return IsColumnShownIn(m_slopeColumns, MarkerColumnName(column));
}

bool CDeltaMarkerRenderAttribute::IsInvertSlopeColumnShown(MarkerColumn column) const {
  return IsColumnShownIn(m_invertSlopeColumns, MarkerColumnName(column));
}

// The reference leads into the map entry itself, so writing through it changes the column; do not
// keep it once the map is replaced.
bool& CDeltaMarkerRenderAttribute::SetDeltaColumnShown(bool shown, MarkerColumn column) {
  return SetColumnShownIn(m_deltaColumns, shown, MarkerColumnName(column));
}

bool& CDeltaMarkerRenderAttribute::SetSlopeColumnShown(bool shown, MarkerColumn column) {
  return SetColumnShownIn(m_slopeColumns, shown, MarkerColumnName(column));
}

bool& CDeltaMarkerRenderAttribute::SetInvertSlopeColumnShown(bool shown, MarkerColumn column) {
  return SetColumnShownIn(m_invertSlopeColumns, shown, MarkerColumnName(column));
}

void CDeltaMarkerRenderAttribute::Assign(const MUndoableObject* source) {
  AssignAttribute(*this, source);
}

io::ReadError CDeltaMarkerRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeTableLook(block, reading);
  // A missing switch goes into the result here, whereas CMarkerRenderAttribute leaves the absence
  // of its own out.
  err += DoDataExchangeFlag(block, reading, L"ShowDeltaPrimarySweep", m_showDeltaPrimarySweep);
  err += DoDataExchangeBoolMap(block, reading, L"ShowDeltaCoords", m_deltaColumns, 0);
  err += DoDataExchangeBoolMap(block, reading, L"ShowSlope", m_slopeColumns, 0);
  err += DoDataExchangeBoolMap(block, reading, L"ShowInvertSlope", m_invertSlopeColumns, 0);
  return err;
}
