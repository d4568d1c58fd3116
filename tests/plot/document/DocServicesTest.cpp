// The document's services: the plot scale factor, the primary sweep look-ups, the empty note
// and the shared coordinate bar.
#include <memory>
#include <vector>

#include "PlotTestFixture.h"
#include "TraceTestKind.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/numeric/AComplex.h"
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "mfc/core/CPoint.h"
#include "mfc/dlg/CDialog.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"

using DocServicesTest = PlotModuleTest;

// The customizer's factor is changed while the plot exists, so the second read shows that the plot
// does not keep the value it saw first. 0.5 passes through as it is; 2.0 is cut to 1.0.
TEST_F(DocServicesTest, ScaleFactorNeverExceedsOne) {
  auto plot = CreatePlot(&m_owner);
  m_customizer.m_scaleFactor = 0.5;
  EXPECT_DOUBLE_EQ(Doc(*plot).GetGlobalPlotScaleFactor(), 0.5);
  m_customizer.m_scaleFactor = 2.0;
  EXPECT_DOUBLE_EQ(Doc(*plot).GetGlobalPlotScaleFactor(), 1.0);
}

namespace {

// Trace 7's curve 1 lies at positions 2 to 5 of a sweep column shared by the curves.
class SweepTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // The cast is unchecked and relies on kDoubleParam giving a DoubleColumn. release() hands the
    // column over to m_sweep, which then owns it.
    m_sweep.reset(static_cast<DoubleColumn*>(
        Column::CreateColumn2(val::kDoubleParam, Units::knone, nullptr, L"", L"", true, true)
            .release()));
    {
      // The context covers just the append and ends with this block, before the trace is given the
      // column.
      FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*m_sweep);
      const double values[] = {0, 1, 10, 20, 30, 40, 50};
      m_sweep->Append(values, 7);
    }
    FakePlotOwner::Trace& trace = m_owner.AddTrace(7, L"T");
    trace.primarySweepName = L"Freq";
    // The trace gets a plain pointer; m_sweep stays the owner and has to live as long as the plot
    // may read the trace.
    trace.primarySweepColumn = m_sweep.get();
    // First position and count: {2, 4} covers positions 2 to 5, so the curve's own values are 10,
    // 20, 30 and 40.
    trace.curveRanges[1] = {2, 4};
    m_plot = CreatePlot(&m_owner);
    m_id = Doc(*m_plot).GetCurveDataSourceID(7, 1);
  }
  void TearDown() override {
    // The plot goes before the base class takes down the rest of the fixture, and while m_sweep,
    // which the owner's trace points to, still exists.
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  std::unique_ptr<DoubleColumn> m_sweep;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  long m_id = 0;
};

}  // namespace

TEST_F(SweepTest, ValueFromIndexCountsFromTheCurvesFirstPoint) {
  PlotDoc& doc = Doc(*m_plot);
  Value v;
  // A data index is added to the curve's start: 0 reads position 2 (10) and 3 reads position 5
  // (40). Index 4 would be position 6, where the column still holds 50, but it lies past the
  // curve's four points and is refused.
  ASSERT_TRUE(doc.GetPrimarySweepValueFromDataIndex(v, 0, m_id));
  EXPECT_DOUBLE_EQ(v.GetValue(), 10.0);
  ASSERT_TRUE(doc.GetPrimarySweepValueFromDataIndex(v, 3, m_id));
  EXPECT_DOUBLE_EQ(v.GetValue(), 40.0);
  EXPECT_FALSE(doc.GetPrimarySweepValueFromDataIndex(v, 4, m_id));
  // No curve has the id 999: the value look-up returns false, while the name look-up has no
  // failure result and returns an empty name.
  EXPECT_FALSE(doc.GetPrimarySweepValueFromDataIndex(v, 0, 999));
  EXPECT_EQ(doc.GetPrimarySweepName(m_id), L"Freq");
  EXPECT_EQ(doc.GetPrimarySweepName(999), L"");
}

