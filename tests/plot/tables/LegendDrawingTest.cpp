// The curve legend over a plot of the sample kind: its row and transposed tables, the curve
// lines and characteristic titles, its size limits, dock mode and probes, and the rebuild that a
// command asks for.
#include <gtest/gtest.h>

#include <cmath>

#include "CurveBuildTestSource.h"
#include "PlotTestFixture.h"
#include "TableTestSupport.h"
#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "datamodel/LegendDataSource.h"
#include "engine/BaseDisplayTypeManager.h"
#include "engine/PlotUtils.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/string/NumberText.h"
#include "kxcore/units/ReadoutText.h"
#include "kxcore/units/Units.h"
#include "kxface/prop/PropList.h"
#include "mfc/core/CRect.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/EDockMode.h"
#include "plot/ICurveDrawing.h"
#include "plot/ISelectionManager.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/TraceType.h"
#include "support/samplekind/ScopedSamplePlotKind.h"
#include "tables/CTableCell.h"
#include "tables/CTableHeaderCell.h"
#include "tables/CTableTextCell.h"
#include "tables/LegendDrawing.h"
#include "tables/ProbeLegendCurveHit.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsParameters.h"

namespace {

// Two ids with separate uses: render attributes such as the dock mode are stored on the document
// under the data source's id, layout attributes on the view under the drawing's id. A test has to
// set each one under the matching id.
constexpr long kLegendID = 990;
constexpr long kDrawingID = 991;

std::vector<AString> Headers(const LegendDrawing& legend) {
  std::vector<AString> texts;
  legend.GetHeaderTexts(texts);
  return texts;
}

// A command that carries no change of its own. What the legend reacts to is the info record a test
// attaches to it through the owner.
class EmptyCommand : public VelmarCommand {
 public:
  EmptyCommand() : VelmarCommand(nullptr, nullptr, L"Legend") {}
};

// A curve standing in for a plot curve of the same id, with the texts a solution gives it.
class TextedCurve : public CurveBuildTestSource {
 public:
  // The texts are moved into members because the two overrides hand out references, which stay
  // valid as long as the curve does. The points are only filler, but the id matters: it is how the
  // legend finds the trace name.
  TextedCurve(long id, AString solution, AString variation)
      : CurveBuildTestSource({0, 1}, {0, 1}, id),
        m_solution(std::move(solution)),
        m_variation(std::move(variation)) {}
  const AString& GetSolutionName() const override { return m_solution; }
  const AString& GetVariationText() const override { return m_variation; }

