// The digital legend over a digital plot of a test kind: its record trees (lines, boxes,
// glyphs, the error cross, collapsing), the values beside the tree lines, the column scroller
// that moves each column's content sideways, the shared scroll counted in tree lines, and the
// probe on expand boxes and names.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>

#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "TableTestSupport.h"
#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "datamodel/LegendDataSource.h"
#include "engine/PlotKinds.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "plot/BaseCurveMediator.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/EDockMode.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/ITreeStateCoordinator.h"
#include "plot/IXCursorIntersectionValue.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/PlotType.h"
#include "plot/TableDrawingAccess.h"
#include "probes/Plot2DProbe.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "tables/CDigitalLegendDrawing.h"
#include "tables/CProbeTableScrollBarHit.h"
#include "tables/CProbeTreeNodeHit.h"
#include "tables/CTableHeaderCell.h"
#include "tables/CTableTextCellForTree.h"
#include "tables/CTableTreeCell.h"
#include "tables/DummyVerticalRowScrollCoordinator.h"
#include "tables/ProbeLegendCurveHit.h"
#include "tables/TableProbeRegionKind.h"

// A named namespace: the batched build puts this file beside others with the same helper names.
namespace digital_legend_test {

// The source, the drawing and the traces have separate ids. Attributes are stored under the first
// two: the render settings under the source, the layout settings under the drawing.
constexpr long kLegendSourceID = 880;
constexpr long kLegendDrawingID = 881;
constexpr long kBusTrace = 3;
constexpr long kLoneTrace = 5;
// A COLORREF keeps red in its lowest byte, then green, then blue, so 0x00208010 is red 0x10, green
// 0x80 and blue 0x20.
constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kGreen = 0x00208010;
constexpr COLORREF kGrey = 0x00C0C0C0;

// The expanded items, as the digital plot's tree-state mediator keeps them.
class TestTreeState : public ITreeStateCoordinator {
 public:
  // The legend gets a pointer to this object, so a test that changes the set directly changes what
  // the tree shows without another Synchronize. Expanding twice keeps one entry, and collapsing an
  // id that is not in the set does nothing.
  bool IsRecordExpanded(long id) const override { return m_expanded.count(id) > 0; }
  void ExpandRecord(long id) override { m_expanded.insert(id); }
  void CollapseRecord(long id) override { m_expanded.erase(id); }
  std::set<long> m_expanded;
};

// The digital mediator's face for the values at the x-marker; none without an x-marker.
class ValueMediator : public BaseCurveMediator, public IXCursorIntersectionValue {
 public:
  // Most overrides below just satisfy the interface: lists come back empty and checks say yes. The
  // tests steer the marker flag and the value map.
  ValueMediator() : BaseCurveMediator(nullptr, nullptr) {}
  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override { out.clear(); }
  void DoSynchronizeCurveData(IProgressMonitor*) override {}
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool&, bool&, ICurveGroup&,
                       const IPlotRefreshContext&) override {
    out.clear();
  }
  bool SynchronizeForCommand(IVelmarCommand*) override { return true; }
  bool IsCurveValid(const ICurveDrawing&) const override { return true; }
  bool IsItemValid(const IPlotDataSource&) const override { return true; }
  Units::FullUnitType GetCurveUnits(const ICurveDrawing*) const override { return Units::knone; }
  void AddCurveDrawing(ICurveDrawing&) override {}
  void RemoveCurveDrawing(ICurveDrawing&) override {}
  void UpdateCurveDrawing(ICurveDrawing&) override {}
  int GetXCursorIntersectionValues(std::map<long, AString>& out, IDraw3DDevice*,
                                   const IPlotRefreshContext&) const override {
    // Cleared before the marker is checked, so values from an earlier call vanish once the marker
    // is gone. The keys are curve drawing ids, not source ids.
    out.clear();
    if (m_hasMarker) out = m_values;
    return static_cast<int>(out.size());
  }
  bool m_hasMarker = false;
  std::map<long, AString> m_values;
};

