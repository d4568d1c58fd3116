// The host's axis, title and trace style requests: what reaches the kind's axis controller and
// in which order, the requests that do nothing, and the curve attributes they edit.
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PlotTestFixture.h"
#include "TraceTestKind.h"
#include "engine/ICartesianYAxisOverrider.h"
#include "engine/PlotKinds.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/records/ParameterType.h"
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "mfc/core/CString.h"
#include "plot/CartesianAxisType.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotView.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"

namespace {

// Three points each, matching the count of 3 that AddCurve passes along with the start iterators.
const std::vector<double> kX{1, 2, 3};
const std::vector<double> kY{10, 20, 30};
const rep::YAxis kY1 = static_cast<rep::YAxis>(1);
constexpr int kAxisType = 1;    // a kind with an axis controller
constexpr int kNoAxisType = 2;  // a kind without one

// Writes every call as one line of text.
class RecordingAxisController : public ICartesianAxisGridController {
 public:
  void SetAxisTitle(CartesianAxisType a, const AString& t, bool r) override {
    Log("title", a, t.ToUtf8(), r);
  }
  void SetAxisScale(CartesianAxisType a, ECartesianAxisScale s, bool r) override {
    Log("scale", a, s, r);
  }
  void SetAxisNumberFormat(CartesianAxisType a, ENumberFormat f, bool r) override {
    Log("format", a, f, r);
  }
  void SetAxisAutoUnits(CartesianAxisType a, bool r) override { Log("autounits", a, r); }
  void SetAxisUnits(CartesianAxisType a, Units::FullUnitType u, bool r) override {
    Log("units", a, static_cast<int>(u), r);
  }
  // The refresh flag is left out of the log, so an expected line for the fields has just axis,
  // width and precision, as in "fields 1 8 3".
  void SetAxisNumberFormatFields(CartesianAxisType a, int w, int p, bool) override {
    Log("fields", a, w, p);
  }
  void SetAxisAutoRange(CartesianAxisType a, bool r) override { Log("autorange", a, r); }
  // Besides logging, the range is stored so that GetAxisRange can answer with it. There is one
  // range for all axes; a test that sets two axes reads back the later one.
  void SetAxisRange(CartesianAxisType a, double lo, double hi, bool r) override {
    Log("range", a, lo, hi, r);
    m_range = {lo, hi};
  }
  // The range set last, as an axis that takes every range keeps it.
  bool GetAxisRange(CartesianAxisType, double& lo, double& hi) const override {
    lo = m_range.first;
    hi = m_range.second;
    return true;
  }
  void SetXAxisViewWindow(EViewWindowMode m, double w) override { Log("window", m, w); }
  void SetAxisDivisions(CartesianAxisType a, long f, long s) override { Log("divisions", a, f, s); }

  std::vector<std::string> m_calls;