 private:
  AString m_solution;
  AString m_variation;
};

// Builds the legend by hand over a source the test fills itself. AddCurve and AddCharacteristics
// change only the source and the plot; rows and columns follow when Legend() builds a drawing or a
// command makes an existing one rebuild.
class LegendDrawingTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // The kind is registered before the plot exists, under the same number that SetPlotType is
    // given below.
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
    m_owner.AddTrace(7, L"Trace A");
    m_owner.AddTrace(8, L"Trace B");
    m_owner.AddTrace(9, L"Trace C");
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(1);
    m_view = std::make_unique<TableViewContext>(1, Doc(*m_plot).GetAttributeManager(), 1000, 800);
    m_source = std::make_unique<LegendDataSource>(kLegendID);
  }
  // Torn down from the user to the used: the legend holds pointers to the document and the source,
  // and the plot is of the kind registered in SetUp. The base class comes last because it set up
  // what the plot was created on.
  void TearDown() override {
    m_legend.reset();
    m_plot.reset();
    m_kind.reset();
    TableTest::TearDown();
  }
  // Adds a three-point curve on the first Y axis and lists its id in the source as well, since
  // this legend takes its rows from the source and not from the plot. The trace need not be one
  // the owner knows. Returns the data-source id, not the trace id.
  long AddCurve(long traceID) {
    // Static, so the iterators handed to the plot stay valid after this call returns.
    static const std::vector<double> kX{0, 1, 2};
    static const std::vector<double> kY{1, 2, 3};
    const long id = m_plot->AddTrace(L"", L"y", L"", 3, kX.begin(), kY.begin(), Units::knone,
                                     static_cast<rep::YAxis>(1), TRACE_CONTINUOUS, 0, false,
                                     traceID, 1, false, nullptr);
    m_source->AddCurve(id);
    return id;
  }
  // Characteristics 500, 501 ... read into the plot as a project holds them.
  void AddCharacteristics(int n) {
    // The same exchange call writes with false and reads with true: the blocks are filled first,
    // then read into the manager. With n = 2 this gives 500 "tc0" and 501 "tc1". A second call
    // replaces the first set, so 6 followed by 7 leaves seven characteristics, not thirteen.
    io::CBlock parent(L"PlotDisplayDataManager");
    io::CBlockPtr mgr(L"TraceCharacteristicsMgr");
    for (int i = 0; i < n; ++i) {
      io::CBlockPtr item(L"TraceCharacteristicsDataSource");
      long id = 500 + i;
      io::DoDataExchange(*item, false, L"ID", id);
      io::CBlockPtr params(L"Parameters");
      AString name = AString::Format(L"tc%d", i), function(L"avg");
      io::DoDataExchange(*params, false, L"Name", name);
      io::DoDataExchange(*params, false, L"FunctionName", function);
      *item << params;
      *mgr << item;
    }
    parent << mgr;
    TraceChars().DoDataExchange(parent, true);
  }
  TraceCharacteristicsMgr& TraceChars() {
    return *Doc(*m_plot).GetDisplayDataManager().GetTraceCharacteristicsMgrForEdit();
  }
  // Every call replaces the drawing, so a reference from an earlier call dangles afterwards. Call
  // it after the curves and characteristics are in place, because Synchronize takes the table's
  // shape from them at that moment.
  LegendDrawing& Legend() {
    m_legend = std::make_unique<LegendDrawing>(kDrawingID, m_source.get(), &Doc(*m_plot), nullptr,
                                               false, false, true, true);
    m_legend->Synchronize();
    return *m_legend;
  }
  // The editable attribute of the legend, stored under the source's id. The legend consults it
  // when asked, so a change here shows in curve lines, size limits and new hits without another
  // Synchronize.
  LegendRenderAttribute& Attribute() {
    bool created = false;
    LegendRenderAttribute* attribute = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &attribute, kLegendID);
    return *attribute;
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  // Declared before m_legend so that it is destroyed after it; the legend keeps only the raw
  // pointer.
  std::unique_ptr<LegendDataSource> m_source;
  std::unique_ptr<LegendDrawing> m_legend;
};

TEST_F(LegendDrawingTest, WithoutCurvesTheColumnsStandAndThereAreNoRows) {
  AddCharacteristics(2);
  LegendDrawing& legend = Legend();
  EXPECT_FALSE(legend.IsTransposed());
  EXPECT_EQ(Headers(legend), (std::vector<AString>{L"Curve Info", L"tc0", L"tc1"}));
  EXPECT_EQ(legend.GetNumRows(), 0u);
  // Column 0 holds the curves, so characteristic 500 + i stands in column i + 1 and column 2 is
  // 501.
  EXPECT_EQ(legend.GetColumnID(2), 501);
  EXPECT_EQ(legend.GetName(), AString(L"Legend"));
  EXPECT_EQ(legend.GetDrawingCategory(), 3);
}

// Six and seven characteristics lie on either side of the limit for three curves: 6 is less than 3
// + 4 and keeps curves as rows, 7 reaches it and turns the table.
TEST_F(LegendDrawingTest, ManyCharacteristicsTransposeTheTable) {
  for (int i = 0; i < 3; ++i) AddCurve(7 + i);
  AddCharacteristics(6);
  EXPECT_FALSE(Legend().IsTransposed());
  EXPECT_EQ(Legend().GetNumRows(), 3u);
  AddCharacteristics(7);
  LegendDrawing& legend = Legend();
  ASSERT_TRUE(legend.IsTransposed());  // 7 >= 3 + 4
  // Once turned, the columns are one for the titles plus one per curve, 1 + 3 = 4, and each
  // characteristic is a row. GetCellID takes the column first, so (0, 6) is the title cell of the
  // seventh characteristic, 500 + 6.
  EXPECT_EQ(legend.GetNumColumns(), 4u);
  EXPECT_EQ(legend.GetNumRows(), 7u);
  EXPECT_EQ(legend.GetCellID(0, 6), 506);
  EXPECT_EQ(legend.GetColumnObject(1)->GetID(), legend.GetColumnID(1));
}

