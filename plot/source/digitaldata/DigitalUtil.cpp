/*
 * Maps parameter types to trace types and bit widths, and turns integers into text. The functions
 * keep no state and can be called in any order. IntToBinaryString takes its width from GetNumBits
 * and leaves the digits to ToBinaryString, while the width of an enum's bus comes from its scheme
 * through GetBusWidth.
 */
#include "digitaldata/DigitalUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "digitaldata/DigitalChecks.h"
#include "kxcore/diag/Assert.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "plot/EnumDisplayScheme.h"

namespace DigitalUtil {

DigitalTraceType GetDefaultDigitalTraceType(val::ParameterType type) {
  switch (type) {
    case val::kIntParam:
    case val::kCharParam:
      return kDTT_DIGITAL;
    case val::kEnumParam:
      return kDTT_ENUM;
    // There is no default label, so a compiler can warn about an enumerator added later. A value
    // outside the list also reaches the report below.
    case val::kUnknownParam:
    case val::kDoubleParam:
    case val::kComplexParam:
    case val::kCircleParam:
    case val::kArcParam:
    case val::kRegionParam:
    case val::kRecordParam:
    case val::kNumParamTypes:
      break;
  }
  KX_FAIL("Only int, char and enum parameters have a digital trace type");
  return kDTT_LITERAL;
}

int GetAllowedDigitalTraceTypes(std::set<DigitalTraceType>& types, val::ParameterType type) {
  types.clear();
  types.insert(kDTT_EVENT);
  types.insert(kDTT_LITERAL);
  if (type == val::kEnumParam) {
    types.insert(kDTT_ENUM);
  } else if (type != val::kRecordParam) {
    types.insert(kDTT_DIGITAL);
  }
  return static_cast<int>(types.size());
}

int GetNumBits(val::ParameterType type) {
  // Characters and enums leave here, so of the types the check below names only integers still get
  // that far.
  if (type == val::kCharParam || type == val::kEnumParam) return 8;
  KX_ASSERT(type == val::kIntParam || type == val::kEnumParam || type == val::kCharParam);
  return 32;
}

void ToBinaryString(AString& text, unsigned value, int numBits) {
  constexpr int kMaxBits = static_cast<int>(sizeof(int)) * 8;
  text.clear();
  // The shift below needs a count from 1 to 32, because shifting a 32-bit unsigned by a negative
  // amount or by 32 is undefined.
  if (!KX_ASSERT(numBits > 0)) return;
  if (!DIGITAL_CHECK(numBits <= kMaxBits, "numBits <= sizeof(int)*8")) numBits = kMaxBits;
  std::wstring bits;
  // The mask starts at the top bit and becomes zero after bit 0. Value 5 in 4 bits is tested
  // against 8, 4, 2 and 1 and gives "0101"; value 21 gives the same text, since its bit 4 is not
  // tested.
  for (unsigned mask = 1u << (numBits - 1); mask != 0; mask >>= 1)
    bits.push_back((value & mask) ? L'1' : L'0');
  text = AString(bits);
}

void IntToBinaryString(AString& text, int intVal, val::ParameterType type) {
  const int numBits = GetNumBits(type);
  // A negative value fails this check too: -1 & 0xFF is 255. It is still written, as eight ones.
  if (numBits == 8) KX_ASSERT((intVal & 0xFF) == intVal);
  ToBinaryString(text, static_cast<unsigned>(intVal), numBits);
}

void ToOctalString(AString& text, int value) {
  // The format reads an unsigned argument, so -1 comes out as 37777777777.
  text = AString::Format(L"%o", static_cast<unsigned>(value));
}

void ToUnsignedDecimalString(AString& text, int value) {
  text = AString::Format(L"%u", static_cast<unsigned>(value));
}

void ToSignedDecimalString(AString& text, int value) { text = AString::Format(L"%d", value); }

void ToHexadecimalString(AString& text, int value) {
  text = AString::Format(L"%X", static_cast<unsigned>(value));
}

void ToASCIIString(AString& text, int value) {
  if (value < 32 || value > 126) {
    text = kUnknownValueText;
    return;
  }
  text = AString(1, static_cast<wchar_t>(value));
}

int GetBusWidth(const EnumDisplayScheme& scheme, const postp::EnumTypeInfo& type) {
  std::vector<int> values;
  type.GetEnumValueParams(values);
  long long maxBusContribution = 0;
  for (int value : values)
    maxBusContribution = std::max<long long>(maxBusContribution, scheme.GetBusContribution(value));
  // Values without a contribution (-1) cannot lower the maximum, which starts at 0.
  if (maxBusContribution == 0) return 1;
  KX_ASSERT(maxBusContribution <= (std::numeric_limits<int>::max)());
  // In double: one more than the largest int does not fit an int.
  const double bits =
      std::ceil(std::log10(static_cast<double>(maxBusContribution) + 1.0) / std::log10(2.0));
  // A largest contribution of 4 gives log2(5), about 2.32, which is rounded up to 3 bits.
  return std::max(1, static_cast<int>(bits));
}

}  // namespace DigitalUtil
