#pragma once
// Storage shared by the column kinds: an ordered vector of values of one type.
#include <vector>

#include "kxpost/column/Column.h"

template <class T>
class TypedColumn_T : public Column {
 public:
  std::size_t GetCount() const override { return m_values.size(); }
  void Clear() override {
    m_values.clear();
    ++m_revision;
  }
  // Changes with every change of the values: what is derived from them is kept while it stays.
  unsigned long long GetRevision() const { return m_revision; }

  // The values while loaded; refused outside a loading scope (reported, empty answer).
  const std::vector<T>& GetValues() const {
    static const std::vector<T> kNone;
    return CheckLoaded() ? m_values : kNone;
  }
  // One value; false (and `out` untouched) when not loaded or out of range.
  bool GetValue(std::size_t index, T& out) const {
    if (!CheckLoaded() || !CheckIndex(index)) return false;
    out = m_values[index];
    return true;
  }

  void Append(const T& value) {
    if (!CheckLoaded()) return;
    m_values.push_back(value);
    ++m_revision;
  }
  void Append(const T* values, std::size_t count) {
    if (count == 0 || !CheckLoaded()) return;
    // Refused here and not in a helper, so the compiler sees that no null pointer is copied.
    if (values == nullptr) {
      ReportNullValues();
      return;
    }
    m_values.insert(m_values.end(), values, values + count);
    ++m_revision;
  }
  // Moves the values out, leaving the column empty; refused (reported, nothing moved) when not
  // loaded. Lets a caller that rebuilds a large column reuse its storage.
  std::vector<T> TakeValues() {
    if (!CheckLoaded()) return {};
    std::vector<T> values = std::move(m_values);
    m_values.clear();
    ++m_revision;
    return values;
  }
  void SetValues(std::vector<T> values) {
    if (!CheckLoaded()) return;
    m_values = std::move(values);
    ++m_revision;
  }

 protected:
  TypedColumn_T(val::ParameterType kind, Units::FullUnitType unit) : Column(kind, unit) {}

 private:
  bool CheckIndex(std::size_t index) const { return index < m_values.size() || ReportBadIndex(); }

  std::vector<T> m_values;
  unsigned long long m_revision = 0;
};
