// The markers that follow curves being hidden or shown: markers of the curves, both ends of a
// delta marker when hiding, a delta marker only with both its curves when showing, and never a
// free marker or one whose curve definition no drawing shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "PlotTestFixture.h"
#include "TestMarkerSources.h"
#include "engine/CDeltaMarkerDrawing.h"
#include "engine/CMarkerDrawing.h"
#include "engine/CurveVisibilityHelper.h"
#include "kxcore/diag/AssertSink.h"
#include "plot/ICurveManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

// Builds two curves, on traces 7 and 8, and lets each test add markers by hand. The list m_all is
// what the helper searches; it only borrows its drawings, the curves from the plot and the markers
// from m_drawings.
class CurveVisibilityTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, nullptr));
    m_curveA = Curve(7);
    m_curveB = Curve(8);
    ASSERT_TRUE(m_curveA && m_curveB);
    m_all = {m_curveA, m_curveB};
  }
  // The marker drawings were given raw pointers to their sources and to the document, so they go
  // before the sources, and both before the plot. The kind outlives the plot made with it.
  void TearDown() override {
    m_drawings.clear();
    m_sources.clear();
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  IPlotDrawing* Curve(long trace) {
    m_owner.AddTrace(trace, L"t");
    const std::vector<double> x = {0, 1}, y = {0, 1};
    const long id =
        m_plot->AddTrace(L"", L"y", L"", 2, x.cbegin(), y.cbegin(), Units::knone, rep::kY1Axis,
                         TRACE_CONTINUOUS, 0, false, trace, 1, true, nullptr);
    std::list<IPlotDrawing*> drawings;
    Doc(*m_plot).GetDrawingsForEdit(id, drawings);
    // A curve without a drawing comes back as null and stops the test in SetUp.
    return drawings.empty() ? nullptr : drawings.front();
  }
  // A marker on the curve (none: free) with the curve definition.
  IPlotDrawing* Marker(long id, const IPlotDrawing* curve, int definition = 0) {
    auto source = std::make_unique<TestMarkerSource>(id);
    // A free marker is one whose source is not given a curve id.
    if (curve) source->SetCurveID(curve->GetDataSource()->GetID());
    source->SetCurveDefinition(definition);
    // The drawing ids start at 100 to stay apart from the source ids: marker 3 has the drawing
    // 103.
    auto drawing =
        std::make_unique<CMarkerDrawing>(100 + id, 37.0f, source.get(), nullptr, &Doc(*m_plot));
    return Keep(std::move(source), std::move(drawing));
  }
  // The two ends are named by the markers' source ids, not by their drawing ids: Delta(9, 3, 4)
  // joins Marker(3, ...) and Marker(4, ...).
  IPlotDrawing* Delta(long id, long first, long second) {
    auto source = std::make_unique<TestDeltaMarkerSource>(id, first, second);
    auto drawing = std::make_unique<CDeltaMarkerDrawing>(100 + id, source.get(), &Doc(*m_plot));
    return Keep(std::move(source), std::move(drawing));
  }
  IPlotDrawing* Keep(std::unique_ptr<IPlotDataSource> source,
                     std::unique_ptr<IPlotDrawing> drawing) {
    // Moving the owners into the vectors does not move the objects, so the source pointer the
    // drawing already holds stays valid.
    m_sources.push_back(std::move(source));
    m_drawings.push_back(std::move(drawing));
    m_all.push_back(m_drawings.back().get());
    return m_drawings.back().get();
  }
  const ICurveManager& Manager() { return *Doc(*m_plot).GetCurveManager(); }
  static std::set<IPlotDrawing*> AsSet(const std::list<IPlotDrawing*>& drawings) {
    // A set would hide a marker that was listed twice. Comparing the sizes catches it: a list of
    // m3, m3 has 2 entries but makes a set of 1.
    EXPECT_EQ(std::set<IPlotDrawing*>(drawings.begin(), drawings.end()).size(), drawings.size());
    return {drawings.begin(), drawings.end()};
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  IPlotDrawing* m_curveA = nullptr;
  IPlotDrawing* m_curveB = nullptr;
  std::vector<std::unique_ptr<IPlotDataSource>> m_sources;
  std::vector<std::unique_ptr<IPlotDrawing>> m_drawings;
  std::list<IPlotDrawing*> m_all;
};

TEST_F(CurveVisibilityTest, HidingACurveTakesItsMarkersAndWholeDeltaMarkers) {
  IPlotDrawing* m1 = Marker(1, m_curveA);
  IPlotDrawing* m2 = Marker(2, m_curveA);
  IPlotDrawing* m3 = Marker(3, m_curveA);
  IPlotDrawing* m4 = Marker(4, m_curveB);
  Marker(5, nullptr);      // free
  Marker(6, m_curveA, 2);  // no drawing of that definition
  // This pair spans both curves, with m3 on the first and m4 on the second.
  Delta(9, 3, 4);
  // Marker m4 goes although its own curve stays, because its partner m3 is hidden. The result
  // names the two end markers, not the delta marker's own drawing.
  EXPECT_EQ(AsSet(CurveVisibilityHelper::GetMarkersToHide(Manager(), {m_curveA}, m_all)),
            (std::set<IPlotDrawing*>{m1, m2, m3, m4}));
  // Seen from the other curve, m4 is hit directly and m3 follows as its partner, while m1 and m2
  // stay.
  EXPECT_EQ(AsSet(CurveVisibilityHelper::GetMarkersToHide(Manager(), {m_curveB}, m_all)),
            (std::set<IPlotDrawing*>{m3, m4}));
  // A free marker and a marker with an unknown definition are ordinary cases: they are passed over
  // without a report.
  EXPECT_FALSE(diag::AssertSink::Has("!ACHAR(\"Internal marker inconsistency!!!\")"));
  EXPECT_FALSE(
      diag::AssertSink::Has("pMarkerCurveMap->find(pMarkerDrawing) == pMarkerCurveMap->end()"));
}

TEST_F(CurveVisibilityTest, ShowingBringsADeltaMarkerBackOnlyWithBothItsCurves) {
  IPlotDrawing* m1 = Marker(1, m_curveA);
  IPlotDrawing* m3 = Marker(3, m_curveA);
  IPlotDrawing* m4 = Marker(4, m_curveB);
  Delta(9, 3, 4);
  // The last argument holds the curves already visible before the call.
  const std::set<const IPlotDrawing*> nothingShown;
  // Marker m3 is held back although its curve is shown, because its partner's curve is still
  // hidden. Marker m1 has no partner and comes back at once.
  EXPECT_EQ(
      AsSet(CurveVisibilityHelper::GetMarkersToShow(Manager(), {m_curveA}, m_all, nothingShown)),
      (std::set<IPlotDrawing*>{m1}));
  // Curves shown in the same call count for each other, so the pair is complete.
  EXPECT_EQ(AsSet(CurveVisibilityHelper::GetMarkersToShow(Manager(), {m_curveA, m_curveB}, m_all,
                                                          nothingShown)),
            (std::set<IPlotDrawing*>{m1, m3, m4}));
  // The other curve already shown counts as well.
  EXPECT_EQ(
      AsSet(CurveVisibilityHelper::GetMarkersToShow(Manager(), {m_curveA}, m_all, {m_curveB})),
      (std::set<IPlotDrawing*>{m1, m3, m4}));
}

TEST_F(CurveVisibilityTest, WithoutCurvesOrMarkersNothingIsAffected) {
  IPlotDrawing* m1 = Marker(1, m_curveA);
  // A marker is passed where the hidden curves belong. It stands for no curve, so not even m1
  // itself is affected.
  EXPECT_TRUE(CurveVisibilityHelper::GetMarkersToHide(Manager(), {m1}, m_all).empty());
  std::list<IPlotDrawing*> curvesOnly{m_curveA, m_curveB};
  // Marker m1 exists on this curve but is not in the list passed, and only listed drawings are
  // searched.
  EXPECT_TRUE(CurveVisibilityHelper::GetMarkersToHide(Manager(), {m_curveA}, curvesOnly).empty());
}

TEST_F(CurveVisibilityTest, InconsistentDeltaMarkersAreReportedAndSkipped) {
  IPlotDrawing* m1 = Marker(1, m_curveA);
  IPlotDrawing* m2 = Marker(2, m_curveA);
  IPlotDrawing* m5 = Marker(5, nullptr);
  Delta(9, 1, 77);  // its second marker is not among the drawings
  Delta(10, 2, 5);  // its second marker is free: it has no curve
  CurveVisibilityHelper::MarkerPartnerMap partners;
  // Only the partner map is wanted; the other two outputs may be null.
  CurveVisibilityHelper::BuildMarkerMaps(nullptr, nullptr, &partners, Manager(), m_all);
  EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"Internal marker inconsistency!!!\")"));
  // The delta marker with the missing end is dropped whole, so m1 counts as a marker without a
  // partner from here on.
  EXPECT_EQ(partners.count(m1), 0u);
  // Being free does not keep m5 from being a partner: it is among the drawings, and that is enough
  // for the map.
  EXPECT_EQ(partners.at(m2), m5);
  // Hiding takes the partner along; showing cannot check the free partner's curve.
  EXPECT_EQ(AsSet(CurveVisibilityHelper::GetMarkersToHide(Manager(), {m_curveA}, m_all)),
            (std::set<IPlotDrawing*>{m1, m2, m5}));
  // Marker m2 stays hidden because its partner m5 has no curve that could be checked as shown, and
  // this is reported.
  EXPECT_EQ(AsSet(CurveVisibilityHelper::GetMarkersToShow(Manager(), {m_curveA}, m_all, {})),
            (std::set<IPlotDrawing*>{m1}));
  EXPECT_TRUE(diag::AssertSink::Has(
      "!ACHAR(\"All markers are expected to be associated with curve drawings\")"));
}

}  // namespace