TEST_F(LegendDrawingTest, CurveRowsCarryTheTraceNameAndTheShownParts) {
  const long a = AddCurve(7);
  LegendDrawing& legend = Legend();
  std::vector<AString> lines;
  ASSERT_TRUE(legend.DescribeDataSource(lines, a));
  // An empty solution name still takes a line; an empty variation key none.
  EXPECT_EQ(lines, (std::vector<AString>{L"Trace A", L""}));
  // Changed on a legend that is already built: the next description leaves the line out without a
  // rebuild.
  Attribute().SetShowSolutionName(false);
  lines.clear();
  legend.DescribeDataSource(lines, a);
  EXPECT_EQ(lines, std::vector<AString>{L"Trace A"});
  // An id that is not among the legend's curves is answered with false.
  EXPECT_FALSE(legend.DescribeDataSource(lines, 12345));
  EXPECT_EQ(legend.GetCellObject(0, 0)->GetID(), a);
  EXPECT_TRUE(legend.IsRowShown(0, {}));
}

TEST_F(LegendDrawingTest, ATraceTheOwnerDoesNotNameIsNamedByItsSource) {
  const long unnamed = AddCurve(10);  // the owner knows traces 7 to 9 only
  LegendDrawing& legend = Legend();
  std::vector<AString> lines;
  ASSERT_TRUE(legend.DescribeDataSource(lines, unnamed));
  ASSERT_FALSE(lines.empty());
  // The fallback name is made from the trace number, not from the "y" text that AddCurve passes to
  // the plot.
  EXPECT_EQ(lines.front(), L"Trace 10");
}

// A title is the characteristic's name followed by its argument values in order. The argument
// names "lo" and "hi" and the function name "RiseTime" do not appear, and without arguments there
// are no brackets.
TEST_F(LegendDrawingTest, CharacteristicTitlesListTheirArguments) {
  PropList args(1);
  args.AddTextProp(L"lo", L"10", MakePropFlags(256));
  args.AddTextProp(L"hi", L"90", MakePropFlags(256));
  TraceCharacteristicsParameters parameters(L"rise", L"RiseTime", args, {});
  TraceCharacteristicsDataSource withArgs(1, parameters, nullptr);
  EXPECT_EQ(LegendDrawing::GetCharacteristicTitle(withArgs), AString(L"rise(10, 90)"));
  TraceCharacteristicsDataSource plain(
      2, TraceCharacteristicsParameters(L"avg", L"Avg", PropList(1), {}), nullptr);
  EXPECT_EQ(LegendDrawing::GetCharacteristicTitle(plain), AString(L"avg"));

  AddCharacteristics(1);
  LegendDrawing& legend = Legend();
  EXPECT_EQ(legend.GetCharacteristicTitle(500), AString(L"tc0"));
  // The overload taking an id looks the characteristic up in the plot. An unknown id gives an
  // empty text and also raises an assertion, which the sink records for the check below.
  EXPECT_EQ(legend.GetCharacteristicTitle(777), AString());
  EXPECT_TRUE(
      diag::AssertSink::Has("A trace characteristic's title is asked for an id the plot has"));
}

TEST_F(LegendDrawingTest, ValuesUseThePlotNumberFormatAndMissingOnesReadNotMeasured) {
  const long a = AddCurve(7);
  const long b = AddCurve(8);
  AddCharacteristics(1);
  // Set before the legend is built, and for the first curve only, so that one row has a value and
  // the other has none.
  TraceChars().GetDataMgrForEdit().SetValue(500, a, 1.5);
  LegendDrawing& legend = Legend();
  // GetCell takes the column first. Column 1 is the single characteristic, and the rows follow the
  // order in which the curves were added.
  auto text = [&](int row) {
    return dynamic_cast<CTableTextCell*>(legend.GetCell(1, row))->GetText();
  };
  const PlotRenderAttribute* render = nullptr;
  Doc(*m_plot).GetDocAttribServer().GetAttribute(&render, -1);
  ASSERT_NE(render, nullptr);
  // Puts together a printf format from the plot's own settings, so the test does not depend on
  // their defaults. A width of 10 and a precision of 4 without scientific notation would give
  // "%10.4f".
  const AString format =
      AString::Format(L"%%%d.%d%ls", render->GetFieldWidth(), render->GetPrecision(),
                      render->GetUseScientificNotation() ? L"E" : L"f");
  EXPECT_EQ(text(0), AString::Format(format.c_str(), 1.5));
  // A value that is missing was not measured: "-", as elsewhere.
  EXPECT_EQ(text(1), AString(L"-"));
  // The dash is only how the cell reads: the data manager itself reports the value as absent
  // through its return value.
  double value = 0;
  EXPECT_FALSE(TraceChars().GetDataMgr().GetCharacteristicValue(value, 500, b));
  EXPECT_TRUE(TraceChars().GetDataMgr().GetCharacteristicValue(value, 500, a));
  EXPECT_EQ(value, 1.5);
}

