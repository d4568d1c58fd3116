// The Cartesian and Bode marker and delta-marker table looks: the columns a new one shows, what
// a clone keeps, validity and the class default.
#include <gtest/gtest.h>

#include <memory>

#include "attributes/CBodeDeltaMarkerRenderAttribute.h"
#include "attributes/CBodeMarkerRenderAttribute.h"
#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianMarkerRenderAttribute.h"
#include "support/ProcessStateTest.h"

namespace {

using CartesianBodeMarkerAttributeTest = ProcessStateTest;

// The objects are const and freshly built, so these flags come from the constructors alone. A
// delta look answers separately for delta, slope and inverse slope, and one can be on for a column
// while the others are off.
TEST_F(CartesianBodeMarkerAttributeTest, NewAttributesShowTheirFamilysColumns) {
  const CCartesianMarkerRenderAttribute cartesian;
  EXPECT_TRUE(cartesian.IsColumnShown(MarkerColumn::kX));
  EXPECT_TRUE(cartesian.IsColumnShown(MarkerColumn::kY));

  const CBodeMarkerRenderAttribute bode;
  // X is the only one of the checked Bode columns that starts hidden; Y stays on beside gain and
  // phase.
  EXPECT_FALSE(bode.IsColumnShown(MarkerColumn::kX));
  for (MarkerColumn column : {MarkerColumn::kGain, MarkerColumn::kPhase, MarkerColumn::kY})
    EXPECT_TRUE(bode.IsColumnShown(column)) << MarkerColumnName(column).ToUtf8();

  const CCartesianDeltaMarkerRenderAttribute cartesianDelta;
  EXPECT_TRUE(cartesianDelta.IsDeltaColumnShown(MarkerColumn::kX));
  EXPECT_FALSE(cartesianDelta.IsSlopeColumnShown(MarkerColumn::kX));
  EXPECT_FALSE(cartesianDelta.IsInvertSlopeColumnShown(MarkerColumn::kX));
  // Here the slope shows on Y and not on X. The Bode look below turns X round: its slope shows and
  // its delta does not.
  EXPECT_TRUE(cartesianDelta.IsSlopeColumnShown(MarkerColumn::kY));
  EXPECT_FALSE(cartesianDelta.GetShowDeltaPrimarySweep());

  const CBodeDeltaMarkerRenderAttribute bodeDelta;
  EXPECT_FALSE(bodeDelta.GetShowDeltaPrimarySweep());
  EXPECT_FALSE(bodeDelta.IsDeltaColumnShown(MarkerColumn::kX));
  for (MarkerColumn column : {MarkerColumn::kGain, MarkerColumn::kPhase}) {
    EXPECT_TRUE(bodeDelta.IsDeltaColumnShown(column));
    EXPECT_FALSE(bodeDelta.IsSlopeColumnShown(column));
    EXPECT_FALSE(bodeDelta.IsInvertSlopeColumnShown(column));
  }
  EXPECT_TRUE(bodeDelta.IsSlopeColumnShown(MarkerColumn::kX));
}

// Each case hides a column that a new attribute shows, so a clone rebuilt from the defaults
// instead of copied would show it again and fail.
TEST_F(CartesianBodeMarkerAttributeTest, CloneKeepsAHiddenColumnAndTheSavedName) {
  CCartesianMarkerRenderAttribute cartesian;
  cartesian.SetColumnShown(false, MarkerColumn::kY);
  std::unique_ptr<CCartesianMarkerRenderAttribute> clone(cartesian.CloneAttribute());
  EXPECT_FALSE(clone->IsColumnShown(MarkerColumn::kY));
  EXPECT_EQ(AString(L"CartesianMarkerRenderAttribute"), clone->GetItemName());

  CBodeMarkerRenderAttribute bode;
  bode.SetColumnShown(false, MarkerColumn::kGain);
  std::unique_ptr<CBodeMarkerRenderAttribute> bodeClone(bode.CloneAttribute());
  EXPECT_FALSE(bodeClone->IsColumnShown(MarkerColumn::kGain));
  EXPECT_EQ(AString(L"BodeMarkerRenderAttribute"), bodeClone->GetItemName());
}

// Each pair compares the results of two calls, so a GetDefault that returned a pointer to a new
// object each time would fail.
TEST_F(CartesianBodeMarkerAttributeTest, ClassDefaultIsOneObject) {
  EXPECT_EQ(CCartesianMarkerRenderAttribute::GetDefault(),
            CCartesianMarkerRenderAttribute::GetDefault());
  EXPECT_EQ(CBodeMarkerRenderAttribute::GetDefault(), CBodeMarkerRenderAttribute::GetDefault());
  EXPECT_EQ(CCartesianDeltaMarkerRenderAttribute::GetDefault(),
            CCartesianDeltaMarkerRenderAttribute::GetDefault());
  EXPECT_EQ(CBodeDeltaMarkerRenderAttribute::GetDefault(),
            CBodeDeltaMarkerRenderAttribute::GetDefault());
}

TEST_F(CartesianBodeMarkerAttributeTest, InvalidTableMakesOnlyAMarkerAttributeInvalid) {
  CTableRenderAttribute badTable;
  badTable.SetBorderLineWidth(-1);
  // Asserted rather than expected, because with a valid table the checks below would prove
  // nothing.
  ASSERT_FALSE(badTable.IsValid());

  CCartesianMarkerRenderAttribute cartesian;
  CBodeMarkerRenderAttribute bode;
  // Valid before the table is set, so the change seen afterwards comes from the table.
  EXPECT_TRUE(cartesian.IsValid());
  cartesian.SetTableAttribute(badTable);
  bode.SetTableAttribute(badTable);
  EXPECT_FALSE(cartesian.IsValid());
  EXPECT_FALSE(bode.IsValid());

  CCartesianDeltaMarkerRenderAttribute cartesianDelta;
  CBodeDeltaMarkerRenderAttribute bodeDelta;
  cartesianDelta.SetTableAttribute(badTable);
  bodeDelta.SetTableAttribute(badTable);
  // The delta looks are given the same bad table and still report valid, so their IsValid says
  // nothing about the table's state.
  EXPECT_TRUE(cartesianDelta.IsValid());
  EXPECT_TRUE(bodeDelta.IsValid());
}

}  // namespace