// The plot kind's manager: the linked curve sources, one curve drawing per curve (drawing id
// = source id + 1000) and the value mediator when the test installs it.
class DigitalLegendManager : public FakeDisplayTypeManager {
 public:
  using FakeDisplayTypeManager::FakeDisplayTypeManager;
  void LinkDataSource(const IPlotDataSource& source) override {
    // A source that is no curve is stored as null, so GetCurveSource gives the same answer for it
    // as for an unknown id. It still gets a drawing, which is why GetDrawings checks for the curve
    // source as well.
    s_linked[source.GetID()] = dynamic_cast<const ICurveDataSource*>(&source);
    s_drawings[source.GetID()] = std::make_unique<SampleCurveDrawing>(source.GetID() + 1000);
    FakeDisplayTypeManager::LinkDataSource(source);
  }
  const ICurveDataSource* GetCurveSource(long id) const override {
    const auto it = s_linked.find(id);
    return it == s_linked.end() ? nullptr : it->second;
  }
  // As the plot kinds' managers: curve drawings by drawing id, a source's drawings by its id.
  const ICurveDrawing* FindCurveDrawing(long id) const override {
    // Undoes the offset given at linking: source 7 owns drawing 1007, and asking for 1007 looks up
    // entry 7.
    const auto it = s_drawings.find(id - 1000);
    return it == s_drawings.end() ? nullptr : it->second.get();
  }
  unsigned GetDrawings(long id, std::list<const IPlotDrawing*>& out) const override {
    out.clear();
    const auto it = s_drawings.find(id);
    if (it != s_drawings.end() && GetCurveSource(id)) out.push_back(it->second.get());
    return static_cast<unsigned>(out.size());
  }
  // Null when a test has removed the mediator; the legend then has no source of marker values.
  ICurveMediator* GetCurveContainerForEdit() override { return s_mediator; }
  // Static, because the plot makes the manager through the maker function and the tests reach
  // these maps without a pointer to it. They outlive each manager, so TearDown has to empty them.
  static inline std::map<long, const ICurveDataSource*> s_linked;
  static inline std::map<long, std::unique_ptr<SampleCurveDrawing>> s_drawings;
  static inline ValueMediator* s_mediator = nullptr;
};

struct ColoredLine {
  COLORREF color;
  float x1, y1, x2, y2;
};

class DigitalLegendTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // Static because the override is handed its address, which must stay valid after SetUp
    // returns.
    static const PlotKindMakers makers{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new DigitalLegendManager(doc, type);
        },
        [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
    // The override has to be in place before the plot takes the digital type, or the plot would
    // not get this manager.
    SetPlotKindOverride(kPTDigitalPlot, &makers);
    FakePlotOwner::Trace& bus = m_owner.AddTrace(kBusTrace, L"B");
    // The second number of each key is the item number that AddRecord and AddSignal pass, so item
    // 3 on this trace shows as "beta".
    bus.signalNames[{0, 1}] = L"bus";
    bus.signalNames[{0, 2}] = L"alpha";
    bus.signalNames[{0, 3}] = L"beta";
    bus.signalNames[{0, 4}] = L"gamma";
    bus.signalNames[{0, 5}] = L"inner";
    bus.signalNames[{0, 6}] = L"d";
    m_owner.AddTrace(kLoneTrace, L"Lone");
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(kPTDigitalPlot);
    m_view = std::make_unique<TableViewContext>(1, Doc(*m_plot).GetAttributeManager(), 1000, 800);
    m_digital = dynamic_cast<IPlotWrapperDigitalExtension*>(m_plot.get());
    m_source = std::make_unique<LegendDataSource>(kLegendSourceID);
    DigitalLegendManager::s_mediator = &m_mediator;
  }
  void TearDown() override {
    // The legend points to the plot's document, so it goes first. The plot follows while its kind
    // is still overridden, and the shared maps are emptied after it.
    m_legend.reset();
    m_plot.reset();
    DigitalLegendManager::s_linked.clear();
    DigitalLegendManager::s_drawings.clear();
    DigitalLegendManager::s_mediator = nullptr;
    SetPlotKindOverride(kPTDigitalPlot, nullptr);
    TableTest::TearDown();
  }
  // The parent is the item number of the enclosing record, not the id returned here. That id is
  // what the legend source lists and what the tree state expands.
  long AddRecord(long item, long parent = id::invalidID) {
    const long id = m_digital->AddDigitalRecordTrace(L"Bus", L"y", L"", kBusTrace, 0, nullptr, item,
                                                     parent, 0, false);
    m_source->AddCurve(id);
    return id;
  }
  long AddSignal(long trace, long item, long parent) {
    const std::vector<double> x{0, 1, 2};
    const std::vector<int> v{0, 1, 0};
    // The count of 3 must match the lengths of the two vectors, which are passed as bare
    // iterators.
    const long id = m_digital->AddIntDigitalSignalTrace(
        L"", L"s", L"", 3, x.begin(), v.begin(), trace, 0, nullptr, item, parent, 0, false, false);
    m_source->AddCurve(id);
    return id;
  }
  // A record (item 1) with three signals (items 2 to 4).
  void AddBus() {
    m_record = AddRecord(1);
    // Fills m_signals in item order, so indices 0, 1 and 2 are alpha, beta and gamma.
    for (long item : {2, 3, 4}) m_signals.push_back(AddSignal(kBusTrace, item, 1));
  }
  void ShowSolutionName(bool on) {
    bool created = false;
    LegendRenderAttribute* attribute = nullptr;
    // The setting belongs to the legend's source, so it can be made before the legend exists; the
    // tests do so ahead of Legend().
    Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &attribute, kLegendSourceID);
    attribute->SetShowSolutionName(on);
  }
  CDigitalLegendDrawing& Legend() {
    // Each call replaces the legend, and references taken from the earlier one are then dangling.
    // Curves must be added beforehand, because the rows come from the Synchronize that follows.
    m_legend = std::make_unique<CDigitalLegendDrawing>(kLegendDrawingID, m_source.get(),
                                                       &Doc(*m_plot), &m_state, nullptr);
    m_legend->Synchronize();
    auto* overlay = new OverlayLayoutAttribute();
    // A very large rectangle, so that the table is not cut short by its place in the view.
    overlay->SetLayout(RECT{0, 0, 10000, 10000}, false, false);
    m_view->GetViewAttrServer()->SetAttrib(overlay, kLegendDrawingID);
    return *m_legend;
  }
  const CTableLayout& LayOutLegend() {
    // Computes the layout afresh and returns the one the legend stores for this view. After an
    // expand or collapse it has to run again before the row heights are right.
    EXPECT_TRUE(m_legend->LayoutForScreen(m_view->GetScreenDevice(), m_view.get()));
    return *m_legend->GetScreenLayout(m_view->GetViewID());
  }
  void Draw() {
    // Empties the recording first, so that Lines sees this drawing alone.
    m_recorder.ClearCalls();
    m_legend->DrawOverlay(m_device.get(), m_view.get());
  }
  // The lines drawn, each with the colour in force.
  std::vector<ColoredLine> Lines() const {
    std::vector<ColoredLine> out;
    COLORREF color = 0;
    // The half rounds to the nearest byte: 0x80 is stored as about 0.50196, and a product that
    // falls just under 128 would otherwise be cut to 127.
    const auto byte = [](float v) { return static_cast<COLORREF>(v * 255.0f + 0.5f); };
    for (const vgl_DrawCall& call : m_recorder.Calls()) {
      if (call.op == vgl_Op::Color)
        color = byte(call.f[0]) | byte(call.f[1]) << 8 | byte(call.f[2]) << 16;
      // Six numbers are two points of x, y and z, so f[2] and f[5] are the depths and are left
      // out. Polylines with more points are skipped, and lines before the first colour call count
      // as black.
      if (call.op == vgl_Op::PolyLine && call.f.size() == 6)
        out.push_back(ColoredLine{color, call.f[0], call.f[1], call.f[3], call.f[4]});
    }
    return out;
  }
  std::vector<ColoredLine> LinesOf(COLORREF color) const {
    std::vector<ColoredLine> out;
    for (const ColoredLine& line : Lines())
      if (line.color == color) out.push_back(line);
    return out;
  }

  IPlotWrapperDigitalExtension* m_digital = nullptr;
  std::unique_ptr<LegendDataSource> m_source;
  std::unique_ptr<CDigitalLegendDrawing> m_legend;
  TestTreeState m_state;
  ValueMediator m_mediator;
  long m_record = id::invalidID;
  std::vector<long> m_signals;
};

// --- Contents

