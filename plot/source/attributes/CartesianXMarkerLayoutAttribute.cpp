/*
 * Holds the vertical places of x-marker text boxes and lines in a view, with defaults that serve
 * until a layout sets them, and exchanges them with a saved block under range limits.
 */
#include "attributes/CartesianXMarkerLayoutAttribute.h"

#include "attributes/BlockValueExchange.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"

// The defaults fit together: 9900 plus the box height of 100 gives 10000, where the marker lines
// end.
CartesianXMarkerLayoutAttribute::CartesianXMarkerLayoutAttribute()
    : m_textBoxMaxY(9900),
      m_textBoxHeight(100),
      m_lineMaxYXInGrid(10000),
      m_lineMaxYXOutOfGrid(10000) {}

CartesianXMarkerLayoutAttribute::~CartesianXMarkerLayoutAttribute() = default;

void CartesianXMarkerLayoutAttribute::SetTextBoxHeight(int ht) {
  KX_ASSERT(ht > 0);
  m_textBoxHeight = ht;
}

void CartesianXMarkerLayoutAttribute::SetLineMaxY(int inGrid, int outOfGrid) {
  // The two line limits are set together but not compared; either may be the larger.
  m_lineMaxYXInGrid = inGrid;
  m_lineMaxYXOutOfGrid = outOfGrid;
}

io::ReadError CartesianXMarkerLayoutAttribute::DoDataExchangeFields(io::CBlock& block,
                                                                    bool reading) {
  // Places in the view's logical y; a text box is at least one unit high (SetTextBoxHeight).
  constexpr SavedRange<int> place{.min = -kMaxLogicalPlace, .max = kMaxLogicalPlace};
  // Unlike a place, a height may not be zero or negative: a saved 0 is in range for "TextBoxMaxY"
  // but out of range for "TextBoxHeight".
  constexpr SavedRange<int> height{.min = 1, .max = kMaxLogicalPlace};
  io::CReadError err;
  err += DoDataExchangeInRange(block, reading, L"TextBoxMaxY", m_textBoxMaxY, place);
  err += DoDataExchangeInRange(block, reading, L"TextBoxHeight", m_textBoxHeight, height);
  err += DoDataExchangeInRange(block, reading, L"LineMaxYXInGrid", m_lineMaxYXInGrid, place);
  err += DoDataExchangeInRange(block, reading, L"LineMaxYXOutOfGrid", m_lineMaxYXOutOfGrid, place);
  return err;
}