 private:
  std::pair<double, double> m_range{0.0, 0.0};
  // Joins the name and the arguments with single blanks. boolalpha writes flags as true and false,
  // and enumerations come out as numbers, so SetAxisScale(1, logarithmic, true) becomes "scale 1 1
  // true". The expected lines in the tests depend on this exact form.
  template <class... T>
  void Log(const char* name, const T&... args) {
    std::ostringstream line;
    line << name;
    ((line << ' ' << std::boolalpha << args), ...);
    m_calls.push_back(line.str());
  }
};

// A Cartesian group behind the controller whose Y-axis overrider divides the values of Y2 by 4.
class ScaledGroupController : public RecordingAxisController,
                              public ICartesianCurveGroup,
                              public ICartesianYAxisOverrider {
 public:
  // The answers from here to NormalizedToSI are inert and exist only to make the class concrete.
  // The scaling test needs just the two methods after them.
  long GetSubViewID() const override { return 1; }
  IPlotSubViewRenderController* GetSubViewRenderController(
      const IPlotRefreshContext&) const override {
    return nullptr;
  }
  void BeginInteractiveDrag(const IPlotRefreshContext&) override {}
  void EndInteractiveDrag(const IPlotRefreshContext&) override {}
  void OnCameraChanged(const IPlotRefreshContext&, long) override {}
  bool Synchronize(IVelmarCommand*) override { return false; }
  int GetNumCurves() const override { return 0; }
  void InitializeSubViewController(IPlotSubViewRenderController&) override {}
  void GetViewWindow(float&, float&, float&, float&, const IPlotRefreshContext&) const override {}
  bool IsPointInGroup(int, int, const IPlotRefreshContext&, const IDraw3DDevice*) const override {
    return false;
  }
  const CartesianAxisDetails* GetAxisDetails(CartesianAxisType) const override { return nullptr; }
  double NormalizedToSI(CartesianAxisType, double v) const override { return v; }
  // The group is its own overrider, so a caller that has found the group reaches
  // GetAxisScaleFactor through it.
  const ICartesianYAxisOverrider* GetYAxisOverrider() const override { return this; }
  double GetAxisScaleFactor(int axis) const override { return axis == 2 ? 4.0 : 1.0; }
};

// Display manager of the axis kind. It owns the controller by value, so the recorded calls live
// exactly as long as the manager.
class AxisManager : public RecordingManager {
 public:
  using RecordingManager::RecordingManager;
  // The type asked for is the pointer type, not the class. The cast to the interface must happen
  // before the conversion to void*, because the controller has several bases and the caller turns
  // the address straight back into an ICartesianAxisGridController*. For other types the answer is
  // null.
  void* GetInterface(const std::type_info& type) override {
    return type == typeid(ICartesianAxisGridController*)
               ? static_cast<ICartesianAxisGridController*>(&m_controller)
               : nullptr;
  }
  ScaledGroupController m_controller;
};

// Holds one plot whose kind has a recording controller and registers a second kind without one,
// from which tests create their own plot for comparison.
class WrapperAxesTest : public PlotModuleTest {
 protected:
  // Both kinds are registered before InitPlot, which looks up the makers by type number and builds
  // the manager and the view from them.
  void SetUp() override {
    PlotModuleTest::SetUp();
    // Static because only its address is handed over, and the registration outlasts this function.
    // The lambdas capture nothing, so one instance can serve all tests.
    static const PlotKindMakers axisKind{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new AxisManager(doc, type);
        },
        [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
    SetPlotKindOverride(kAxisType, &axisKind);
    m_plainKind = std::make_unique<ScopedRecordingKind>(kNoAxisType);
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), kAxisType, "P", nullptr, nullptr));
    // The cast is valid because the maker above creates an AxisManager for this type. The pointer
    // leads into that manager and must not be used once the plot is gone.
    m_calls = &static_cast<AxisManager*>(Doc(*m_plot).GetDisplayMgr())->m_controller.m_calls;
  }
  // The plot goes first, while its kind is still registered; then both registrations are withdrawn
  // so that later tests do not meet them, and the base cleans up last.
  void TearDown() override {
    m_plot.reset();
    m_plainKind.reset();
    SetPlotKindOverride(kAxisType, nullptr);
    PlotModuleTest::TearDown();
  }
  // Returns the plot's first view. The cast holds for views made by the kinds' FakePlotView maker,
  // and the plot must have been initialised, since front() needs a view to exist.
  FakePlotView& View(IPlotWrapperV2& plot) {
    std::list<IPlotView*> views;
    Doc(plot).GetPlotViews(views);
    return *static_cast<FakePlotView*>(views.front());
  }
  // Adds one continuous trace of three points on the first Y axis and returns its id, which the
  // trace style requests take.
  long AddCurve() {
    return m_plot->AddTrace(L"t1", L"y", L"t2", 3, kX.begin(), kY.begin(), Units::knone, kY1,
                            TRACE_CONTINUOUS, 0, false, 1, 1, false, nullptr);
  }
  // Returns the attributes set explicitly for the curve, or null if it has none. Tests call it
  // again after each request so that they read the current state.
  const CurveRenderAttribute* Look(long id) {
    CurveRenderAttribute* cra = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetExplicitAttrib(&cra, id, 1);
    return cra;
  }

  std::unique_ptr<ScopedRecordingKind> m_plainKind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::vector<std::string>* m_calls = nullptr;
};

}  // namespace

