// The digital waveform plot kind (plot type 24) as the host makes it: the parts its manager
// wires (rows by trace kind, the legend, the first x-marker), the searches behind the x-marker's
// steps from transition to transition, the stepping commands with their enabling, undo and
// scrolling, the view's menus, the x-marker's window and sub-view, and closing the plot.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DigitalPlotBase.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "datamodel/ILegendDataSource.h"
#include "digital/CDigitalMarkerOperation.h"
#include "digital/DigitalCurveDrawing.h"
#include "digital/DigitalCurveMediator.h"
#include "digital/DigitalDisplayTypeManager.h"
#include "digital/DigitalRecordDrawing.h"
#include "digital/DigitalTreeStateMediator.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CRect.h"
#include "mfc/menu/CMenu.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CurveDataSource.h"
#include "plot/CurveDrawing.h"
#include "plot/DigitalView.h"
#include "plot/EDockMode.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/ISelectionManager.h"
#include "plot/IStackedRows.h"
#include "plot/IXCursorIntersectionValue.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/XMarkerMgr.h"
#include "stacked/StackRow.h"
#include "tables/CDigitalLegendDrawing.h"
#include "tables/CTableTreeCell.h"
#include "tracechars/GetAxisUnitsVisitorForTracePlotDisplayUnits.h"

