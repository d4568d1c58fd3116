// The digital curve attribute and the digital utilities it relies on.
#include <set>

#include "AttributeTestFixture.h"
#include "kxcore/io/CBlock_func.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/source/stacked/DigitalUtil.h"
#include "plot/source/stacked/DigitalValueFormatting.h"

namespace {

using CurveDigitalAttributeTest = AttributeTest;

// Builds one entry of a saved map: a function item whose first argument is the parameter type and
// whose second is the value chosen for it.
io::CBlock_func Pair(const wchar_t* name, int type, int value) {
  io::CBlock_func item{AString(name)};
  item << io::CBlock_value(type) << io::CBlock_value(value);
  return item;
}

// Type 11 has no entry in the maps, yet asking for it is no error: it gives literal and the
// default representation, and the assertion count at the end stays at zero.
TEST_F(CurveDigitalAttributeTest, DefaultsPerParameterType) {
  CurveDigitalAttribute digital;
  EXPECT_EQ(kDTT_DIGITAL, digital.GetDigitalTraceType(val::kIntParam));
  EXPECT_EQ(kDTT_DIGITAL, digital.GetDigitalTraceType(val::kCharParam));
  EXPECT_EQ(kDTT_ENUM, digital.GetDigitalTraceType(val::kEnumParam));
  EXPECT_EQ(kDTT_LITERAL, digital.GetDigitalTraceType(val::kRecordParam));
  EXPECT_EQ(kDRT_DEFAULT, digital.GetDataRepresentation(val::kEnumParam));
  // A type without an entry.
  EXPECT_EQ(kDTT_LITERAL, digital.GetDigitalTraceType(static_cast<val::ParameterType>(11)));
  EXPECT_EQ(kDRT_DEFAULT, digital.GetDataRepresentation(static_cast<val::ParameterType>(11)));
  EXPECT_TRUE(digital.IsValid());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// An attribute is valid only if both the trace type and the representation suit the parameter
// type. Some rows break just one of the two: an enum may be shown as events, so the second row
// fails on ASCII alone, and an integer may be digital, so the fourth fails on symbolic alone.
TEST_F(CurveDigitalAttributeTest, ValidityFollowsWhatEachTypeAllows) {
  struct Case {
    val::ParameterType type;
    DigitalTraceType traceType;
    DataRepresentationType representation;
    bool valid;
  };
  const Case cases[] = {
      {val::kEnumParam, kDTT_DIGITAL, kDRT_DEFAULT, false},
      {val::kEnumParam, kDTT_EVENT, kDRT_ASCII, false},
      {val::kEnumParam, kDTT_ENUM, kDRT_SYMBOLIC, true},
      {val::kIntParam, kDTT_DIGITAL, kDRT_SYMBOLIC, false},
      {val::kIntParam, kDTT_ENUM, kDRT_DEFAULT, false},
      {val::kCharParam, kDTT_LITERAL, kDRT_ASCII, true},
      {val::kRecordParam, kDTT_DIGITAL, kDRT_DEFAULT, false},
      {val::kRecordParam, kDTT_EVENT, kDRT_HEXADECIMAL, true},
  };
  for (const Case& c : cases) {
    // A fresh attribute for each case leaves the other parameter types at their valid defaults, so
    // the verdict depends only on the pair under test.
    CurveDigitalAttribute digital;
    digital.SetDigitalTraceType(c.traceType, c.type);
    digital.SetDataRepresentation(c.representation, c.type);
    EXPECT_EQ(c.valid, digital.IsValid())
        << c.type << " " << c.traceType << " " << c.representation;
  }
  // Setting values directly on an attribute posts no change notification.
  EXPECT_TRUE(PostedIDs().empty());
}

// The order of the two blocks is part of the saved form and is checked by name. The trace type
// block holds four items although only one type was changed, so defaults are written too.
TEST_F(CurveDigitalAttributeTest, WritesRepresentationsFirstAndReadsBack) {
  CurveDigitalAttribute saved;
  saved.SetDigitalTraceType(kDTT_EVENT, val::kIntParam);
  saved.SetDataRepresentation(kDRT_HEXADECIMAL, val::kCharParam);
  io::CBlock block(L"Parent");
  saved.DoDataExchange(block, false);
  io::CBlock digital = Sub(block, L"CurveDigitalAttribute");
  EXPECT_EQ((std::vector<std::wstring>{L"DRTBlock", L"DTTBlock"}), ItemNames(digital));
  EXPECT_EQ((std::vector<std::wstring>{L"DTTItem", L"DTTItem", L"DTTItem", L"DTTItem"}),
            ItemNames(Sub(digital, L"DTTBlock")));

  io::CBlock text = ThroughText(block);
  CurveDigitalAttribute read;
  // Set to something other than the saved value, so that finding digital afterwards proves that
  // the read replaced it.
  read.SetDigitalTraceType(kDTT_LITERAL, val::kCharParam);
  EXPECT_EQ(0, read.DoDataExchange(text, true));
  EXPECT_EQ(kDTT_EVENT, read.GetDigitalTraceType(val::kIntParam));
  EXPECT_EQ(kDTT_DIGITAL, read.GetDigitalTraceType(val::kCharParam));
  EXPECT_EQ(kDRT_HEXADECIMAL, read.GetDataRepresentation(val::kCharParam));
}

// A map block that is present first puts its whole map back to defaults and then applies its
// pairs, while an absent block leaves its map alone. Here type 13, the integer, becomes event, the
// enum returns from event to its default, and the binary representation survives.
TEST_F(CurveDigitalAttributeTest, AMapBlockHoldingOnePairKeepsTheOtherDefaults) {
  io::CBlock dtt(L"DTTBlock");
  dtt << Pair(L"DTTItem", 13, kDTT_EVENT);
  io::CBlock digital(L"CurveDigitalAttribute");
  digital << dtt;
  io::CBlock parent(L"Parent");
  parent << digital;

  CurveDigitalAttribute read;
  read.SetDigitalTraceType(kDTT_EVENT, val::kEnumParam);    // reset by the block's defaults
  read.SetDataRepresentation(kDRT_BINARY, val::kIntParam);  // no DRTBlock: kept
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(kDTT_EVENT, read.GetDigitalTraceType(val::kIntParam));
  EXPECT_EQ(kDTT_DIGITAL, read.GetDigitalTraceType(val::kCharParam));
  EXPECT_EQ(kDTT_ENUM, read.GetDigitalTraceType(val::kEnumParam));
  EXPECT_EQ(kDTT_LITERAL, read.GetDigitalTraceType(val::kRecordParam));
  EXPECT_EQ(kDRT_BINARY, read.GetDataRepresentation(val::kIntParam));
}

// A bad pair is dropped on its own and does not stop the reading. Type 18 and value 4 are each out
// of range, as is type -3, but the last pair for type 14 is sound and still takes effect. The
// result stays 0, so the assertions are the only sign of the dropped entries.
TEST_F(CurveDigitalAttributeTest, OutOfRangePairsAreReportedAndSkipped) {
  io::CBlock dtt(L"DTTBlock");
  dtt << Pair(L"DTTItem", 18, kDTT_EVENT) << Pair(L"DTTItem", 14, 4)
      << Pair(L"DTTItem", -3, kDTT_EVENT) << Pair(L"DTTItem", 14, kDTT_EVENT);
  // A plain block among the function items must be passed over as well.
  dtt << io::CBlock(AString(L"NotAFunction"));
  io::CBlock drt(L"DRTBlock");
  // The type is valid here and only the value 8 is too large, so the integer keeps its default
  // representation.
  drt << Pair(L"DRTItem", 13, 8);
  io::CBlock digital(L"CurveDigitalAttribute");
  digital << dtt << drt;
  io::CBlock parent(L"Parent");
  parent << digital;

  CurveDigitalAttribute read;
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(kDTT_EVENT, read.GetDigitalTraceType(val::kCharParam));
  EXPECT_EQ(kDRT_DEFAULT, read.GetDataRepresentation(val::kIntParam));
  EXPECT_TRUE(diag::AssertSink::Has("nParamType < val::kNumParamTypes"));
  EXPECT_TRUE(diag::AssertSink::Has("nDtt <= kDTT_ENUM"));
  EXPECT_TRUE(diag::AssertSink::Has("nDrt <= kDRT_DEFAULT"));
}

// Unlike an empty or partial map block, a missing one does not trigger the return to defaults, so
// the event setting made before the read remains.
TEST_F(CurveDigitalAttributeTest, ReadingWithoutMapBlocksKeepsEverything) {
  io::CBlock parent(L"Parent");
  parent << io::CBlock(AString(L"CurveDigitalAttribute"));
  CurveDigitalAttribute read;
  read.SetDigitalTraceType(kDTT_EVENT, val::kIntParam);
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(kDTT_EVENT, read.GetDigitalTraceType(val::kIntParam));
}

using AttributeDigitalUtilTest = AttributeTest;

TEST_F(AttributeDigitalUtilTest, DefaultAndAllowedTraceTypes) {
  EXPECT_EQ(kDTT_DIGITAL, DigitalUtil::GetDefaultDigitalTraceType(val::kIntParam));
  EXPECT_EQ(kDTT_DIGITAL, DigitalUtil::GetDefaultDigitalTraceType(val::kCharParam));
  EXPECT_EQ(kDTT_ENUM, DigitalUtil::GetDefaultDigitalTraceType(val::kEnumParam));
  // Checked before the record type is asked for, because that call reports an assertion of its own
  // while still returning literal.
  EXPECT_EQ(0u, diag::AssertSink::Count());
  EXPECT_EQ(kDTT_LITERAL, DigitalUtil::GetDefaultDigitalTraceType(val::kRecordParam));
  EXPECT_TRUE(diag::AssertSink::Has("0"));

  // Starts with an entry that enums do not allow, to show that the set is replaced and not added
  // to. The same set is reused for the next calls for that reason, and each result equals the
  // number of types now in it.
  std::set<DigitalTraceType> types = {kDTT_DIGITAL};
  EXPECT_EQ(3, DigitalUtil::GetAllowedDigitalTraceTypes(types, val::kEnumParam));
  EXPECT_EQ((std::set<DigitalTraceType>{kDTT_EVENT, kDTT_LITERAL, kDTT_ENUM}), types);
  EXPECT_EQ(2, DigitalUtil::GetAllowedDigitalTraceTypes(types, val::kRecordParam));
  EXPECT_EQ((std::set<DigitalTraceType>{kDTT_EVENT, kDTT_LITERAL}), types);
  EXPECT_EQ(3, DigitalUtil::GetAllowedDigitalTraceTypes(types, val::kIntParam));
  EXPECT_EQ((std::set<DigitalTraceType>{kDTT_DIGITAL, kDTT_EVENT, kDTT_LITERAL}), types);
}

TEST_F(AttributeDigitalUtilTest, RepresentationSupport) {
  // Walking the representations by number relies on the enumerators being consecutive from binary
  // to default. For the three types checked, the enum refuses only ASCII, and the integer and
  // record refuse only symbolic.
  for (int r = kDRT_BINARY; r <= kDRT_DEFAULT; ++r) {
    auto rep = static_cast<DataRepresentationType>(r);
    EXPECT_EQ(r != kDRT_ASCII, IsDataRepresentationSupported(rep, val::kEnumParam));
    EXPECT_EQ(r != kDRT_SYMBOLIC, IsDataRepresentationSupported(rep, val::kIntParam));
    EXPECT_EQ(r != kDRT_SYMBOLIC, IsDataRepresentationSupported(rep, val::kRecordParam));
  }
}

}  // namespace