// Each request reaches the controller as these calls, in this order.
TEST_F(WrapperAxesTest, RequestsReachTheControllerInOrder) {
  // The request is a plain function pointer, which lambdas without captures convert to, so each
  // row can carry its own call next to the lines it should produce.
  struct Case {
    const char* name;
    void (*call)(IPlotWrapperV2&);
    std::vector<std::string> calls;
  };
  // In AddXAxis the title goes out without refresh and the units carry the flag, so one request
  // asks for one refresh. SetAxisRescaleInfo takes no flag and always asks for it with the range.
  // The first number in a line is the axis, 0 being X.
  const Case cases[] = {
      {"AddXAxis: title without refresh, then units",
       [](IPlotWrapperV2& p) { EXPECT_TRUE(p.AddXAxis(L"Time", Units::kSecond, true)); },
       {"title 0 Time false", "units 0 46 true"}},
      {"SetAxisName converts the narrow title",
       [](IPlotWrapperV2& p) { p.SetAxisName(2, CString("Volts"), true); },
       {"title 2 Volts true"}},
      {"SetAxisLogScale",
       [](IPlotWrapperV2& p) { p.SetAxisLogScale(1, true); },
       {"scale 1 1 true"}},
      {"SetAxisLinearScale",
       [](IPlotWrapperV2& p) { p.SetAxisLinearScale(4, false); },
       {"scale 4 0 false"}},
      {"SetAxisScientificNotation on is format 2",
       [](IPlotWrapperV2& p) { p.SetAxisScientificNotation(3, true, false); },
       {"format 3 2 false"}},
      {"SetAxisScientificNotation off is format 0",
       [](IPlotWrapperV2& p) { p.SetAxisScientificNotation(3, false, true); },
       {"format 3 0 true"}},
      {"SetAxisUnitInfo: the two fields, then the units",
       [](IPlotWrapperV2& p) { p.SetAxisUnitInfo(1, 8, 3, Units::kVolt, true); },
       {"fields 1 8 3", "units 1 " + std::to_string(static_cast<int>(Units::kVolt)) + " true"}},
      {"SetAxisAutoScale ignores its flag",
       [](IPlotWrapperV2& p) { p.SetAxisAutoScale(1, false, true); },
       {"autorange 1 true"}},
      {"SetAxisRescaleInfo: range with refresh, then divisions",
       [](IPlotWrapperV2& p) { p.SetAxisRescaleInfo(2, 1.5, 10, 4, 5); },
       {"range 2 1.5 10 true", "divisions 2 4 5"}},
      {"SetXAxisViewWindow",
       [](IPlotWrapperV2& p) { p.SetXAxisViewWindow(VWM_CONT_MVNG_WND, 2.5); },
       {"window 1 2.5"}},
  };
  for (const Case& c : cases) {
    // The controller keeps adding to its log, so it is emptied before each request; otherwise a
    // row would be compared with the lines of all rows before it.
    m_calls->clear();
    c.call(*m_plot);
    EXPECT_EQ(*m_calls, c.calls) << c.name;
  }
}

// Displayed axis values are divided by the factor the plot's Cartesian group (its Y-axis
// overrider) gives the axis; X and a plot without such a group are not scaled.
TEST_F(WrapperAxesTest, AxisValuesAreScaledByTheGroupsYAxisOverrider) {
  Value scaled;
  // The overrider gives Y2 the factor 4, so 8 becomes 8 / 4 = 2 and the unit stays. The other axes
  // of this plot answer 1.
  PlotUtils::ScaleValue(scaled, Value(8.0, Units::knone), AXIS_Y2, Doc(*m_plot));
  EXPECT_EQ(Value(2.0, Units::knone), scaled);
  EXPECT_EQ(4.0, PlotUtils::GetAxisScaleFactor(Doc(*m_plot), AXIS_Y2));
  EXPECT_EQ(1.0, PlotUtils::GetAxisScaleFactor(Doc(*m_plot), AXIS_Y1));
  EXPECT_EQ(1.0, PlotUtils::GetAxisScaleFactor(Doc(*m_plot), AXIS_X));
  // The same axis on a plot whose kind has no controller answers 1 instead of 4, so the factor
  // comes from the plot's own group and not from the axis number.
  auto plain = CreatePlot(&m_owner);
  ASSERT_TRUE(plain->InitPlot(&Parent(), kNoAxisType, "Q", nullptr, nullptr));
  EXPECT_EQ(1.0, PlotUtils::GetAxisScaleFactor(Doc(*plain), AXIS_Y2));
}