namespace {

constexpr UINT kGotoNext = 45159;
constexpr UINT kGotoPrevious = 45160;
constexpr UINT kGotoStart = 45559;
constexpr UINT kGotoEnd = 45563;
// Both codes travel through OnCmdMsg with the same command id: the first asks the handler to fill
// in a CCmdUI, the second carries the command out.
constexpr UINT kUpdate = static_cast<UINT>(CN_UPDATE_COMMAND_UI);
constexpr UINT kCommand = static_cast<UINT>(CN_COMMAND);

// The checks that fired, one a line.
std::string Fired() {
  std::string out;
  for (const auto& report : diag::AssertSink::Reports()) out += report.expression + "\n";
  return out;
}

// Tests add items through Ints, Record or Analog, which return source ids, and call Sync before
// they look up a drawing by such an id. The helpers below move the x-marker, set the selection and
// send commands to the document, so the stepping tests go through the same command routing as a
// menu.
class DigitalWaveformTest : public DigitalPlotBase<DigitalDisplayTypeManager, DigitalView> {
 protected:
  // The plot type has to be on the owner before the plot is created, because it decides which kind
  // of plot is made.
  void BeforeCreatePlot() override { m_owner.SetPlotType(24); }
  // Adds the trace through the document's general AddTrace and not as a digital signal, which is
  // why its row gets an ordinary curve. The count comes from x, so y must hold at least as many
  // values.
  long Analog(const std::vector<double>& x, const std::vector<double>& y) {
    return TheDoc().AddTrace(L"", L"a", L"", static_cast<unsigned>(x.size()), x.cbegin(),
                             y.cbegin(), Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0, false,
                             kTrace, 1, true, nullptr);
  }
  // Looks the marker up anew on each call, so a value read after a command or an undo comes from
  // the marker that is current then.
  const CartesianXMarkerDataSource& Current() {
    const CartesianXMarkerDataSource* current = XMarkers().GetCurrentXMarkerDataSource();
    EXPECT_NE(current, nullptr);
    return *current;
  }
  // Edits the current marker by its name, where result 0 means the edit went through. ASSERT in a
  // helper leaves only the helper: the calling test is marked failed but carries on.
  void PutMarkerAt(double x) {
    AString error;
    ASSERT_EQ(static_cast<int>(XMarkers().EditCartesianXMarker(error, Current().GetName(), x)), 0);
  }
  // Clears the old selection first, so the given source ends up as the only one selected. Its
  // drawing must exist already, so Sync comes before this.
  void Select(long sourceID) {
    ISelectionManager& selection = TheDoc().GetSelectionManager();
    selection.ClearSelectionList();
    selection.SetSelection(*DrawingOf(sourceID), false);
  }
  bool Enabled(UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    // The document has to report the command as handled; otherwise m_bEnabled would still hold
    // what the CCmdUI started with and say nothing about the command.
    EXPECT_TRUE(TheDoc().OnCmdMsg(id, kUpdate, &ui, nullptr));
    return ui.m_bEnabled;
  }
  // Sends the command without asking first whether it is enabled. That lets the tests run a
  // disabled command and check that the handler itself leaves the marker alone.
  void Run(UINT id) { TheDoc().OnCmdMsg(id, kCommand, nullptr, nullptr); }
  // The x-marker's x after the command.
  double After(UINT id) {
    Run(id);
    return Current().GetXValue();
  }
  // The signal of the edge cases: times 0 to 4, values 0, 0, 1, 1, 0 (its row keeps the
  // changes only: 0, 2 and 4).
  long StepSignal(long item = 5) {
    return Ints(item, id::invalidID, {0, 1, 2, 3, 4}, {0, 0, 1, 1, 0});
  }
  // A signal that changes at every sample: 0, 1, 2, 3, 4.
  long Toggle(long item = 6) { return Ints(item, id::invalidID, {0, 1, 2, 3, 4}, {0, 1, 0, 1, 0}); }
};

// --- The kind's parts

TEST_F(DigitalWaveformTest, ANewPlotIsWiredAsADigitalPlotWithOneXMarker) {
  EXPECT_EQ(m_manager->GetPlotType(), 24);
  XMarkerMgr::XMarkerList all;
  XMarkers().GetAllXMarkers(all);
  ASSERT_EQ(all.size(), 1u);
  // The one marker of a new plot is also the current one, so the stepping commands have a marker
  // to move without any set-up.
  EXPECT_EQ(XMarkers().GetCurrentXMarkerDataSource(), all.front());
  // The grid the rows share is the stock source of "Digital::Grid".
  ASSERT_NE(m_manager->GetGridDataSource(), nullptr);
  EXPECT_EQ(m_manager->GetGridDataSource()->GetID(),
            TheDoc().GetIDForStockSource(L"Digital::Grid"));
  // The cast turns the mediator into the requested interface before comparing, since a base class
  // pointer may hold another address than the object itself.
  EXPECT_EQ(m_manager->GetInterface(typeid(IXCursorIntersectionValue*)),
            static_cast<IXCursorIntersectionValue*>(m_manager->GetDigitalMediator()));
  // A type that the manager does not serve gives null and not some unrelated pointer.
  EXPECT_EQ(m_manager->GetInterface(typeid(int*)), nullptr);
  EXPECT_EQ(m_manager->GetDefaultLegendDockMode(), 2);
  std::set<int> disallowed;
  m_manager->GetDisallowedLegendDockModes(disallowed);
  EXPECT_EQ(disallowed, std::set<int>{0});
  EXPECT_NE(m_manager->GetDisplayTypeProperty(), nullptr);
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << Fired();
}

TEST_F(DigitalWaveformTest, EachItemGetsARowOfItsOwnDrawnByItsKind) {
  const long record = Record(1);
  const long signal = Ints(2, 1, {0, 1, 2}, {0, 1, 0});
  const long analog = Analog({0, 1, 2}, {0.5, 1.5, 0.25});
  Sync();
  EXPECT_NE(dynamic_cast<DigitalRecordDrawing*>(DrawingOf(record)), nullptr);
  EXPECT_NE(dynamic_cast<DigitalCurveDrawing*>(DrawingOf(signal)), nullptr);
  auto* curve = dynamic_cast<CurveDrawing*>(DrawingOf(analog));
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(dynamic_cast<IDigitalCurveDrawing*>(curve), nullptr);
  EXPECT_FALSE(curve->HasLegendFlag());
  DigitalCurveMediator& mediator = *m_manager->GetDigitalMediator();
  // Collects the row of each item. Three distinct entries alone could include a null for an item
  // without a row, so null is ruled out separately.
  std::set<const ICurveGroup*> rows;
  for (long id : {record, signal, analog})
    rows.insert(mediator.GetStackOfCurve(DrawingOf(id)->GetDrawingID()));
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows.count(nullptr), 0u);
}