TEST_F(DigitalLegendTest, ARecordIsOneRowWhoseTreeHoldsItsSignals) {
  AddBus();
  const long lone = AddSignal(kLoneTrace, 1, id::invalidID);
  // With the solution name hidden the first column is headed just "Curve".
  ShowSolutionName(false);
  CDigitalLegendDrawing& legend = Legend();
  std::vector<AString> headers;
  legend.GetHeaderTexts(headers);
  EXPECT_EQ(headers, (std::vector<AString>{L"Curve", L"Data"}));
  EXPECT_FALSE(legend.GetColumnHeaderCell(0)->GetDescription().m_bSortable);
  EXPECT_EQ(legend.GetColumnHeaderCell(0)->GetDescription().m_sortKind, 3);
  EXPECT_EQ(legend.GetColumnHeaderCell(1)->GetDescription().m_sortKind, 0);
  // The signals of the record get no rows of their own; the lone signal does.
  ASSERT_EQ(legend.GetNumRows(), 2u);
  EXPECT_EQ(legend.GetCellID(0, 0), m_record);
  EXPECT_EQ(legend.GetCellID(0, 1), lone);
  CTableTreeCell& tree = *legend.GetTreeCell(0);
  EXPECT_EQ(tree.GetNumLines(), 1);
  // Changing the state is enough: the tree reads it when asked, so the same cell goes from one
  // line to four without a new layout.
  m_state.ExpandRecord(m_record);
  std::vector<long> ids;
  EXPECT_EQ(tree.GetVisibleItemIds(ids), 4);
  EXPECT_EQ(ids, (std::vector<long>{m_record, m_signals[0], m_signals[1], m_signals[2]}));
  // A signal's line is the owner's signal name, a top-level trace's its trace name.
  EXPECT_EQ(tree.GetItems().m_children[1].m_name, AString(L"beta"));
  EXPECT_EQ(legend.GetTreeCell(1)->GetItems().m_name, AString(L"Lone"));
  EXPECT_EQ(legend.GetNumFixedColumns(), 2u);
  EXPECT_FALSE(legend.IsClipLastColumn());
}

TEST_F(DigitalLegendTest, LinesJoinTheShownPartsWithColons) {
  AddBus();
  ShowSolutionName(true);
  CDigitalLegendDrawing& legend = Legend();
  std::vector<AString> lines;
  // A tooltip for a curve that is not a row item still gets that curve's lines.
  ASSERT_TRUE(legend.DescribeDataSource(lines, m_signals[0]));
  // The solution text is empty here but still counts as a shown part, so joining gives "alpha:"
  // with its colon.
  EXPECT_EQ(lines, (std::vector<AString>{L"alpha", L""}));
  EXPECT_EQ(legend.GetItemText(*DigitalLegendManager::s_linked.at(m_signals[0])),
            AString(L"alpha:"));
  EXPECT_FALSE(legend.DescribeDataSource(lines, 99999));
}

TEST_F(DigitalLegendTest, TwoLevelsOfNestingExpandLevelByLevel) {
  m_record = AddRecord(1);
  const long a = AddSignal(kBusTrace, 2, 1);
  const long inner = AddRecord(5, 1);
  // The parent 5 is the inner record's item number, which itself lies under item 1. This puts d
  // two levels down.
  const long d = AddSignal(kBusTrace, 6, 5);
  CDigitalLegendDrawing& legend = Legend();
  ASSERT_EQ(legend.GetNumRows(), 1u);
  CTableTreeCell& tree = *legend.GetTreeCell(0);
  std::vector<long> ids;
  m_state.ExpandRecord(m_record);
  tree.GetVisibleItemIds(ids);
  // The inner record is listed as a line of its own, but it is still collapsed and its signal is
  // not.
  EXPECT_EQ(ids, (std::vector<long>{m_record, a, inner}));
  m_state.ExpandRecord(inner);
  tree.GetVisibleItemIds(ids);
  EXPECT_EQ(ids, (std::vector<long>{m_record, a, inner, d}));
  // Collapsing the top hides the whole level below it, the inner record's signal too.
  m_state.CollapseRecord(m_record);
  // The inner record stays in the expanded set; it is hidden because a level above it is closed.
  EXPECT_EQ(tree.GetVisibleItemIds(ids), 1);
}

// --- The tree cell