TEST_F(LegendDrawingTest, SizeLimitsDependOnTheDockModeAndTheFirstColumns) {
  AddCurve(7);
  LegendDrawing& legend = Legend();
  // The layout starts without column widths, so the fixed minimum widths apply: 1000 while the
  // legend floats and 500 once it is docked.
  CTableLayout layout;
  RectSizeConstraints limits;
  legend.GetSizeConstraints(limits, layout, nullptr, nullptr);
  int value = 0;
  EXPECT_TRUE(limits.GetMaxX(value));
  EXPECT_EQ(value, 5000);
  limits.GetMaxY(value);
  EXPECT_EQ(value, 7500);
  limits.GetMinX(value);
  EXPECT_EQ(value, 1000);
  Attribute().SetDockMode(DM_RIGHT);
  EXPECT_EQ(legend.GetDockMode(), DM_RIGHT);
  legend.GetSizeConstraints(limits, layout, nullptr, nullptr);
  limits.GetMaxY(value);
  EXPECT_EQ(value, 10000);
  limits.GetMinX(value);
  EXPECT_EQ(value, 500);
  // With columns laid out, the minimum becomes the sum of the first two widths, 40 + 25 = 65, in
  // place of the fixed 500. It is then no longer a logical size, which the last check confirms.
  layout.m_numColumns = 2;
  layout.SetColumnWidth(0, 40, false);
  layout.SetColumnWidth(1, 25, false);
  legend.GetSizeConstraints(limits, layout, nullptr, nullptr);
  limits.GetMinX(value);
  EXPECT_EQ(value, 65);
  EXPECT_FALSE(limits.IsMinWidthConstraintLogical());
}

TEST_F(LegendDrawingTest, ARowProbeMovesOnlyAFloatingLegendAndShowsTruncatedLines) {
  const long a = AddCurve(7);
  LegendDrawing& legend = Legend();
  auto floating = legend.CreateCellHit(a);
  auto* hit = dynamic_cast<ProbeLegendCurveHit*>(floating.get());
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->IsMovable());
  // A clone has to keep the movable state, or a copied hit would behave differently from the one
  // it was made from.
  EXPECT_TRUE(dynamic_cast<ProbeLegendCurveHit*>(hit->Clone().get())->IsMovable());
  std::vector<AString> lines;
  EXPECT_FALSE(hit->GetTooltip(lines));  // drawn in full

  Attribute().SetDockMode(DM_LEFT);
  auto docked = legend.CreateCellHit(a);
  EXPECT_FALSE(dynamic_cast<ProbeLegendCurveHit*>(docked.get())->IsMovable());
  // The id belongs to no curve of the legend. The cast gives null both for a missing hit and for a
  // hit of another type, so the check accepts either.
  EXPECT_EQ(dynamic_cast<ProbeLegendCurveHit*>(legend.CreateCellHit(4242).get()), nullptr);
}

