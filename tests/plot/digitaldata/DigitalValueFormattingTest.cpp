// The texts of digital values: integers and characters in each representation, enum values by
// bus contribution or name, and the bit helpers behind them.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "digitaldata/DigitalUtil.h"
#include "digitaldata/DigitalValueFormatting.h"
#include "kxcore/diag/AssertSink.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "plot/EnumDisplayScheme.h"
#include "support/ProcessStateTest.h"

namespace {

using DigitalValueFormattingTest = ProcessStateTest;

// Turns the formatter's wide strings into UTF-8, so that a test can compare a whole result with a
// list of plain literals.
std::vector<std::string> Texts(const std::vector<AString>& texts) {
  std::vector<std::string> out;
  for (const AString& t : texts) out.push_back(t.ToUtf8());
  return out;
}

// Starts from one stale text, so a match shows that FormatDigitalValues replaces what the vector
// held instead of adding to it. Any other number of texts comes back as "count N", which equals
// none of the expected texts and fails with the count in view.
std::string Format(int value, DataRepresentationType representation, val::ParameterType type) {
  std::vector<AString> texts{AString(L"old")};
  FormatDigitalValues(texts, {value}, representation, type);
  return texts.size() == 1 ? texts[0].ToUtf8() : "count " + std::to_string(texts.size());
}

TEST_F(DigitalValueFormattingTest, IntegersAndCharactersInEachRepresentation) {
  struct Case {
    int value;
    DataRepresentationType representation;
    val::ParameterType type;
    const char* text;
  };
  // Binary is padded to the width of the type, 32 digits for an int and 8 for a character, while
  // hexadecimal and octal carry no leading zeros. -2147483647 is 0x80000001, hence a one at each
  // end. The codes 10 and 127 are control characters and are written as "?".
  const Case cases[] = {
      {5, kDRT_BINARY, val::kIntParam, "00000000000000000000000000000101"},
      {5, kDRT_BINARY, val::kCharParam, "00000101"},
      {-2147483647, kDRT_BINARY, val::kIntParam, "10000000000000000000000000000001"},
      {-1, kDRT_HEXADECIMAL, val::kIntParam, "FFFFFFFF"},
      {255, kDRT_HEXADECIMAL, val::kIntParam, "FF"},
      {-1, kDRT_UNSIGNED_DECIMAL, val::kIntParam, "4294967295"},
      {-1, kDRT_SIGNED_DECIMAL, val::kIntParam, "-1"},
      {8, kDRT_OCTAL, val::kIntParam, "10"},
      {65, kDRT_ASCII, val::kCharParam, "A"},
      {10, kDRT_ASCII, val::kCharParam, "?"},
      {127, kDRT_ASCII, val::kCharParam, "?"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format(c.value, c.representation, c.type), c.text) << c.value << " " << c.text;
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalValueFormattingTest, UnfitRequestsAreReportedAndWrittenAsFarAsTheyGo) {
  // 66 is the code of "B": after the report the value is written as a character.
  EXPECT_EQ(Format(66, kDRT_SYMBOLIC, val::kIntParam), "B");
  EXPECT_TRUE(diag::AssertSink::Has("Symbolic is not supported for int/char"));
  // 0x1FF has nine bits set, and the eight lowest are what remains for a character.
  EXPECT_EQ(Format(0x1FF, kDRT_BINARY, val::kCharParam), "11111111");
  EXPECT_TRUE(diag::AssertSink::Has("(intVal & 0xFF) == intVal"));
  EXPECT_EQ(Format(3, kDRT_BINARY, val::kEnumParam), "00000011");
  EXPECT_TRUE(diag::AssertSink::Has("Please us the enum overload for enums"));
  // No values must leave no texts, so the stale one has to go.
  std::vector<AString> texts{AString(L"old")};
  FormatDigitalValues(texts, {}, kDRT_ASCII, val::kIntParam);
  EXPECT_TRUE(texts.empty());
}

TEST_F(DigitalValueFormattingTest, BitStringsOfUnfitWidthsWriteNothingOrThirtyTwoBits) {
  AString text(L"old");
  DigitalUtil::ToBinaryString(text, 5u, 0);
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(diag::AssertSink::Has("numBits > 0"));
  // 40 digits are more than an int has, so the width falls back to 32. The set top bit shows that
  // no digit is lost.
  DigitalUtil::ToBinaryString(text, 0x80000001u, 40);
  EXPECT_EQ(text.ToUtf8(), "10000000000000000000000000000001");
  EXPECT_TRUE(diag::AssertSink::Has("numBits <= sizeof(int)*8"));
  EXPECT_EQ(DigitalUtil::GetNumBits(val::kRecordParam), 32);
  EXPECT_TRUE(diag::AssertSink::Has(
      "type == val::kIntParam || type == val::kEnumParam || type == val::kCharParam"));
}

// Make fills the type and the scheme with the same codes: names come from m_type, numbers from
// m_scheme.
class EnumFormattingTest : public DigitalValueFormattingTest {
 protected:
  // An enum of the codes 0, 1, 2, ... contributing the given numbers, named "s<code>" except
  // the last, which has no name.
  void Make(const std::vector<int>& contributions) {
    for (std::size_t i = 0; i < contributions.size(); ++i) {
      const int code = static_cast<int>(i);
      m_type.AddEnumValue(
          code, i + 1 < contributions.size() ? AString(L"s") + std::to_wstring(code) : AString());
      m_scheme.SetBusContribution(code, contributions[i]);
    }
  }
  // Hides the free Format above inside the tests of this fixture.
  std::vector<std::string> Format(std::vector<int> values, DataRepresentationType r) {
    std::vector<AString> texts;
    FormatDigitalEnumValues(texts, values, r, m_scheme, m_type);
    return Texts(texts);
  }
  postp::EnumTypeInfo m_type;
  EnumDisplayScheme m_scheme;
};

TEST_F(EnumFormattingTest, BinaryInTheBusWidthOtherNumbersByContribution) {
  Make({0, 1, -1});
  // The largest contribution is 1, which takes one bit; the -1 of code 2 stands for no
  // contribution and does not widen the bus.
  EXPECT_EQ(DigitalUtil::GetBusWidth(m_scheme, m_type), 1);
  EXPECT_EQ(Format({0, 1, 2}, kDRT_BINARY), (std::vector<std::string>{"0", "1", "?"}));
  EXPECT_EQ(Format({1, 2}, kDRT_HEXADECIMAL), (std::vector<std::string>{"1", "?"}));
  // Code 2 is "?" here because it has no name, and in the numeric forms above because it
  // contributes nothing.
  EXPECT_EQ(Format({0, 1, 2}, kDRT_SYMBOLIC), (std::vector<std::string>{"s0", "s1", "?"}));
  EXPECT_EQ(Format({1}, kDRT_ASCII), (std::vector<std::string>{"s1"}));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(EnumFormattingTest, TheWidestContributionSetsTheBusWidth) {
  Make({4, 3, -1, 0});
  // 4 is 100 in binary, so three bits; 3 is then padded to 011, but stays a single digit in octal.
  EXPECT_EQ(DigitalUtil::GetBusWidth(m_scheme, m_type), 3);
  EXPECT_EQ(Format({0, 1}, kDRT_BINARY), (std::vector<std::string>{"100", "011"}));
  EXPECT_EQ(Format({0, 1}, kDRT_OCTAL), (std::vector<std::string>{"4", "3"}));
}

TEST_F(EnumFormattingTest, BusWidthsFromTheLargestContribution) {
  struct Case {
    std::vector<int> contributions;
    int width;
  };
  // The width is the bit count of the largest contribution and at least 1: a largest value of 0
  // gives 1, 5 (101) gives 3, and INT_MAX gives 31. Where the largest stands in the list makes no
  // difference.
  const Case cases[] = {{{-1, 0}, 1}, {{-1, 0, 5}, 3}, {{2}, 2},
                        {{1}, 1},     {{3}, 2},        {{INT_MAX, 0}, 31}};
  for (const Case& c : cases) {
    EnumDisplayScheme scheme;
    postp::EnumTypeInfo type;
    for (std::size_t i = 0; i < c.contributions.size(); ++i) {
      type.AddEnumValue(static_cast<int>(i), L"v");
      scheme.SetBusContribution(static_cast<int>(i), c.contributions[i]);
    }
    EXPECT_EQ(DigitalUtil::GetBusWidth(scheme, type), c.width) << c.contributions.back();
  }
}

}  // namespace
