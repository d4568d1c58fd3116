/*
 * Turns digital sample values into display text. DigitalSignalValueText finds the type of a
 * source's Y column, settles the representation and passes its one value to one of the two list
 * formatters. The enum formatter first translates a value through the display scheme into a bus
 * contribution for the numeric forms, or through the enum type into a name for the others. Both
 * formatters share FormatNumber for octal, decimal and hexadecimal.
 */
#include "digitaldata/DigitalValueFormatting.h"

#include "digitaldata/DigitalUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxpost/column/Column.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

namespace {

// The numeric representations of an integer; false for the others.
bool FormatNumber(AString& text, int value, DataRepresentationType representation) {
  // A false answer leaves the text unwritten. Binary is refused here because it needs a bit width,
  // which this function is not given.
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
    case kDRT_BINARY:
    case kDRT_ASCII:
    case kDRT_SYMBOLIC:
    case kDRT_DEFAULT:
      return false;
  }
  return false;  // a value outside the enum
}

}  // namespace

bool IsDataRepresentationSupported(DataRepresentationType representation, val::ParameterType type) {
  // kDRT_DEFAULT passes this test for enums and for other types alike, so the check does not show
  // that a representation has been resolved.
  if (type == val::kEnumParam) return representation != kDRT_ASCII;
  return representation != kDRT_SYMBOLIC;
}

void FormatDigitalValues(std::vector<AString>& texts, const std::vector<int>& values,
                         DataRepresentationType representation, val::ParameterType type) {
  texts.clear();
  texts.reserve(values.size());
  if (type == val::kEnumParam) {
    KX_FAIL("Please us the enum overload for enums");
    // The type is used below only for the binary width, and a character has the same 8 bits as an
    // enum.
    type = val::kCharParam;
  }
  // The value 65 becomes "41" in hexadecimal, "101" in octal, "A" in ASCII and, for a character
  // signal, "01000001" in binary.
  for (int value : values) {
    AString text;
    if (representation == kDRT_BINARY) {
      DigitalUtil::IntToBinaryString(text, value, type);
    } else if (!FormatNumber(text, value, representation)) {
      // What FormatNumber refused arrives here. ASCII goes on silently, while Symbolic and an
      // unresolved kDRT_DEFAULT are reported first and then written as characters.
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
  // Worked out once for the whole list, so that all binary texts except "?" have the same length.
  // With a largest contribution of 5 the width is 3, and a contribution of 1 reads "001".
  const int busWidth = representation == kDRT_BINARY ? DigitalUtil::GetBusWidth(scheme, type) : 0;
  for (int value : values) {
    AString text = DigitalUtil::kUnknownValueText;
    if (representation == kDRT_BINARY) {
      const int contribution = scheme.GetBusContribution(value);
      // -1 marks a value without a contribution and must be caught before the cast, which would
      // turn it into a row of ones.
      if (contribution != -1)
        DigitalUtil::ToBinaryString(text, static_cast<unsigned>(contribution), busWidth);
    } else if (representation == kDRT_OCTAL || representation == kDRT_UNSIGNED_DECIMAL ||
               representation == kDRT_SIGNED_DECIMAL || representation == kDRT_HEXADECIMAL) {
      const int contribution = scheme.GetBusContribution(value);
      if (contribution != -1) FormatNumber(text, contribution, representation);
    } else {
      // Symbolic comes here, and so do ASCII and kDRT_DEFAULT, which this overload does not
      // report.
      const AString name = type.GetStringRepresentation(value);
      if (!name.empty()) text = name;
    }
    texts.push_back(text);
  }
}

AString DigitalSignalValueText(const IPlotDoc& doc, const ICurveDataSource& source, int value,
                               DataRepresentationType representation) {
  const long sourceID = source.GetID();
  const Column* y = source.GetYColumn();
  // A source without a Y column gets the unknown type and leaves at the next test with an empty
  // text.
  const val::ParameterType type = y ? y->GetParameterType() : val::kUnknownParam;
  if (type != val::kIntParam && type != val::kCharParam && type != val::kEnumParam)
    return AString();
  // This must precede the support check, which would accept kDRT_DEFAULT as it stands and let it
  // through to the formatters.
  if (representation == kDRT_DEFAULT) representation = DefaultRepresentationOf(type);
  if (!IsDataRepresentationSupported(representation, type)) return AString();
  std::vector<AString> texts;
  const std::vector<int> values{value};
  if (type == val::kEnumParam) {
    const IPlotOwner* owner = doc.GetPlotOwner();
    long traceID = 0;
    long curveID = 0;
    long subID = 0;
    postp::EnumTypeInfo enumType;
    // The order of the tests matters: the second call turns the source's ID into the trace ID that
    // GetEnumTypeInfo and the scheme lookup below depend on. If one of them fails, the text is
    // empty.
    if (!owner || !doc.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, sourceID) ||
        !owner->GetEnumTypeInfo(enumType, traceID, id::invalidID))
      return AString();
    const EnumDisplaySchemeManager* schemes = doc.GetDataModel().GetEnumDisplaySchemeManager();
    KX_ASSERT_TEXT(schemes != nullptr, "pEnumDispMgr");
    const EnumDisplayScheme* scheme =
        schemes ? schemes->GetEnumDisplaySchemeForTrace(traceID) : nullptr;
    KX_ASSERT_TEXT(scheme != nullptr, "pEnumScheme");
    // Without a scheme the values are written by the type's own names.
    const EnumDisplayScheme fallback;
    FormatDigitalEnumValues(texts, values, representation, scheme ? *scheme : fallback, enumType);
  } else {
    FormatDigitalValues(texts, values, representation, type);
  }
  // One value in gives one text out; the size test keeps front() from being called on an empty
  // vector.
  return texts.size() == 1 ? texts.front() : AString();
}
