// Trace updates: the trace type kept in the curve's attribute, in-place refills, the circle
// forms, deletion and interpolation flags.
#include <functional>
#include <memory>
#include <vector>

#include "PlotTestFixture.h"
#include "TraceTestKind.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/numeric/AComplex.h"
#include "kxcore/records/ArcParam.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/records/RegionParam.h"
#include "kxcore/units/Units.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/Column.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CurveDataSource.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"

namespace {

// Feeds a plot wrapper small host arrays through its add, update, delete and set-type calls and
// checks what the document holds afterwards. Each call that yields a curve answers its document
// id, and the tests use that id to fetch the curve or its stored attribute; -1 means that no curve
// came of the call. Refused or odd calls are checked by their effect as well as by their answer:
// the number of active curves, the unchanged type, or a message in the assert sink. The fixture
// supplies one plot of type 1 on a fake owner.
const std::vector<double> kX{1, 2, 3};
const std::vector<double> kY{10, 20, 30};
const rep::YAxis kY1 = static_cast<rep::YAxis>(1);

class TraceTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kinds.push_back(std::make_unique<ScopedRecordingKind>(1));
    // Type 6 is registered for the interpolation test, which makes a second plot of that type.
    m_kinds.push_back(std::make_unique<ScopedRecordingKind>(6));
    m_plot = CreatePlot(&m_owner);
    // The kinds must be registered by now, since setting the type makes the display manager. A
    // plot keeps its first manager, so a test that needs another type has to create a plot of its
    // own.
    m_plot->SetPlotType(1);
  }
  // Undoes SetUp backwards: the plot goes while its kinds are still registered, and the base class
  // is torn down last.
  void TearDown() override {
    m_plot.reset();
    m_kinds.clear();
    PlotModuleTest::TearDown();
  }
  // Adds three real points under the given trace and curve ids with the texts t1 and t2 and the
  // tag 5, which the tests look for again. The points are passed as a count and two start
  // iterators, so the arrays must hold at least three values.
  long Add(long trace, long curve, TraceType type) {
    return m_plot->AddTrace(L"t1", L"y", L"t2", 3, kX.begin(), kY.begin(), Units::knone, kY1, type,
                            5, false, trace, curve, false, nullptr);
  }
  // Passes -1 as the curve's document id, so the wrapper has only the trace and curve ids to find
  // an existing curve by. If there is none yet, the update makes it. A caller's own y must hold at
  // least three values, because the count is fixed at 3.
  long Update(long trace, long curve, bool inPlace, const std::vector<double>& y = kY) {
    return m_plot->UpdateTrace(-1, L"t1", L"y", L"t2", 3, kX.begin(), y.begin(), Units::knone, kY1,
                               TRACE_CONTINUOUS, 5, false, inPlace, trace, curve, false, nullptr);
  }
  // Gives null when the document has no curve of this id, and also when the curve is of another
  // class, because the cast is a dynamic one.
  const CurveDataSource* Curve(long id) {
    return dynamic_cast<const CurveDataSource*>(Doc(*m_plot).GetCurveForID(id));
  }
  // Reads the type from the attribute server and not from the curve. TRACE_DIGITAL stands for a
  // missing attribute; no test here expects that type, so a missing attribute makes the comparison
  // fail.
  TraceType StoredType(long id) {
    const CurveRenderAttribute* cra = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetAttrib(&cra, id);
    return cra ? cra->GetTraceType() : TRACE_DIGITAL;
  }

  // Installed after the base set-up, which drops every plot-kind override.
  std::vector<std::unique_ptr<ScopedRecordingKind>> m_kinds;
  // Declared after m_kinds, so that it is also destroyed before them if TearDown has not emptied
  // it: members go in reverse order of declaration.
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

}  // namespace

TEST_F(TraceTest, AddingACurveTwiceKeepsItsIdAndStoredTraceType) {
  const long id = Add(7, 1, TRACE_DISCRETE);
  ASSERT_NE(id, -1);
  EXPECT_EQ(StoredType(id), TRACE_DISCRETE);
  // The pair 7 and 1 already has a curve, so the same id comes back. The type handed in this time,
  // TRACE_STEP, does not replace the TRACE_DISCRETE stored by the first add.
  EXPECT_EQ(Add(7, 1, TRACE_STEP), id);
  EXPECT_EQ(StoredType(id), TRACE_DISCRETE);
  const CurveDataSource* curve = Curve(id);
  ASSERT_NE(curve, nullptr);
  // Three and not six: the second add does not append its points to those of the first.
  EXPECT_EQ(curve->GetPointCount(), 3u);
  EXPECT_EQ(curve->GetFirstTraceText(), L"t1");
  EXPECT_EQ(curve->GetSecondTraceText(), L"t2");
  EXPECT_EQ(curve->GetTraceTag(), 5);
  EXPECT_EQ(curve->GetYColumn()->GetParameterType(), val::kDoubleParam);
}

