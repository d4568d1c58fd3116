/*
 * Remembers the tick spacing, field width and precision chosen for each axis, in a map keyed by
 * axis index. Layout code fills it through InsertAxisLayout and queries it through GetAxisLayout.
 * DoDataExchangeFields saves the entries under per-axis keys and, on reading, rebuilds the map
 * from them.
 */
#include "attributes/CartesianCurveGroupLayoutAttribute.h"

#include <cfloat>
#include <limits>

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/SettingRanges.h"

namespace {
constexpr int kNumSavedAxes = 5;
// The position in this array is the axis index in the map: 0 gives "X_spc" and 4 gives "Y4_spc".
// Reordering the names would attach saved values to the wrong axes.
const wchar_t* const kAxisNames[kNumSavedAxes] = {L"X", L"Y1", L"Y2", L"Y3", L"Y4"};
// A new axis layout read with a spacing but without a format takes this one.
constexpr int kReadFieldWidth = 4;
constexpr int kReadPrecision = 2;
// A damaged spacing is taken as this one: the axis keeps its entry, so the plot saves back
// whole, until its next layout chooses the spacing again.
constexpr double kRepairedTickSpacing = 1.0;
}  // namespace

// Only the spacing needs setting here; the width and precision take -1 from their member
// initialisers.
CartesianCurveGroupLayoutAttribute::AxisNumberLayout::AxisNumberLayout()
    : m_tickSpacing(std::numeric_limits<double>::quiet_NaN()) {}

CartesianCurveGroupLayoutAttribute::AxisNumberLayout::AxisNumberLayout(double tickSpacing,
                                                                       int fieldWidth,
                                                                       int precision)
    : m_tickSpacing(tickSpacing), m_fieldWidth(fieldWidth), m_precision(precision) {}

CartesianCurveGroupLayoutAttribute::CartesianCurveGroupLayoutAttribute() = default;

CartesianCurveGroupLayoutAttribute::~CartesianCurveGroupLayoutAttribute() = default;

void CartesianCurveGroupLayoutAttribute::InsertAxisLayout(int axisIndex,
                                                          const AxisNumberLayout& layout) {
  // emplace leaves an existing entry as it is, unlike the assignment through operator[] used when
  // reading.
  m_axisLayouts.emplace(axisIndex, layout);
}

bool CartesianCurveGroupLayoutAttribute::GetAxisLayout(int axisIndex,
                                                       AxisNumberLayout& layout) const {
  // find is used because operator[] would add an entry for a missing axis, and cannot be called on
  // a const map.
  auto it = m_axisLayouts.find(axisIndex);
  if (it == m_axisLayouts.end()) return false;
  layout = it->second;
  return true;
}

io::ReadError CartesianCurveGroupLayoutAttribute::DoDataExchangeFields(io::CBlock& block,
                                                                       bool reading) {
  io::CReadError err;
  if (reading) {
    m_axisLayouts.clear();
    for (int i = 0; i < kNumSavedAxes; ++i) {
      const AString name(kAxisNames[i]);
      AxisNumberLayout layout;
      // Replaces the constructor's NaN before the read, so a damaged spacing ends as 1.0.
      layout.m_tickSpacing = kRepairedTickSpacing;
      // Only a saved spacing makes an entry; one that is no positive finite number is repaired.
      if (DoDataExchangeInRange(block, true, name + L"_spc", layout.m_tickSpacing,
                                {.min = DBL_MIN, .max = DBL_MAX}) == io::kReadNotFound)
        continue;
      // Set before the two reads so that a missing key leaves a usable format. A block with only
      // "Y1_spc" = 0.5 gives axis 1 the spacing 0.5, width 4 and precision 2.
      layout.m_fieldWidth = kReadFieldWidth;
      layout.m_precision = kReadPrecision;
      // The results of these two reads are dropped on purpose: a missing or repaired width or
      // precision does not make the whole read fail.
      DoDataExchangeInRange(block, true, name + L"_fwd", layout.m_fieldWidth,
                            SettingRanges::kTickLabelWidth);
      DoDataExchangeInRange(block, true, name + L"_fpr", layout.m_precision,
                            SettingRanges::kPrecision);
      m_axisLayouts[i] = layout;
    }
  } else {
    for (int i = 0; i < kNumSavedAxes; ++i) {
      auto it = m_axisLayouts.find(i);
      if (it == m_axisLayouts.end()) continue;
      const AString name(kAxisNames[i]);
      AxisNumberLayout& layout = it->second;
      // Written as held, with no range given; ranges are applied on reading.
      err += io::DoDataExchange(block, false, name + L"_spc", layout.m_tickSpacing);
      err += io::DoDataExchange(block, false, name + L"_fwd", layout.m_fieldWidth);
      err += io::DoDataExchange(block, false, name + L"_fpr", layout.m_precision);
    }
  }
  return err;
}
