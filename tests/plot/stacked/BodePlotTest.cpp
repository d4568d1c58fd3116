// The Bode plot (type 20): a complex trace shown as its gain over its continuous phase, the two
// halves' titles and components, their shared logarithmic X axis, the mediator's routing and
// coordinates, and the layout of the two halves beside the plot's common items.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "AttributeEditCommand.h"
#include "PlotTestFixture.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLayoutManager.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/numeric/AComplex.h"
#include "kxcore/records/YAxis.h"
#include "mfc/core/CRect.h"
#include "plot/BodeDisplayTypeAttribute.h"
#include "plot/BodePlotView.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/CurveDrawing.h"
#include "plot/EDockMode.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "stacked/BodeCurveGroup.h"
#include "stacked/BodeCurveMediator.h"
#include "stacked/BodeDisplayTypeManager.h"
#include "stacked/BodeLayoutManager.h"
#include "stacked/BodeSubplotTag.h"

namespace {

// With 41 points there are 40 steps, so the four decades from 10 to 100000 get ten steps each and
// both ends are hit. Tests rely on this: LowPass(1e5) is the last sample, and the zero response in
// the X range test strikes that one point.
constexpr int kPoints = 41;

// Every test starts with a fresh plot document of type 20 without traces, with its manager,
// mediator and first view at hand. Edits go through m_owner's command processor, so undo can be
// tested along with them.
class BodePlotTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 800, 600);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 20, "P", nullptr, &size));
    // The hook brings the document up to date on every step of a command. Only the do step calls
    // DoUpdate, and it does so before DoSynchronize; the other steps, such as those of an undo,
    // just synchronize. It reads m_doc when it runs, so the document must outlive the commands.
    m_owner.SetCommandStepHook([this](IVelmarCommand& cmd, VelmarCommandProcessor::EStep step) {
      if (step == VelmarCommandProcessor::EStep::kDo) m_doc->DoUpdate(&cmd);
      m_doc->DoSynchronize(&cmd);
    });
    // The cast also checks that type 20 chose the Bode manager; a failed assertion here ends SetUp
    // and the test body doesn't run.
    m_manager = dynamic_cast<BodeDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    ASSERT_NE(m_manager, nullptr);
    m_mediator = m_manager->GetBodeMediator();
    m_view = dynamic_cast<BodePlotView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    // The processor is cleared while the document still exists, since its commands were handed
    // attributes of that document and the step hook dereferences m_doc.
    m_owner.GetCommandProcessor().Clear();
    m_doc.reset();
    PlotModuleTest::TearDown();
  }
  // A trace of y(f) at kPoints frequencies from 10 to 100000; answers its source id.
  long AddTrace(long traceID, const std::function<std::complex<double>(double)>& y) {
    m_owner.AddTrace(traceID, L"T");
    std::vector<double> xs;
    std::vector<AComplex<double>> ys;
    for (int i = 0; i < kPoints; ++i) {
      // Multiplying by 4.0 first keeps the division in floating point. For i = 10 the exponent is
      // 1 + 40 / 40 = 2, giving 100; for i = 40 it is 5, giving 100000.
      const double f = std::pow(10.0, 1.0 + 4.0 * i / (kPoints - 1));
      const std::complex<double> z = y(f);
      xs.push_back(f);
      ys.emplace_back(z.real(), z.imag());
    }
    // The samples go in as one complex trace with a continuous X. The plot itself derives gain and
    // phase from them, so tests compare its results with values computed from y.
    return m_doc->AddTrace(L"", L"y", L"", kPoints, xs.cbegin(), ys.cbegin(), Units::knone,
                           rep::kY1Axis, TRACE_CONTINUOUS, 0, false, traceID, 1, true, nullptr);
  }
  // A first order low pass with its corner at 1000, where the gain is 0.707 and the phase -45
  // degrees. Gain falls steadily with f, so over the test range the largest is at 10 (about
  // 0.99995) and the smallest at 100000 (about 0.01, or -40 dB).
  static std::complex<double> LowPass(double f) {
    return 1.0 / std::complex<double>(1.0, f / 1000.0);
  }
  BodeCurveGroup& Mag() { return *m_mediator->GetMagnitudeGroup(); }
  BodeCurveGroup& Phase() { return *m_mediator->GetPhaseGroup(); }
  // EXPECT_NE is used because the ASSERT macros compile only in functions returning void.
  const CartesianAxisDetails& Y1(BodeCurveGroup& group) {
    const CartesianAxisDetails* details = group.GetAxisDetails(AXIS_Y1);
    EXPECT_NE(details, nullptr);
    return *details;
  }
  // Changes the document's gain setting in one undoable command. The owner change flag is optional
  // so that a test can tell storing the setting apart from rebuilding the curves, which happens
  // only when the flag is recorded. A failed assertion in here leaves this helper, not the calling
  // test.
  void SetGainInDB(bool inDB, bool withFlag) {
    ASSERT_TRUE(m_owner.ExecuteCommand(new AttributeEditCommand(
        [&, inDB, withFlag](VelmarCommand& command, CPlotVelmarCommandInfo& record) {
          bool created = false;
          BodeDisplayTypeAttribute* setting = nullptr;
          ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(created, &setting, -1));
          // The setting is handed to the command before it is changed, so that undo has the old
          // value to return to.
          command.AddObjectToUndo(setting);
          setting->SetShowGainInDB(inDB);
          if (withFlag) record.SetOwnerChangeFlag(m_owner.GetID(), 14);
        })));
  }

  std::unique_ptr<PlotDoc> m_doc;
  // These three pointers are obtained from m_doc and are not owned here, so they must not be used
  // once TearDown has reset it.
  BodeDisplayTypeManager* m_manager = nullptr;
  BodeCurveMediator* m_mediator = nullptr;
  BodePlotView* m_view = nullptr;
};

