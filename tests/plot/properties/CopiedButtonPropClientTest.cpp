// The button clients whose copies and assignments come from their shared copying base: a clone
// carries the value, an assignment takes it, and a client of another class is refused.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kxcore/diag/AssertSink.h"
#include "kxfacekit/prop/CFontButtonClient.h"
#include "properties/ScaleValuesEditBtnClient.h"
#include "properties/TransparencyBtnClient.h"
#include "support/ProcessStateTest.h"

namespace {

// Per client: one made with a first value, one with a second, and what the value is.
struct Transparency {
  using Client = TransparencyBtnClient;
  static Client First() { return Client(0.25); }
  static Client Second() { return Client(0.75); }
  static double Value(const Client& client) { return client.GetTransparency(); }
};

struct ScaleValues {
  using Client = ScaleValuesEditBtnClient;
  static Client First() { return Client({0.001, 0.002}, Units::knone); }
  static Client Second() { return Client({5.0}, Units::kUnitNotFound); }
  static std::pair<std::vector<double>, Units::FullUnitType> Value(const Client& client) {
    return {client.GetScaleValues(), client.GetUnits()};
  }
};

template <class Kind>
class CopiedButtonPropClientTest : public ProcessStateTest {};

using Kinds = ::testing::Types<Transparency, ScaleValues>;
TYPED_TEST_SUITE(CopiedButtonPropClientTest, Kinds);

TYPED_TEST(CopiedButtonPropClientTest, ClonesCarryTheValueAndAssignmentsTakeItFromTheSameClass) {
  using Kind = TypeParam;
  const auto first = Kind::First();
  std::unique_ptr<IButtonPropClient> clone(first.CloneData());
  const auto* copied = dynamic_cast<const typename Kind::Client*>(clone.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(Kind::Value(*copied), Kind::Value(first));

  auto assigned = Kind::Second();
  ASSERT_NE(Kind::Value(assigned), Kind::Value(first));
  assigned.AssignData(*clone);
  EXPECT_EQ(Kind::Value(assigned), Kind::Value(first));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  // Another class's data is refused with a check and leaves the value.
  auto kept = Kind::Second();
  CFontButtonClient other(LOGFONTA{}, 0, 0, 0);
  kept.AssignData(other);
  EXPECT_TRUE(diag::AssertSink::Has("pClient"));
  EXPECT_EQ(Kind::Value(kept), Kind::Value(Kind::Second()));
}

}  // namespace