TEST_F(LegendDrawingTest, ATruncatedCurveRowAppendsItsLinesToTheTooltip) {
  // 300 wide letters cannot fit in the curve column, which forces the row to be cut when it is
  // drawn.
  const AString longName(std::wstring(300, L'W').c_str());
  m_owner.AddTrace(10, longName);
  const long a = AddCurve(10);
  LegendDrawing& legend = Legend();
  auto* overlay = new OverlayLayoutAttribute();
  overlay->SetLayout(RECT{0, 0, 5000, 5000}, false, false);
  m_view->GetViewAttrServer()->SetAttrib(overlay, kDrawingID);
  // Layout, drawing and hit must come in this order: DrawTable needs the screen layout this call
  // stores, and the tooltip has lines to give only once drawing has cut the row.
  ASSERT_TRUE(legend.LayoutForScreen(m_view->GetScreenDevice(), m_view.get()));
  legend.DrawTable(m_device.get(), *legend.GetScreenLayout(1), m_view.get());
  auto hit = legend.CreateCellHit(a);
  ASSERT_NE(hit, nullptr);
  // The hit alone among the hits leaves the caller's lines in place.
  std::vector<AString> lines{L"kept"};
  ASSERT_TRUE(hit->GetTooltip(lines));
  // The lines are appended after the caller's own. The last, empty one is the curve's empty
  // solution name, which still takes a line.
  EXPECT_EQ(lines, (std::vector<AString>{L"kept", longName, L""}));

  // Every part switched off since the row was drawn: no text, so no tooltip.
  Attribute().SetShowTraceName(false);
  Attribute().SetShowSolutionName(false);
  lines.clear();
  EXPECT_FALSE(hit->GetTooltip(lines));
  EXPECT_TRUE(lines.empty());
}

TEST_F(LegendDrawingTest, ACommandWithTheLegendFlagRebuildsIt) {
  AddCurve(7);
  LegendDrawing& legend = Legend();
  // Added after the legend was built, so it still has one row. The row count therefore tells
  // whether a command caused a rebuild.
  AddCurve(8);
  EmptyCommand plain;
  auto* unrelated = new CPlotVelmarCommandInfo();
  // Flag 2 is a neighbour of the one the legend listens to; it must be ignored although it is set
  // for the same owner.
  unrelated->SetOwnerChangeFlag(m_owner.GetID(), 2);
  m_owner.AddCommandInfo(&plain, unrelated, kPlotVelmarCommandInfoKey);
  EXPECT_FALSE(legend.OnUpdateCommand(&plain));
  EXPECT_EQ(legend.GetNumRows(), 1u);

  // A fresh command, so the flag in the first record has no part in this result.
  EmptyCommand flagged;
  auto* record = new CPlotVelmarCommandInfo();
  record->SetOwnerChangeFlag(m_owner.GetID(), 3);  // the bit of value 8
  m_owner.AddCommandInfo(&flagged, record, kPlotVelmarCommandInfoKey);
  EXPECT_TRUE(legend.OnUpdateCommand(&flagged));
  EXPECT_EQ(legend.GetNumRows(), 2u);
}

TEST_F(LegendDrawingTest, ATransposedLegendRefusesRowSyncing) {
  for (int i = 0; i < 3; ++i) AddCurve(7 + i);
  AddCharacteristics(7);
  LegendDrawing& legend = Legend();
  ASSERT_TRUE(legend.IsTransposed());
  // The sync attribute is supplied so that the refusal below comes from the transposed table and
  // not from a missing attribute.
  auto* sync = new DockableLegendSyncLayoutAttribute();
  m_view->GetViewAttrServer()->SetAttrib(sync, kDrawingID);
  CTableLayout layout;
  bool useRect = false;
  RECT rect{};
  legend.SyncRowLayouts(layout, useRect, rect, nullptr, nullptr, m_view.get(), DM_RIGHT);
  EXPECT_TRUE(diag::AssertSink::Has("!\"Require non transposed table for syncing row layouts\""));
  EXPECT_FALSE(useRect);
}

