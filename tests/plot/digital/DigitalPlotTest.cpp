// A digital waveform plot through the test kind: the order in which its rows are gathered,
// the texts and rebuilds after edits of a row's digital setting, the texts where the x-marker
// crosses the rows, the axis edits it refuses, and the read-out of a row.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "DigitalPlotFixture.h"
#include "StackedPlotFixture.h"
#include "cartesian/CartesianScreenDataTransform.h"
#include "digital/DigitalCurveGroup.h"
#include "digital/DigitalCurveMediator.h"
#include "digital/IDigitalCurveDrawing.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/IIDServer.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/core/CRect.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/IXCursorIntersectionValue.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/StackedView.h"
#include "plot/XMarkerMgr.h"
#include "support/samplekind/ScopedDigitalTestKind.h"

namespace {

class DigitalPlotTest : public DigitalPlotFixture {};

const std::vector<double> kTimes{0, 1, 2, 3};

TEST_F(DigitalPlotTest, SignalsAreGatheredBeforeRecordsAndChildRecordsBeforeTheirParents) {
  // Linked R1, A, R2, C, B: the rows are made in that order.
  const long r1 = Record(1);
  const long a = Ints(5, 1, kTimes, {0, 1, 0, 1});
  const long r2 = Record(2, 1);
  const long c = Ints(9, 2, kTimes, {1, 1, 0, 0});
  const long b = Ints(7, 1, kTimes, {0, 0, 1, 1});
  Sync();
  ASSERT_TRUE(a < c && c < b);
  EXPECT_EQ(GatheredOrder(), (std::vector<long>{b, c, a, r2, r1}));
  // A row without a drawing comes last.
  Mediator().GetStackGroupManagerForEdit().CreateStack(Doc(*m_plot).GetDocIDServer().GetNewID());
  EXPECT_EQ(GatheredOrder(), (std::vector<long>{b, c, a, r2, r1, -1}));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalPlotTest, ARepresentationEditChangesTheTextsAndATraceTypeEditRebuildsTheRow) {
  const long a = Ints(5, id::invalidID, kTimes, {-3, 7, 7, 12});
  Sync();
  IDigitalCurveDrawing* row = DigitalOf(a);
  ASSERT_NE(row, nullptr);
  row->UpdateLiteralCache();
  ASSERT_EQ(row->GetLiteralCache().size(), 1u);
  EXPECT_EQ(row->GetLiteralCache()[0][0], L"-3");

  EditDigital(a, kDigitalLiteralChangedBit, [](CurveDigitalAttribute& attribute) {
    attribute.SetDataRepresentation(kDRT_HEXADECIMAL, val::kIntParam);
  });
  // Written again at once in the new representation.
  ASSERT_EQ(row->GetLiteralCache().size(), 1u);
  EXPECT_EQ(row->GetLiteralCache()[0].back(), L"C");

  // The rebuild shows as the steps coming back after they were dropped.
  row->ClearRenderData();
  EditDigital(a, kDigitalTraceTypeChangedBit, [](CurveDigitalAttribute& attribute) {
    attribute.SetDigitalTraceType(kDTT_LITERAL, val::kIntParam);
  });
  EXPECT_FALSE(row->GetSegmentData().empty());
}

TEST_F(DigitalPlotTest, TheXMarkerCrossingQuotesTextsThatAreNotNumbers) {
  const long letters = Chars(5, id::invalidID, kTimes, {'A', 'A', 'B', 'B'});
  const long numbers = Ints(7, id::invalidID, kTimes, {3, 12, 12, 4});
  EditDigital(letters, kDigitalLiteralChangedBit, [](CurveDigitalAttribute& attribute) {
    attribute.SetDataRepresentation(kDRT_ASCII, val::kCharParam);
  });
  Sync();
  // Without an x-marker there is nothing to cross.
  std::map<long, AString> texts;
  auto* face = static_cast<IXCursorIntersectionValue*>(
      m_manager->GetInterface(typeid(IXCursorIntersectionValue*)));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->GetXCursorIntersectionValues(texts, nullptr, *m_view), 0);
  EXPECT_TRUE(diag::AssertSink::Has("0"));

  texts = CrossingAt(1.5);
  EXPECT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[DrawingOf(letters)->GetDrawingID()], L"'A'");
  EXPECT_EQ(texts[DrawingOf(numbers)->GetDrawingID()], L"12");
}