// Every add and update form files its curve under the host's own trace and curve ids and
// keeps the texts, tag, unit and columns it was given, each in its own place.
TEST_F(TraceTest, EveryFormKeepsTheHostsIdsTextsAndColumns) {
  // The real parts equal kX and the imaginary parts are all 9, so an x column that took anything
  // but the real parts would differ from kX at the end of the loop.
  const std::vector<AComplex<double>> xc{{1, 9}, {2, 9}, {3, 9}};
  const std::vector<AComplex<double>> yc{{1, 1}, {2, 2}, {3, 3}};
  const std::vector<CircleParam> circles(3, CircleParam({0, 0}, 1));
  const std::vector<RegionParam> regions(3);
  const std::vector<ArcParam> arcs(3);
  const AString first = L"first", yName = L"yName", second = L"second";
  const Units::FullUnitType unit = Units::kVolt;
  // Makes the circle curve that the two circle updates then work on. Its texts, y name, tag and
  // unit all differ from those the updates pass, so the checks below pass only if the update
  // replaces each of them.
  const auto AddCircles = [&](IPlotWrapperV2& p, long t, long c) {
    p.AddTrace(L"", L"y", L"", 3, kX.begin(), circles.begin(), regions.begin(), arcs.begin(),
               Units::knone, kY1, TRACE_CIRC_DATA, 0, false, t, c, false, nullptr);
  };
  using Form = std::function<long(IPlotWrapperV2&, long trace, long curve)>;
  // One call form: the name shown when it fails, the call itself, and the kind of y column it has
  // to produce.
  struct Case {
    const char* name;
    Form call;
    val::ParameterType yKind;
  };
  const Case cases[] = {
      {"add complex x, circles",
       [&](IPlotWrapperV2& p, long t, long c) {
         return p.AddTrace(first, yName, second, 3, xc.begin(), circles.begin(), regions.begin(),
                           arcs.begin(), unit, kY1, TRACE_CIRC_DATA, 5, false, t, c, false,
                           nullptr);
       },
       val::kCircleParam},
      {"add real x, circles",
       [&](IPlotWrapperV2& p, long t, long c) {
         return p.AddTrace(first, yName, second, 3, kX.begin(), circles.begin(), regions.begin(),
                           arcs.begin(), unit, kY1, TRACE_CIRC_DATA, 5, false, t, c, false,
                           nullptr);
       },
       val::kCircleParam},
      {"add complex x, complex y",
       [&](IPlotWrapperV2& p, long t, long c) {
         return p.AddTrace(first, yName, second, 3, xc.begin(), yc.begin(), unit, kY1,
                           TRACE_CONTINUOUS, 5, false, t, c, false, nullptr);
       },
       val::kComplexParam},
      {"add complex x, real y",
       [&](IPlotWrapperV2& p, long t, long c) {
         return p.AddTrace(first, yName, second, 3, xc.begin(), kY.begin(), unit, kY1,
                           TRACE_CONTINUOUS, 5, false, t, c, false, nullptr);
       },
       val::kDoubleParam},
      {"add real x, complex y",
       [&](IPlotWrapperV2& p, long t, long c) {
         return p.AddTrace(first, yName, second, 3, kX.begin(), yc.begin(), unit, kY1,
                           TRACE_CONTINUOUS, 5, false, t, c, false, nullptr);
       },
       val::kComplexParam},
      {"add real x, real y",
       [&](IPlotWrapperV2& p, long t, long c) {
         return p.AddTrace(first, yName, second, 3, kX.begin(), kY.begin(), unit, kY1,
                           TRACE_CONTINUOUS, 5, false, t, c, false, nullptr);
       },
       val::kDoubleParam},
      {"update complex x, circles",
       [&](IPlotWrapperV2& p, long t, long c) {
         // A circle curve is made by an add (a new curve takes the default trace type).
         AddCircles(p, t, c);
         // The id is -1 although the curve exists, so it must be found through t and c.
         return p.UpdateTrace(-1, first, yName, second, 3, xc.begin(), circles.begin(),
                              regions.begin(), arcs.begin(), unit, kY1, TRACE_CIRC_DATA, 5, false,
                              false, t, c, false, nullptr);
       },
       val::kCircleParam},
      {"update real x, circles",
       [&](IPlotWrapperV2& p, long t, long c) {
         // A circle curve is made by an add (a new curve takes the default trace type).
         AddCircles(p, t, c);
         return p.UpdateTrace(-1, first, yName, second, 3, kX.begin(), circles.begin(),
                              regions.begin(), arcs.begin(), unit, kY1, TRACE_CIRC_DATA, 5, false,
                              false, t, c, false, nullptr);
       },
       val::kCircleParam},
      {"update complex x, complex y",
       [&](IPlotWrapperV2& p, long t, long c) {
         // Unlike the circle updates, this form and the three after it start without a curve: the
         // update itself has to create it, with a y column of the kind that its y values call for.
         return p.UpdateTrace(-1, first, yName, second, 3, xc.begin(), yc.begin(), unit, kY1,
                              TRACE_CONTINUOUS, 5, false, false, t, c, false, nullptr);
       },
       val::kComplexParam},
      {"update complex x, real y",
       [&](IPlotWrapperV2& p, long t, long c) {
         return p.UpdateTrace(-1, first, yName, second, 3, xc.begin(), kY.begin(), unit, kY1,
                              TRACE_CONTINUOUS, 5, false, false, t, c, false, nullptr);
       },
       val::kDoubleParam},
      {"update real x, complex y",
       [&](IPlotWrapperV2& p, long t, long c) {
         return p.UpdateTrace(-1, first, yName, second, 3, kX.begin(), yc.begin(), unit, kY1,
                              TRACE_CONTINUOUS, 5, false, false, t, c, false, nullptr);
       },
       val::kComplexParam},
      {"update real x, real y",
       [&](IPlotWrapperV2& p, long t, long c) {
         return p.UpdateTrace(-1, first, yName, second, 3, kX.begin(), kY.begin(), unit, kY1,
                              TRACE_CONTINUOUS, 5, false, false, t, c, false, nullptr);
       },
       val::kDoubleParam},
  };
  // The loop adds 10 before each use, so the first form gets trace 110 and curve 113 and the
  // twelfth gets 220 and 223. Trace ids end in 0 and curve ids in 3, so no form can meet a curve
  // left by an earlier one.
  long trace = 100;
  for (const Case& form : cases) {
    // Adds the form's name to each failure message of this pass, as the checks below are the same
    // lines for all forms.
    SCOPED_TRACE(form.name);
    // A fresh pair for each form, the two ids apart so that a swap shows.
    trace += 10;
    const long curve = trace + 3;
    const long id = form.call(*m_plot, trace, curve);
    // A failed ASSERT leaves the whole test, so the forms after it are not tried; a failed EXPECT
    // lets the loop go on.
    ASSERT_NE(id, -1);
    // Both start as the invalid id, so a lookup that answers true without filling them fails the
    // two comparisons.
    long gotTrace = id::invalidID;
    long gotCurve = id::invalidID;
    ASSERT_TRUE(Doc(*m_plot).GetTraceAndCurveIDFromCurveDataSourceID(gotTrace, gotCurve, id));
    EXPECT_EQ(gotTrace, trace);
    EXPECT_EQ(gotCurve, curve);
    const CurveDataSource* made = Curve(id);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetFirstTraceText(), first);
    EXPECT_EQ(made->GetSecondTraceText(), second);
    EXPECT_EQ(made->GetYName(), yName);
    EXPECT_EQ(made->GetTraceTag(), 5);
    EXPECT_EQ(made->GetYUnits(), unit);
    EXPECT_EQ(made->GetPointCount(), 3u);
    EXPECT_EQ(made->GetYColumn()->GetParameterType(), form.yKind);
    // The context is held to the end of the pass, so that the x column is loaded while its values
    // are read.
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*made->GetXColumn());
    std::vector<double> x;
    made->GetXColumn()->GetDoubleValues(x);
    EXPECT_EQ(x, kX);
  }
}

