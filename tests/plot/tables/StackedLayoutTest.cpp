// The rows of a stacked plot's view: fitted or fixed heights, the X band at the bottom, the gap
// above it, overflow with room for the legend's scroll bar, scrolling by the plot or by its
// legend, the legend rows lined up with the rows, rows deleted while scrolled, a pasted curve on
// a taken row, and the view's menu.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "StackedPlotFixture.h"
#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "attributes/MapAttribute.h"
#include "cartesian/CartesianLayoutManager.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/menu/CMenu.h"
#include "plot/BaseLayoutManager.h"
#include "plot/IStackedRows.h"
#include "plot/StackedLayoutModeAttribute.h"
#include "stacked/StackedLayoutManager.h"
#include "tables/CTableLayout.h"
#include "tables/LegendDrawing.h"

namespace {

using LayoutDataMap = BaseStackedLayoutManager::LayoutDataMap;

// A layout that leaves the rows where they are, to show what happens after fitting.
class UnfittedStackedLayout : public StackedLayoutManager {
 public:
  using StackedLayoutManager::StackedLayoutManager;
  void FitRows(LayoutDataMap&, const std::vector<long>&, int, int, bool, int) const override {}
};

class StackedLayoutTest : public StackedPlotFixture {
 protected:
  StackedLayoutManager& Layout() {
    return const_cast<StackedLayoutManager&>(m_view->GetStackedLayoutManager());
  }
  IDraw3DDevice* Device() { return m_view->GetScreenDevice(); }
  std::vector<StackedRowInfo> Rows() {
    m_view->UpdateLayout(false);
    std::vector<StackedRowInfo> rows;
    m_mediator->GetStackedRows(rows, m_view->GetViewID());
    return rows;
  }
  const PlotLayoutData& Common() { return m_view->GetCommonLayoutManager().GetLayoutData(); }
  void SetStackMode(bool autoFit, int pixels) {
    ASSERT_TRUE(m_owner.ExecuteCommand(new AttributeEditCommand(
        [&, autoFit, pixels](VelmarCommand& command, CPlotVelmarCommandInfo& record) {
          bool created = false;
          StackedLayoutModeAttribute* mode = nullptr;
          ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(created, &mode, -1));
          command.AddObjectToUndo(mode);
          mode->SetAutoFitMode(autoFit);
          mode->SetStackHeightInPixels(pixels);
          record.SetOwnerChangeFlag(m_owner.GetID(), autoFit ? 4 : 5);
        })));
  }
  // Logical lengths (y) in the view's pixels, and back.
  int ToPixels(int logical) {
    int top = 0, bottom = logical;
    m_view->LogicalToScreenY(Device(), top);
    m_view->LogicalToScreenY(Device(), bottom);
    return bottom - top;
  }
  int ToLogical(int pixels) {
    m_view->ScreenToLogicalY(Device(), pixels);
    return pixels;
  }
  const DockableLegendSyncLayoutAttribute* LegendSync() {
    const DockableLegendSyncLayoutAttribute* sync = nullptr;
    std::list<const IPlotDrawing*> legends;
    ISourceDrawingMapper::DrawingMap all;
    m_manager->GetAllDrawings(all);
    for (const auto& [id, drawings] : all)
      for (const IPlotDrawing* drawing : drawings)
        if (drawing->GetTypeName() == L"Legend")
          m_view->GetViewAttrServer()->GetAttrib(&sync, drawing->GetDrawingID());
    return sync;
  }
  // A stack's layout record with its group rect.
  static CartesianLayoutData Record(int top, int bottom) {
    CartesianLayoutData data;
    data.m_plotRect = CRect(100, top, 9000, bottom);
    return data;
  }
};

TEST_F(StackedLayoutTest, TouchingRowsShareTheHeightAboveTheXBand) {
  // Three data stacks and the X-axis stack (id 6) touching from 0; plot bottom 9000.
  LayoutDataMap records{{6, Record(3000, 4000)},
                        {10, Record(0, 1000)},
                        {20, Record(1000, 2000)},
                        {30, Record(2000, 3000)}};
  records[6].m_axisRects[AXIS_X] = CRect(100, 4000, 9000, 4599);
  PlotLayoutData basic;
  Layout().ArrangeRows(records, basic, {6, 30, 20, 10}, 9000, false, 0, Device());
  EXPECT_EQ(records[10].m_plotRect, CRect(100, 0, 9000, 2800));
  EXPECT_EQ(records[20].m_plotRect, CRect(100, 2800, 9000, 5600));
  EXPECT_EQ(records[30].m_plotRect, CRect(100, 5600, 9000, 8400));
  EXPECT_EQ(records[6].m_axisRects[AXIS_X].top, 8400);
  EXPECT_EQ(records[6].m_axisRects[AXIS_X].bottom + 1, 9000);
}