TEST_F(BodePlotTest, AComplexTraceGetsAMagnitudeAndAPhaseDrawingOnce) {
  const long source = AddTrace(1, LowPass);
  std::list<const IPlotDrawing*> drawings;
  ASSERT_EQ(m_manager->GetDrawings(source, drawings), 2u);
  std::vector<long> kinds;
  for (const IPlotDrawing* drawing : drawings) {
    kinds.push_back(m_mediator->CheckCurve(drawing->GetDrawingID()));
    // Both flags start false for each drawing, so no answer can carry over from the one before.
    // The tag and CheckCurve are two separate ways to ask for the half, and they must agree: 2 is
    // the magnitude, 3 the phase.
    bool magnitude = false, phase = false;
    BodeSubplotTag::Read(*m_doc, drawing->GetDrawingID(), magnitude, phase);
    EXPECT_EQ(magnitude, kinds.back() == 2);
    EXPECT_EQ(phase, kinds.back() == 3);
  }
  // The order in which the manager lists the drawings is not part of the check, so the kinds are
  // sorted before they are compared.
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<long>{2, 3}));
  std::vector<long> definitions;
  m_mediator->GetCurveDefinitions(definitions, source);
  EXPECT_EQ(definitions, (std::vector<long>{2, 3}));
  EXPECT_EQ(Mag().GetNumCurves(), 1);
  EXPECT_EQ(Phase().GetNumCurves(), 1);

  // Linked again: nothing new. Selecting either drawing selects both.
  const IPlotDataSource* plotSource = drawings.front()->GetDataSource();
  m_manager->LinkDataSource(*plotSource);
  EXPECT_EQ(m_manager->GetDrawings(source, drawings), 2u);
  std::list<const IPlotDrawing*> selected;
  m_manager->GetDrawingsToSelect(selected, *drawings.front());
  EXPECT_EQ(selected.size(), 2u);
}

TEST_F(BodePlotTest, GainIsInDecibelsUntilTheSettingSaysPlainAndUndoSwitchesBack) {
  AddTrace(1, LowPass);
  // |1 / (1 + 100j)| is about 0.0099995, so the axis minimum is about -40.0004 in decibels and
  // 0.01 as plain gain, far enough apart to show which unit was used.
  const double smallest = std::abs(LowPass(1e5));
  EXPECT_EQ(Y1(Mag()).m_name, AString(L"Gain [dB]"));
  EXPECT_NEAR(Y1(Mag()).m_dataMin, 20.0 * std::log10(smallest), 1e-6);

  // The setting alone, without the owner flag, leaves the built curves as they are.
  SetGainInDB(false, false);
  EXPECT_NEAR(Y1(Mag()).m_dataMin, 20.0 * std::log10(smallest), 1e-6);
  // Puts the setting back to decibels before the real switch. Without this step the next command
  // would start from a setting that is already plain, and the last undo could not lead back to
  // decibels.
  m_owner.Undo();

  SetGainInDB(false, true);
  EXPECT_EQ(Y1(Mag()).m_name, AString(L"Gain"));
  EXPECT_NEAR(Y1(Mag()).m_dataMin, smallest, 1e-9);
  EXPECT_NEAR(Y1(Mag()).m_dataMax, std::abs(LowPass(10.0)), 1e-9);

  ASSERT_TRUE(m_owner.Undo());
  EXPECT_EQ(Y1(Mag()).m_name, AString(L"Gain [dB]"));
  EXPECT_NEAR(Y1(Mag()).m_dataMin, 20.0 * std::log10(smallest), 1e-6);
}