TEST_F(LegendDrawingTest, ASyncedBottomReserveShortensTheDockedLegendOnlyWithinItsHeight) {
  AddCurve(7);
  LegendDrawing& legend = Legend();
  auto* sync = new DockableLegendSyncLayoutAttribute();
  m_view->GetViewAttrServer()->SetAttrib(sync, kDrawingID);
  OverlayLayoutAttribute overlay;
  overlay.SetLayout(RECT{0, 0, 2000, 1000}, false, false);
  // The rectangle is 1000 high and only a reserve strictly between 0 and that height is applied:
  // 300 gives a bottom of 1000 - 300 = 700. A reserve of 1000 would leave no height and 1500 a
  // negative one, so both are refused, and 0 changes nothing.
  for (const auto& [offset, moved] : {std::pair{300, true}, std::pair{1000, false},
                                      std::pair{1500, false}, std::pair{0, false}}) {
    // Edited through the pointer already given to the view's server, so the legend sees each new
    // reserve without another SetAttrib.
    sync->SetBottomReserve(offset);
    RECT rect{};
    EXPECT_EQ(legend.AdjustOverlayRect(rect, overlay, m_view.get()), moved) << offset;
    if (moved) {
      EXPECT_EQ(rect.top, 0);
      EXPECT_EQ(rect.bottom, 1000 - offset);
    }
  }
}

TEST_F(LegendDrawingTest, VariationKeysAreRebuiltWhenTheyParseAndShownRawOtherwise) {
  const long a = AddCurve(7);
  LegendDrawing& legend = Legend();
  Attribute().SetShowVariationKey(true);
  // A format unlike the plot's, to show which one is used: "%.3g" would turn the first key into
  // x=3.14 instead of x=3.1416. The call returns the old format, which is put back at the end.
  const AString previous = Units::SetDefaultDoubleFormat(L"%.3g");
  struct Case {
    const wchar_t* key;
    std::vector<AString> lines;
  };
  const Case cases[] = {
      // The numbers read out as the plot's other numbers are, whatever the default format;
      // a unit the text names takes its prefix, a text after the number that names none stays.
      {L"x=3.14159265358979", {L"Trace A", L"sol", L"x=3.1416"}},
      {L"f=2.5e9Hz,w='a b' n=7turns", {L"Trace A", L"sol", L"f=2.5000GHz w='a b' n=7.0000turns"}},
      {L"not a key", {L"Trace A", L"sol", L"not a key"}},
      {L"", {L"Trace A", L"sol"}},
  };
  for (const Case& c : cases) {
    std::vector<AString> lines;
    legend.GetCurveLines(lines, TextedCurve(a, L"sol", c.key));
    EXPECT_EQ(lines, c.lines) << c.key;
    // The default format is shared by the whole process, so building the lines must leave it as it
    // was.
    EXPECT_EQ(Units::GetDefaultDoubleFormat(), AString(L"%.3g")) << c.key;
  }
  Units::SetDefaultDoubleFormat(previous);
}

}  // namespace

namespace {
TEST_F(LegendDrawingTest, CurveRowsDrawTheirLines) {
  AddCurve(7);
  AddCurve(8);
  LegendDrawing& legend = Legend();
  auto* overlay = new OverlayLayoutAttribute();
  overlay->SetLayout(RECT{0, 0, 5000, 5000}, false, false);
  m_view->GetViewAttrServer()->SetAttrib(overlay, kDrawingID);
  ASSERT_TRUE(legend.LayoutForScreen(m_view->GetScreenDevice(), m_view.get()));
  const CTableLayout layout = *legend.GetScreenLayout(1);
  // Discards whatever the layout pass recorded, so that only the calls made by DrawTable are
  // compared.
  m_recorder.ClearCalls();
  legend.DrawTable(m_device.get(), layout, m_view.get());
  std::vector<std::string> texts;
  for (const vgl_DrawCall* call : Texts()) texts.push_back(call->text);
  // The header comes first, then the rows in the order they were added. The empty solution names
  // lead to no text call, although they count as lines in a description.
  EXPECT_EQ(texts, (std::vector<std::string>{"Curve Info", "Trace A", "Trace B"}));
}

}  // namespace