TEST_F(StackedLayoutTest, AGapOfTwoPixelsAboveTheXBandClosesOnlyWhenRowsFit) {
  UnfittedStackedLayout layout(*m_doc, *m_view);
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed" : "auto-fit");
    const int bandTop = 8400;
    LayoutDataMap records{{6, Record(bandTop, bandTop)},
                          {10, Record(0, 4000)},
                          {20, Record(4000, bandTop - ToLogical(2))}};
    records[6].m_axisRects[AXIS_X] = CRect(100, bandTop, 9000, 8999);
    PlotLayoutData basic;
    const int gap = layout.ArrangeRows(records, basic, {6, 20, 10}, 9000, fixed, 0, Device());
    EXPECT_EQ(records[6].m_axisRects[AXIS_X].top, bandTop);
    EXPECT_EQ(records[20].m_plotRect.bottom, fixed ? bandTop - ToLogical(2) : bandTop);
    EXPECT_EQ(gap, fixed ? ToLogical(2) : 0);
  }
}

TEST_F(StackedLayoutTest, RowsGoDownInStackIdOrderAndTheLegendRowsLineUp) {
  for (long trace = 1; trace <= 3; ++trace) AddTrace(trace, 0, trace);
  const std::vector<StackedRowInfo> rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows.back().m_bXAxisStack);
  for (size_t i = 0; i + 2 < rows.size(); ++i) {
    EXPECT_LT(rows[i].m_stackID, rows[i + 1].m_stackID);
    EXPECT_LT(rows[i].m_rect.bottom, rows[i + 1].m_rect.top);
  }
  const DockableLegendSyncLayoutAttribute* sync = LegendSync();
  ASSERT_NE(sync, nullptr);
  EXPECT_EQ(sync->GetNumCurves(), 3);
  int header = 0;
  ASSERT_TRUE(sync->GetSyncedHeight(header));
  EXPECT_EQ(header, ToPixels(rows[0].m_rect.top - Common().m_dockedLegendArea.top));
  for (size_t i = 0; i < 3; ++i) {
    const int end = i + 1 < 3 ? rows[i + 1].m_rect.top : rows[i].m_rect.bottom;
    int cell = 0;
    ASSERT_TRUE(sync->GetCurveCellHeight(static_cast<int>(rows[i].m_curveSourceID), cell));
    EXPECT_EQ(cell, ToPixels(end) - ToPixels(rows[i].m_rect.top) + 1) << "row " << i;
  }
  // A second pass over a valid layout does nothing.
  EXPECT_FALSE(Layout().Layout(Device(), {}));
}

TEST_F(StackedLayoutTest, ManyRowsKeepALegendRowAndOverflow) {
  for (long trace = 1; trace <= 40; ++trace) AddTrace(trace, 0, 1);
  const std::vector<StackedRowInfo> rows = Rows();
  ASSERT_EQ(rows.size(), 41u);
  const StackedRowInfo& xStack = rows.back();
  for (size_t i = 0; i + 1 < rows.size(); ++i)
    EXPECT_GE(ToPixels(rows[i].m_rect.bottom - rows[i].m_rect.top), 10) << "row " << i;
  EXPECT_GT(rows[rows.size() - 2].m_rect.bottom, xStack.m_rect.top);
}

TEST_F(StackedLayoutTest, ScrollingPutsTheThirdRowOnTopAndKeepsTheXBand) {
  for (long trace = 1; trace <= 4; ++trace) AddTrace(trace, 0, 1);
  const std::vector<StackedRowInfo> before = Rows();
  const int xBandBottom = Layout()
                              .GetStackLayoutManager(before.back().m_stackID)
                              ->GetCartesianLayoutData()
                              .m_axisRects[AXIS_X]
                              .bottom;
  ASSERT_TRUE(m_mediator->ScrollRowsTo(2));
  const std::vector<StackedRowInfo> after = Rows();
  EXPECT_EQ(after[2].m_rect.top, before[0].m_rect.top);
  EXPECT_LT(after[1].m_rect.bottom, before[0].m_rect.top);
  const CartesianLayoutManager* xStack = Layout().GetStackLayoutManager(after.back().m_stackID);
  ASSERT_NE(xStack, nullptr);
  EXPECT_EQ(xStack->GetCartesianLayoutData().m_axisRects[AXIS_X].bottom, xBandBottom);
  EXPECT_FALSE(m_mediator->ScrollRowsTo(4));
}

