/*
 * Turns keys such as "L=2mm W=3mm" into lists of named values and prints those lists back through
 * a caller's number format. Numbers stay as written, with their unit text held apart and no
 * conversion to SI. Rejected formats leave a report in the process-wide assert sink, which the
 * last test clears before and after use.
 */
#include <gtest/gtest.h>

#include "kxcore/diag/AssertSink.h"
#include "kxcore/records/VariationKeyVariableServer.h"
#include "support/ProcessStateTest.h"

namespace {

// Parses and prints in one step; a text that yields no variables comes back unchanged.
AString Reformat(const wchar_t* key, const wchar_t* fmt = L"%.10G") {
  const VariationKeyVariableServer server{AString(key)};
  if (server.GetVariables().empty()) return AString(key);
  return VariableValues::BuildVariationKey(server.GetVariables(), AString(fmt));
}

using VariationKey = ProcessStateTest;

TEST_F(VariationKey, ParsesNumbersUnitsAndTexts) {
  // Commas, semicolons and blanks all separate entries. Quotes are removed before the type is
  // decided, so '3' is a number without a unit, and the exponent in 1e9Hz belongs to the number.
  const VariationKeyVariableServer server(AString(L"Lp=2.5mm, W='3' ;mode=TE freq=1e9Hz"));
  const VariableValues& v = server.GetVariables();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].name, AString(L"Lp"));
  EXPECT_TRUE(v[0].isNumber);
  EXPECT_EQ(v[0].number, 2.5);
  EXPECT_EQ(v[0].unitText, AString(L"mm"));
  EXPECT_TRUE(v[1].isNumber);
  EXPECT_EQ(v[1].unitText, AString(L""));
  EXPECT_FALSE(v[2].isNumber);
  EXPECT_EQ(v[2].text, AString(L"TE"));
  EXPECT_EQ(v[3].number, 1e9);
}

// %.10G also drops trailing zeros: 1.23456789012 rounds to 1.234567890 and prints as 1.23456789.
// Quotes stay on 'TE 10', whose blank would otherwise split it.
TEST_F(VariationKey, TenSignificantDigits) {
  const struct {
    const wchar_t* key;
    const wchar_t* shown;
  } cases[] = {
      {L"L=1.23456789012mm", L"L=1.23456789mm"},
      {L"a=0.000012345678901 b=-2", L"a=1.23456789E-05 b=-2"},
      {L"x='+4.5'", L"x=4.5"},
      {L"mode='TE 10' n=3", L"mode='TE 10' n=3"},
  };
  for (const auto& c : cases) EXPECT_EQ(Reformat(c.key), AString(c.shown)) << c.key;
}

TEST_F(VariationKey, TextsThatAreNotKeysHaveNoVariables) {
  // One malformed entry empties the whole result: "a=1 b" does not keep a=1.
  for (const wchar_t* text : {L"", L"  ", L"nominal", L"a=1 b", L"=3", L"a='open", L"a=1=2", L"a="})
    EXPECT_TRUE(VariationKeyVariableServer(AString(text)).GetVariables().empty()) << text;
}

TEST_F(VariationKey, MapsAndBadFormats) {
  const VariationKeyVariableServer server(AString(L"L=2mm W=3mm"));
  // A replacement value takes the place of number and unit together, while a replacement unit
  // changes just the unit text: 2mm becomes 2meter, unscaled.
  const std::map<AString, AString> values = {{AString(L"W"), AString(L"wide")}};
  const std::map<AString, AString> units = {{AString(L"L"), AString(L"meter")}};
  EXPECT_EQ(
      VariableValues::BuildVariationKey(server.GetVariables(), AString(L"%g"), &values, &units),
      AString(L"L=2meter W=wide"));
  // A format that is not one floating conversion is reported and never handed to printf.
  diag::AssertSink::Reset();
  for (const wchar_t* bad : {L"%s%n", L"%g %g", L"%d", L"no conversion", L"%"})
    EXPECT_EQ(VariableValues::BuildVariationKey(server.GetVariables(), AString(bad)),
              AString(L"L=2mm W=3mm"))
        << bad;
  EXPECT_TRUE(diag::AssertSink::Has("IsSingleFloatFormat(numberFormat.str())"));
  diag::AssertSink::Reset();
  // Literal text around the single conversion is allowed and repeated for each number.
  EXPECT_EQ(VariableValues::BuildVariationKey(server.GetVariables(), AString(L"[%8.3f]")),
            AString(L"L=[   2.000]mm W=[   3.000]mm"));
}

}  // namespace
