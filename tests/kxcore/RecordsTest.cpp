/*
 * Checks three small value types: a set of flags stored as bits, a wrapper that lets type
 * information serve as a map key, and a file name that gives its path as wide text or UTF-8. The
 * type wrapper also accepts a null pointer, which it reports to the shared assert sink.
 */
#include <gtest/gtest.h>

#include <map>

#include "kxcore/diag/AssertSink.h"
#include "kxcore/records/EnumSet_T.h"
#include "kxcore/records/LongFileName.h"
#include "kxcore/records/VelmarTypeInfo.h"
#include "support/ProcessStateTest.h"

namespace {

// Each flag is a separate bit, so the raw value of a set is their sum: 4 + 8 = 12.
enum TestFlag : unsigned { kManualUnits = 1, kManualTick = 2, kManualMin = 4, kManualMax = 8 };

TEST(RecordsEnumSet, BitsAndRawValue) {
  base::EnumSet_T<TestFlag> s;
  EXPECT_TRUE(s.IsEmpty());
  s.Set(kManualMin).Set(kManualMax);
  EXPECT_EQ(s.GetRaw(), 12u);
  EXPECT_TRUE(s.Has(kManualMin));
  EXPECT_FALSE(s.Has(kManualUnits));
  s.Clear(kManualMin);
  EXPECT_EQ(s, base::EnumSet_T<TestFlag>(kManualMax));
  // 11 is 8 + 2 + 1, and masking with 2 leaves 2.
  EXPECT_EQ(
      (base::EnumSet_T<TestFlag>::FromRaw(11) & base::EnumSet_T<TestFlag>(kManualTick)).GetRaw(),
      2u);
}

struct A {};
struct B {};

using RecordsVelmarTypeInfo = ProcessStateTest;

TEST_F(RecordsVelmarTypeInfo, OrdersTypesAsMapKeys) {
  std::map<VelmarTypeInfo, int> m;
  m[typeid(A)] = 1;
  m[typeid(B)] = 2;
  // The same type finds the existing key, so the 1 is overwritten and the size stays 2.
  m[typeid(A)] = 3;
  EXPECT_EQ(m.size(), 2u);
  EXPECT_EQ(m.at(typeid(A)), 3);
  EXPECT_TRUE(VelmarTypeInfo(typeid(A)) == VelmarTypeInfo(typeid(A)));
  // Exactly one of the two orders must hold; which one is left to the C++ implementation.
  EXPECT_NE(VelmarTypeInfo(typeid(A)) < VelmarTypeInfo(typeid(B)),
            VelmarTypeInfo(typeid(B)) < VelmarTypeInfo(typeid(A)));
  // A null type is reported and orders first, never crashing.
  diag::AssertSink::Reset();
  const VelmarTypeInfo none(static_cast<const std::type_info*>(nullptr));
  EXPECT_TRUE(none < VelmarTypeInfo(typeid(A)));
  EXPECT_FALSE(VelmarTypeInfo(typeid(A)) < none);
  EXPECT_STREQ(none.Name(), "");
  EXPECT_TRUE(diag::AssertSink::Has("m_pInfo"));
}

TEST(RecordsLongFileName, KeepsThePath) {
  const LongFileName f(AString(L"/tmp/r\u00e9sultats/table.csv"));
  EXPECT_EQ(f.FilePath(), AString(L"/tmp/r\u00e9sultats/table.csv"));
  // The single character U+00E9 becomes the two bytes C3 A9 in UTF-8.
  EXPECT_EQ(f.Utf8Path(), "/tmp/r\xc3\xa9sultats/table.csv");
  EXPECT_TRUE(LongFileName().IsEmpty());
}

}  // namespace
