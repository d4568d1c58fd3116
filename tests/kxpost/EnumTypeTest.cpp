/*
 * Checks that an enum type keeps its codes in the order they were added, and that a column finds
 * its type by its own name within a numbered data context. The registry is static, so a type must
 * be registered before the lookup, and Reset removes it again.
 */
#include <gtest/gtest.h>

#include "kxpost/column/EnumColumn.h"
#include "kxpost/enum/EnumTypeRegistry.h"
#include "kxpost/enum/EnumValue.h"
#include "support/ProcessStateTest.h"

namespace {

postp::EnumTypeInfo MakeState() {
  postp::EnumTypeInfo t(AString(L"State"));
  t.AddEnumValue(2, AString(L"Busy"));
  t.AddEnumValue(0, AString(L"Idle"));
  t.AddEnumValue(1, AString(L"Wait"));
  t.AddEnumValue(2, AString(L"Running"));  // same code: new text, same place
  return t;
}

using EnumType = ProcessStateTest;

TEST_F(EnumType, ValuesInTypeOrderAndTexts) {
  const postp::EnumTypeInfo t = MakeState();
  // Starts with a stray code to show that the call replaces the contents instead of adding to
  // them.
  std::vector<int> codes = {42};
  EXPECT_EQ(t.GetEnumValueParams(codes), 3u);
  EXPECT_EQ(codes, (std::vector<int>{2, 0, 1}));
  std::set<int> set = {42};
  EXPECT_EQ(t.GetEnumValueParams(set), 3u);
  EXPECT_EQ(set, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(t.GetStringRepresentation(2), AString(L"Running"));
  // A code without a text gives an empty string.
  EXPECT_EQ(t.GetStringRepresentation(EnumValue::kInvalidValue), AString());
  EXPECT_EQ(t.GetStringRepresentations().at(0), AString(L"Idle"));
  EXPECT_EQ(t.GetName(), AString(L"State"));
}

TEST_F(EnumType, ColumnFindsItsTypeInItsDataContext) {
  postp::EnumTypeRegistry::Register(7, MakeState());
  EnumColumn col;
  EXPECT_EQ(col.GetEnumTypeInfo(7), nullptr);  // no name yet
  col.InitializeEnumName(AString(L"State"));
  ASSERT_NE(col.GetEnumTypeInfo(7), nullptr);
  EXPECT_EQ(*col.GetEnumTypeInfo(7), MakeState());
  EXPECT_EQ(col.GetEnumTypeInfo(8), nullptr);
  postp::EnumTypeRegistry::Reset();
  EXPECT_EQ(col.GetEnumTypeInfo(7), nullptr);
}

}  // namespace