TEST_F(BodePlotTest, PhaseIsInDegreesAndContinuousThroughMinus180) {
  // A delay: its phase falls steadily well below -180 degrees.
  const long source = AddTrace(1, [](double f) { return std::polar(1.0, -f / 20000.0); });
  EXPECT_EQ(Y1(Phase()).m_name, AString(L"Phase"));
  EXPECT_EQ(Y1(Phase()).m_niceFut, Units::kDegree);
  // Definition 3 selects the phase drawing of the source; 2 would select its gain.
  const long drawing = m_mediator->GetCurveDrawingID(source, 3);
  std::vector<std::vector<Value>> points;
  unsigned component = 0;
  ASSERT_TRUE(Phase().GetCurveDataPoints(points, component, drawing));
  ASSERT_EQ(points.size(), static_cast<std::size_t>(kPoints));
  // The data points are in radians although the axis shows degrees. At 100000 the phase is -5 rad,
  // about -286 degrees; a phase wrapped to ±180 degrees would end above -M_PI.
  EXPECT_LT(points.back()[component].GetValue(), -M_PI);
  // Even the widest step, from about 79433 to 100000, changes the true phase by only about 1.03
  // rad. A difference of M_PI or more could therefore come only from a wrap.
  for (std::size_t i = 1; i < points.size(); ++i)
    EXPECT_LT(std::fabs(points[i][component].GetValue() - points[i - 1][component].GetValue()),
              M_PI)
        << "a jump at point " << i;
}

TEST_F(BodePlotTest, TheXAxisStartsLogarithmicAndAnEditOfThePhaseXReachesTheMagnitudeHalf) {
  AddTrace(1, LowPass);
  ASSERT_NE(Phase().GetAxisAttribute(AXIS_X), nullptr);
  EXPECT_EQ(Phase().GetAxisAttribute(AXIS_X)->GetAxisScale(), AXIS_LOGARTHMIC);
  EXPECT_EQ(Mag().GetAxisAttribute(AXIS_X)->GetAxisScale(), AXIS_LOGARTHMIC);

  const long phaseX = Phase().GetAxisSource(AXIS_X)->GetID();
  ASSERT_TRUE(m_owner.ExecuteCommand(
      new AttributeEditCommand([&](VelmarCommand& command, CPlotVelmarCommandInfo& record) {
        bool created = false;
        LineAxisRenderAttribute* x = nullptr;
        ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(created, &x, phaseX));
        command.AddObjectToUndo(x);
        x->SetAxisScale(AXIS_LINEAR);
        // The command names the phase half's X axis alone. The magnitude half has an X axis source
        // of its own, so its new scale has to come from the plot passing the edit on.
        record.RecordEditedAxisWithFlag(phaseX, m_owner.GetID(), 6);
      })));
  EXPECT_EQ(Phase().GetAxisAttribute(AXIS_X)->GetAxisScale(), AXIS_LINEAR);
  EXPECT_EQ(Mag().GetAxisAttribute(AXIS_X)->GetAxisScale(), AXIS_LINEAR);
}

