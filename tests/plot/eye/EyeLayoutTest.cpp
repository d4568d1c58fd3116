// The eye plot's layout: the drawings sorted by their eye sub-plot tag, the plot area split
// between the eye and the full waveform (all to the eye on a statistical plot or without the
// full waveform), the two sub-views' plot edges lined up, the eye group's published places, and
// the saved per-view layout setting.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "CartesianTestDrawing.h"
#include "EyeGroupFixture.h"
#include "LayoutViewContext.h"
#include "attributes/CartesianAxisLayoutAttribute.h"
#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "attributes/EyeDiagramLayoutAttribute.h"
#include "cartesian/CartesianLayoutManager.h"
#include "engine/BasicLayoutManager.h"
#include "eye/EyeDiagramCartesianCurveGroup.h"
#include "eye/EyeDiagramLayoutManager.h"
#include "eye/EyeGroupLayoutManager.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

using namespace eye_test;
using CKind = CartesianTestDrawing::CKind;

// Lays out an eye plot in a 1000 x 800 pixel view and checks which sub-view each drawing goes to
// and which rectangles are stored for it. MakeEyePlot builds the groups, the view and the layout
// manager, Add creates tagged drawings, and List hands them to the layout. Results are read from
// the layout manager or, through ViewAttrib, from the view's attributes under a drawing or
// sub-view id. The last two tests need less of this: one drives an EyeGroupLayoutManager directly
// with a record filled by hand, the other only saves and reloads the setting.
constexpr long kFullSubView = kSubView + 1;

// A test drawing whose axes read their values from a curve group.
class GroupAxisDrawing : public CartesianTestDrawing {
 public:
  // The null argument leaves the drawing without a data source, so in sorting only its own tag can
  // place it.
  GroupAxisDrawing(long id, CKind kind, CartesianAxisType axis, IPlotDoc* doc,
                   const ICartesianAxisValueService* values)
      : CartesianTestDrawing(id, kind, nullptr, axis, doc), m_values(values) {}
  const ICartesianAxisValueService* GetAxisValueService() const override { return m_values; }

 private:
  // Not owned. The curve group must outlive the drawing, which is why TearDown clears the drawings
  // before the groups go.
  const ICartesianAxisValueService* m_values;
};