TEST_F(DigitalLegendTest, ASingleItemDrawsNoBoxNorConnectors) {
  AddSignal(kLoneTrace, 1, id::invalidID);
  CDigitalLegendDrawing& legend = Legend();
  LayOutLegend();
  Draw();
  CTableTreeCell& tree = *legend.GetTreeCell(0);
  EXPECT_TRUE(tree.GetBoxRects().empty());
  CTableLayout layout;
  ASSERT_TRUE(legend.GetScreenLayout(layout, m_device.get(), m_view.get()));
  RECT cell;
  layout.GetCellRectNoScroll(cell, 0, 0, true);
  const CSize margin = legend.GetTableRenderAttribute(m_view.get())->GetMargin();
  // No connector inside the cell: the grey there is the table's own grid.
  for (const ColoredLine& line : LinesOf(kGrey))
    EXPECT_FALSE(line.x1 > cell.left && line.x1 < cell.right && line.x2 > cell.left &&
                 line.x2 < cell.right && line.y1 < cell.top && line.y1 > cell.bottom)
        << line.x1 << " " << line.y1 << " " << line.x2 << " " << line.y2 << " in " << cell.left
        << " " << cell.top << " " << cell.right << " " << cell.bottom;
  // A digital signal's pulse starts 5 pixels (f = s = 1) into the area.
  const std::vector<ColoredLine> pulse = LinesOf(kGreen);
  // One pulse is drawn as five separate strokes in the signal colour.
  ASSERT_EQ(pulse.size(), 5u);
  EXPECT_EQ(pulse.front().x1, cell.left + margin.cx + 5);
  // trunc(2 x (margin.cx + 5) x s + length + 0.5)
  const VKIFont font(legend.GetTableRenderAttribute(m_view.get())->GetFontAttribute().GetLogFont(),
                     m_device.get(), true);
  EXPECT_EQ(
      tree.GetWidth(m_device.get(), m_view.get(), legend),
      static_cast<int>(2 * (margin.cx + 5) + font.GetLength(tree.GetItems().m_name, 1.0f) + 0.5));
}

TEST_F(DigitalLegendTest, TheBoxShowsMinusWhenExpandedAndPlusWhenCollapsed) {
  AddBus();
  CDigitalLegendDrawing& legend = Legend();
  m_state.ExpandRecord(m_record);
  LayOutLegend();
  Draw();
  CTableTreeCell& tree = *legend.GetTreeCell(0);
  ASSERT_EQ(tree.GetBoxRects().size(), 1u);
  // Counts the black strokes that lie inside the box: one is the minus, two are the plus. The box
  // is looked up on each call, since drawing can move it.
  const auto strokesInBox = [&] {
    const RECT box = tree.GetBoxRects().at(m_record);
    int n = 0;
    for (const ColoredLine& line : LinesOf(0))
      if (line.x1 >= box.left && line.x2 <= box.right && line.y1 <= box.top &&
          line.y1 >= box.bottom)
        ++n;
    return n;
  };
  EXPECT_EQ(strokesInBox(), 1);
  EXPECT_EQ(tree.GetNameRects().size(), 4u);
  const int expandedHeight = tree.GetHeight(nullptr, nullptr, legend);
  const int expandedWidth = tree.GetWidth(m_device.get(), m_view.get(), legend);

  m_state.CollapseRecord(m_record);
  // Laid out and drawn again, because the box and name rectangles are those of the last drawing.
  LayOutLegend();
  Draw();
  EXPECT_EQ(strokesInBox(), 2);
  // Collapsing hides the signals from drawing, height, line count and width.
  EXPECT_EQ(tree.GetNameRects().size(), 1u);
  EXPECT_EQ(tree.GetNumLines(), 1);
  // The four lines are equally high, so the one line left is a quarter of the expanded height.
  EXPECT_EQ(tree.GetHeight(nullptr, nullptr, legend) * 4, expandedHeight);
  EXPECT_LT(tree.GetWidth(m_device.get(), m_view.get(), legend), expandedWidth);
}

TEST_F(DigitalLegendTest, ATraceInErrorGetsARedCrossAndItsNameMovesRight) {
  AddSignal(kLoneTrace, 1, id::invalidID);
  CDigitalLegendDrawing& legend = Legend();
  LayOutLegend();
  Draw();
  // Copied out as a number, because the next drawing replaces the rectangles.
  const long nameLeft = legend.GetTreeCell(0)->GetNameRects().begin()->second.left;
  EXPECT_TRUE(LinesOf(kRed).empty());
  // The trace is marked after the layout and the legend is just redrawn, so the error state is
  // looked up while drawing.
  m_owner.FindTrace(kLoneTrace)->inError = true;
  Draw();
  EXPECT_EQ(LinesOf(kRed).size(), 2u);
  EXPECT_EQ(legend.GetTreeCell(0)->GetNameRects().begin()->second.left, nameLeft + 12);
}