TEST_F(WrapperAxesTest, IndexesOutsideZeroToFourDoNothing) {
  // -1 and 5 are the nearest values outside the valid range, and the two ends of short show that
  // extreme values are turned away as well.
  for (short axis : {short(-1), short(5), short(-32768), short(32767)}) {
    m_plot->SetAxisLogScale(axis, true);
    m_plot->SetAxisLinearScale(axis, true);
    m_plot->SetAxisName(axis, CString("T"), true);
    m_plot->SetAxisScientificNotation(axis, true, true);
    m_plot->SetAxisUnitInfo(axis, 1, 2, Units::kVolt, true);
    m_plot->SetAxisAutoScale(axis, true, true);
    m_plot->SetAxisRescaleInfo(axis, 0, 1, 2, 3);
  }
  EXPECT_TRUE(m_calls->empty());
  // The highest valid index still gets through, which proves that the empty log above is due to
  // the indexes and not to a lost connection.
  m_plot->SetAxisLogScale(4, true);
  EXPECT_EQ(m_calls->size(), 1u);
}

TEST_F(WrapperAxesTest, APlotWithoutControllerAnswersAndChangesNothing) {
  std::unique_ptr<IPlotWrapperV2> plain = CreatePlot(&m_owner);
  ASSERT_TRUE(plain->InitPlot(&Parent(), kNoAxisType, "Q", nullptr, nullptr));
  // Reports are counted from here and compared later, so whatever creating the plot may have
  // reported does not matter.
  const std::size_t reports = diag::AssertSink::Count();
  // The answer is true even though no controller takes the title or the units.
  EXPECT_TRUE(plain->AddXAxis(L"Time", Units::kSecond, true));
  plain->SetAxisLogScale(1, true);
  plain->SetAxisRescaleInfo(1, 0, 1, 2, 3);
  plain->SetXAxisViewWindow(VWM_FULL_WND, 1);
  EXPECT_EQ(diag::AssertSink::Count(), reports);
  // The log belongs to the fixture's plot: requests to one plot must not reach the controller of
  // another.
  EXPECT_TRUE(m_calls->empty());
}

TEST_F(WrapperAxesTest, RequestsWithoutEffectLeaveOutputsAndReport) {
  // The start values differ from one another, so an output that was overwritten with a common
  // default would show up in at least one of them.
  bool major = true, minor = false, axes = true;
  m_plot->GetGridsVisibility(&major, &minor, &axes);
  EXPECT_TRUE(major);
  EXPECT_FALSE(minor);
  EXPECT_TRUE(axes);

  double lo = 7, hi = 8;
  long first = 9, second = 10;
  bool b1 = true, b2 = false;
  m_plot->GetAxisRescaleInfo(1, &lo, &hi, &first, &second, &b1, &b2);
  EXPECT_EQ(lo, 7);
  EXPECT_EQ(hi, 8);
  EXPECT_EQ(first, 9);
  EXPECT_EQ(second, 10);
  EXPECT_TRUE(diag::AssertSink::Has("The axis rescale information cannot be read back"));

  // Requests for labels and tags answer -1 in place of an id and report it, and nothing is passed
  // on to the controller.
  EXPECT_EQ(m_plot->SetLabel(1, 2, L"L", 3, 4), -1);
  EXPECT_TRUE(diag::AssertSink::Has("Labels are not supported by this module"));
  EXPECT_EQ(m_plot->SetTag(1, 2, 3, 4, 5, 6, 7, 8, 9), -1);
  EXPECT_TRUE(diag::AssertSink::Has("Tags are not supported by this module"));
  EXPECT_TRUE(m_calls->empty());
}

