#include "digitaldata/DigitalValueFormatting.h"

#include "digitaldata/DigitalUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "plot/EnumDisplayScheme.h"

namespace {

// The numeric representations of an integer; false for the others.
bool FormatNumber(AString& text, int value, DataRepresentationType representation) {
  switch (representation) {
    case kDRT_OCTAL:
      DigitalUtil::ToOctalString(text, value);
      return true;
    case kDRT_UNSIGNED_DECIMAL:
      DigitalUtil::ToUnsignedDecimalString(text, value);
      return true;
    case kDRT_SIGNED_DECIMAL:
      DigitalUtil::ToSignedDecimalString(text, value);
      return true;
    case kDRT_HEXADECIMAL:
      DigitalUtil::ToHexadecimalString(text, value);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsDataRepresentationSupported(DataRepresentationType representation, val::ParameterType type) {
  if (type == val::kEnumParam) return representation != kDRT_ASCII;
  return representation != kDRT_SYMBOLIC;
}

void FormatDigitalValues(std::vector<AString>& texts, const std::vector<int>& values,
                         DataRepresentationType representation, val::ParameterType type) {
  texts.clear();
  texts.reserve(values.size());
  if (type == val::kEnumParam) {
    KX_FAIL("Please us the enum overload for enums");
    type = val::kCharParam;
  }
  for (int value : values) {
    AString text;
    if (representation == kDRT_BINARY) {
      DigitalUtil::IntToBinaryString(text, value, type);
    } else if (!FormatNumber(text, value, representation)) {
      if (representation != kDRT_ASCII) KX_FAIL("Symbolic is not supported for int/char");
      DigitalUtil::ToASCIIString(text, value);
    }
    texts.push_back(text);
  }
}

void FormatDigitalEnumValues(std::vector<AString>& texts, const std::vector<int>& values,
                             DataRepresentationType representation, const EnumDisplayScheme& scheme,
                             const postp::EnumTypeInfo& type) {
  texts.clear();
  texts.reserve(values.size());
  const int busWidth = representation == kDRT_BINARY ? DigitalUtil::GetBusWidth(scheme, type) : 0;
  for (int value : values) {
    AString text = DigitalUtil::kUnknownValueText;
    if (representation == kDRT_BINARY) {
      const int contribution = scheme.GetBusContribution(value);
      if (contribution != -1)
        DigitalUtil::ToBinaryString(text, static_cast<unsigned>(contribution), busWidth);
    } else if (representation == kDRT_OCTAL || representation == kDRT_UNSIGNED_DECIMAL ||
               representation == kDRT_SIGNED_DECIMAL || representation == kDRT_HEXADECIMAL) {
      const int contribution = scheme.GetBusContribution(value);
      if (contribution != -1) FormatNumber(text, contribution, representation);
    } else {
      const AString name = type.GetStringRepresentation(value);
      if (!name.empty()) text = name;
    }
    texts.push_back(text);
  }
}