TEST_F(StackedLayoutTest, FixedRowsGrowToFillATallView) {
  for (long trace = 1; trace <= 3; ++trace) AddTrace(trace, 0, 1);
  SetStackMode(false, 100);
  const std::vector<StackedRowInfo> rows = Rows();
  for (size_t i = 0; i < 3; ++i)
    EXPECT_GT(ToPixels(rows[i].m_rect.bottom - rows[i].m_rect.top), 100);
  EXPECT_LE(rows[2].m_rect.bottom, rows.back().m_rect.top);
}

class StackedShortViewTest : public StackedLayoutTest {
 protected:
  StackedShortViewTest() { m_height = 300; }
};

TEST_F(StackedShortViewTest, FixedRowsOverflowAShortViewAndMakeRoomForTheLegendScrollBar) {
  for (long trace = 1; trace <= 3; ++trace) AddTrace(trace, 0, 1);
  const int leftBefore = (Rows(), Common().m_workingRect.left);
  SetStackMode(false, 100);
  const std::vector<StackedRowInfo> rows = Rows();
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(ToPixels(rows[i].m_rect.bottom - rows[i].m_rect.top), 100, 1);
  EXPECT_GT(rows[2].m_rect.bottom, rows.back().m_rect.top);
  // The legend, docked at the left, needs its scroll bar: the rows give way on its side.
  int bar = Common().m_scrollBarSize;
  m_view->ScreenToLogicalX(Device(), bar);
  EXPECT_EQ(Common().m_workingRect.left, leftBefore + bar);
}

// Four rows of 150 pixels in a 900 x 700 view end some 30 pixels below the X band's top.
class StackedSlightOverflowTest : public StackedLayoutTest {
 protected:
  StackedSlightOverflowTest() {
    m_width = 900;
    m_height = 700;
  }
  LegendDrawing* Legend() {
    ISourceDrawingMapper::DrawingMap all;
    m_manager->GetAllDrawings(all);
    for (const auto& [id, drawings] : all)
      for (const IPlotDrawing* drawing : drawings)
        if (auto* legend = dynamic_cast<const LegendDrawing*>(drawing))
          return const_cast<LegendDrawing*>(legend);
    return nullptr;
  }
  int XBandTop(const std::vector<StackedRowInfo>& rows) {
    return Layout()
        .GetStackLayoutManager(rows.back().m_stackID)
        ->GetCartesianLayoutData()
        .m_axisRects[AXIS_X]
        .top;
  }
};

TEST_F(StackedSlightOverflowTest, TheLegendScrollsTheRowsUntilTheLastOneShowsAboveTheXBand) {
  for (long trace = 1; trace <= 4; ++trace) AddTrace(trace, 0, 1);
  // Fitted rows end at the X band: the legend, lined up with them, needs no scroll bar.
  Rows();
  LegendDrawing* legend = Legend();
  ASSERT_NE(legend, nullptr);
  CTableLayout fitted;
  ASSERT_TRUE(legend->GetScreenLayout(fitted, Device(), m_view));
  EXPECT_FALSE(fitted.NeedsVerticalScrollBar());

  SetStackMode(false, 150);
  std::vector<StackedRowInfo> rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  const int firstTop = rows[0].m_rect.top;
  const int bandTop = XBandTop(rows);
  ASSERT_GT(rows[3].m_rect.bottom, bandTop);
  // The legend keeps the X band free, so its rows overflow with the plot's and it shows its bar.
  CTableLayout layout;
  ASSERT_TRUE(legend->GetScreenLayout(layout, Device(), m_view));
  EXPECT_TRUE(layout.NeedsVerticalScrollBar());
  EXPECT_NEAR(layout.m_rect.bottom, ToPixels(10000 - bandTop), 1);
  // Its arrow moves the plot's rows with its own: the last row then ends above the X band.
  ASSERT_TRUE(legend->ScrollDownOneRow(Device(), m_view));
  rows = Rows();
  EXPECT_EQ(m_mediator->GetTopRowIdx(), 1);
  EXPECT_EQ(rows[1].m_rect.top, firstTop);
  EXPECT_LE(rows[3].m_rect.bottom, bandTop);
  EXPECT_FALSE(legend->ScrollDownOneRow(Device(), m_view));
  ASSERT_TRUE(legend->ScrollUpOneRow(Device(), m_view));
  rows = Rows();
  EXPECT_EQ(rows[0].m_rect.top, firstTop);
}