TEST_F(TraceTest, ComplexFormsMakeAComplexYColumnAndRealX) {
  // The x values carry an imaginary part of 9 that must be dropped, while y keeps both of its
  // parts and therefore needs a complex column.
  const std::vector<AComplex<double>> xc{{1, 9}, {2, 9}, {3, 9}};
  const std::vector<AComplex<double>> yc{{1, 1}, {2, 2}, {3, 3}};
  const long id = m_plot->AddTrace(L"", L"y", L"", 3, xc.begin(), yc.begin(), Units::knone, kY1,
                                   TRACE_CONTINUOUS, 0, false, 3, 1, false, nullptr);
  const CurveDataSource* curve = Curve(id);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->GetYColumn()->GetParameterType(), val::kComplexParam);
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*curve->GetXColumn());
  std::vector<double> x;
  curve->GetXColumn()->GetDoubleValues(x);
  EXPECT_EQ(x, kX);
}

TEST_F(TraceTest, InPlaceUpdateRefillsTheLiveCurve) {
  // Accumulation is on, so the test shows that an in-place update reuses the live curve even then
  // and adds no second one.
  m_plot->SetAccumulateOption(true, 3);
  const long id = Update(7, 1, false);
  // The new y values sit in a temporary that is gone after this statement. The column is read
  // further down, so by then it must have values of its own.
  EXPECT_EQ(Update(7, 1, true, {4, 5, 6}), id);
  std::vector<long> ids;
  // The call answers the number of active curves and also fills ids; one curve after two updates
  // means that the second made none.
  EXPECT_EQ(Doc(*m_plot).GetActiveCurveDataSourceIDs(ids), 1);
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*Curve(id)->GetYColumn());
  std::vector<double> y;
  Curve(id)->GetYColumn()->GetDoubleValues(y);
  EXPECT_EQ(y, (std::vector<double>{4, 5, 6}));
}