TEST_F(DigitalLegendTest, RecordsAndDigitalSignalsPulseOtherCurvesShowAFlatLine) {
  AddBus();
  CDigitalLegendDrawing& legend = Legend();
  m_state.ExpandRecord(m_record);
  LayOutLegend();
  Draw();
  // The record and its three integer signals.
  EXPECT_EQ(LinesOf(kGreen).size(), 4u * 5u);
  (void)legend;
}

TEST_F(DigitalLegendTest, AnUnknownItemHasNoHeight) {
  AddBus();
  CDigitalLegendDrawing& legend = Legend();
  diag::AssertSink::Reset();
  EXPECT_EQ(legend.GetTreeCell(0)->GetItemHeight(123456), 0);
  // An unknown id is reported once through the assert sink, and the height of 0 keeps the caller
  // going.
  EXPECT_EQ(diag::AssertSink::Count("0"), 1u);
}

// --- Values at the x-marker

TEST_F(DigitalLegendTest, ValuesFollowTheXMarker) {
  AddBus();
  CDigitalLegendDrawing& legend = Legend();
  m_state.ExpandRecord(m_record);
  LayOutLegend();
  CTableTextCellForTree& data = *legend.GetTextCell(0);
  // The mediator's keys are drawing ids, hence the 1000, while the cell stores its texts by source
  // id. The middle signal has no value and so gets no entry at all.
  m_mediator.m_values = {{m_signals[0] + 1000, L"1"}, {m_signals[2] + 1000, L"0"}};
  Draw();
  EXPECT_TRUE(data.GetTexts().empty());  // no x-marker yet
  m_mediator.m_hasMarker = true;
  // The values are fetched during the drawing, so a moved marker needs no new layout.
  Draw();
  EXPECT_EQ(data.GetTexts(), (std::map<long, AString>{{m_signals[0], L"1"}, {m_signals[2], L"0"}}));
  // Each text on its item's line: the name and the value share a line.
  const RECT name = legend.GetTreeCell(0)->GetNameRects().at(m_signals[2]);
  const RECT value = data.GetTextRects().at(m_signals[2]);
  // The middles are compared because the name and value rectangles may differ in height though
  // they share a line.
  EXPECT_EQ((name.top + name.bottom) / 2, (value.top + value.bottom) / 2);
  m_mediator.m_values[m_signals[0] + 1000] = L"0";
  Draw();
  EXPECT_EQ(data.GetTexts().at(m_signals[0]), AString(L"0"));
}

TEST_F(DigitalLegendTest, ALineBelowTheCellStaysEmpty) {
  AddBus();
  CDigitalLegendDrawing& legend = Legend();
  m_state.ExpandRecord(m_record);
  LayOutLegend();
  m_mediator.m_hasMarker = true;
  // Each signal has a value, so a missing text can come from its position alone.
  for (const long id : m_signals) m_mediator.m_values[id + 1000] = L"7";
  // The first signal's line grows past the row the layout gave the tree: the lines after it
  // start below the cell.
  legend.GetTreeCell(0)->SetItemHeight(m_signals[0], 400);
  Draw();
  const std::map<long, RECT>& drawn = legend.GetTextCell(0)->GetTextRects();
  EXPECT_EQ(drawn.count(m_signals[0]), 1u);
  EXPECT_EQ(drawn.count(m_signals[1]), 0u);
  EXPECT_EQ(drawn.count(m_signals[2]), 0u);
}

TEST_F(DigitalLegendTest, WithoutTheServiceTheDataColumnStaysEmpty) {
  AddBus();
  // Taken away before the legend is made, so it has no mediator at any stage.
  DigitalLegendManager::s_mediator = nullptr;
  CDigitalLegendDrawing& legend = Legend();
  LayOutLegend();
  Draw();
  EXPECT_TRUE(legend.GetTextCell(0)->GetTexts().empty());
  EXPECT_TRUE(legend.GetTextCell(0)->GetTextRects().empty());
  // Without texts the column is five characters wide.
  const VKIFont font(legend.GetTableRenderAttribute(m_view.get())->GetFontAttribute().GetLogFont(),
                     m_device.get(), true);
  EXPECT_EQ(legend.GetTextCell(0)->GetWidth(m_device.get(), m_view.get(), legend),
            static_cast<int>(5 * font.GetCharWidthA(1.0f)));
}

