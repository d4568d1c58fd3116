// Drawing order: categories, the front drawing, input order within a category, and drawings
// that no visit files.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/BaseDrawingSorter.h"
#include "engine/IDockable.h"
#include "engine/IStageDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "plot/BasePlotDataSource.h"
#include "plot/EDockMode.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "support/ProcessStateTest.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleDrawing.h"
#include "support/samplekind/SampleDrawingSorter.h"

namespace {

using Kind = SampleDrawing::Kind;

// A data source that is also a stage, so Accept reaches the visitor's VisitStage. GetStageKind
// returns the constructor's number, and the tests expect that number to decide the drawing's
// place: 0 before the curves, 1 after them, 2 last.
class StageSource : public BasePlotDataSource, public IStageDataSource {
 public:
  explicit StageSource(int kind) : BasePlotDataSource(kind, L"stage"), m_kind(kind) {}
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitStage(*this); }
  AString GetItemName() const override { return L"Stub"; }
  int GetStageKind() const override { return m_kind; }
  std::unique_ptr<IPlotDrawing> CreateStageDrawing(IPlotDoc&) override { return nullptr; }

 private:
  int m_kind;
};

// A legend that may be docked.
class LegendDrawing : public SampleDrawing, public IDockable {
 public:
  // Kind and dock mode are independent, so a marker legend can be docked just like a plain one.
  // DM_NONE makes the legend floating.
  LegendDrawing(long id, int dockMode, Kind kind = Kind::kLegend)
      : SampleDrawing(id, nullptr, nullptr, kind), m_dockMode(dockMode) {}
  int GetDockMode() const override { return m_dockMode; }

 private:
  int m_dockMode;
};

// A curve drawing without a curve source (the sorter never asks for it).
class Curve : public SampleCurveDrawing {
 public:
  explicit Curve(long id) : SampleCurveDrawing(id) {}
};

// A sorter that files nothing of the kinds' own drawings.
class ForgetfulSorter : public BaseDrawingSorter {
 public:
  // Only this hook is emptied. Curves and stages are still filed, which the last test relies on.
  void VisitDrawing(const IPlotDrawing&) override {}
};

// The helpers return raw pointers while m_owned keeps the drawings alive for the whole test.
// Growing the vector moves only the unique_ptrs, so pointers handed out earlier stay valid.
class BaseDrawingSorterTest : public ProcessStateTest {
 protected:
  const IPlotDrawing* Make(Kind kind) {
    m_owned.push_back(std::make_unique<SampleDrawing>(Id(), nullptr, nullptr, kind));
    return m_owned.back().get();
  }
  const IPlotDrawing* Stage(int stageKind) {
    // stageKind indexes m_stages, so it must be 0, 1 or 2. The source stays owned by the fixture.
    m_owned.push_back(
        std::make_unique<SampleDrawing>(Id(), m_stages[stageKind].get(), nullptr, Kind::kStage));
    return m_owned.back().get();
  }
  const IPlotDrawing* Legend(int dockMode, Kind kind = Kind::kLegend) {
    m_owned.push_back(std::make_unique<LegendDrawing>(Id(), dockMode, kind));
    return m_owned.back().get();
  }
  const IPlotDrawing* MakeCurve() {
    m_owned.push_back(std::make_unique<Curve>(Id()));
    return m_owned.back().get();
  }
  // Evaluated before push_back adds the new drawing, so the first one gets id 1, the second id 2.
  long Id() { return static_cast<long>(m_owned.size()) + 1; }

  std::vector<std::unique_ptr<IPlotDrawing>> m_owned;
  std::unique_ptr<StageSource> m_stages[3] = {std::make_unique<StageSource>(0),
                                              std::make_unique<StageSource>(1),
                                              std::make_unique<StageSource>(2)};
  SampleDrawingSorter m_sorter;
};

using List = std::list<const IPlotDrawing*>;

}  // namespace