TEST_F(TraceTest, CircleUpdateWithANonCircleTypeCreatesNothing) {
  const std::vector<CircleParam> circles(3, CircleParam({0, 0}, 1));
  const std::vector<RegionParam> regions(3);
  const std::vector<ArcParam> arcs(3);
  // No curve of the pair 4 and 1 exists and the type is not a circle type, so the update must
  // answer -1 and leave the document empty. The same pair is used again for the add below, which
  // shows that the refused call does not block it.
  EXPECT_EQ(m_plot->UpdateTrace(-1, L"", L"y", L"", 3, kX.begin(), circles.begin(), regions.begin(),
                                arcs.begin(), Units::knone, kY1, TRACE_CONTINUOUS, 0, false, false,
                                4, 1, false, nullptr),
            -1);
  std::vector<long> ids;
  EXPECT_EQ(Doc(*m_plot).GetActiveCurveDataSourceIDs(ids), 0);

  // A circle curve is made by AddTrace; updates then keep its circle type.
  const long id = m_plot->AddTrace(L"", L"y", L"", 3, kX.begin(), circles.begin(), regions.begin(),
                                   arcs.begin(), Units::knone, kY1, TRACE_CIRC_DATA, 0, false, 4, 1,
                                   false, nullptr);
  ASSERT_NE(id, -1);
  // This update names the curve by its document id, where the other circle updates pass -1.
  EXPECT_EQ(m_plot->UpdateTrace(id, L"", L"y", L"", 3, kX.begin(), circles.begin(), regions.begin(),
                                arcs.begin(), Units::knone, kY1, TRACE_CIRC_DATA, 0, false, false,
                                4, 1, false, nullptr),
            id);
  EXPECT_EQ(Curve(id)->GetYColumn()->GetParameterType(), val::kCircleParam);
  EXPECT_EQ(Curve(id)->GetPointCount(), 3u);
}

// The type decides whether circle data can be added at all: TRACE_STEP gives -1 and leaves no
// active curve behind, and TRACE_ARC_DATA, with the same three ranges, gives a curve whose y
// column holds arcs.
TEST_F(TraceTest, CircleAddOfANonCircleTypeIsUndone) {
  const std::vector<CircleParam> circles(3);
  const std::vector<RegionParam> regions(3);
  const std::vector<ArcParam> arcs(3);
  EXPECT_EQ(
      m_plot->AddTrace(L"", L"y", L"", 3, kX.begin(), circles.begin(), regions.begin(),
                       arcs.begin(), Units::knone, kY1, TRACE_STEP, 0, false, 4, 1, false, nullptr),
      -1);
  std::vector<long> ids;
  EXPECT_EQ(Doc(*m_plot).GetActiveCurveDataSourceIDs(ids), 0);
  const long arc = m_plot->AddTrace(L"", L"y", L"", 3, kX.begin(), circles.begin(), regions.begin(),
                                    arcs.begin(), Units::knone, kY1, TRACE_ARC_DATA, 0, false, 5, 1,
                                    false, nullptr);
  EXPECT_EQ(Curve(arc)->GetYColumn()->GetParameterType(), val::kArcParam);
}