class EyeLayoutTest : public EyeGroupFixture {
 protected:
  // Releases users before what they use: the layout refers to the view, and the drawings point to
  // the curve groups. The manager lets go of m_mediator before the groups behind that mediator are
  // destroyed.
  void TearDown() override {
    m_layout.reset();
    m_drawings.clear();
    if (ScopedSamplePlotKind::LastManager())
      ScopedSamplePlotKind::LastManager()->SetCurveContainer(nullptr);
    m_view.reset();
    m_cartesian.reset();
    EyeGroupFixture::TearDown();
  }
  // An eye plot of the type whose mediator holds the eye group (and on type 5 the full-waveform
  // group), and the layout of a 1000 x 800 pixel view of it.
  void MakeEyePlot(int plotType, bool showFullWave) {
    // Make creates m_group, so it has to come before the mediator is given that pointer. The
    // layout manager is built last, once the container, the full-wave setting and the view are in
    // place.
    Make(plotType);
    m_mediator.m_eye = m_group.get();
    // Only this plot type gets a second group. On a statistical plot m_cartesian stays null, and
    // the tests then expect no Cartesian layout manager either.
    if (plotType == kTransientEye) {
      m_cartesian = std::make_unique<EyeDiagramCartesianCurveGroup>(
          m_manager.get(), &DocI(), &m_subViews, &m_mediator, kFullSubView);
      m_mediator.m_cartesian = m_cartesian.get();
    }
    ScopedSamplePlotKind::LastManager()->SetCurveContainer(&m_mediator);
    EyeSettings().SetShowFullWave(showFullWave);
    m_view = std::make_unique<LayoutViewContext>(kViewID, DocI().GetAttributeManager(), 1000, 800);
    m_layout = std::make_unique<EyeDiagramLayoutManager>(DocI(), *m_view);
  }
  // A Cartesian drawing tagged for a sub-plot (none: untagged).
  IPlotDrawing* Add(long id, CKind kind, CartesianAxisType axis, int subPlot) {
    // The eye group serves the axis values by default. A full-waveform drawing on a plot without
    // that group keeps it too, so the value service is not null there.
    const ICartesianAxisValueService* values = m_group.get();
    if (subPlot == kEyeSubPlotCartesian && m_cartesian) values = m_cartesian.get();
    m_drawings.push_back(std::make_unique<GroupAxisDrawing>(id, kind, axis, &DocI(), values));
    // A negative sub-plot means that no tag is written at all, which is different from writing a
    // tag with a special value.
    if (subPlot >= 0) SetEyeSubPlot(DocI().GetDocAttribServer(), id, subPlot);
    return m_drawings.back().get();
  }
  // Lists the drawings in the order they were added; the sorting test compares its results in that
  // order.
  IPlotDrawingLayoutManager::DrawingList List() const {
    IPlotDrawingLayoutManager::DrawingList list;
    for (const auto& drawing : m_drawings) list.push_back(drawing.get());
    return list;
  }
  // The eye with an X and a Y1 axis, the full waveform with an X, a Y1 and a Y2 axis, so their
  // unaligned plot edges differ.
  void AddAxes() {
    Add(1, CKind::kXAxis, AXIS_X, kEyeSubPlotEye);
    Add(2, CKind::kYAxis, AXIS_Y1, kEyeSubPlotEye);
    Add(3, CKind::kGrid, AXIS_X, kEyeSubPlotEye);
    Add(11, CKind::kXAxis, AXIS_X, kEyeSubPlotCartesian);
    Add(12, CKind::kYAxis, AXIS_Y1, kEyeSubPlotCartesian);
    Add(13, CKind::kYAxis, AXIS_Y2, kEyeSubPlotCartesian);
  }
  template <class T>
  const T* ViewAttrib(long id) const {
    const T* found = nullptr;
    // Gives null when the view holds no such attribute under the id, which lets the tests check
    // for removal as well as for presence.
    return m_view->GetViewAttrServer()->GetAttrib(&found, id) ? found : nullptr;
  }

  ZoomMediator m_mediator;
  std::unique_ptr<EyeDiagramCartesianCurveGroup> m_cartesian;
  std::unique_ptr<LayoutViewContext> m_view;
  std::unique_ptr<EyeDiagramLayoutManager> m_layout;
  std::vector<std::unique_ptr<CartesianTestDrawing>> m_drawings;
};