// A column of texts is no signal the rows can draw: it still gets a row of its own, an ordinary
// curve's, left empty.
TEST_F(DigitalWaveformTest, ATextColumnGetsARowLeftEmpty) {
  const long signal = Ints(2, id::invalidID, {0, 1, 2}, {0, 1, 0});
  const long text = Analog({0, 1, 2}, {0.5, 1.5, 0.25});
  // The curve manager hands out its sources as const, but the test has to change the type of this
  // one's column.
  auto& source = const_cast<CurveDataSource&>(
      dynamic_cast<const CurveDataSource&>(*TheDoc().GetCurveManager()->GetCurveSource(text)));
  // The source is unlinked while its column changes type and linked again afterwards, so the
  // manager picks drawing and row for the new type and keeps nothing made for the old one.
  m_manager->UnlinkDataSource(source);
  ColumnTypeModifier::EnsureColumn(source, val::kDoubleParam, val::kRecordParam);
  m_manager->LinkDataSource(source);
  Sync();
  Paint();
  IPlotDrawing* drawing = DrawingOf(text);
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(dynamic_cast<IDigitalCurveDrawing*>(drawing), nullptr);
  DigitalCurveMediator& mediator = *m_manager->GetDigitalMediator();
  const ICurveGroup* row = mediator.GetStackOfCurve(drawing->GetDrawingID());
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row, mediator.GetStackOfCurve(DrawingOf(signal)->GetDrawingID()));
  const auto* curve = dynamic_cast<const CurveDrawing*>(drawing);
  ASSERT_NE(curve, nullptr);
  // The source was added with three samples, yet the curve takes no points from it once its column
  // holds records.
  EXPECT_EQ(curve->GetNumPoints(), 0u);
}

TEST_F(DigitalWaveformTest, TheLegendIsTheDigitalTreeScrolledWithTheRows) {
  const CDigitalLegendDrawing* legend = nullptr;
  ISourceDrawingMapper::DrawingMap drawings;
  m_manager->GetAllDrawings(drawings);
  // The manager offers no direct access to the legend here, so the test walks the drawings of
  // every source and recognises the legend by its type.
  for (const auto& [id, list] : drawings)
    for (const IPlotDrawing* drawing : list)
      if (auto* found = dynamic_cast<const CDigitalLegendDrawing*>(drawing)) legend = found;
  ASSERT_NE(legend, nullptr);
  // Compares addresses: legend and rows must share one coordinator object, since two equal ones
  // would let them scroll apart.
  EXPECT_EQ(&legend->GetVerticalRowScrollCoordinator(),
            &m_manager->GetDigitalMediator()->GetRowScrollCoordinator());
  EXPECT_FALSE(legend->GetHighlightCurveOnHover());
  EXPECT_FALSE(m_manager->IsLegendTransposed(
      dynamic_cast<const ILegendDataSource&>(*legend->GetDataSource())));
  const LegendRenderAttribute* attribute = nullptr;
  TheDoc().GetDocAttribServer().GetAttribute(&attribute, legend->GetDataSource()->GetID());
  ASSERT_NE(attribute, nullptr);
  EXPECT_EQ(attribute->GetTableAttribute().GetMargin().cy, 2);
}