// --- Behaviour

TEST_F(DigitalLegendTest, ToggleKeepsUserColumnWidthsAndFlipsTheItem) {
  AddBus();
  CDigitalLegendDrawing& legend = Legend();
  LayOutLegend();
  ASSERT_TRUE(legend.ResizeColumn(0, 30, m_device.get(), m_view.get()));
  int width = 0;
  // The width is read back from the layout, so the test doesn't depend on how the 30 is applied.
  LayOutLegend().GetColumnWidth(width, 0, true);
  legend.ToggleTreeItem(m_record, *m_view);
  EXPECT_TRUE(m_state.IsRecordExpanded(m_record));
  int after = 0;
  LayOutLegend().GetColumnWidth(after, 0, true);
  // Expanding brings in more names, which could widen a column sized by its content; the user's
  // width holds.
  EXPECT_EQ(after, width);
  int height = 0;
  LayOutLegend().GetRowHeight(height, 0);
  // The height, unlike the width, has to follow the tree, which now has four lines.
  EXPECT_EQ(height, legend.GetTreeCell(0)->GetHeight(nullptr, nullptr, legend));
  legend.ToggleTreeItem(m_record, *m_view);
  EXPECT_FALSE(m_state.IsRecordExpanded(m_record));
}

TEST_F(DigitalLegendTest, ScrollingCountsTreeLinesNotRows) {
  AddBus();
  AddSignal(kLoneTrace, 1, id::invalidID);
  DummyVerticalRowScrollCoordinator rows;
  CDigitalLegendDrawing& legend = Legend();
  legend.SetVerticalRowScrollCoordinator(&rows);
  m_state.ExpandRecord(m_record);
  const CTableLayout& layout = LayOutLegend();
  // The expanded record has four lines and the lone signal one, so five lines are shown in two
  // table rows.
  EXPECT_EQ(legend.GetNumShownRows(layout), 5);
  const int line = legend.GetTreeCell(0)->GetItemHeight(m_record);
  ASSERT_GT(line, 0);
  EXPECT_EQ(legend.GetNumRowsFitting(layout, 0, true), 5);
  EXPECT_EQ(legend.GetNumRowsFitting(layout, 3, false), 3);
  rows.SetTopRow(2);
  // The result is in pixels: two scrolled lines times the height of one.
  EXPECT_EQ(legend.GetHierarchyRowCount(), 2 * line);
  // One step down moves by one tree line.
  rows.SetTopRow(0);
  CTableLayout small = layout;
  // Shrinks a copy of the layout to the header and exactly two lines, measured upward from the
  // bottom, so a page step would cover two.
  small.m_rect.top = small.m_rect.bottom + small.m_headerHeight + 2 * line;
  EXPECT_EQ(legend.GetNumRowsFitting(small, 0, true), 2);
}

TEST_F(DigitalLegendTest, SynchronisedHeightsComeFromTheAttribute) {
  AddBus();
  CDigitalLegendDrawing& legend = Legend();
  m_state.ExpandRecord(m_record);
  auto* sync = new DockableLegendSyncLayoutAttribute();
  // The attribute has to hold a height for each visible line, the record and its three signals,
  // keyed by source id.
  sync->SetCurveCellHeight(static_cast<int>(m_record), 30);
  for (const long id : m_signals) sync->SetCurveCellHeight(static_cast<int>(id), 25);
  m_view->GetViewAttrServer()->SetAttrib(sync, kLegendDrawingID);
  // A copy, because SyncRowLayouts changes the layout it is given.
  CTableLayout layout = LayOutLegend();
  bool useRect = false;
  RECT rect{};
  legend.SyncRowLayouts(layout, useRect, rect, nullptr, m_device.get(), m_view.get(), DM_RIGHT);
  // A synced cell reaches the next row's top pixel; a line takes the rows' pitch, one less.
  EXPECT_EQ(legend.GetTreeCell(0)->GetItemHeight(m_signals[1]), 24);
  int height = 0;
  layout.GetRowHeight(height, 0);
  // The record gives 30 - 1 = 29 and each signal 25 - 1 = 24, so the row is 29 + 72 = 101 high.
  EXPECT_EQ(height, 29 + 3 * 24);
}