TEST_F(EyeLayoutTest, TheEyeTakesThePlotAreaOrItsUpperSeventyPercent) {
  struct Case {
    int plotType;
    bool showFullWave;
    bool withFullWaveform;
  };
  // The first case asks for the full wave on a plot type that has none, the second has the
  // sub-view but switches it off. In both the eye must get the whole area; only the third splits
  // it.
  for (const Case& c : {Case{kStatisticalEye, true, false}, Case{kTransientEye, false, false},
                        Case{kTransientEye, true, true}}) {
    SCOPED_TRACE(testing::Message() << "type " << c.plotType << " full wave " << c.showFullWave);
    MakeEyePlot(c.plotType, c.showFullWave);
    ASSERT_NE(nullptr, m_layout->GetEyeGroupLayoutManager());
    ASSERT_EQ(c.plotType == kTransientEye, m_layout->GetCartPlotLayoutManager() != nullptr);
    AddAxes();
    ASSERT_TRUE(m_layout->Layout(m_view->GetScreenDevice(), List()));
    EXPECT_TRUE(m_layout->IsSynchronized());
    // Layout returns true only if it had work to do. A second call on a valid layout therefore has
    // to return false.
    EXPECT_FALSE(m_layout->Layout(m_view->GetScreenDevice(), List())) << "valid: nothing to do";

    const RECT area = m_layout->GetBasicLayoutManager().GetLayoutData().m_workingRect;
    const RECT eye = m_layout->GetEyeGroupLayoutManager()->GetLayoutRect();
    // The eye's share is cut to a whole number before the top is added. An area from 100 to 1101
    // is 1001 high, 70 percent of it is 700.7, and the split lies at 100 + 700 = 800.
    const int split = c.withFullWaveform
                          ? area.top + static_cast<int>(0.7 * (area.bottom - area.top))
                          : area.bottom;
    EXPECT_EQ((std::vector<long>{area.left, area.top, area.right, split}),
              (std::vector<long>{eye.left, eye.top, eye.right, eye.bottom}));
    const CRect& eyePlot =
        m_layout->GetEyeGroupLayoutManager()->GetCartesianLayoutData().m_plotRect;
    if (c.withFullWaveform) {
      const RECT full = m_layout->GetCartPlotLayoutManager()->GetLayoutRect();
      EXPECT_EQ((std::vector<long>{area.left, split, area.right, area.bottom}),
                (std::vector<long>{full.left, full.top, full.right, full.bottom}));
      const CRect& fullPlot =
          m_layout->GetCartPlotLayoutManager()->GetCartesianLayoutData().m_plotRect;
      // Only the full waveform has a Y2 axis, so its plot edges would differ from the eye's if
      // each sub-view were laid out alone. Equal left and right edges show that the two were
      // aligned.
      EXPECT_EQ(eyePlot.left, fullPlot.left);
      EXPECT_EQ(eyePlot.right, fullPlot.right);
      // Coordinates grow downwards: the eye's plot must end at or above the split and the full
      // waveform's begin at or below it.
      EXPECT_LE(eyePlot.bottom, split);
      EXPECT_GE(fullPlot.top, split);
    }
    // The eye group's rectangle is published under the eye sub-view's id.
    const auto* published = ViewAttrib<BasicLayoutAttribute>(kSubView);
    ASSERT_NE(nullptr, published);
    EXPECT_EQ(eyePlot, CRect(published->GetLayoutRect()));

    // The saved layout setting moves nothing.
    auto* setting = new EyeDiagramLayoutAttribute;
    setting->SetHistogramPlotRatio(0.6);
    setting->SetCartesianPlotRatio(0.9);
    m_view->GetViewAttrServer()->SetAttrib(setting, kViewID);
    // Without this the layout would still count as valid, and the next Layout call would return
    // false.
    m_layout->Invalidate();
    ASSERT_TRUE(m_layout->Layout(m_view->GetScreenDevice(), List()));
    EXPECT_EQ(eyePlot, m_layout->GetEyeGroupLayoutManager()->GetCartesianLayoutData().m_plotRect);
    EXPECT_EQ(0u, diag::AssertSink::Count());
    // Run by hand so that each case starts with a new plot. The SetUp after the last case is
    // matched by the TearDown that the test framework calls itself.
    TearDown();
    SetUp();
  }
}