// Items added out of the tree's order (a child record before its parent's signals, a lone
// signal last): the rows follow the legend's tree lines and each line's name sits level with
// its row, the deeper lines too, and still when the rows are scrolled.
TEST_F(DigitalWaveformTest, EveryLegendLineSitsLevelWithItsRow) {
  // Item 1 holds signals 3 and 5 and record 4; record 4 holds signals 6 and 7; signal 2 stands
  // alone. Record 4 is added before signals 3 and 5 but must come after them in the rows.
  const long bus = Record(1);
  const long sub = Record(4, 1);
  const std::vector<double> t{0, 1, 2};
  const long s3 = Ints(3, 1, t, {0, 1, 0});
  const long s5 = Ints(5, 1, t, {1, 0, 1});
  const long s6 = Ints(6, 4, t, {0, 0, 1});
  const long s7 = Ints(7, 4, t, {1, 1, 0});
  const long lone = Ints(2, id::invalidID, t, {0, 1, 1});
  Sync();
  const std::vector<long> treeOrder{bus, s3, s5, sub, s6, s7, lone};
  DigitalCurveMediator& mediator = *m_manager->GetDigitalMediator();
  CDigitalLegendDrawing* legend = nullptr;
  ISourceDrawingMapper::DrawingMap drawings;
  m_manager->GetAllDrawings(drawings);
  for (const auto& [id, list] : drawings)
    for (const IPlotDrawing* drawing : list)
      if (auto* found = dynamic_cast<const CDigitalLegendDrawing*>(drawing))
        legend = const_cast<CDigitalLegendDrawing*>(found);
  ASSERT_NE(legend, nullptr);

  for (const int top : {0, 2}) {
    SCOPED_TRACE(top);
    // The scroll position is set before painting, because both the row rectangles and the legend's
    // name rectangles are read from the state that Paint leaves behind.
    ASSERT_TRUE(mediator.ScrollRowsTo(top));
    Paint();
    std::vector<StackedRowInfo> rows;
    mediator.GetStackedRows(rows, m_view->GetViewID());
    // The view reports one row more than there are items. It comes after the items' rows, as the
    // loop below matches them from index 0.
    ASSERT_EQ(rows.size(), treeOrder.size() + 1);
    // Gathers the rectangle of each name from all tree cells under its source id, so nested names
    // can be found without knowing which cell holds them.
    std::map<long, RECT> names;
    for (int row = 0; row < static_cast<int>(legend->GetNumRows()); ++row)
      for (const auto& [id, rect] : legend->GetTreeCell(row)->GetNameRects()) names[id] = rect;
    for (std::size_t i = 0; i < treeOrder.size(); ++i) {
      EXPECT_EQ(rows[i].m_curveSourceID, treeOrder[i]) << i;
      CRect row(rows[i].m_rect);
      m_view->LogicalToScreenRect(nullptr, row);
      // The device counts y upwards from the window's bottom; the legend's content moves up by
      // the lines scrolled past.
      const RECT& name = names[treeOrder[i]];
      const double nameMiddle =
          kWindowHeight - (name.top + name.bottom) / 2.0 - legend->GetHierarchyRowCount();
      // Compares the middles and not the edges, because a name is not as high as its row; one
      // pixel is allowed for rounding.
      EXPECT_NEAR(nameMiddle, (row.top + row.bottom) / 2.0, 1.0) << i;
    }
  }
}

// --- Collapsed records

// An item linked below a collapsed record starts with its row hidden, as collapsing the record
// hid the rows already there; expanding the record shows it.
TEST_F(DigitalWaveformTest, AnItemAddedBelowACollapsedRecordStartsHidden) {
  Record(1);
  const long sub = Record(4, 1);
  Ints(6, 4, {0, 1, 2}, {0, 1, 0});
  Sync();
  DigitalTreeStateMediator& tree = *m_manager->GetDigitalTreeStateMediator();
  // Collapsed while signal 6 is its only child, so signal 7 below arrives when the record is
  // already closed.
  tree.CollapseRecord(sub);
  const long late = Ints(7, 4, {0, 1, 2}, {1, 0, 1});
  Sync();
  EXPECT_FALSE(m_view->IsDrawingShown(DrawingOf(late)));
  tree.ExpandRecord(sub);
  // There is no Sync between expanding and this check: expanding alone has to show the row.
  EXPECT_TRUE(m_view->IsDrawingShown(DrawingOf(late)));
}

