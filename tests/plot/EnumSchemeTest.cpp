// Enum display schemes as far as the data manager keeps and saves them.
#include <gtest/gtest.h>

#include <set>

#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "support/ProcessStateTest.h"

namespace {

using EnumSchemeTest = ProcessStateTest;

TEST_F(EnumSchemeTest, SetterOnANewValueStartsFromTheDefaults) {
  EnumDisplayScheme scheme;
  // Setting one property of an unknown value creates its whole entry, with colour, line style and
  // line height filled from the defaults.
  scheme.SetBusContribution(7, 3);
  EXPECT_EQ(scheme.GetNumEnumValues(), 1);
  EXPECT_EQ(scheme.GetColor(7), 255u);
  EXPECT_EQ(scheme.GetLineStyle(7), 0);
  EXPECT_EQ(scheme.GetRelativeLineHeight(7), 0.5);
  EXPECT_EQ(scheme.GetBusContribution(7), 3);
  EXPECT_EQ(scheme.GetBusContribution(8), -1);  // no entry: a report and the default
  EXPECT_TRUE(diag::AssertSink::Has("!\"Huh?\""));
  // The 99 put in beforehand must disappear: the call replaces the set's contents and does not add
  // to them.
  std::set<int> values{99};
  EXPECT_EQ(scheme.GetEnumValueParams(values), 1);
  EXPECT_EQ(values, std::set<int>{7});
}

TEST_F(EnumSchemeTest, BlockRoundTripAndPartialEntries) {
  EnumDisplayScheme scheme;
  // A negative value is used because each entry's block is named by its number, so the minus sign
  // has to survive the round trip too.
  scheme.SetColor(-2, 0x00FF00);
  scheme.SetLineStyle(-2, 4);
  scheme.SetRelativeLineHeight(5, 1.0);
  io::CBlock block(L"Trace");
  EXPECT_EQ(scheme.DoDataExchange(block, false), 0);
  EnumDisplayScheme back;
  EXPECT_EQ(back.DoDataExchange(block, true), 0);
  EXPECT_TRUE(back == scheme);

  // An entry saved with its colour only; a block not named by a number is skipped.
  io::CBlock partial(L"Trace");
  // Built by hand to give an entry named 3 that holds nothing but a colour. The properties it
  // lacks must read as defaults and must not fail the read.
  io::CBlockPtr s(L"Scheme");
  io::CBlockPtr only(L"3");
  COLORREF c = 0x123456;
  io::DoDataExchangeRGB(*only, false, L"Color", c);
  *s << only << io::CBlock(L"x3");
  partial << s;
  EnumDisplayScheme read;
  read.SetLineStyle(9, 2);  // entries not in the block stay
  EXPECT_EQ(read.DoDataExchange(partial, true), 0);
  // The two entries are 9, set before the read, and 3 from the block. The block named x3 adds
  // none.
  EXPECT_EQ(read.GetNumEnumValues(), 2);
  EXPECT_EQ(read.GetColor(3), 0x123456u);
  EXPECT_EQ(read.GetLineStyle(3), 0);
  EXPECT_EQ(read.GetRelativeLineHeight(3), 0.5);
  EXPECT_EQ(read.GetBusContribution(3), -1);

  // A block without a Scheme child is a failed read, unlike a Scheme whose entries are incomplete.
  io::CBlock none(L"Trace");
  EXPECT_EQ(read.DoDataExchange(none, true), io::kReadFailed);
}

TEST_F(EnumSchemeTest, ManagerWritesOnlyWithSchemesAndStopsAtBadTraceBlocks) {
  EnumDisplaySchemeManager mgr(nullptr);
  // With no schemes the write succeeds but leaves the block empty, without even an empty
  // EnumDispSchemes child.
  io::CBlock empty(L"PlotDisplayDataManager");
  EXPECT_EQ(mgr.DoDataExchange(empty, false), 0);
  EXPECT_TRUE(empty.IsEmpty());

  // The test never deletes the scheme after passing it to mgr, and it compares through the same
  // pointer at the end, so mgr has to live until then.
  auto* scheme = new EnumDisplayScheme;
  scheme->SetBusContribution(1, 1);
  mgr.SetScheme(12, scheme);
  io::CBlock block(L"PlotDisplayDataManager");
  mgr.DoDataExchange(block, false);
  EnumDisplaySchemeManager back(nullptr);
  EXPECT_EQ(back.DoDataExchange(block, true), 0);
  ASSERT_NE(back.FindScheme(12), nullptr);
  EXPECT_TRUE(*back.FindScheme(12) == *scheme);

  io::CBlock bad(L"PlotDisplayDataManager");
  // The child block is named trace but has no contents. The read stops with kReadUnknown and no
  // scheme is kept.
  io::CBlockPtr schemes(L"EnumDispSchemes");
  *schemes << io::CBlock(L"trace");
  bad << schemes;
  EnumDisplaySchemeManager other(nullptr);
  EXPECT_EQ(other.DoDataExchange(bad, true), io::kReadUnknown);
  EXPECT_EQ(other.GetNumSchemes(), 0);
}

}  // namespace
