// A digital waveform plot through the test kind: the order in which its rows are gathered,
// the texts and rebuilds after edits of a row's digital setting, the texts where the x-marker
// crosses the rows, the axis edits it refuses, and the read-out of a row.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "PlotTestFixture.h"
#include "StackedPlotFixture.h"
#include "cartesian/CartesianScreenDataTransform.h"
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
#include "stacked/DigitalCurveGroup.h"
#include "stacked/DigitalCurveMediator.h"
#include "stacked/IDigitalCurveDrawing.h"
#include "support/samplekind/ScopedDigitalTestKind.h"

namespace {

// Drives a type 24 plot from feed to read-out: records and signals go in through the plot's
// digital extension, a sync turns them into drawings and rows, and the tests read the outcome back
// from the manager, the mediator and the view. Feeding returns a source id; the helpers go from
// that id to its drawing and from the drawing to its row, so they are meant for use after a sync.
// Setting edits travel as commands of the owner, whose step hook hands them on to the document.
constexpr long kTrace = 3;
constexpr long kVar = 0;

class DigitalPlotTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // The kind is installed before the plot is made, because SetUp goes on to demand that the
    // document's manager is a DigitalTestDisplayTypeManager.
    m_kind = std::make_unique<ScopedDigitalTestKind>();
    m_owner.AddTrace(kTrace, L"T");
    m_plot = CreatePlot(&m_owner);
    const CRect size(0, 0, 800, 600);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 24, "D", nullptr, &size));
    // The hook stands in for the host: DoUpdate runs at the kDo step alone, DoSynchronize at every
    // step the hook is called for, and after DoUpdate when both run.
    m_owner.SetCommandStepHook([this](IVelmarCommand& cmd, VelmarCommandProcessor::EStep step) {
      if (step == VelmarCommandProcessor::EStep::kDo) Doc(*m_plot).DoUpdate(&cmd);
      Doc(*m_plot).DoSynchronize(&cmd);
    });
    m_digital = dynamic_cast<IPlotWrapperDigitalExtension*>(m_plot.get());
    m_manager = dynamic_cast<DigitalTestDisplayTypeManager*>(Doc(*m_plot).GetDisplayTypeManager());
    // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so the
    // tests can use these pointers unchecked.
    ASSERT_TRUE(m_digital && m_manager);
    m_view = dynamic_cast<StackedView*>(Doc(*m_plot).GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    // Edit commands register attributes of the document for undo, so they are cleared while the
    // plot still lives. The kind goes last, the reverse of SetUp.
    m_owner.GetCommandProcessor().Clear();
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  DigitalCurveMediator& Mediator() { return m_manager->GetDigitalMediator(); }
  // The parent is given as the item number of another record, not as the source id this returns:
  // Record(2, 1) hangs R2 under R1.
  long Record(long item, long parent = id::invalidID) {
    return m_digital->AddDigitalRecordTrace(L"R" + std::to_wstring(item), L"y", L"", kTrace, kVar,
                                            nullptr, item, parent, 0, false);
  }
  // The length comes from x alone and v is passed only as a start iterator, so v needs at least as
  // many entries as x. Both may be empty, which makes a signal without samples.
  long Ints(long item, long parent, const std::vector<double>& x, const std::vector<int>& v) {
    return m_digital->AddIntDigitalSignalTrace(
        L"", L"s" + std::to_wstring(item), L"", static_cast<unsigned>(x.size()), x.begin(),
        v.begin(), kTrace, kVar, nullptr, item, parent, 0, false, false);
  }
  long Chars(long item, long parent, const std::vector<double>& x, const std::vector<char>& v) {
    return m_digital->AddCharDigitalSignalTrace(
        L"", L"c" + std::to_wstring(item), L"", static_cast<unsigned>(x.size()), x.begin(),
        v.begin(), kTrace, kVar, nullptr, item, parent, 0, false, false);
  }
  void Sync() { m_plot->UpdatePlot(true, nullptr); }
  // Gives the first drawing the manager lists for the source, or null when it lists none.
  IPlotDrawing* DrawingOf(long sourceID) {
    std::list<IPlotDrawing*> drawings;
    m_manager->GetDrawingsForEdit(sourceID, drawings);
    return drawings.empty() ? nullptr : drawings.front();
  }
  IDigitalCurveDrawing* DigitalOf(long sourceID) {
    // A dynamic_cast of null is null, so a source without a drawing and one whose drawing is of
    // another type both give null.
    return dynamic_cast<IDigitalCurveDrawing*>(DrawingOf(sourceID));
  }
  // The source must already have a drawing, since its id is what the stack is looked up by.
  DigitalCurveGroup* RowOf(long sourceID) {
    return dynamic_cast<DigitalCurveGroup*>(
        Mediator().GetStackOfCurve(DrawingOf(sourceID)->GetDrawingID()));
  }
  // The source id of each gathered row's one drawing, -1 for a row without one; the X-axis
  // stack left out.
  std::vector<long> GatheredOrder() {
    std::vector<long> out;
    for (StackedCurveGroup* group : Mediator().GetSortedStackGroups()) {
      if (Mediator().IsXAxisStackGroup(*group)) continue;
      std::list<const ICurveDrawing*> drawings;
      group->GetCurveDrawings(drawings);
      // A row holding several drawings is also reported as -1, so a real id here proves that the
      // row has exactly one.
      out.push_back(drawings.size() == 1 ? drawings.front()->GetCurveDataSource()->GetID() : -1);
    }
    return out;
  }
  // Runs a host command that edits the source's digital setting and records the change bit.
  void EditDigital(long sourceID, std::size_t bit,
                   const std::function<void(CurveDigitalAttribute&)>& edit) {
    // The inner assertions return from the lambda only; the outer one checks that the owner
    // carried the command out.
    ASSERT_TRUE(m_owner.ExecuteCommand(
        new AttributeEditCommand([&](VelmarCommand& command, CPlotVelmarCommandInfo& record) {
          bool created = false;
          CurveDigitalAttribute* attribute = nullptr;
          ASSERT_TRUE(
              Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &attribute, sourceID));
          // The attribute is registered for undo before edit changes it, so that a state saved at
          // this point is the old one.
          command.AddObjectToUndo(attribute);
          edit(*attribute);
          // The bit tells the plot what changed. The tests see the cached texts dropped after
          // kDigitalLiteralChangedBit and the steps rebuilt after kDigitalTraceTypeChangedBit.
          record.RecordEditedDataSourceWithFlag(bit, sourceID, m_owner.GetID());
        })));
  }
  XMarkerMgr& XMarkers() { return Doc(*m_plot).GetDisplayDataManager().GetXMarkerMgrForEdit(); }
  // The texts of the rows where the x-marker "MX", made current at its first call, crosses them
  // at x.
  std::map<long, AString> CrossingAt(double x) {
    AString error;
    // Looking the marker up by name lets one test call this repeatedly: the first call adds the
    // marker, later ones move it to the new x.
    if (XMarkers().GetXMarkerIDByName(L"MX") == id::invalidID) {
      EXPECT_EQ(static_cast<int>(XMarkers().AddCartesianXMarker(error, L"MX", x)), 0);
      XMarkerMgr::XMarkerList all;
      XMarkers().GetAllXMarkers(all);
      XMarkers().SetXMarkerCurrent(nullptr, *all.front(), true);
    } else {
      EXPECT_EQ(static_cast<int>(XMarkers().EditCartesianXMarker(error, L"MX", x)), 0);
    }
    // A render registers the probe points that an analog row's crossing is found with.
    IDraw3DDevice* screen = static_cast<IPlotRefreshContext&>(*m_view).GetScreenDevice();
    m_view->DrawBackground(screen);
    m_view->RefreshTo(screen);
    auto* face = static_cast<IXCursorIntersectionValue*>(
        m_manager->GetInterface(typeid(IXCursorIntersectionValue*)));
    // The map is keyed by drawing id, not by source id, so callers go through DrawingOf to find a
    // row's text.
    std::map<long, AString> texts;
    const int count = face->GetXCursorIntersectionValues(texts, nullptr, *m_view);
    EXPECT_EQ(count, static_cast<int>(texts.size()));
    return texts;
  }
  static bool IsNumber(const AString& text) {
    double value = 0.0;
    return text.IsNumber(value);
  }

  std::unique_ptr<ScopedDigitalTestKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  IPlotWrapperDigitalExtension* m_digital = nullptr;
  DigitalTestDisplayTypeManager* m_manager = nullptr;
  StackedView* m_view = nullptr;
};