// A plot saved with a collapsed record hides that record's rows again once it is loaded and the
// host adds its items again, also when the host synchronised the plot's derived data first
// (which forgets the drawings the plot was saved with hidden); expanding the record shows them.
TEST_F(DigitalWaveformTest, ACollapsedRecordHidesItsRowsAgainAfterAReload) {
  // The record of item 4 under item 1 and the signal of item 6 below it.
  const auto addItems = [](IPlotWrapperDigitalExtension& digital) {
    // The same calls serve the original plot and each copy, with the same item numbers and
    // parents, so the saved state can find its record again. The result is the record to collapse
    // and the signal below it.
    const std::vector<double> t{0, 1, 2};
    const std::vector<int> v{0, 1, 0};
    digital.AddDigitalRecordTrace(L"R1", L"y", L"", kTrace, kVar, nullptr, 1, id::invalidID, 0,
                                  false);
    const long sub =
        digital.AddDigitalRecordTrace(L"R4", L"y", L"", kTrace, kVar, nullptr, 4, 1, 0, false);
    digital.AddIntDigitalSignalTrace(L"", L"s3", L"", 3, t.begin(), v.begin(), kTrace, kVar,
                                     nullptr, 3, 1, 0, false, false);
    const long inner = digital.AddIntDigitalSignalTrace(
        L"", L"s6", L"", 3, t.begin(), v.begin(), kTrace, kVar, nullptr, 6, 4, 0, false, false);
    return std::pair{sub, inner};
  };
  const long sub = addItems(*m_digital).first;
  Sync();
  m_manager->GetDigitalTreeStateMediator()->CollapseRecord(sub);
  // One block takes both the plot's own information and the display data with the collapsed state.
  // The false argument of DoDataExchange writes; the true one further down reads.
  io::CBlock block(L"Plot");
  m_plot->SaveWrapperInfo(block);
  TheDoc().GetDisplayDataManager().DoDataExchange(block, false);

  for (const bool syncFirst : {false, true}) {
    SCOPED_TRACE(syncFirst);
    // Each pass loads a fresh copy from the same block, so the first pass cannot influence the
    // second.
    std::unique_ptr<IPlotWrapperV2> copy = CreatePlot(&m_owner);
    PlotDoc& doc = Doc(*copy);
    // The display data is read before the plot is initialised and before any item exists, so the
    // collapsed state has to wait for a record that comes later.
    doc.GetDisplayDataManager().DoDataExchange(block, true);
    const CRect size(0, 0, 800, kWindowHeight);
    ASSERT_TRUE(copy->InitPlot(&Parent(), 24, "D", &block, &size));
    if (syncFirst) copy->SynchronizePlotDerivedData(true, nullptr);
    const auto [again, inner] = addItems(dynamic_cast<IPlotWrapperDigitalExtension&>(*copy));
    // The collapsed state is kept by source id, so it can apply to the record added again only if
    // that record gets the id it had when saved.
    ASSERT_EQ(again, sub);
    copy->UpdatePlot(true, nullptr);
    // The fixture's m_manager and m_view belong to the first plot, so manager and view are fetched
    // from the copy's own document.
    auto& manager = dynamic_cast<DigitalDisplayTypeManager&>(*doc.GetDisplayTypeManager());
    auto& view = dynamic_cast<DigitalView&>(*doc.GetViews().front());
    std::list<IPlotDrawing*> drawings;
    manager.GetDrawingsForEdit(inner, drawings);
    ASSERT_EQ(drawings.size(), 1u);
    // Makes sure the collapsed state came back with the record, so that the hidden row below is
    // explained by it and not by something else.
    ASSERT_TRUE(manager.GetDigitalTreeStateMediator()->IsBelowCollapsedRecord(inner));
    EXPECT_FALSE(view.IsDrawingShown(drawings.front()));
    manager.GetDigitalTreeStateMediator()->ExpandRecord(sub);
    EXPECT_TRUE(view.IsDrawingShown(drawings.front()));
  }
}

