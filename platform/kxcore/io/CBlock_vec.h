/*
 * Holds a named, ordered list of longs that grows through << and is read by index, by iteration or
 * as a whole vector. Clone and IsEqual let code that knows only CBlock_item copy and compare it.
 */
#pragma once
// A vector item: a name and a list of longs.
#include <cstddef>
#include <utility>
#include <vector>

#include "kxcore/io/CBlock_item.h"

namespace io {

class CBlock_vec : public CBlock_item {
 public:
  CBlock_vec() = default;
  explicit CBlock_vec(const AString& name) : CBlock_item(name) {}
  CBlock_vec(const AString& name, std::vector<long> values)
      : CBlock_item(name), m_values(std::move(values)) {}

  Kind GetKind() const override { return kVectorItem; }
  std::unique_ptr<CBlock_item> Clone() const override;
  bool IsEqual(const CBlock_item& other) const override;

  CBlock_vec& operator<<(long v) {
    m_values.push_back(v);
    return *this;
  }
  std::size_t Size() const { return m_values.size(); }
  // There is no bounds check: i must be below Size().
  long operator[](std::size_t i) const { return m_values[i]; }
  const std::vector<long>& GetValues() const { return m_values; }
  // Gives the stored list itself; growing it can invalidate iterators taken from begin() and
  // end().
  std::vector<long>& GetValues() { return m_values; }
  std::vector<long>::const_iterator begin() const { return m_values.begin(); }
  std::vector<long>::const_iterator end() const { return m_values.end(); }

 private:
  std::vector<long> m_values;
};

}  // namespace io
