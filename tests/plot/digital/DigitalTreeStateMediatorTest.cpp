// Collapsing and expanding the records of a digital waveform plot: the stored state, and which
// rows every view shows.
#include <gtest/gtest.h>

#include <vector>

#include "DigitalPlotFixture.h"
#include "digital/DigitalTreeStateMediator.h"
#include "kxcore/diag/AssertSink.h"
#include "stacked/StackedLayoutManager.h"

namespace {

// A (item 1) holds signal a and record B; B holds signals b1, b2 and record C; C holds c.
class DigitalTreeStateMediatorTest : public DigitalPlotFixture {
 protected:
  void SetUp() override {
    DigitalPlotFixture::SetUp();
    const std::vector<double> times{0, 1, 2};
    m_a = Record(1);
    m_sa = Ints(10, 1, times, {0, 1, 0});
    m_b = Record(2, 1);
    m_b1 = Ints(20, 2, times, {1, 0, 1});
    m_b2 = Ints(21, 2, times, {0, 0, 1});
    m_c = Record(3, 2);
    m_sc = Ints(30, 3, times, {1, 1, 0});
    Sync();
    m_view->UpdateLayout(false);
    m_tree = std::make_unique<DigitalTreeStateMediator>(&Doc(*m_plot), &Mediator());
  }
  void TearDown() override {
    m_tree.reset();
    DigitalPlotFixture::TearDown();
  }
  // The sources whose rows the view shows, of those given.
  std::vector<long> Shown(const std::vector<long>& ids) {
    std::vector<long> out;
    for (long id : ids)
      if (m_view->IsDrawingVisibleInView(DrawingOf(id))) out.push_back(id);
    return out;
  }
  std::vector<long> All() const { return {m_a, m_sa, m_b, m_b1, m_b2, m_c, m_sc}; }
  bool LaidOut() { return m_view->GetStackedLayoutManager().IsSynchronized(); }

  long m_a = 0, m_sa = 0, m_b = 0, m_b1 = 0, m_b2 = 0, m_c = 0, m_sc = 0;
  std::unique_ptr<DigitalTreeStateMediator> m_tree;
};

TEST_F(DigitalTreeStateMediatorTest, CollapsingHidesEveryRowBelowAndExpandingShowsTheExpandedOnes) {
  ASSERT_EQ(Shown(All()), All());
  EXPECT_TRUE(m_tree->IsRecordExpanded(m_a));
  m_tree->CollapseRecord(m_a);
  EXPECT_FALSE(m_tree->IsRecordExpanded(m_a));
  EXPECT_FALSE(Doc(*m_plot).GetDisplayDataManager().GetRecordExpandedState(m_a));
  // A keeps its own row; B, still expanded, is hidden with all its children.
  EXPECT_EQ(Shown(All()), (std::vector<long>{m_a}));
  EXPECT_TRUE(m_tree->IsRecordExpanded(m_b));
  EXPECT_FALSE(LaidOut());

  m_view->UpdateLayout(false);
  m_tree->ExpandRecord(m_a);
  EXPECT_TRUE(m_tree->IsRecordExpanded(m_a));
  EXPECT_EQ(Shown(All()), All());
  EXPECT_FALSE(LaidOut());
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalTreeStateMediatorTest, ExpandingShowsACollapsedChildRecordButNotItsChildren) {
  m_tree->CollapseRecord(m_b);
  EXPECT_EQ(Shown(All()), (std::vector<long>{m_a, m_sa, m_b}));
  m_tree->CollapseRecord(m_a);
  EXPECT_EQ(Shown(All()), (std::vector<long>{m_a}));
  m_tree->ExpandRecord(m_a);
  EXPECT_EQ(Shown(All()), (std::vector<long>{m_a, m_sa, m_b}));
  // Expanding B then shows C and, C being expanded, its signal.
  m_tree->ExpandRecord(m_b);
  EXPECT_EQ(Shown(All()), All());
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalTreeStateMediatorTest, ARecordWithoutChildrenOnlyChangesItsStoredState) {
  const long empty = Record(4);
  Sync();
  m_view->UpdateLayout(false);
  ASSERT_TRUE(LaidOut());
  // The empty record's row has no bounds to take from children: no fault, no check.
  ASSERT_EQ(diag::AssertSink::Count(), 0u);
  m_tree->CollapseRecord(empty);
  EXPECT_FALSE(m_tree->IsRecordExpanded(empty));
  EXPECT_EQ(Shown(All()), All());
  EXPECT_TRUE(LaidOut());
  m_tree->ExpandRecord(empty);
  EXPECT_TRUE(m_tree->IsRecordExpanded(empty));
  EXPECT_TRUE(LaidOut());
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

}  // namespace