const std::vector<double> kTimes{0, 1, 2, 3};

TEST_F(DigitalPlotTest, SignalsAreGatheredBeforeRecordsAndChildRecordsBeforeTheirParents) {
  // Linked R1, A, R2, C, B: the rows are made in that order.
  const long r1 = Record(1);
  const long a = Ints(5, 1, kTimes, {0, 1, 0, 1});
  const long r2 = Record(2, 1);
  const long c = Ints(9, 2, kTimes, {1, 1, 0, 0});
  const long b = Ints(7, 1, kTimes, {0, 0, 1, 1});
  Sync();
  // The ids rise in the order of linking. The expected b, c, a is therefore descending by id,
  // while the item numbers 7, 9, 5 and the differing parents show that neither of those sets the
  // order.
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
  // The edit leaves the cache empty, so it has to be filled again before the new texts can be
  // read.
  EXPECT_TRUE(row->GetLiteralCache().empty());
  row->UpdateLiteralCache();
  ASSERT_EQ(row->GetLiteralCache().size(), 1u);
  // The last sample, 12, reads C in hexadecimal.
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
  // Only the letters row is switched to ASCII; the numbers row keeps its default, so the two
  // differ in whether their text is a number.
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

  // At 1.5 the samples taken at time 1 are in force: A, which comes back in quotes, and 12, which
  // does not.
  texts = CrossingAt(1.5);
  EXPECT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[DrawingOf(letters)->GetDrawingID()], L"'A'");
  EXPECT_EQ(texts[DrawingOf(numbers)->GetDrawingID()], L"12");
}