TEST_F(EyeLayoutTest, AxesAndGridGetTheirPlacesInTheirSubView) {
  MakeEyePlot(kTransientEye, true);
  AddAxes();
  m_layout->ApplyLayout(m_view->GetScreenDevice(), List());
  ASSERT_TRUE(m_layout->IsSynchronized());
  const CartesianLayoutData& eye = m_layout->GetEyeGroupLayoutManager()->GetCartesianLayoutData();
  const auto* xAxis = ViewAttrib<CartesianAxisLayoutAttribute>(1);
  const auto* yAxis = ViewAttrib<CartesianAxisLayoutAttribute>(2);
  const auto* grid = ViewAttrib<BasicLayoutAttribute>(3);
  // Stops the test if an attribute is missing, because the checks below dereference all three.
  ASSERT_TRUE(xAxis && yAxis && grid);
  EXPECT_EQ(eye.m_axisRects[AXIS_X], CRect(xAxis->GetAxisRect()));
  // An axis stores two rectangles, its own and that of the plot area its grid lines cover.
  EXPECT_EQ(eye.m_plotRect, CRect(xAxis->GetGridRect()));
  EXPECT_EQ(eye.m_axisRects[AXIS_Y1], CRect(yAxis->GetAxisRect()));
  EXPECT_EQ(eye.m_plotRect, CRect(grid->GetLayoutRect()));
  // The full waveform's axes are the Cartesian layout's, in its lower part.
  const auto* fullX = ViewAttrib<CartesianAxisLayoutAttribute>(11);
  ASSERT_NE(nullptr, fullX);
  EXPECT_GT(fullX->GetAxisRect().top, eye.m_axisRects[AXIS_X].bottom);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeLayoutTest, DrawingsAreSortedByTheirOwnTagThenTheirSourcesTag) {
  MakeEyePlot(kStatisticalEye, true);
  // Five drawings cover the ways to be sorted: tagged for the eye, untagged, tagged for a full
  // waveform this plot does not have, without tag or source, and placed by the tag of its source.
  IPlotDrawing* eyeAxis = Add(1, CKind::kXAxis, AXIS_X, kEyeSubPlotEye);
  IPlotDrawing* untagged = Add(2, CKind::kGrid, AXIS_X, -1);
  Add(3, CKind::kXAxis, AXIS_X, kEyeSubPlotCartesian);
  // A drawing of a source tagged for the eye.
  m_drawings.push_back(
      std::make_unique<CartesianTestDrawing>(9004, CKind::kGrid, nullptr, AXIS_X, &DocI()));
  // This drawing has no tag of its own. The next statement tags its source under the source's id,
  // so the layout has to look there.
  auto bySource = std::make_unique<SampleDrawing>(9005, m_group->GetGridSource(), &DocI(),
                                                  SampleDrawing::Kind::kOther);
  SetEyeSubPlot(DocI().GetDocAttribServer(), m_group->GetGridSource()->GetID(), kEyeSubPlotEye);
  IPlotDrawingLayoutManager::DrawingList list = List();
  list.push_back(bySource.get());

  // Tagged 1 itself without a full-waveform sub-view: in no layout, and no check.
  EyeDiagramLayoutManager::SortedDrawings sorted = m_layout->SortDrawings(list);
  EXPECT_EQ((IPlotDrawingLayoutManager::DrawingList{eyeAxis, bySource.get()}), sorted.eye);
  // Index 3 is the drawing 9004, added after the three from Add. With neither a tag nor a source
  // it falls to the basic layout, like the untagged grid.
  EXPECT_EQ((IPlotDrawingLayoutManager::DrawingList{untagged, m_drawings[3].get()}), sorted.basic);
  EXPECT_TRUE(sorted.cartesian.empty());
  EXPECT_EQ(0u, diag::AssertSink::Count());

  // A source tagged 1 without that sub-view is a fault.
  SetEyeSubPlot(DocI().GetDocAttribServer(), m_group->GetGridSource()->GetID(),
                kEyeSubPlotCartesian);
  // Retagging the source takes its drawing out of the eye list. Exactly one report follows,
  // although drawing 3 carries the same tag itself, so only a tag found through the source is
  // reported.
  sorted = m_layout->SortDrawings(list);
  EXPECT_EQ(IPlotDrawingLayoutManager::DrawingList{eyeAxis}, sorted.eye);
  ASSERT_EQ(1u, diag::AssertSink::Count());
  EXPECT_EQ("m_pCartPlotLayout != 0", diag::AssertSink::Reports()[0].expression);
  diag::AssertSink::Reset();
}