TEST_F(SweepTest, IndexFromValue) {
  PlotDoc& doc = Doc(*m_plot);
  struct Case {
    double value;
    bool nearest;
    bool found;
    unsigned index;
  };
  // Without nearest, a value must match a point within a small tolerance, so 20 + 1e-13 is index 1
  // and 25 is not found. With nearest, 25 lies midway between 20 and 30 and goes to the lower
  // index 1, and 99 goes to the last index 3. The ends differ: 5, below the first point, is not
  // found even with nearest.
  const Case cases[] = {
      {20, false, true, 1}, {20 + 1e-13, false, true, 1}, {25, false, false, 0},
      {25, true, true, 1},  {99, true, true, 3},          {99, false, false, 0},
      {5, true, false, 0},  {5, false, false, 0},         {10, false, true, 0},
  };
  for (const Case& c : cases) {
    // 77 is no expected index, so a look-up that returns true without setting the index fails the
    // check below. After a miss the index is not compared.
    unsigned index = 77;
    EXPECT_EQ(
        doc.GetDataIndexFromPrimarySweepValue(index, Value(c.value, Units::knone), m_id, c.nearest),
        c.found)
        << c.value << " nearest " << c.nearest;
    if (c.found) {
      EXPECT_EQ(index, c.index) << c.value;
    }
  }
}

TEST_F(DocServicesTest, EmptyNoteIsRefused) {
  auto plot = CreatePlot(&m_owner);
  // Both answers are queued before AddNote, which runs its dialogs before it returns. The dialog
  // comes first, then the message box, and the history keeps that order.
  ModalDriver::QueueDialog(45200, [](CDialog& d) {
    d.SetDlgItemText(45201, "");
    d.OnOK();
  });
  ModalDriver::QueueMessageBoxAnswer(IDOK);
  Doc(*plot).AddNote(CPoint(10, 10));
  ASSERT_EQ(ModalDriver::History().size(), 2u);
  EXPECT_EQ(ModalDriver::History()[1].kind, ModalKind::MessageBox);
  EXPECT_EQ(ModalDriver::History()[1].text, "Cannot add empty note.");
  // That no note is added joins this test when AddNote adds notes at all.
}

// Three documents share one bar; it goes with the last of them, in any order.
TEST_F(DocServicesTest, CoordinateBarGoesWithTheLastDocument) {
  ScopedRecordingKind rect(1);
  // Each of the three documents is the last to go in one of the orders and the first to go in
  // another.
  const int orders[][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
  for (const auto& order : orders) {
    std::vector<std::unique_ptr<IPlotWrapperV2>> plots;
    for (int i = 0; i < 3; ++i) {
      plots.push_back(CreatePlot(&m_owner));
      ASSERT_TRUE(plots.back()->InitPlot(&Parent(), 1, "P", nullptr, nullptr));
    }
    EXPECT_EQ(PlotDoc::GetCoordinateBarUserCount(), 3u);
    // The address is kept so that the check after two documents are gone shows the same bar still
    // there, not a new one.
    const CPlotCoordinateBar* bar = PlotDoc::GetCoordinateBar();
    ASSERT_NE(bar, nullptr);
    plots[order[0]].reset();
    plots[order[1]].reset();
    EXPECT_EQ(PlotDoc::GetCoordinateBar(), bar);
    plots[order[2]].reset();
    EXPECT_EQ(PlotDoc::GetCoordinateBar(), nullptr);
    EXPECT_EQ(PlotDoc::GetCoordinateBarUserCount(), 0u);
  }
}

// A message goes to the host with the group, id and item index in the host's order and the
// arguments in order; without the owner's project nothing is posted.
TEST_F(DocServicesTest, AddMessagePostsToTheHost) {
  auto plot = CreatePlot(&m_owner);
  MessageManager& manager = GetRecordingMessageManager();
  // The message manager is shared and may hold earlier messages, so the test counts from here.
  const std::size_t before = manager.GetNumMessages();
  Doc(*plot).AddMessage(static_cast<MessageSeverity>(1), {L"a", L"b"}, 45122, 15, -1);
  ASSERT_EQ(manager.GetNumMessages(), before + 1);
  const VelmarMessage& m = manager.GetPostedMessage(before);
  EXPECT_EQ(m.GetSeverity(), 1);
  EXPECT_EQ(m.GetGroup(), 15);
  EXPECT_EQ(m.GetMessageID(), 45122);
  EXPECT_EQ(m.GetItemIndex(), -1);
  // The code is no argument of AddMessage; it is filled in on the way to the host.
  EXPECT_EQ(m.GetCode(), 6);
  EXPECT_EQ(m.GetArgs(), (std::vector<AString>{L"a", L"b"}));

  m_owner.SetHasDesignEditorInstance(false);
  Doc(*plot).AddMessage(static_cast<MessageSeverity>(1), {L"a"}, 45122, 15, -1);
  EXPECT_EQ(manager.GetNumMessages(), before + 1);
}