TEST_F(DigitalPlotTest, OnlyALinearTimeAxisIsTaken) {
  Ints(5, id::invalidID, kTimes, {0, 1, 0, 1});
  Sync();
  const StackedCurveGroup* xStack = Mediator().GetXAxisStackGroup();
  // The X unit the host set last, which rows made later take too.
  const auto unitOf = [&] {
    // Without a unit set by the host this answers knone, so the comparisons below work in either
    // state.
    const auto& settings = Mediator().GetPlotWrapperXAxisSettings();
    return settings.m_bUnitSet ? settings.m_unit : Units::knone;
  };
  const Units::FullUnitType before = unitOf();

  Mediator().SetAxisUnits(AXIS_Y1, Units::kVolt, true);
  EXPECT_TRUE(diag::AssertSink::Has("Cannot set Y units for stack-type plots!!"));
  Mediator().SetAxisScale(AXIS_X, AXIS_LOGARTHMIC, true);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  // Volt is not a unit of time, so the X axis keeps the unit it had; the nanosecond further down
  // is accepted.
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
  // Curve 1 of the analog trace spans all four points, starting at index 0.
  m_owner.FindTrace(8)->curveRanges = {{1, {0, 4}}};
  Sync();
  // Before a row's first sample the row has nothing to say; after its last, the last value.
  std::map<long, AString> texts = CrossingAt(0.5);
  // This asks with count because operator[] would insert an empty text for the missing row. The
  // late row starts at time 2, so at 0.5 it has no entry.
  EXPECT_EQ(texts.count(DrawingOf(late)->GetDrawingID()), 0u);
  EXPECT_EQ(texts[DrawingOf(a)->GetDrawingID()], L"3");
  // An analog row answers with its Cartesian crossing value, as a number.
  ASSERT_EQ(texts.count(DrawingOf(analog)->GetDrawingID()), 1u);
  EXPECT_TRUE(IsNumber(texts[DrawingOf(analog)->GetDrawingID()]));
  // A value holds until the next sample: at 2.9 both rows still show their samples from time 2,
  // namely 1 and 12, and at 3.5 those from time 3, 0 and 4.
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
  // The point lies 20 pixels right of the row's rectangle but at half its height, so it is outside
  // in x only.
  const int pastX = rect.right + 20, middleY = (rect.top + rect.bottom) / 2;
  std::vector<AString> readOut;
  EXPECT_FALSE(RowOf(a)->GetPlotCoordinateText(readOut, pastX, middleY, *m_view, false));
  ASSERT_TRUE(RowOf(a)->GetPlotCoordinateText(readOut, pastX, middleY, *m_view, true));
  ASSERT_EQ(readOut.size(), 2u);
  EXPECT_TRUE(IsNumber(readOut[0]));
  EXPECT_EQ(readOut[1], L"4");
}

TEST_F(DigitalPlotTest, ARecordHasDataWhenOneOfItsChildrenHas) {
  const long outer = Record(1);
  const long inner = Record(2, 1);
  // Signal 5 exists but has no samples, so the record has a child and still no data.
  Ints(5, 2, {}, {});
  Sync();
  const IPlotDataSource* source = Doc(*m_plot).GetDigitalMgr()->GetRecord(outer);
  ASSERT_NE(source, nullptr);
  // The row asked is that of R2, while the record passed in is R1, whose signals sit two levels
  // down, below R2.
  EXPECT_FALSE(RowOf(inner)->HasData(*source, 1));
  Ints(6, 2, kTimes, {0, 1, 0, 1});
  Sync();
  EXPECT_TRUE(RowOf(inner)->HasData(*source, 1));
}

}  // namespace