TEST_F(EyeLayoutTest, TheEyeGroupPublishesItsTickFormatsAndResetRemovesThem) {
  MakeEyePlot(kStatisticalEye, true);
  EyeGroupLayoutManager group(DocI(), *m_view, kSubView);
  CartesianLayoutData record(kSubView, id::invalidID);
  record.m_plotRect = CRect(1000, 1000, 9000, 8000);
  // The third number is the tick spacing, read back below as 0.25. Y1 is left unset on purpose, so
  // that an axis without spacing is covered too.
  record.m_tickLayouts[AXIS_X] = {4, 6, 0.25};
  record.m_tickLayouts[AXIS_Y2] = {3, 5, 0.5};
  group.SetCartesianLayout(nullptr, record);
  EXPECT_TRUE(group.IsSynchronized());

  const auto* rect = ViewAttrib<BasicLayoutAttribute>(kSubView);
  ASSERT_NE(nullptr, rect);
  EXPECT_EQ(record.m_plotRect, CRect(rect->GetLayoutRect()));
  const auto* formats = ViewAttrib<CartesianCurveGroupLayoutAttribute>(kSubView);
  ASSERT_NE(nullptr, formats);
  CartesianCurveGroupLayoutAttribute::AxisNumberLayout axis;
  ASSERT_TRUE(formats->GetAxisLayout(AXIS_X, axis));
  EXPECT_EQ(0.25, axis.m_tickSpacing);
  EXPECT_TRUE(formats->GetAxisLayout(AXIS_Y2, axis));
  EXPECT_FALSE(formats->GetAxisLayout(AXIS_Y1, axis)) << "no spacing, no entry";

  group.ResetKindLayout();
  EXPECT_EQ(nullptr, ViewAttrib<BasicLayoutAttribute>(kSubView));
  EXPECT_EQ(nullptr, ViewAttrib<CartesianCurveGroupLayoutAttribute>(kSubView));
  // The reset drops only the part that depends on the curves; the layout data as a whole still
  // counts as initialised.
  EXPECT_FALSE(group.IsCurveDepLayoutDataInitialized());
  EXPECT_TRUE(group.IsLayoutDataInitialized());
  // An unset spacing is NaN, which never compares equal, not even to itself, so it needs isnan. An
  // unset field width is -1.
  EXPECT_TRUE(std::isnan(group.GetCartesianLayoutData().m_tickLayouts[AXIS_X].tickSpacing));
  EXPECT_EQ(-1, group.GetCartesianLayoutData().m_tickLayouts[AXIS_X].fieldWidth);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST(EyeDiagramLayoutAttributeTest, DefaultsAreSavedAndReadBack) {
  EyeDiagramLayoutAttribute defaults;
  io::CBlock parent(L"Parent");
  ASSERT_TRUE(defaults.Write(parent));
  // The text form serves only to look for the four item names. The values are read back from the
  // block itself.
  const std::string text = io::CBlockText::Write(parent);
  for (const char* item :
       {"ShowHistogram", "HistogramPlotRatio", "ShowCartesianPlot", "CartesianPlotRatio"})
    EXPECT_NE(std::string::npos, text.find(item)) << item;
  EyeDiagramLayoutAttribute read;
  // Every field is first set away from its default, for instance 0.5 against 0.15 and 0.25. A
  // field that the exchange failed to read would keep that value and fail below.
  read.SetShowHistogram(false);
  read.SetHistogramPlotRatio(0.5);
  read.SetShowCartesianPlot(false);
  read.SetCartesianPlotRatio(0.5);
  ASSERT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_TRUE(read.GetShowHistogram());
  EXPECT_EQ(0.15, read.GetHistogramPlotRatio());
  EXPECT_TRUE(read.GetShowCartesianPlot());
  EXPECT_EQ(0.25, read.GetCartesianPlotRatio());
}

}  // namespace