TEST_F(BaseDrawingSorterTest, CategoriesAreDrawnInTheirOrderWithTheFrontLifted) {
  const IPlotDrawing* docked = Legend(DM_LEFT);
  const IPlotDrawing* header = Make(Kind::kPlotHeader);
  const IPlotDrawing* stage0 = Stage(0);
  const IPlotDrawing* curve = MakeCurve();
  const IPlotDrawing* stage1 = Stage(1);
  const IPlotDrawing* note = Make(Kind::kNote);
  const IPlotDrawing* marker = Make(Kind::kMarker);
  const IPlotDrawing* floating = Legend(DM_NONE, Kind::kMarkerLegend);
  const IPlotDrawing* stage2 = Stage(2);
  const IPlotDrawing* other = Make(Kind::kOther);  // the sample kind files it with the header

  // The input is scrambled, and marker is the front drawing. Notes and markers share a category,
  // so marker moves from before note to behind it, yet stays below the floating legend and stage
  // 2. Within the header's category, other stays ahead of header because it comes first here.
  List drawings{stage2, marker, floating, curve, note, stage1, other, header, stage0, docked};
  m_sorter.SortDrawings(drawings, marker);
  EXPECT_EQ(drawings,
            (List{docked, other, header, stage0, curve, stage1, note, marker, floating, stage2}));

  const IPlotDrawing* floating2 = Legend(DM_NONE, Kind::kDeltaMarkerLegend);
  // The front legend starts ahead of floating and must end behind it, still below stage 2. Sorting
  // again with the same sorter also shows that nothing from the first list leaks into the second.
  List withLegend{floating2, floating, stage2, note};
  m_sorter.SortDrawings(withLegend, floating2);
  EXPECT_EQ(withLegend, (List{note, floating, floating2, stage2}));
  EXPECT_TRUE(diag::AssertSink::Count() == 0u);
}

TEST_F(BaseDrawingSorterTest, SelectedDockedLegendKeepsItsPlace) {
  const IPlotDrawing* first = Legend(DM_RIGHT);
  const IPlotDrawing* second = Legend(DM_LEFT, Kind::kMarkerLegend);
  const IPlotDrawing* note = Make(Kind::kNote);
  // Lifting first would give second, first, note. Docked legends are exempt from that, and left
  // and right docking share one category, so the input order stands.
  List drawings{note, first, second};
  m_sorter.SortDrawings(drawings, first);
  EXPECT_EQ(drawings, (List{first, second, note}));
}

TEST_F(BaseDrawingSorterTest, WithoutFrontEachCategoryKeepsInputOrder) {
  const IPlotDrawing* m1 = Make(Kind::kMarker);
  const IPlotDrawing* n1 = Make(Kind::kNote);
  const IPlotDrawing* t1 = Make(Kind::kTraceCharacteristics);
  const IPlotDrawing* d1 = Make(Kind::kDeltaMarker);
  const IPlotDrawing* c1 = MakeCurve();
  const IPlotDrawing* c2 = MakeCurve();
  // The curve with the higher id comes first and must stay first, so the order follows the input
  // and not the ids.
  List drawings{c2, m1, n1, c1, t1, d1};
  m_sorter.SortDrawings(drawings, nullptr);
  EXPECT_EQ(drawings, (List{c2, c1, m1, n1, t1, d1}));

  List empty;
  m_sorter.SortDrawings(empty, nullptr);
  EXPECT_TRUE(empty.empty());
}

TEST_F(BaseDrawingSorterTest, UnfiledDrawingIsReportedAndDrawnLast) {
  ForgetfulSorter sorter;
  const IPlotDrawing* axis = Make(Kind::kOther);
  const IPlotDrawing* stage2 = Stage(2);
  const IPlotDrawing* curve = MakeCurve();
  // The sorter files the curve and the stage but not axis, leaving two sorted drawings against
  // three given. The mismatch is reported, and axis, first in the input, is appended at the end
  // instead of being lost.
  List drawings{axis, stage2, curve};
  sorter.SortDrawings(drawings, nullptr);
  EXPECT_EQ(drawings, (List{curve, stage2, axis}));
  EXPECT_TRUE(diag::AssertSink::Has("sorted.size() == drawings.size()"));
}
