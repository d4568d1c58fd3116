// The sub-view controller of a stack: clipped to the row area its view was given by the plot's
// row scroll coordinator, and without curve group or kept aspect ratio.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "PlotTestFixture.h"
#include "engine/IVerticalRowScrollCoordinator.h"
#include "mfc/core/CRect.h"
#include "plot/BasePlotView.h"
#include "plot/IViewIdentifier.h"
#include "plot/PlotDoc.h"
#include "stacked/StackedSubViewController.h"

namespace {

// Row areas by view id, as the stacked layout stores them.
class RowAreas : public IVerticalRowScrollCoordinator {
 public:
  int GetTopRowIdx() const override { return 0; }
  void SetTopRow(int) override {}
  void ScrollDown(int) override {}
  void ScrollUp(int) override {}
  // A view without a stored area gets false and an untouched rectangle, so clearing the caller's
  // rectangle is left to the controller.
  bool GetRowRect(RECT& out, const IViewIdentifier& row) const override {
    auto it = m_rects.find(row.GetViewID());
    if (it == m_rects.end()) return false;
    out = it->second;
    return true;
  }
  std::map<long, RECT> m_rects;
};

// The plot is of type 1, not the stacked type 21: the controller needs just a view and its
// attribute server. Each test builds its controller on the stack, so the view and the row areas it
// points to outlive it.
class StackedSubViewControllerTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 640, 480);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 1, "P", nullptr, &size));
    m_view = dynamic_cast<BasePlotView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    // Destroys the document while the owner and defaults it was built on still exist; m_view must
    // not be used after this.
    m_doc.reset();
    PlotModuleTest::TearDown();
  }
  std::unique_ptr<PlotDoc> m_doc;
  BasePlotView* m_view = nullptr;
  RowAreas m_rows;
};

TEST_F(StackedSubViewControllerTest, ARowIsClippedToTheRowAreaOfItsView) {
  StackedSubViewController controller(77, m_view->GetViewAttrServer(), m_view, &m_rows);
  // Four distinct non-zero values, so a zero afterwards proves that the controller cleared the
  // rectangle.
  RECT clip{1, 2, 3, 4};
  EXPECT_FALSE(controller.GetClipRect(clip)) << "no row area stored yet";
  EXPECT_EQ(clip.right, 0);
  // Stored after the controller was built, so the controller has to ask the coordinator on each
  // call.
  m_rows.m_rects[m_view->GetViewID()] = RECT{100, 200, 9000, 8000};
  ASSERT_TRUE(controller.GetClipRect(clip));
  EXPECT_EQ(clip.left, 100);
  EXPECT_EQ(clip.bottom, 8000);
  EXPECT_EQ(controller.GetSubViewID(), 77);
  EXPECT_EQ(controller.GetCurveGroup(), nullptr);
  EXPECT_FALSE(controller.MaintainProjectionAspectRatioWhileInteracting());
}

TEST_F(StackedSubViewControllerTest, WithoutCoordinatorNothingIsClipped) {
  // A null coordinator is allowed and ends like a row without an area: false and a cleared
  // rectangle.
  StackedSubViewController controller(78, m_view->GetViewAttrServer(), m_view, nullptr);
  RECT clip{1, 2, 3, 4};
  EXPECT_FALSE(controller.GetClipRect(clip));
  EXPECT_EQ(clip.left, 0);
}

}  // namespace
