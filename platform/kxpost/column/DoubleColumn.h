#pragma once
// A column of real values.
#include <cstddef>
#include <limits>
#include <vector>

#include "kxpost/column/TypedColumn_T.h"

class DoubleColumn : public TypedColumn_T<double> {
 public:
  // Stands in for a missing value. Finite, so it compares equal to itself.
  static constexpr double kInvalidValue = -std::numeric_limits<double>::max();

  explicit DoubleColumn(Units::FullUnitType unit = Units::knone)
      : TypedColumn_T(val::kDoubleParam, unit) {}
  bool Accept(Visitor& visitor) const override;
  bool GetDoubleValues(std::vector<double>& out) const override;

  // Smallest and largest finite value, skipping kInvalidValue. False when there is none or
  // the column is not loaded.
  bool GetRange(double& min, double& max) const;
  // Whether the values never fall (and none is NaN), so that a value is found by binary search.
  // Looked at once per change of the values; false when not loaded.
  bool IsAscending() const;
  // What a reader that passed over all the current values anyway found IsAscending to be,
  // kept so that IsAscending needs no pass of its own.
  void NoteAscending(bool ascending) const;
  // Whether a reader that passed over all the current values found every one finite, which
  // spares a later reader of the same values a check of its own; false when none did.
  bool IsKnownFinite() const;
  void NoteFinite(bool finite) const;
  // The least and the greatest value of each block of kRangeBlock values from the first (the
  // last block may be shorter), as pairs, from a reader that passed over all the current values
  // anyway and found every one finite: a later reader that needs the extremes of a long stretch
  // reads the pairs of its whole blocks in place of their values. Null when none was kept for
  // the current values.
  static constexpr std::size_t kRangeBlock = 64;
  const double* KnownBlockRanges() const;
  // Room for the pairs of the current values, to fill; kept once filled by NoteBlockRanges.
  double* BlockRangesToFill() const;
  void NoteBlockRanges(bool kept) const;

 private:
  mutable std::vector<double> m_blockRanges;
  mutable unsigned long long m_blockRangesRevision = ~0ULL;
  mutable unsigned long long m_finiteRevision = ~0ULL;
  mutable unsigned long long m_ascendingRevision = ~0ULL;
  mutable bool m_ascending = false;
};