TEST_F(DigitalWaveformTest, ARowShowsItsTraceInTheTimeUnitWithoutAYUnit) {
  const long signal = Ints(2, id::invalidID, {0, 1, 2}, {0, 1, 0});
  Sync();
  GetAxisUnitsVisitorForTracePlotDisplayUnits units(signal, &TheDoc());
  // The visitor was made for this one source and collects the units as the manager passes it
  // around; they can be read only after this call.
  m_manager->Accept(units);
  EXPECT_EQ(units.GetYUnits(), Units::knone);
  const CartesianAxisDetails* x = m_manager->GetDigitalMediator()
                                      ->GetStackOfCurve(DrawingOf(signal)->GetDrawingID())
                                      ->GetShownAxisDetails(AXIS_X);
  ASSERT_NE(x, nullptr);
  // The axis shows its m_niceFut when one is set and falls back to the unit of the data, and the
  // visitor has to make the same choice.
  EXPECT_EQ(units.GetXUnits(), x->m_niceFut != Units::knone ? x->m_niceFut : x->m_dataFut);
  EXPECT_NE(units.GetXUnits(), 843);
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << Fired();
}

// --- The searches

TEST_F(DigitalWaveformTest, ASelectedSignalStepsFromValueChangeToValueChange) {
  const long signal = StepSignal();
  // Changes at 1 and 3 too, where the selected signal does not, so a search that looked at every
  // curve would stop at the wrong times.
  Toggle();
  Sync();
  const CDigitalMarkerOperation operation(&TheDoc());
  struct Case {
    bool next;
    double from;
    bool found;
    double to;
  };
  // From 0 the next change is 2, because the sample at 1 repeats the value 0. Going back from 2
  // ends at 0: the first sample counts as a step although nothing changes there. From 4 there is
  // no next one, and x stays at 4.
  for (const Case& c : {Case{true, 0, true, 2}, Case{true, 2, true, 4}, Case{true, 4, false, 4},
                        Case{true, 1.5, true, 2}, Case{false, 4, true, 2}, Case{false, 2, true, 0},
                        Case{false, 3.5, true, 2}}) {
    // The search takes its start from x and writes its result back, so each case works on a copy.
    double x = c.from;
    const bool found = c.next ? operation.GetNextTransition(x, {signal})
                              : operation.GetPreviousTransition(x, {signal});
    EXPECT_EQ(found, c.found) << c.next << " from " << c.from;
    EXPECT_NEAR(x, c.to, 1e-9) << c.next << " from " << c.from;
  }
  // Without a selection the steps are the samples of every curve.
  double x = 0;
  ASSERT_TRUE(operation.GetNextDataPointX(x));
  EXPECT_NEAR(x, 1, 1e-9);
  ASSERT_TRUE(operation.GetPreviousDataPointX(x));
  EXPECT_NEAR(x, 0, 1e-9);
  EXPECT_FALSE(operation.GetPreviousDataPointX(x));
  EXPECT_TRUE(operation.IsAtFirstTransition(operation.GetFirstTransitionX()));
  EXPECT_NEAR(operation.GetFirstTransitionX(), 0, 1e-9);
  EXPECT_NEAR(operation.GetLastTransitionX(), 4, 1e-9);
  // An empty selection is a caller's fault.
  EXPECT_FALSE(operation.GetNextTransition(x, {}));
  EXPECT_TRUE(diag::AssertSink::Has("nSelectedCurve.size() > 0"));
}

TEST_F(DigitalWaveformTest, ARecordStepsThroughTheMergedChangeTimesOfItsChildren) {
  // The children change at 0, 2, 4 and at 0, 3; merged without duplicates that is 0, 2, 3, 4.
  // Starting at 0, the steps are 2, 3 and 4.
  const long record = Record(1);
  Ints(2, 1, {0, 2, 4}, {0, 1, 0});
  Ints(3, 1, {0, 3}, {1, 0});
  Sync();
  const CDigitalMarkerOperation operation(&TheDoc());
  std::vector<double> steps;
  // Each result is the start of the next search, and the loop ends at the first search that finds
  // nothing. It relies on the search moving strictly forward; the rounding allows an exact
  // comparison.
  double x = 0;
  while (operation.GetNextTransition(x, {record})) steps.push_back(std::round(x * 1e9) / 1e9);
  EXPECT_EQ(steps, (std::vector<double>{2, 3, 4}));
}