TEST_F(DigitalPlotTest, OnlyALinearTimeAxisIsTaken) {
  Ints(5, id::invalidID, kTimes, {0, 1, 0, 1});
  Sync();
  const CartesianCurveGroup* xStack = Mediator().GetXAxisStackGroup();
  // The X unit the host set last, which rows made later take too.
  const auto unitOf = [&] {
    const auto& settings = Mediator().GetPlotWrapperXAxisSettings();
    return settings.m_bUnitSet ? settings.m_unit : Units::knone;
  };
  const Units::FullUnitType before = unitOf();

  Mediator().SetAxisUnits(AXIS_Y1, Units::kVolt, true);
  EXPECT_TRUE(diag::AssertSink::Has("Cannot set Y units for stack-type plots!!"));
  Mediator().SetAxisScale(AXIS_X, AXIS_LOGARTHMIC, true);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  Mediator().SetAxisUnits(AXIS_X, Units::kVolt, true);
  EXPECT_EQ(unitOf(), before);
  EXPECT_EQ(xStack->GetAxisAttribute(AXIS_X)->GetAxisScale(), AXIS_LINEAR);

  Mediator().SetAxisUnits(AXIS_X, Units::kNanosecond, true);
  EXPECT_EQ(unitOf(), Units::kNanosecond);
}

TEST_F(DigitalPlotTest, ARowReadsOutTheTimeAndTheValueInForce) {
  const long a = Ints(5, id::invalidID, kTimes, {3, 12, 12, 4});
  const long late = Ints(7, id::invalidID, {2, 3}, {1, 0});
  m_owner.AddTrace(8, L"analog");
  const std::vector<double> ys{0.5, 1.5, 2.5, 3.5};
  const long analog =
      m_plot->AddTrace(L"", L"y", L"", 4, kTimes.begin(), ys.begin(), Units::knone, rep::kY1Axis,
                       TRACE_CONTINUOUS, 0, false, 8, 1, false, nullptr);
  m_owner.SetPrimarySweepValues(8, kTimes);
  m_owner.FindTrace(8)->curveRanges = {{1, {0, 4}}};
  Sync();
  // Before a row's first sample the row has nothing to say; after its last, the last value.
  std::map<long, AString> texts = CrossingAt(0.5);
  EXPECT_EQ(texts.count(DrawingOf(late)->GetDrawingID()), 0u);
  EXPECT_EQ(texts[DrawingOf(a)->GetDrawingID()], L"3");
  // An analog row answers with its Cartesian crossing value, as a number.
  ASSERT_EQ(texts.count(DrawingOf(analog)->GetDrawingID()), 1u);
  EXPECT_TRUE(IsNumber(texts[DrawingOf(analog)->GetDrawingID()]));
  texts = CrossingAt(2.9);
  EXPECT_EQ(texts[DrawingOf(late)->GetDrawingID()], L"1");
  EXPECT_EQ(texts[DrawingOf(a)->GetDrawingID()], L"12");
  texts = CrossingAt(3.5);
  EXPECT_EQ(texts[DrawingOf(late)->GetDrawingID()], L"0");
  EXPECT_EQ(texts[DrawingOf(a)->GetDrawingID()], L"4");

  // The hover read-out past the row's last sample: the time without its unit's name, then the
  // last value text; only when a point outside the row may answer.
  const CartesianScreenDataTransform transform(*RowOf(a), m_view->GetScreenDevice(), *m_view);
  const CRect& rect = transform.GetGroupDeviceRect();
  const int pastX = rect.right + 20, middleY = (rect.top + rect.bottom) / 2;
  std::vector<AString> readOut;
  EXPECT_FALSE(RowOf(a)->GetPlotCoordinateText(readOut, pastX, middleY, *m_view, false));
  ASSERT_TRUE(RowOf(a)->GetPlotCoordinateText(readOut, pastX, middleY, *m_view, true));
  ASSERT_EQ(readOut.size(), 2u);
  EXPECT_TRUE(IsNumber(readOut[0]));
  EXPECT_EQ(readOut[1], L"4");
}

// A record has no points of its own: whether it has data and whether a view change builds its
// row again are its children's answers, asked without touching the record's own points.
TEST_F(DigitalPlotTest, ARecordAnswersForItsDataAndItsViewChangesAsItsChildren) {
  const long outer = Record(1);
  const long inner = Record(2, 1);
  Ints(5, 2, {}, {});
  Sync();
  const DigitalRecordDataSource* source = Doc(*m_plot).GetDigitalMgr()->GetRecord(outer);
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(RowOf(inner)->HasData(*source, 1));
  Ints(6, 2, kTimes, {0, 1, 0, 1});
  Sync();
  EXPECT_TRUE(RowOf(inner)->HasData(*source, 1));
  // Four points: built again only on a screen narrower than that.
  EXPECT_FALSE(RowOf(inner)->NeedsRebuildOnViewChange(*source, 1000));
  EXPECT_TRUE(RowOf(inner)->NeedsRebuildOnViewChange(*source, 3));
  EXPECT_FALSE(diag::AssertSink::Has("A record has no points of its own"));
  EXPECT_FALSE(diag::AssertSink::Has("Please implement fetch of the interpolationOrderColumn!!"));
}

}  // namespace