TEST_F(WrapperAxesTest, LineStyleAboveEightOnlyRefreshes) {
  const long id = AddCurve();
  ASSERT_NE(Look(id), nullptr);
  // Style and width are copied before the request because Look gives access to the live
  // attributes.
  const ELineStyle style = Look(id)->GetLineRenderAttrib().GetStyle();
  const unsigned width = Look(id)->GetLineRenderAttrib().GetWidth();
  FakePlotView& view = View(*m_plot);
  view.ResetInvalidateCount();

  // Style 9 is out of range, so the width of 2 that comes with it is dropped too. The refresh is
  // still carried out because the flag asks for it.
  m_plot->SetTraceLineStyle(id, 9, 2, true);
  EXPECT_EQ(Look(id)->GetLineRenderAttrib().GetStyle(), style);
  EXPECT_EQ(Look(id)->GetLineRenderAttrib().GetWidth(), width);
  EXPECT_GT(view.GetInvalidateCount(), 0);

  // A negative style is ignored in the same way.
  m_plot->SetTraceLineStyle(id, -1, 2, false);
  EXPECT_EQ(Look(id)->GetLineRenderAttrib().GetStyle(), style);

  view.ResetInvalidateCount();
  // Style 4 is in range and maps to the dashed line; the width is taken with it. Without the flag
  // the view must not be invalidated, which is why the counter was reset just before.
  m_plot->SetTraceLineStyle(id, 4, 2, false);
  EXPECT_EQ(Look(id)->GetLineRenderAttrib().GetStyle(), LINESTYLE_DASH);
  EXPECT_EQ(Look(id)->GetLineRenderAttrib().GetWidth(), 2u);
  EXPECT_EQ(view.GetInvalidateCount(), 0);

  // A width no line takes is refused with the line width's message, the style with it.
  GetRecordingMessageManager().Clear();
  m_plot->SetTraceLineStyle(id, 1, 0, false);
  EXPECT_EQ(Look(id)->GetLineRenderAttrib().GetStyle(), LINESTYLE_DASH);
  EXPECT_EQ(Look(id)->GetLineRenderAttrib().GetWidth(), 2u);
  // Comparing the whole list shows that the refusal gives exactly one message. The list was
  // cleared before the request, so nothing older is counted.
  EXPECT_EQ(std::vector<int>{45133}, GetRecordingMessageManager().GetMessageIDs());

  // The colour changes independently of style and width. The counter last stood at 0, so a value
  // above it now comes from a later request.
  m_plot->SetTraceLineColor(id, 0x00336699, true);
  EXPECT_EQ(Look(id)->GetLineRenderAttrib().GetColor(), COLORREF(0x00336699));
  EXPECT_GT(view.GetInvalidateCount(), 0);
}

TEST_F(WrapperAxesTest, TraceYKindOfUnknownTraceIsZero) {
  // Asked before any trace exists, so the ids cannot match. After AddCurve the pair 1, 1 finds the
  // trace, whose Y values are doubles.
  EXPECT_EQ(m_plot->GetTraceYParamType(99, 98, id::invalidID), val::kUnknownParam);
  AddCurve();
  EXPECT_EQ(m_plot->GetTraceYParamType(1, 1, id::invalidID), val::kDoubleParam);
}

// With a header source the design name stays as it was; the title answers true and then
// refreshes the views only when asked.
TEST_F(WrapperAxesTest, DesignNameAndTitleGoThroughTheHeader) {
  PlotDisplayDataManager& dataMgr = Doc(*m_plot).GetDisplayDataManager();
  ASSERT_NE(dataMgr.GetHeaderDataSource(), nullptr);
  // The name is remembered first because both routes below, the data manager and the plot's own
  // request, must leave it unchanged.
  const AString before = dataMgr.GetDesignName();
  // True means that the request was accepted, not that the stored name changed.
  EXPECT_TRUE(dataMgr.SetDesignName(L"New design", false));
  m_plot->SetDesignName(CString("Other"), true);
  EXPECT_EQ(dataMgr.GetDesignName(), before);

  FakePlotView& view = View(*m_plot);
  // Earlier steps may have invalidated the view, so counting starts again here. The same title is
  // set twice and only the flag differs, which ties the refresh to the flag and not to a change of
  // text.
  view.ResetInvalidateCount();
  m_plot->SetPlotTitle(L"Title", false);
  EXPECT_EQ(view.GetInvalidateCount(), 0);
  m_plot->SetPlotTitle(L"Title", true);
  EXPECT_GT(view.GetInvalidateCount(), 0);
}