TEST_F(BodePlotTest, BothHalvesShareOneXRangeWhenTheGainHasNoDecibelsAtTheLastFrequency) {
  // A zero response at the last frequency has no gain in decibels there: the gain half draws
  // one sample fewer than the phase half, yet both show the whole frequency range.
  AddTrace(1, [](double f) { return f >= 1e5 ? std::complex<double>() : LowPass(f); });
  // Checks the phase half against the true end of the data and then the magnitude half against the
  // phase half. Comparing only the halves would also pass if both had lost the last frequency.
  auto expectOneXRange = [&](const char* when) {
    const CartesianAxisDetails* mag = Mag().GetAxisDetails(AXIS_X);
    const CartesianAxisDetails* phase = Phase().GetAxisDetails(AXIS_X);
    ASSERT_TRUE(mag != nullptr && phase != nullptr) << when;
    EXPECT_DOUBLE_EQ(phase->m_dataMax, 1e5) << when;
    // Exact equality is meant here: the halves should hold the very same numbers, not two results
    // that come out close.
    EXPECT_EQ(mag->m_dataMin, phase->m_dataMin) << when;
    EXPECT_EQ(mag->m_dataMax, phase->m_dataMax) << when;
    EXPECT_EQ(mag->m_niceMin, phase->m_niceMin) << when;
    EXPECT_EQ(mag->m_niceMax, phase->m_niceMax) << when;
    EXPECT_EQ(mag->m_tickSpacing, phase->m_tickSpacing) << when;
  };
  expectOneXRange("logarithmic");
  m_mediator->SetAxisScale(AXIS_X, AXIS_LINEAR, true);
  expectOneXRange("linear");
  // Each change of the gain's unit rebuilds the gain half by itself first.
  SetGainInDB(false, true);
  expectOneXRange("plain gain");
  ASSERT_TRUE(m_owner.Undo());
  expectOneXRange("gain in decibels again");
}

// No trace is added, so this covers only the sources that exist once the plot is set up. Their ids
// must rise in the order phase, magnitude, marker source, and the tag can be read for a source id
// just as for a drawing id.
TEST_F(BodePlotTest, StockSourcesComePhaseThenMagnitudeThenTheXMarkerSource) {
  const long phaseX = Phase().GetAxisSource(AXIS_X)->GetID();
  const long magX = Mag().GetAxisSource(AXIS_X)->GetID();
  ASSERT_NE(m_manager->GetXMarkerIntersectionSource(), nullptr);
  EXPECT_LT(phaseX, magX);
  EXPECT_LT(magX, m_manager->GetXMarkerIntersectionSource()->GetID());
  bool magnitude = false, phase = false;
  BodeSubplotTag::Read(*m_doc, magX, magnitude, phase);
  EXPECT_TRUE(magnitude && !phase);
  BodeSubplotTag::Read(*m_doc, Phase().GetGridSource()->GetID(), magnitude, phase);
  EXPECT_TRUE(phase && !magnitude);
}

TEST_F(BodePlotTest, CoordinatesArePairsOfTheTwoHalves) {
  const long source = AddTrace(1, LowPass);
  std::vector<CartesianCoordinateName> names;
  EXPECT_EQ(m_manager->GetCoordinateNames(names), 3);
  EXPECT_EQ(names, (std::vector<CartesianCoordinateName>{{L"X", 1}, {L"Gain", 1}, {L"Phase", 1}}));
  std::vector<int> indices;
  // The id of the gain drawing alone yields all three coordinates, so a curve is described by X,
  // gain and phase together, whichever half it was picked in.
  m_manager->GetCoordinateIndicesForCurve(indices, m_mediator->GetCurveDrawingID(source, 2));
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(m_manager->GetCoordinateKind(), 4);
  EXPECT_EQ(m_mediator->GetYAxisNameForSource(*m_manager->GetCurveSource(source)),
            AString(L"Gain [dB] : Phase"));
  // A drawing of neither half has no values.
  std::vector<Value> values;
  EXPECT_FALSE(m_manager->GetValuesAtSweep(values, Value(1.0, Units::knone), 424242));
  EXPECT_TRUE(values.empty());
}