TEST_F(DigitalWaveformTest, TheWindowAroundAPointSpansTheLargestNeighbours) {
  Ints(2, id::invalidID, {0, 1, 2, 3, 4}, {0, 1, 0, 1, 0});
  Ints(3, id::invalidID, {0, 4}, {0, 1});
  Sync();
  const CDigitalMarkerOperation operation(&TheDoc());
  double left = 0, right = 0;
  // At 1.5: the largest sample before is 1 and the largest after is 4, so the width is 3.
  ASSERT_TRUE(operation.GetTransitionWindow(1.5, {}, left, right));
  EXPECT_NEAR(left, 0, 1e-9);
  EXPECT_NEAR(right, 3, 1e-9);
}

// --- The stepping commands

TEST_F(DigitalWaveformTest, TheCommandsStepTheXMarkerAndAreDisabledAtTheEnds) {
  const long signal = StepSignal();
  Toggle();
  Sync();
  // Starts at the first sample, where both backward commands have nowhere to go.
  PutMarkerAt(0);
  EXPECT_FALSE(Enabled(kGotoPrevious));
  EXPECT_FALSE(Enabled(kGotoStart));
  EXPECT_TRUE(Enabled(kGotoNext));
  EXPECT_TRUE(Enabled(kGotoEnd));
  // No selection: sample by sample.
  EXPECT_NEAR(After(kGotoNext), 1, 1e-9);
  // The marker stands at 1 now. With the signal selected, the steps go to its own changes, first
  // to 2 and then to 4, passing the sample at 3.
  Select(signal);
  EXPECT_NEAR(After(kGotoNext), 2, 1e-9);
  EXPECT_NEAR(After(kGotoNext), 4, 1e-9);
  EXPECT_FALSE(Enabled(kGotoNext));
  EXPECT_FALSE(Enabled(kGotoEnd));
  EXPECT_TRUE(Enabled(kGotoPrevious));
  // Run although it is disabled: the marker has to stay at the last change.
  EXPECT_NEAR(After(kGotoNext), 4, 1e-9);
  EXPECT_NEAR(After(kGotoPrevious), 2, 1e-9);
  EXPECT_NEAR(After(kGotoStart), 0, 1e-9);
  EXPECT_NEAR(After(kGotoEnd), 4, 1e-9);
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << Fired();
}

TEST_F(DigitalWaveformTest, AStepIsOneUndoableEdit) {
  Toggle();
  Sync();
  PutMarkerAt(0);
  // Counted after the marker has been placed, so that an undo entry from PutMarkerAt cannot be
  // mistaken for one made by the step.
  const std::size_t before = m_owner.GetCommandProcessor().GetUndoCount();
  EXPECT_NEAR(After(kGotoNext), 1, 1e-9);
  EXPECT_EQ(m_owner.GetCommandProcessor().GetUndoCount(), before + 1);
  ASSERT_TRUE(m_owner.GetCommandProcessor().Undo());
  EXPECT_NEAR(Current().GetXValue(), 0, 1e-9);
}

TEST_F(DigitalWaveformTest, WithoutCurvePointsTheCommandsAreDisabledAndDoNothing) {
  PutMarkerAt(0.5);
  for (UINT id : {kGotoNext, kGotoPrevious, kGotoStart, kGotoEnd}) {
    EXPECT_FALSE(Enabled(id)) << id;
    // Compared exactly, since the marker must be left untouched and not recomputed to nearly the
    // same place.
    EXPECT_EQ(After(id), 0.5) << id;
  }
}