TEST_F(StackedShortViewTest, RowsDeletedWhileScrolledToTheLastOneStillLayOut) {
  // So many rows that the legend scrolls too: it keeps the top row it was given.
  std::vector<long> sources;
  for (long trace = 1; trace <= 30; ++trace) sources.push_back(AddTrace(trace, 0, 1));
  const int firstRowTop = Rows().front().m_rect.top;
  ASSERT_TRUE(m_mediator->ScrollRowsTo(29));
  Rows();
  for (int i = 0; i < 5; ++i) RemoveTrace(sources[i]);
  ASSERT_EQ(m_mediator->GetTopRowIdx(), 29);
  const std::vector<StackedRowInfo> rows = Rows();
  ASSERT_EQ(rows.size(), 26u);
  EXPECT_TRUE(diag::AssertSink::Has("currScrollTopIdx + 1 <= sortedStackIDs.size()"));
  // The legend follows the last row.
  const DockableLegendSyncLayoutAttribute* sync = LegendSync();
  ASSERT_NE(sync, nullptr);
  EXPECT_EQ(sync->GetNumCurves(), 25);
  int header = 0;
  ASSERT_TRUE(sync->GetSyncedHeight(header));
  EXPECT_EQ(header, ToPixels(rows[24].m_rect.top - Common().m_dockedLegendArea.top));
  // The rows show the last one on top too, and the pass leaves the top row there.
  EXPECT_EQ(rows[24].m_rect.top, firstRowTop);
  EXPECT_EQ(m_mediator->GetTopRowIdx(), 24);
}

TEST_F(StackedLayoutTest, ACurveComingWithATakenRowGetsARowOfItsOwn) {
  const long a = AddTrace(1, 0, 1), b = AddTrace(2, 0, 1);
  const long rowOfB = StackIDOf(b);
  // As a pasted curve: its source carries the row id of the plot it came from.
  const IPlotDataSource* source = m_manager->GetCurveSource(b);
  ASSERT_NE(source, nullptr);
  m_manager->UnlinkDataSource(*source);
  bool created = false;
  MapAttribute* named = nullptr;
  ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(created, &named, b));
  named->ReplaceIdValue(L"stacked.row", StackIDOf(a));
  m_manager->LinkDataSource(*source);
  // The row it left, still laid out with no curve, takes it back: no check fires.
  EXPECT_FALSE(diag::AssertSink::Has("pStackGrp->GetNumManagedCurves() == 0"));
  EXPECT_EQ(StackIDOf(b), rowOfB);
  ASSERT_NE(StackOf(b), nullptr);
  EXPECT_EQ(StackOf(a)->GetNumCurves(), 1);
  EXPECT_EQ(StackOf(b)->GetNumCurves(), 1);
  EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(StackedLayoutTest, TheCurrentStackHeightIsTheFirstRowsLastHeight) {
  AddTrace(1, 0, 1);
  AddTrace(2, 0, 1);
  const std::vector<StackedRowInfo> rows = Rows();
  EXPECT_EQ(StackedUtil::GetCurrentStackHeight(*m_mediator, *m_view),
            rows[0].m_rect.bottom - rows[0].m_rect.top);
  // Without a layout of that row: ten pixels, reported.
  m_view->GetViewAttrServer()->ClearAllAttribsForID(rows[0].m_subViewID);
  EXPECT_EQ(StackedUtil::GetCurrentStackHeight(*m_mediator, *m_view), ToLogical(10));
  EXPECT_TRUE(diag::AssertSink::Has("pBLA"));
}

TEST_F(StackedLayoutTest, TheContextMenuOffersNoAccumulateMode) {
  CMenu menu;
  menu.CreatePopupMenu();
  std::vector<CCmdTarget*> targets;
  ASSERT_TRUE(m_view->InsertContextMenu(&menu, targets, 0, CPoint(10, 10)));
  const std::string items = menu.Describe();
  EXPECT_EQ(items.find("Accum&ulate"), std::string::npos) << items;
  EXPECT_EQ(items.find("-|-"), std::string::npos) << items;
  EXPECT_NE(items.front(), '-');
  EXPECT_NE(items.back(), '-');
}

}  // namespace