TEST_F(BodePlotTest, AxisSettingsReachBothHalvesAndTitlesOnlyTheXAxis) {
  ICartesianAxisGridController& axes = *m_mediator;
  // The titles are set before any trace exists, so the X title must be kept and applied when the
  // axes are built for the data.
  axes.SetAxisTitle(AXIS_X, L"Frequency", true);
  axes.SetAxisTitle(AXIS_Y1, L"Ignored", true);
  AddTrace(1, LowPass);
  EXPECT_EQ(Phase().GetAxisDetails(AXIS_X)->m_name, AString(L"Frequency"));
  EXPECT_EQ(Mag().GetAxisDetails(AXIS_X)->m_name, AString(L"Frequency"));
  EXPECT_EQ(Y1(Mag()).m_name, AString(L"Gain [dB]"));
  axes.SetAxisNumberFormatFields(AXIS_Y1, 9, 3, true);
  for (BodeCurveGroup* group : {&Mag(), &Phase()}) {
    int width = 0, precision = 0;
    group->GetAxisAttribute(AXIS_Y1)->GetManualNumberFormatFields(width, precision);
    EXPECT_EQ(width, 9);
    EXPECT_EQ(precision, 3);
  }
  // The halves follow their data: a manual range is refused with a message, not taken.
  GetRecordingMessageManager().Clear();
  for (CartesianAxisType axis : {AXIS_X, AXIS_Y1}) {
    EXPECT_FALSE(axes.TakesAxisRange(axis));
    // Each refused call leaves one message, which is why the list below holds the same id twice,
    // once per axis. The recorder is cleared before the loop so that earlier messages don't count.
    axes.SetAxisRange(axis, 0.0, 1.0, true);
  }
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), (std::vector<int>{45194, 45194}));
  double min = 0, max = 0;
  EXPECT_FALSE(axes.GetAxisRange(AXIS_Y1, min, max));
}

TEST_F(BodePlotTest, ZoomingOneHalfMovesTheOthersXWindowOnly) {
  std::vector<ICurveGroup*> linked;
  // Both flags start as the opposite of the expected answer, so the test fails if GetLinkedGroups
  // leaves either one unwritten.
  bool linkX = false, linkY = true;
  m_mediator->GetLinkedGroups(linked, linkX, linkY, Mag(), *m_view);
  EXPECT_EQ(linked, (std::vector<ICurveGroup*>{&Phase()}));
  EXPECT_TRUE(linkX);
  EXPECT_FALSE(linkY);
}

TEST_F(BodePlotTest, ASubViewControllerOnlyForTheTwoHalves) {
  EXPECT_NE(m_mediator->CreateSubViewRenderController(m_mediator->GetMagSubViewID(), *m_view),
            nullptr);
  // An id of neither half trips the mediator's assertion and yields null. The text looked up below
  // repeats the asserted expression, so rewording that assertion means changing this test too.
  EXPECT_EQ(m_mediator->CreateSubViewRenderController(987654, *m_view), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has(
      "(subViewID == m_magSubViewID || subViewID == m_phaseSubViewID) && \"subViewID == "
      "m_magSubViewID || subViewID == m_phaseSubViewID\""));
}

TEST_F(BodePlotTest, AnUntaggedCurveDrawingJoinsNeitherHalf) {
  const long source = AddTrace(1, LowPass);
  auto* curveSource = const_cast<ICurveDataSource*>(m_manager->GetCurveSource(source));
  // The drawing is built directly and never tagged. Although it names the magnitude group as its
  // own, AddCurveDrawing must go by the tag, so both counts stay at the one curve of the trace.
  // The layout likewise sorts it among the basic drawings.
  CurveDrawing untagged(555555, nullptr, &Mag(), curveSource, 30.0f, m_doc.get());
  m_mediator->AddCurveDrawing(untagged);
  EXPECT_EQ(Mag().GetNumCurves(), 1);
  EXPECT_EQ(Phase().GetNumCurves(), 1);
  BodeLayoutManager::SortedDrawings sorted =
      m_view->GetBodeLayoutManager().SortDrawings({&untagged});
  EXPECT_EQ(sorted.basic.size(), 1u);
}

TEST_F(BodePlotTest, TheScrollerSitsInThePhaseHalfAndScrollsIt) {
  AddTrace(1, LowPass);
  const long scrollerID = m_doc->GetIDForStockSource(L"XYHorizScroller");
  ASSERT_TRUE(m_owner.ExecuteCommand(
      new AttributeEditCommand([&](VelmarCommand& command, CPlotVelmarCommandInfo& record) {
        bool created = false;
        CartesianHorizScrollerRenderAttribute* scroller = nullptr;
        ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(created, &scroller, scrollerID));
        command.AddObjectToUndo(scroller);
        scroller->SetVisibility(true);
        // The scroller's drawing is looked up only after this command has made it visible and
        // flagged the change to the owner.
        record.SetOwnerChangeFlag(m_owner.GetID(), 9);
      })));
  std::list<IPlotDrawing*> drawings;
  ASSERT_EQ(m_manager->GetDrawingsForEdit(scrollerID, drawings), 1u);
  // Starting values are the reverse of the expected ones, so Read has to write both flags.
  bool magnitude = true, phase = false;
  BodeSubplotTag::Read(*m_doc, drawings.front()->GetDrawingID(), magnitude, phase);
  EXPECT_TRUE(phase && !magnitude);
  const BodeLayoutManager::SortedDrawings sorted =
      m_view->GetBodeLayoutManager().SortDrawings({drawings.front()});
  EXPECT_EQ(sorted.phase.size(), 1u);
  EXPECT_EQ(m_mediator->GetScrollCurveGroup(), &Phase());
}