TEST_F(DigitalWaveformTest, AStepOutsideTheVisibleRangeCentresTheViewOnTheMarker) {
  std::vector<double> times;
  std::vector<int> values;
  for (int i = 0; i <= 100; ++i) {
    times.push_back(i);
    values.push_back(i % 2);
  }
  Ints(2, id::invalidID, times, values);
  Sync();
  Paint();
  DigitalCurveMediator& mediator = *m_manager->GetDigitalMediator();
  CartesianCurveGroup* axisRow = mediator.GetSortedStackGroups().front();
  IPlotSubViewRenderController* camera = axisRow->GetSubViewRenderController(*m_view);
  ASSERT_NE(camera, nullptr);
  // Zooms to the first tenth of the normalised x range, so that the marker's jump to the last
  // sample at 100 leaves the visible part.
  m_view->SetSubViewCameraSettings(0.0f, 0.1f, 0, 1, 0, 1, camera, true, true, 0, true, false,
                                   false);
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
  camera->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  // Checks that the zoom took hold; with the whole range visible the step would have no reason to
  // scroll.
  ASSERT_NEAR(x1 - x0, 0.1, 1e-5);
  PutMarkerAt(0);
  Run(kGotoEnd);
  camera->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  const double marker = axisRow->SIToNormalized(AXIS_X, Current().GetXValue());
  // The width is unchanged, so the view scrolls and does not zoom. The marker sits on the last
  // sample, so half of the window then lies beyond the data.
  EXPECT_NEAR(x1 - x0, 0.1, 1e-5);
  EXPECT_NEAR((x0 + x1) / 2, marker, 1e-5);
}

// --- The view

TEST_F(DigitalWaveformTest, TheContextMenuDropsWhatDigitalPlotsDoNotOffer) {
  CMenu menu;
  menu.CreatePopupMenu();
  std::vector<CCmdTarget*> targets;
  ASSERT_TRUE(m_view->InsertContextMenu(&menu, targets, 0, CPoint(10, 10)));
  const std::string items = menu.Describe();
  for (const char* absent : {"Accum&ulate", "Export Legend...", "Trace Characteristics{"})
    EXPECT_EQ(items.find(absent), std::string::npos) << absent << " in " << items;
  EXPECT_EQ(m_view->GetSupportedMarkerFuncs(), 4u);
  CCmdUI add;
  add.m_nID = BaseCartesianPlotView::kCmdAddXMarker;
  // The plot starts with one marker, so the command is checked with one, two and three markers
  // present and must still be enabled each time.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(m_view->OnCmdMsg(add.m_nID, kUpdate, &add, nullptr));
    EXPECT_TRUE(add.m_bEnabled);
    AString error;
    XMarkers().AddCartesianXMarker(error, AString::Format(L"M%d", i), i);
  }
}

TEST_F(DigitalWaveformTest, TheXMarkerBoundsItsWindowAndLiesInItsRowsSubView) {
  Toggle();
  Sync();
  Paint();
  // Placed between the samples at 1 and 2, so the nearest neighbours on both sides are known.
  PutMarkerAt(1.5);
  auto* drawing = dynamic_cast<CartesianXMarkerDrawing*>(DrawingOf(Current().GetID()));
  ASSERT_NE(drawing, nullptr);
  double min[3] = {}, max[3] = {};
  ASSERT_TRUE(drawing->GetBoundingBox(min, max));
  ICartesianCurveGroup* group = drawing->GetCurveGroup();
  ASSERT_NE(group, nullptr);
  // The box is given in normalised coordinates: in x from the sample before the marker to the one
  // after it, in y over the full height of the row from 0 to 1.
  EXPECT_NEAR(min[0], group->SIToNormalized(AXIS_X, 1.0), 1e-9);
  EXPECT_NEAR(max[0], group->SIToNormalized(AXIS_X, 2.0), 1e-9);
  EXPECT_EQ(min[1], 0.0);
  EXPECT_EQ(max[1], 1.0);
  // The row of the x-marker gets its controller when its axes are laid out.
  IPlotSubViewRenderController* row =
      m_manager->GetOrCreateSubViewController(*m_view, group->GetSubViewID());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(drawing->GetSubViewController(static_cast<IPlotRefreshContext*>(m_view)), row);
}

// --- Closing

TEST_F(DigitalWaveformTest, ClosingThePlotUnlinksItsDrawingsBeforeFreeingTheStockSources) {
  Record(1);
  Ints(2, 1, {0, 1, 2}, {0, 1, 0});
  Sync();
  // Closes the plot inside the test and not in the tear-down, so checks that fire while it is
  // being destroyed are still counted below.
  m_plot.reset();
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << Fired();
}

}  // namespace
