/*
 * Exercises the state of a vertically scrolled list of rows: the index of the top row and one
 * rectangle per view. The coordinator asks its mediator for the row count at each check, so the
 * tests steer it by changing m_rows between calls. An index outside the rows is reported but
 * stored all the same, which makes clamping the caller's job.
 */
#include <gtest/gtest.h>

#include "engine/VerticalRowScrollCoordinator.h"
#include "kxcore/diag/AssertSink.h"
#include "support/ProcessStateTest.h"
#include "support/samplekind/SampleCurveMediator.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

// The sink is searched for the text of the failed condition, so these strings must match the
// conditions in the coordinator.
constexpr const char* kBelowRows = "m_topRowIdx < m_mediator.GetNumManagedCurves()";
constexpr const char* kNotNegative = "m_topRowIdx >= 0";
constexpr const char* kSetWithinRows =
    "m_mediator.GetNumManagedCurves() == 0 || (m_topRowIdx < m_mediator.GetNumManagedCurves())";

// A mediator with a given number of rows.
class RowMediator : public SampleCurveMediator {
 public:
  int GetNumManagedCurves() const override { return m_rows; }
  int m_rows = 0;
};

class VerticalRowScrollCoordinatorTest : public ProcessStateTest {
 protected:
  // The top row set to `top` without any report.
  void StartAt(int top) {
    // SetTopRow checks against the row count, so 100 rows are lent for the call. Afterwards the
    // count is 0, and a test that needs rows must set m_rows after StartAt.
    m_mediator.m_rows = 100;
    m_coordinator.SetTopRow(top);
    m_mediator.m_rows = 0;
    diag::AssertSink::Reset();
  }

  // The mediator is declared first because the coordinator is constructed from it.
  RowMediator m_mediator;
  VerticalRowScrollCoordinator m_coordinator{m_mediator};
};

TEST_F(VerticalRowScrollCoordinatorTest, SetTopRowReportsAnIndexOutsideTheRows) {
  EXPECT_EQ(m_coordinator.GetTopRowIdx(), 0);
  m_coordinator.SetTopRow(0);
  m_coordinator.SetTopRow(7);  // no curves: any row is accepted
  EXPECT_EQ(m_coordinator.GetTopRowIdx(), 7);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  m_mediator.m_rows = 5;
  m_coordinator.SetTopRow(5);
  EXPECT_TRUE(diag::AssertSink::Has(kSetWithinRows));
  EXPECT_EQ(m_coordinator.GetTopRowIdx(), 5);  // kept as set: callers clamp
  diag::AssertSink::Reset();
  m_coordinator.SetTopRow(-1);
  EXPECT_TRUE(diag::AssertSink::Has("topRow >= 0"));
  EXPECT_EQ(m_coordinator.GetTopRowIdx(), -1);
}

TEST_F(VerticalRowScrollCoordinatorTest, ScrollingReportsLeavingTheRows) {
  struct Case {
    int rows, from, down;
    const char* check;  // null: nothing reported
  };
  // With five rows, 3 + 1 = 4 is the last valid index and 3 + 2 = 5 is reported. With no rows even
  // a scroll by 0 is reported, although SetTopRow accepts any row then.
  const Case cases[] = {
      {5, 3, 1, nullptr},    {5, 3, 2, kBelowRows},    {0, 0, 1, kBelowRows},
      {0, 0, 0, kBelowRows}, {5, 3, -4, kNotNegative}, {5, 3, -3, nullptr},
  };
  for (const Case& c : cases) {
    StartAt(c.from);
    m_mediator.m_rows = c.rows;
    m_coordinator.ScrollDown(c.down);
    EXPECT_EQ(m_coordinator.GetTopRowIdx(), c.from + c.down);
    if (c.check == nullptr)
      EXPECT_EQ(diag::AssertSink::Count(), 0u) << c.from << "+" << c.down;
    else
      EXPECT_TRUE(diag::AssertSink::Has(c.check)) << c.from << "+" << c.down;
  }

  // StartAt leaves no rows, yet scrolling up to 0 reports nothing: this direction checks only the
  // lower bound.
  StartAt(3);
  m_coordinator.ScrollUp(3);
  EXPECT_EQ(m_coordinator.GetTopRowIdx(), 0);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  m_coordinator.ScrollUp(1);
  EXPECT_EQ(m_coordinator.GetTopRowIdx(), -1);
  EXPECT_TRUE(diag::AssertSink::Has(kNotNegative));
}

TEST_F(VerticalRowScrollCoordinatorTest, RowRectanglesAreKeptPerRowKey) {
  // A failed lookup leaves the output as it was. A second rectangle for view1 replaces its first
  // and does not touch that of view2.
  const SampleViewContext view1(1), view2(2);
  RECT out{9, 9, 9, 9};
  EXPECT_FALSE(m_coordinator.GetRowRect(out, view1));
  EXPECT_EQ(out.left, 9);

  m_coordinator.SetRowRect(view1, RECT{1, 2, 3, 4});
  m_coordinator.SetRowRect(view2, RECT{5, 6, 7, 8});
  m_coordinator.SetRowRect(view1, RECT{10, 20, 30, 40});
  ASSERT_TRUE(m_coordinator.GetRowRect(out, view1));
  EXPECT_EQ(out.left, 10);
  EXPECT_EQ(out.bottom, 40);
  ASSERT_TRUE(m_coordinator.GetRowRect(out, view2));
  EXPECT_EQ(out.top, 6);
}

}  // namespace