namespace {

// The legend of a rectangular plot, with its real curve mediator and group: the Y axes, scale
// factors and selection it reads come from the curves the plot links.
class CartesianLegendTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    for (long trace : {1, 2, 3}) m_owner.AddTrace(trace, AString::Format(L"Trace %ld", trace));
    NewPlot();
  }
  void TearDown() override {
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  void NewPlot() {
    // The old plot is destroyed before the next is created; assigning directly would have both
    // alive on the same owner for a moment.
    m_plot.reset();
    m_plot = CreatePlot(&m_owner);
    const CRect size(0, 0, 640, 480);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, &size));
  }
  PlotDoc& DocI() { return Doc(*m_plot); }
  // A curve of the trace on the Y axis (1 .. 4); answers its data-source id.
  long AddCurve(long traceID, int yAxis) {
    static const std::vector<double> kX{0, 1, 2};
    static const std::vector<double> kY{1, 2, 3};
    return m_plot->AddTrace(L"", L"y", L"", 3, kX.begin(), kY.begin(), Units::knone,
                            static_cast<rep::YAxis>(yAxis), TRACE_CONTINUOUS, 0, false, traceID, 1,
                            false, nullptr);
  }
  // Reaches the group through the plot's own display manager and mediator. The casts rely on the
  // plot being a rectangular one.
  CartesianCurveGroup& Group() {
    auto* manager = dynamic_cast<BaseDisplayTypeManager*>(DocI().GetDisplayTypeManager());
    auto* mediator = dynamic_cast<CartesianCurveMediator*>(manager->GetCurveMediatorForEdit());
    return *mediator->GetCurveGroup();
  }
  // Curves are known here by data-source id, while selection and scaling work with the curve's
  // drawing. This leads from one to the other.
  const ICurveDrawing& CurveDrawingOf(long sourceID) {
    return *Group().GetCurveDrawingForSource(sourceID);
  }
  // The plot's own legend, rebuilt from what the plot holds now.
  LegendDrawing& Legend() {
    // The curves are brought up to date first, because the legend's own Synchronize reads their
    // axes and scale factors.
    DocI().SynchronizeCurveData(false, nullptr);
    std::list<IPlotDrawing*> drawings;
    DocI().GetDisplayTypeManager()->GetDrawingsForEdit(DocI().GetIDForStockSource(L"Legend"),
                                                       drawings);
    auto* legend = drawings.size() == 1 ? dynamic_cast<LegendDrawing*>(drawings.front()) : nullptr;
    EXPECT_NE(legend, nullptr);
    legend->Synchronize();
    return *legend;
  }
  static std::vector<AString> Lines(const LegendDrawing& legend, long curve) {
    std::vector<AString> lines;
    EXPECT_TRUE(legend.DescribeDataSource(lines, curve));
    return lines;
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
};

TEST_F(CartesianLegendTest, TheYAxisColumnShowsOnlyWhenAnAxisOfSeveralHoldsTwoCurves) {
  struct Case {
    std::vector<int> axes;  // the Y axis of trace 1, 2, 3
    bool shown;
  };
  // The first case has two axes with two curves on Y1, so the column is needed to tell them apart.
  // The second has two axes with one curve each, the third a single axis, and neither shows it.
  for (const Case& c : {Case{{2, 1, 1}, true}, Case{{1, 2}, false}, Case{{1, 1, 1}, false}}) {
    // Each case needs an empty plot, or the curves of the earlier cases would be counted too.
    NewPlot();
    for (std::size_t i = 0; i < c.axes.size(); ++i) AddCurve(static_cast<long>(i) + 1, c.axes[i]);
    LegendDrawing& legend = Legend();
    EXPECT_EQ(Headers(legend).size(), c.shown ? 2u : 1u) << c.axes.size() << " curves";
    EXPECT_EQ(legend.GetNumRows(), c.axes.size());
  }
}

TEST_F(CartesianLegendTest, TheYAxisColumnNamesEachCurvesAxisSortedAscending) {
  // The curve on Y2 is added last but has to end up in the first row, so the sort must really move
  // it.
  const long first = AddCurve(1, 1);
  const long second = AddCurve(2, 1);
  const long onY2 = AddCurve(3, 2);
  LegendDrawing& legend = Legend();
  ASSERT_EQ(Headers(legend), (std::vector<AString>{L"Curve Info", L"Y Axis"}));
  EXPECT_EQ(legend.GetColumnHeaderCell(1)->GetSortState(), CTableHeaderCell::kSortAscending);
  std::vector<long> curves;
  std::vector<AString> names;
  for (int row = 0; row < 3; ++row) {
    curves.push_back(legend.GetCellObject(0, row)->GetID());
    names.push_back(dynamic_cast<CTableTextCell*>(legend.GetCell(1, row))->GetText());
  }
  // Y2 takes the name of its one trace, which sorts before Y1's; equal names keep the legend's
  // order.
  EXPECT_EQ(curves, (std::vector<long>{onY2, first, second}));
  EXPECT_LT(names[0], names[1]);
  EXPECT_EQ(names[1], names[2]);
  EXPECT_FALSE(names[0].IsEmpty());
}