TEST_F(BodePlotTest, BothHalvesGetEqualHeightsAboutTheirMiddle) {
  CartesianLayoutData magnitude, phase;
  magnitude.m_plotRect = CRect(800, 100, 9000, 4400);
  phase.m_plotRect = CRect(800, 4800, 9000, 8900);
  // The outer edges 100 and 8900 have their middle at 4500, while the heights start unequal at
  // 4300 and 4100. Afterwards the inner edges lie 201 to either side of the middle, at 4299 and
  // 4701, and both heights are 4199.
  BodeLayoutManager::AlignHalves(magnitude, phase);
  EXPECT_EQ(phase.m_plotRect.top, 4701);
  EXPECT_EQ(magnitude.m_plotRect.bottom, 4299);
  EXPECT_EQ(magnitude.m_plotRect.Height(), phase.m_plotRect.Height());
}

TEST_F(BodePlotTest, ADockedLegendNarrowsBothHalvesAlike) {
  AddTrace(1, LowPass);
  AddTrace(2, [](double f) { return LowPass(f) * LowPass(f); });
  bool created = false;
  LegendRenderAttribute* legend = nullptr;
  ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(created, &legend,
                                                           m_doc->GetIDForStockSource(L"Legend")));
  legend->SetDockMode(DM_RIGHT);
  // The legend attribute was edited directly, without a command, so the layout has to be
  // invalidated and updated by hand before the rectangles are read.
  static_cast<BasePlotView*>(m_view)->DoGetLayoutManager().Invalidate();
  m_view->UpdateLayout(false);
  const BodeLayoutManager& layout = m_view->GetBodeLayoutManager();
  ASSERT_TRUE(layout.IsSynchronized());
  const CRect& mag = layout.GetMagLayoutManager()->GetCartesianLayoutData().m_plotRect;
  const CRect& phs = layout.GetPhaseLayoutManager()->GetCartesianLayoutData().m_plotRect;
  EXPECT_EQ(mag.left, phs.left);
  EXPECT_EQ(mag.right, phs.right);
  EXPECT_LE(std::abs(mag.Height() - phs.Height()), 1) << "equal up to the rounding of the middle";
  EXPECT_LT(mag.bottom, phs.top);
  EXPECT_LT(mag.right, layout.GetBasicLayoutManager().GetLayoutData().m_dockedLegendArea.left);
  // Layout rectangles are not in pixels: the plot was created 800 wide, yet the docked legend ends
  // at 10000.
  EXPECT_EQ(layout.GetBasicLayoutManager().GetLayoutData().m_dockedLegendArea.right, 10000);
}

TEST_F(BodePlotTest, TheViewOffersEveryMarkerFunction) {
  EXPECT_EQ(static_cast<BasePlotView*>(m_view)->GetSupportedMarkerFuncs(), 15u);
  EXPECT_EQ(m_manager->GetPlotType(), 20);
}

// A separate fixture, because BodePlotTest always sets up a plot of type 20 and this test needs
// another type.
class BodeLayoutOnOtherKindTest : public PlotModuleTest {};

TEST_F(BodeLayoutOnOtherKindTest, AnotherManagerGetsNoHalves) {
  PlotDoc doc(&m_owner, &m_viewDefaults, &m_customizer);
  const CRect size(0, 0, 640, 480);
  ASSERT_TRUE(doc.InitPlot(&Parent(), 1, "P", nullptr, &size));
  auto* context = dynamic_cast<IPlotRefreshContext*>(doc.GetViews().front());
  ASSERT_NE(context, nullptr);
  // Built by hand on a document of type 1. The constructor must report the mismatch through the
  // assertion sink and leave both half managers null instead of failing outright.
  BodeLayoutManager layout(doc, *context);
  EXPECT_TRUE(diag::AssertSink::Has("!\"Internal error\""));
  EXPECT_EQ(layout.GetMagLayoutManager(), nullptr);
  EXPECT_EQ(layout.GetPhaseLayoutManager(), nullptr);
}

}  // namespace