TEST_F(TraceTest, CircleFormsReadOnlyTheRangeOfTheirFamily) {
  // The host fills only the family the trace type names; the others may be empty.
  const std::vector<CircleParam> circles(3, CircleParam({0, 0}, 1));
  // The begin of an empty vector must not be dereferenced, so the wrapper may not read even one
  // element of the two ranges that TRACE_CIRC_DATA does not use. This holds for the add and for
  // the update.
  const std::vector<RegionParam> noRegions;
  const std::vector<ArcParam> noArcs;
  const long id = m_plot->AddTrace(L"", L"y", L"", 3, kX.begin(), circles.begin(),
                                   noRegions.begin(), noArcs.begin(), Units::knone, kY1,
                                   TRACE_CIRC_DATA, 0, false, 4, 1, false, nullptr);
  ASSERT_NE(id, -1);
  EXPECT_EQ(m_plot->UpdateTrace(id, L"", L"y", L"", 3, kX.begin(), circles.begin(),
                                noRegions.begin(), noArcs.begin(), Units::knone, kY1,
                                TRACE_CIRC_DATA, 0, false, false, 4, 1, false, nullptr),
            id);
  EXPECT_EQ(Curve(id)->GetPointCount(), 3u);
}

TEST_F(TraceTest, DeleteTraceAnswersTrueAlsoForUnknownIds) {
  const long id = Add(7, 1, TRACE_CONTINUOUS);
  EXPECT_TRUE(m_plot->DeleteTrace(id, false));
  EXPECT_EQ(Curve(id), nullptr);
  // The curve is already gone, yet the answer is true again. The result therefore does not tell
  // whether something was deleted; the message in the assert sink does.
  EXPECT_TRUE(m_plot->DeleteTrace(id, false));
  EXPECT_TRUE(diag::AssertSink::Has("No curve of this id to delete"));
}

TEST_F(TraceTest, SetTraceTypeIgnoresUnusableTypes) {
  const long id = Add(7, 1, TRACE_CONTINUOUS);
  // Each of these values must leave the stored type as it was; the value is added to the failure
  // message.
  for (short bad : {short(-1), short(9), short(14)}) {
    m_plot->SetTraceType(id, bad, false);
    EXPECT_EQ(StoredType(id), TRACE_CONTINUOUS) << bad;
  }
  EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"Unusable curve type ignored\")"));
  // A usable type does get through, so the checks above did not pass merely because the setter has
  // no effect.
  m_plot->SetTraceType(id, TRACE_STAIR, false);
  EXPECT_EQ(StoredType(id), TRACE_STAIR);
}

// Interpolation flags: loaded for a rectangular plot when the sweeps agree; a flag count that
// does not match the points clears them; plot type 6 never has them.
TEST_F(TraceTest, InterpolationFlags) {
  auto flags = Column::CreateColumn2(val::kCharParam, Units::knone, nullptr, L"", L"", true, true);
  {
    // The values are appended while this context is held, and the block ends it before the owner's
    // trace refers to the column.
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*flags);
    const char values[] = {1, 0, 1, 1, 0};
    static_cast<CharColumn&>(*flags).Append(values, 5);
  }
  FakePlotOwner::Trace& trace = m_owner.AddTrace(7, L"T7");
  // The two sweep names differ only in case and the flags are still loaded below, so the
  // comparison ignores case.
  trace.primarySweepName = L"Freq";
  trace.interpolationSweepNames[0] = L"FREQ";
  // Indexed by curve id. The entry for curve 1 gives three flags, one for each point; the entry
  // for curve 2 gives a number other than three. Both hold a plain pointer, so flags must stay
  // alive while curves are added.
  trace.interpolation[1] = {flags.get(), 1, 3};
  trace.interpolation[2] = {flags.get(), 0, 4};

  // The trace has to be filled in before this call, because the flags are taken over when the
  // curve is added.
  const long id = Add(7, 1, TRACE_CONTINUOUS);
  EXPECT_EQ(Curve(id)->GetInterpolationColumn()->GetCount(), 3u);
  const long mismatch = Add(7, 2, TRACE_CONTINUOUS);
  EXPECT_EQ(Curve(mismatch)->GetInterpolationColumn()->GetCount(), 0u);

  auto plot6 = CreatePlot(&m_owner);
  plot6->SetPlotType(6);
  // Same owner, trace 7 and curve 1 as in the first add, where the flags fit. Only the plot type
  // differs, so the empty column is due to type 6.
  const long id6 = plot6->AddTrace(L"", L"y", L"", 3, kX.begin(), kY.begin(), Units::knone, kY1,
                                   TRACE_CONTINUOUS, 0, false, 7, 1, false, nullptr);
  auto* curve6 = dynamic_cast<const CurveDataSource*>(Doc(*plot6).GetCurveForID(id6));
  ASSERT_NE(curve6, nullptr);
  EXPECT_EQ(curve6->GetInterpolationColumn()->GetCount(), 0u);
}
