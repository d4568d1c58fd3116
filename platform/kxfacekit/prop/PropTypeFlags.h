#pragma once
// The row kinds a tab accepts, one bit per kind number (bit 1 << kind).
#include <cstdint>

class PropTypeFlags {
 public:
  constexpr PropTypeFlags() = default;
  constexpr explicit PropTypeFlags(std::uint32_t bits) : m_bits(bits) {}
  // Text, check box, menu, colour, number, value, button and heading rows.
  static PropTypeFlags GetBasePropTypes();

  constexpr std::uint32_t GetRaw() const { return m_bits; }
  constexpr bool Accepts(int kind) const {
    return kind >= 0 && kind < 32 && (m_bits & (1u << kind)) != 0;
  }

 private:
  std::uint32_t m_bits = 0;
};