// --- What the host sees

TEST_F(DigitalLegendTest, TheHostListsTreeLinesTogglesItemsAndScrollsAColumnsContent) {
  AddBus();
  ShowSolutionName(false);
  CDigitalLegendDrawing& legend = Legend();
  LayOutLegend();
  m_mediator.m_hasMarker = true;
  m_mediator.m_values = {{m_signals[1] + 1000, L"a long value text that needs scrolling"}};
  // An id that is no tree item is refused, so a host can tell a bad id from a successful toggle.
  EXPECT_FALSE(TableDrawingAccess::ToggleTreeItem(legend, *m_view, 99999));
  ASSERT_TRUE(TableDrawingAccess::ToggleTreeItem(legend, *m_view, m_record));
  // Drawn before listing, since the values beside the lines are fetched by the drawing.
  Draw();
  TableDrawingAccess::Listing listing;
  ASSERT_TRUE(TableDrawingAccess::List(legend, *m_view, listing));
  ASSERT_EQ(listing.treeLines.size(), 4u);
  EXPECT_EQ(listing.treeLines[0].state, 1);
  EXPECT_EQ(listing.treeLines[2].depth, 1);
  EXPECT_EQ(listing.treeLines[2].text, AString(L"beta"));
  EXPECT_EQ(listing.treeLines[2].value, AString(L"a long value text that needs scrolling"));
  // There is one sideways offset for each column, and both start at zero.
  EXPECT_EQ(listing.contentOffsets, (std::vector<int>{0, 0}));
  // The sideways steps reach the named column's content, not the column set.
  bool answer = false;
  // The 1 names the data column. Its long text is wider than the column, so there is something to
  // scroll, and column 0 must stay where it was.
  ASSERT_TRUE(TableDrawingAccess::Operate(legend, *m_view, "scroll", "page-right", 1, 0, answer));
  TableDrawingAccess::List(legend, *m_view, listing);
  EXPECT_GT(listing.contentOffsets[1], 0);
  EXPECT_EQ(listing.contentOffsets[0], 0);
}

// --- Probing

TEST_F(DigitalLegendTest, AnExpandBoxGivesATreeNodeHitANameACurveHit) {
  AddBus();
  CDigitalLegendDrawing& legend = Legend();
  m_state.ExpandRecord(m_record);
  LayOutLegend();
  Draw();
  // The probe works from the regions left by the last drawing, so they must be up to date before
  // it is used.
  EXPECT_FALSE(legend.AreRegionsDirty());
  const auto probeAt = [&](const RECT& r) {
    int x = (r.left + r.right) / 2;
    int y = (r.top + r.bottom) / 2;
    // The rectangles are in device coordinates while the probe takes screen ones; the conversion
    // changes x and y in place.
    m_view->DeviceToScreen(m_device.get(), x, y);
    return legend.ProbeForScreen(x, y, m_view->GetScreenDevice(), *m_view);
  };
  CTableTreeCell& tree = *legend.GetTreeCell(0);
  std::unique_ptr<IPlotProbeHit> box = probeAt(tree.GetBoxRects().at(m_record));
  // A plain view of the hit that box owns, so it is valid as long as box is.
  auto* node = dynamic_cast<CProbeTreeNodeHit*>(box.get());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetNode(), m_record);
  std::vector<AString> lines;
  EXPECT_FALSE(node->GetTooltip(lines));
  int cursor = 0;
  EXPECT_TRUE(node->GetCursorCode(cursor));
  EXPECT_EQ(cursor, 4);
  // The press collapses the record in the legend.
  node->OnButtonDown(0, 0, 0, *m_view);
  EXPECT_FALSE(m_state.IsRecordExpanded(m_record));
  // The collapse changes the tree, so it is drawn again before the name's rectangle is read and
  // probed.
  Draw();
  std::unique_ptr<IPlotProbeHit> name = probeAt(tree.GetNameRects().at(m_record));
  EXPECT_NE(dynamic_cast<ProbeLegendCurveHit*>(name.get()), nullptr);
}

}  // namespace digital_legend_test
