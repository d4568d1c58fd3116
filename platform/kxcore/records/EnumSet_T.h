#pragma once
// A set of flags of an enumeration whose enumerators are bit values (1, 2, 4, ...). The raw
// value is the union of the bits and is what callers store or compare.
#include <cstdint>

namespace base {

template <class E>
class EnumSet_T {
 public:
  constexpr EnumSet_T() = default;
  constexpr EnumSet_T(E flag) : m_bits(static_cast<std::uint32_t>(flag)) {}
  static constexpr EnumSet_T FromRaw(std::uint32_t bits) {
    EnumSet_T s;
    s.m_bits = bits;
    return s;
  }

  constexpr std::uint32_t GetRaw() const { return m_bits; }
  constexpr bool IsEmpty() const { return m_bits == 0; }
  // True when every bit of `flag` is set.
  constexpr bool Has(E flag) const {
    const auto b = static_cast<std::uint32_t>(flag);
    return (m_bits & b) == b;
  }
  constexpr EnumSet_T& Set(E flag) {
    m_bits |= static_cast<std::uint32_t>(flag);
    return *this;
  }
  constexpr EnumSet_T& Clear(E flag) {
    m_bits &= ~static_cast<std::uint32_t>(flag);
    return *this;
  }
  constexpr EnumSet_T& Set(E flag, bool on) { return on ? Set(flag) : Clear(flag); }
  constexpr void ClearAll() { m_bits = 0; }

  friend constexpr EnumSet_T operator|(EnumSet_T a, EnumSet_T b) {
    return FromRaw(a.m_bits | b.m_bits);
  }
  friend constexpr EnumSet_T operator&(EnumSet_T a, EnumSet_T b) {
    return FromRaw(a.m_bits & b.m_bits);
  }
  friend constexpr bool operator==(EnumSet_T a, EnumSet_T b) { return a.m_bits == b.m_bits; }

 private:
  std::uint32_t m_bits = 0;
};

}  // namespace base
