#pragma once
// A column of real values.
#include <limits>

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

 private:
  mutable unsigned long long m_finiteRevision = ~0ULL;
  mutable unsigned long long m_ascendingRevision = ~0ULL;
  mutable bool m_ascending = false;
};
