#pragma once
// Storage shared by the column kinds: an ordered vector of values of one type. The vector may be
// shared, read only, with others that hold it (the host that read a long trace, another column):
// a change of the values then copies them first, so no holder ever sees them change.
#include <memory>
#include <vector>

#include "kxpost/column/Column.h"

template <class T>
class TypedColumn_T : public Column {
 public:
  std::size_t GetCount() const override { return Read().size(); }
  void Clear() override {
    m_shared.reset();
    m_values.clear();
    ++m_revision;
  }
  // Changes with every change of the values: what is derived from them is kept while it stays.
  unsigned long long GetRevision() const { return m_revision; }

  // The values while loaded; refused outside a loading scope (reported, empty answer).
  const std::vector<T>& GetValues() const {
    static const std::vector<T> kNone;
    return CheckLoaded() ? Read() : kNone;
  }
  // One value; false (and `out` untouched) when not loaded or out of range.
  bool GetValue(std::size_t index, T& out) const {
    if (!CheckLoaded() || !CheckIndex(index)) return false;
    out = Read()[index];
    return true;
  }

  void Append(const T& value) {
    if (!CheckLoaded()) return;
    Own().push_back(value);
    ++m_revision;
  }
  void Append(const T* values, std::size_t count) {
    if (count == 0 || !CheckLoaded()) return;
    // Refused here and not in a helper, so the compiler sees that no null pointer is copied.
    if (values == nullptr) {
      ReportNullValues();
      return;
    }
    std::vector<T>& own = Own();
    own.insert(own.end(), values, values + count);
    ++m_revision;
  }
  // Moves the values out, leaving the column empty; refused (reported, nothing moved) when not
  // loaded. Lets a caller that rebuilds a large column reuse its storage.
  std::vector<T> TakeValues() {
    if (!CheckLoaded()) return {};
    std::vector<T> values = std::move(Own());
    m_values.clear();
    ++m_revision;
    return values;
  }
  void SetValues(std::vector<T> values) {
    if (!CheckLoaded()) return;
    m_shared.reset();
    m_values = std::move(values);
    ++m_revision;
  }
  // Takes the values as storage shared with their other holders, without copying them (none
  // when null).
  void ShareValues(std::shared_ptr<const std::vector<T>> values) {
    if (!CheckLoaded()) return;
    m_values.clear();
    m_values.shrink_to_fit();
    m_shared = std::move(values);
    ++m_revision;
  }
  // The values as storage others may share, read only; the column keeps holding them. Null
  // when not loaded.
  std::shared_ptr<const std::vector<T>> SharedValues() {
    if (!CheckLoaded()) return nullptr;
    if (!m_shared) {
      m_shared = std::make_shared<const std::vector<T>>(std::move(m_values));
      m_values.clear();
    }
    return m_shared;
  }

 protected:
  TypedColumn_T(val::ParameterType kind, Units::FullUnitType unit) : Column(kind, unit) {}

 private:
  bool CheckIndex(std::size_t index) const { return index < Read().size() || ReportBadIndex(); }
  const std::vector<T>& Read() const { return m_shared ? *m_shared : m_values; }
  // The values to change: shared ones are copied first.
  std::vector<T>& Own() {
    if (m_shared) {
      m_values = *m_shared;
      m_shared.reset();
    }
    return m_values;
  }

  std::vector<T> m_values;
  std::shared_ptr<const std::vector<T>> m_shared;  // when set, the values (m_values is empty)
  unsigned long long m_revision = 0;
};