// A curve the best vertical fit scaled names its factor after its trace's name, as every other
// number on the plot reads: the one read-out text, with the display's digits, reading back as
// the factor.
TEST_F(CartesianLegendTest, AScaledCurveNamesItsFactorAsEveryReadoutDoes) {
  const long curve = AddCurve(1, 1);
  const long drawing = CurveDrawingOf(curve).GetDrawingID();
  // Fetched once only: another Legend() call would synchronise the curves and lose the factors the
  // lambda sets.
  LegendDrawing& legend = Legend();
  // A synchronisation of the plot forgets the factors: set after it, the legend rebuilt alone.
  auto scale = [&](double factor) {
    Group().GetGroupDataForEdit().GetVisualScaling().SetScale(drawing, factor);
    legend.Synchronize();
    return Lines(legend, curve).front();
  };
  // The factor is a double distinct from 1, yet close enough to count as unscaled, so rounding
  // noise from a fit adds no text.
  EXPECT_EQ(scale(1.0 + 1e-15), AString(L"Trace 1"));
  const ReadoutText::Style style = PlotUtils::GetReadoutStyle(&DocI());
  for (const double factor : {2.0, 2.5, 1000.0, 1.0 / 3.0, 0.04321, 1.25e-7, 6.02e23}) {
    SCOPED_TRACE(factor);
    const AString line = scale(factor);
    // "Trace 1 x " is exactly ten characters, so Mid(10) is the factor alone.
    ASSERT_EQ(line.Left(10), AString(L"Trace 1 x ")) << line.ToUtf8();
    const AString number = line.Mid(10);
    EXPECT_EQ(number, ReadoutText::Number(factor, style)) << line.ToUtf8();
    double read = 0.0;
    // Parse answers how many characters it consumed; equality with the full length means nothing
    // follows the number.
    ASSERT_EQ(NumberText::Parse(number.str(), read), number.str().size()) << line.ToUtf8();
    // Four significant digits at least: within half a unit in the fourth.
    EXPECT_GE(ReadoutText::SignificantDigits(number), 4) << line.ToUtf8();
    // The bound is relative. Rounding to four digits is worst just above a power of ten, 0.0005 in
    // 1.000, which is 5e-4. One third read as 0.3333 is off by about 3.3e-5, where about 1.7e-4 is
    // allowed.
    EXPECT_LE(std::fabs(read - factor), 5e-4 * std::fabs(factor)) << line.ToUtf8();
  }
}

TEST_F(CartesianLegendTest, ASelectedCurveDimsEveryOtherCurvesCells) {
  const long a = AddCurve(1, 1);
  AddCurve(2, 1);
  AddCurve(3, 1);
  LegendDrawing& legend = Legend();
  // Asks the legend afresh on each call, so a selection change must show without a rebuild.
  // IsCellDimmed takes the row first, unlike GetCell.
  auto dimmed = [&] {
    std::vector<bool> rows;
    for (int row = 0; row < 3; ++row) rows.push_back(legend.IsCellDimmed(row, 0));
    return rows;
  };
  EXPECT_EQ(dimmed(), (std::vector<bool>{false, false, false}));
  ASSERT_TRUE(DocI().GetSelectionManager().SetSelection(CurveDrawingOf(a), false));
  EXPECT_EQ(dimmed(), (std::vector<bool>{false, true, true}));
  DocI().GetSelectionManager().ClearSelectionList();
  EXPECT_EQ(dimmed(), (std::vector<bool>{false, false, false}));
}

// Legend() synchronises only the curve data, so this test runs the document's full synchronisation
// before it.
TEST_F(CartesianLegendTest, ShownCurvesAreDrawnPlainInTheLegend) {
  AddCurve(1, 1);
  AddCurve(2, 2);
  DocI().Synchronize(nullptr);  // the curves take their traces' state from the owner
  LegendDrawing& legend = Legend();
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column)
      EXPECT_TRUE(legend.IsCellObjectVisible(row, column)) << row << ", " << column;
}

}  // namespace
