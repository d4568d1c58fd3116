// The marker table and the delta-marker table over a plot kind whose read-out columns, curve
// values and curve drawings each test sets: rows and columns, sweep columns, the centred
// "-" of no value, differences and slopes, probes, highlights, host commands, and the tables the
// link visitor and the data dump make.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "CurveBuildTestSource.h"
#include "MarkerTestKind.h"
#include "TableTestSupport.h"
#include "attributes/CBodeDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianMarkerRenderAttribute.h"
#include "attributes/CNyquistDeltaMarkerRenderAttribute.h"
#include "attributes/CPolarDeltaMarkerRenderAttribute.h"
#include "attributes/CSmithDeltaMarkerRenderAttribute.h"
#include "attributes/CSmithMarkerRenderAttribute.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "datamodel/CMarkerLegendDataSource.h"
#include "engine/BaseDataSourceLinkVisitor.h"
#include "engine/GdiUtil.h"
#include "interaction/SelectionModeHoverHighlighter.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "plot/BasicUIFSM.h"
#include "plot/CDrawingHighlightContext.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveDataSource.h"
#include "plot/IMarkerHighlightData.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotRenderAttribute.h"
#include "probes/IPlotProbeHitVisitor.h"
#include "properties/CDeltaMarkerTableProperty.h"
#include "properties/CMarkerTableProperty.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SamplePlotView.h"
#include "tables/CDeltaMarkerLegendDrawing.h"
#include "tables/CDeltaMarkerNameCell.h"
#include "tables/CMarkerLegendDrawing.h"
#include "tables/CMarkerNameCell.h"
#include "tables/CProbeLegendMarkerHit.h"
#include "tables/CTableHeaderCell.h"
#include "tables/CTableTextCell.h"
#include "tables/LegendDrawing.h"
#include "tables/ProbeLegendCurveHit.h"

namespace {

// MarkerTable() gives its tables this id and DeltaTable() the next one, so a marker table and a
// delta table of one test differ in drawing id. Two tables from the same helper share it.
constexpr long kTableID = 930;
constexpr auto kNone = Units::knone;
constexpr auto kVolt = Units::kVolt;
constexpr auto kMillivolt = Units::kMillivolt;

// The number is in SI whatever the unit is; the unit only says how the value is shown. V(150e-6,
// kMillivolt) is 150 microvolts shown in millivolts, not 150e-6 of a millivolt.
Value V(double si, Units::FullUnitType unit = kNone) { return Value(si, unit); }

// The marker kind with the read-out columns, coordinate kind and curve values each test gives,
// and curve drawings (id source * 10) for the curves the test adds.
class TableKindManager : public CurveKindManager {
 public:
  using CurveKindManager::CurveKindManager;
  int GetCoordinateKind() const override { return s_kind; }
  // The names are read anew at each call, so a test may change s_names between two tables of one
  // plot. The caller's vector is replaced, not added to.
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override {
    names.clear();
    for (const wchar_t* name : s_names) names.push_back({name, 1});
    return static_cast<int>(names.size());
  }
  // Says under which coordinate name each value of the curve belongs. A curve without an entry
  // fills the first two names; with {0, 2} its second value belongs to the third name and the
  // second name gets nothing.
  int GetCoordinateIndicesForCurve(std::vector<int>& indices, long drawing) const override {
    const auto it = s_indices.find(drawing);
    indices = it == s_indices.end() ? std::vector<int>{0, 1} : it->second;
    return static_cast<int>(indices.size());
  }
  // A pair of drawing and sweep that no test stored answers false and leaves the caller's vector
  // as it was. That is how a test makes a marker whose curve has no value at its place.
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                        long drawing) const override {
    // The sweep is looked up by exact equality of doubles. OnCurve writes the sweep with %g, six
    // digits, so a sweep such as 0.1234567 would come back as 0.123457 and miss its entry; the
    // tests keep to short numbers.
    const auto it = s_values.find({drawing, sweep.GetValue()});
    if (it == s_values.end()) return false;
    values = it->second;
    return true;
  }
  // A Smith chart's mapping, made visible: screen (x, y) = the stored pair, read back as x, y,
  // x + y and x * y.
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values, long,
                                 const IPlotRefreshContext&) const override {
    if (values.size() < 2) return false;
    // The cast cuts the fraction off, so a pair survives the way to the screen and back only if
    // both numbers are whole.
    x = static_cast<int>(values[0].GetValue());
    y = static_cast<int>(values[1].GetValue());
    return true;
  }
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext&) const override {
    // The pair (3, 4) reads back as 3, 4, 7 and 12. Four different results show which value landed
    // in which column.
    values = {V(x), V(y), V(x + y), V(x * y)};
    return true;
  }
  // The map keeps ownership. An entry erased from s_drawings is answered with null from then on,
  // which is how a test lets a curve go while its marker stays.
  const ICurveDrawing* FindCurveDrawing(long id) const override {
    const auto it = s_drawings.find(id);
    return it == s_drawings.end() ? nullptr : it->second.get();
  }
  const ICurveMediator* GetCurveContainer() const override { return s_mediator; }
  // A source without an entry gives an empty list and 0, so only the drawings a test registered
  // can be highlighted by a hover.
  unsigned GetDrawings(long source, std::list<const IPlotDrawing*>& out) const override {
    out.clear();
    const auto it = s_bySource.find(source);
    if (it != s_bySource.end()) out.assign(it->second.begin(), it->second.end());
    return static_cast<unsigned>(out.size());
  }
  // Every source of the plot is shown in every view but the ones hidden there.
  unsigned GetAllVisibleDrawings(DrawingMap& out,
                                 const IPlotRefreshContext& context) const override {
    out.clear();
    for (const IPlotDataSource* source : m_doc.GetDisplayDataManager().GetSourceList()) {
      // A hidden source gets no key at all, rather than a key with an empty list. The shown ones
      // all share one stand-alone drawing, since the tests look at which sources are present and
      // not at what they are drawn with.
      if (!s_hidden.count({context.GetViewID(), source->GetID()}))
        out[source->GetID()] = {&s_anyDrawing};
    }
    return static_cast<unsigned>(out.size());
  }

  // The plot creates its manager itself, through the maker given in SetUp, so the settings are
  // static and a test can change them without holding the object. They outlive a test: a new one
  // that tests change needs its reset in SetUp too.
  inline static int s_kind = 0;
  inline static std::vector<const wchar_t*> s_names;
  // Keyed by drawing id, which is the curve's source id times 10, not by the source id.
  inline static std::map<long, std::vector<int>> s_indices;
  // Keyed by drawing id and sweep in SI. Each value list is parallel to the indices of
  // GetCoordinateIndicesForCurve, so its length should match theirs.
  inline static std::map<std::pair<long, double>, std::vector<Value>> s_values;
  // Each drawing refers to a source held in the fixture's m_sources, so the entries have to go
  // before the fixture's members do.
  inline static std::map<long, std::unique_ptr<SampleCurveDrawing>> s_drawings;
  // Not owned. A test may point it at a mediator on its own stack, and it is set back to null in
  // TearDown.
  inline static const ICurveMediator* s_mediator = nullptr;
  inline static FakeDrawing s_anyDrawing{1};
  // (view id, source id) pairs hidden in the view.
  inline static std::set<std::pair<long, long>> s_hidden;
  // The drawings of each source id, as the hover highlighter looks them up.
  inline static std::map<long, std::vector<const IPlotDrawing*>> s_bySource;
};

// A Cartesian mediator that draws every curve at the visual scale factor 1000.
class ScalingMediator : public CartesianCurveMediator {
 public:
  explicit ScalingMediator(IPlotDoc* doc) : CartesianCurveMediator(nullptr, doc, nullptr) {}
  // Only Y is scaled: a curve point of X 1 and Y 2500 is shown as 1.00 and 2500 / 1000 = 2.50.
  bool GetVisualYScale(double& scale, const ICurveDrawing&) const override {
    scale = 1000.0;
    return true;
  }
};

// Marker highlight data naming the ids.
class Highlight : public IMarkerHighlightData {
 public:
  explicit Highlight(std::vector<long> ids) : m_ids(std::move(ids)) {}
  // The address leaves as void*, so it has to be that of the IMarkerHighlightData part. With this
  // single base the two agree; with another base listed first, the result would need a cast to the
  // interface.
  void* GetInterface(const std::type_info& type) override {
    return type == typeid(IMarkerHighlightData*) ? this : nullptr;
  }
  const std::vector<long>& GetMarkerIDs() const override { return m_ids; }

 private:
  std::vector<long> m_ids;
};

// A command that does nothing itself. A table's answer to it therefore depends only on the record
// a test attaches with AddCommandInfo.
class EmptyCommand : public VelmarCommand {
 public:
  EmptyCommand() : VelmarCommand(nullptr, nullptr, L"Tables") {}
};

// Fixture for both tables. A table takes its rows and columns when it is made and again at a
// rebuild, so a test first sets values, markers and attributes and then calls MarkerTable() or
// DeltaTable(); what it changes later shows only after Synchronize(), a rebuilding command or in a
// new table.
class MarkerTableTest : public MarkerPlotTest {
 protected:
  void SetUp() override {
    MarkerPlotTest::SetUp();
    TableKindManager::s_kind = 0;
    TableKindManager::s_names = {L"X", L"Y1", L"Y2"};
    TableKindManager::s_indices.clear();
    TableKindManager::s_values.clear();
    TableKindManager::s_drawings.clear();
    TableKindManager::s_mediator = nullptr;
    TableKindManager::s_hidden.clear();
    TableKindManager::s_bySource.clear();
    // The plot of the base fixture goes first, since the plot wanted here must be created with the
    // makers below in force.
    m_plot.reset();
    const PlotKindMakers makers{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new TableKindManager(doc, type);
        },
        [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
    // Set before InitPlot builds the plot of kType, so that the plot gets a TableKindManager and a
    // FakePlotView in place of the kind's own.
    SetPlotKindOverride(kType, &makers);
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), kType, "P1", nullptr, nullptr));
    // The test metrics give text a fixed width per character, which the tests of cell widths count
    // on.
    VKIFontMetrics::SetCurrent(VKIFontMetrics::Test());
    // View id 1, 1000 by 800 pixels. The test of markers hidden in one view replaces it with a
    // view of id 2.
    m_view = std::make_unique<TableViewContext>(1, TheDoc().GetAttributeManager(), 1000, 800);
    // Everything a table draws ends up in m_recorder as a list of calls, which the tests search
    // for texts, colours and depths.
    m_device =
        std::make_unique<CDrawFun3DDevice>(&m_recorder, IDraw3DDevice::kScreenDevice, 1000, 800);
    m_curves.clear();
    AddCurve(1, L"Trace1", L"Freq");
    // Comes last, so that asserts raised while the plot was built don't count. A test that looks
    // for an assert then finds only its own.
    diag::AssertSink::Reset();
  }
  void TearDown() override {
    // The mediator and the drawings in s_bySource may be locals of the test body, which are gone
    // by now. The pointers are dropped before anything below is destroyed and could follow them.
    TableKindManager::s_mediator = nullptr;
    TableKindManager::s_bySource.clear();
    // The tables go while the document, the view and the curve drawings they work with still
    // exist; the drawings follow, and the base fixture takes the plot down at the end.
    m_tables.clear();
    TableKindManager::s_drawings.clear();
    m_view.reset();
    MarkerPlotTest::TearDown();
  }

  PlotDoc& TheDoc() { return Doc(*m_plot); }
  // A curve of the trace (drawing id source * 10) whose trace sweeps the named quantity.
  long AddCurve(long trace, const wchar_t* name, const wchar_t* sweep) {
    m_owner.AddTrace(trace, name).primarySweepName = sweep;
    // The curve's source id is handed out by the manager for the trace, so tests look it up in
    // m_curves by name instead of assuming it equals the trace number.
    const long id = m_mgr->GetCurveDataSourceID(trace, 0);
    CurveKindManager::s_curves[id] = name;
    auto& source = m_sources[id];
    // A two-point curve from (0, 0) to (1, 1). What a marker reads on it comes from s_values, set
    // with Values(), and not from these points.
    source = std::make_unique<CurveBuildTestSource>(std::vector<double>{0, 1},
                                                    std::vector<double>{0, 1}, id);
    // The drawing keeps to the source just stored in m_sources, so the source is created first and
    // must outlive it.
    TableKindManager::s_drawings[id * 10] =
        std::make_unique<SampleCurveDrawing>(id * 10, *source, &TheDoc());
    m_curves[name] = id;
    return id;
  }
  // The curve must have been added, as at() throws for an unknown name. A second call for the same
  // sweep replaces the first, which one test uses to change a unit after the markers exist.
  void Values(const wchar_t* curve, double sweep, std::vector<Value> values) {
    TableKindManager::s_values[{m_curves.at(curve) * 10, sweep}] = std::move(values);
  }
  // The position decides the kind of marker. "Trace1 : Cartesian" attaches it to the curve and the
  // value is then the sweep; a plain number makes a free marker, so "3" and "4" put it at X 3, Y
  // 4.
  long AddMarker(const wchar_t* name, const AString& position, const AString& value) {
    AString error;
    EXPECT_EQ(Markers().AddMarker(error, name, position, value), 0) << error.ToUtf8();
    return m_mgr->GetMarkerMgr().GetMarkerIDByName(name);
  }
  // A marker attached to the curve at the sweep. It may be placed where the curve has no stored
  // values; the table must cope with that too.
  long OnCurve(const wchar_t* name, const wchar_t* curve, double sweep) {
    return AddMarker(name, AString(curve) + L" : Cartesian", AString::Format(L"%g", sweep));
  }
  // Creates the two markers and their pair in one step and returns the id of the pair, not of a
  // marker. The marker ids are looked up by name. Each marker's position and value follow the
  // rules of AddMarker.
  long AddDelta(const wchar_t* a, const AString& posA, const AString& valA, const wchar_t* b,
                const AString& posB, const AString& valB) {
    AString error;
    EXPECT_EQ(Markers().AddDeltaMarker(error, a, posA, valA, b, posB, valB), 0) << error.ToUtf8();
    std::vector<long> ids;
    Markers().GetDeltaMarkerLegend()->GetMarkerIDs(ids);
    // The new pair stands last in the legend's list, which is also the order of the table's rows.
    return ids.back();
  }
  // The editable settings of the marker table on a Cartesian plot. A table already made doesn't
  // follow an edit by itself, so tests change this first and make the table afterwards. Plots of
  // another coordinate kind use an attribute type of their own.
  CMarkerRenderAttribute& MarkerAttribute() {
    bool created = false;
    CCartesianMarkerRenderAttribute* attribute = nullptr;
    TheDoc().GetDocAttribServer().GetAttribForEdit(created, &attribute,
                                                   Markers().GetMarkerLegend()->GetID());
    return *attribute;
  }
  CDeltaMarkerRenderAttribute& DeltaAttribute() {
    bool created = false;
    CCartesianDeltaMarkerRenderAttribute* attribute = nullptr;
    TheDoc().GetDocAttribServer().GetAttribForEdit(created, &attribute,
                                                   Markers().GetDeltaMarkerLegend()->GetID());
    return *attribute;
  }
  void NumberFormat(int width, int precision) {
    // Works on a clone, so that the shared default keeps its format for the tests that follow.
    // With width 4 and precision 2 the value 2.5 reads "2.50".
    PlotRenderAttribute* own = PlotRenderAttribute::GetDefault()->CloneAttribute();
    own->SetFieldWidth(width);
    own->SetPrecision(precision);
    own->SetUseScientificNotation(false);
    TheDoc().GetDocAttribServer().SetAttrib(own, id::invalidID);
  }
  // T must be the delta attribute type of the current coordinate kind. Showing a slope here
  // doesn't force it into the table: polar and Smith tables have no slope columns even then.
  template <class T>
  void ShowAll(long legend, const std::vector<const wchar_t*>& names) {
    bool created = false;
    T* attribute = nullptr;
    TheDoc().GetDocAttribServer().GetAttribForEdit(created, &attribute, legend);
    for (const wchar_t* name : names) {
      // Throws for a name that is no marker column, so a misspelt name ends the test instead of
      // quietly hiding a column.
      const MarkerColumn column = MarkerColumnOf(name).value();
      attribute->SetDeltaColumnShown(true, column);
      attribute->SetSlopeColumnShown(true, column);
      attribute->SetInvertSlopeColumnShown(true, column);
    }
    // Keeps the sweep difference out, so the expected headers consist of coordinate columns only.
    attribute->SetShowDeltaPrimarySweep(false);
  }
  // Makes a new table at each call from the state of that moment. The fixture owns it until
  // TearDown, and the reference stays good when m_tables grows, because the vector moves only the
  // pointers.
  CMarkerLegendDrawing& MarkerTable() {
    auto table =
        std::make_unique<CMarkerLegendDrawing>(kTableID, Markers().GetMarkerLegend(), &TheDoc());
    m_tables.push_back(std::move(table));
    return static_cast<CMarkerLegendDrawing&>(*m_tables.back());
  }
  // The delta counterpart of MarkerTable(), with the same ownership. It needs a delta-marker
  // legend, so a pair has to be added first.
  CDeltaMarkerLegendDrawing& DeltaTable() {
    auto table = std::make_unique<CDeltaMarkerLegendDrawing>(
        kTableID + 1, Markers().GetDeltaMarkerLegend(), &TheDoc());
    m_tables.push_back(std::move(table));
    return static_cast<CDeltaMarkerLegendDrawing&>(*m_tables.back());
  }
  static std::vector<AString> Headers(const CTableDrawing& table) {
    std::vector<AString> texts;
    table.GetHeaderTexts(texts);
    return texts;
  }
  // The row's texts, "" for an empty place.
  static std::vector<AString> Row(const CTableDrawing& table, int row) {
    std::vector<AString> out;
    for (int c = 0; c < static_cast<int>(table.GetNumColumns()); ++c) {
      // A missing cell and a cell that holds no text both read as "", so a blank cell and an
      // absent one look alike here.
      const auto* cell = dynamic_cast<const CTableTextCell*>(table.GetCell(c, row));
      out.push_back(cell ? cell->GetText() : AString());
    }
    return out;
  }
  static AString Cell(const CTableDrawing& table, const AString& header, int row) {
    const int column = table.FindColumnByHeaderText(header);
    const auto* cell = dynamic_cast<const CTableTextCell*>(table.GetCell(column, row));
    // Differs from an empty text, so an expectation of "" can't pass because the cell is missing.
    return cell ? cell->GetText() : AString(L"<none>");
  }
  // Lays the table out in the whole view and draws it on the recorder.
  void Draw(CTableDrawing& table) {
    // The layout is set for this table's drawing id in this view only. The 10000 by 10000
    // rectangle spans the whole view, so no row or column is lost for want of room.
    auto* overlay = new OverlayLayoutAttribute();
    overlay->SetLayout(RECT{0, 0, 10000, 10000}, false, false);
    m_view->GetViewAttrServer()->SetAttrib(overlay, table.GetDrawingID());
    // A failed ASSERT leaves only this helper; the test body goes on, with the calls of an earlier
    // drawing still in the recorder.
    ASSERT_TRUE(table.LayoutForScreen(m_view->GetScreenDevice(), m_view.get()));
    const CTableLayout layout = *table.GetScreenLayout(m_view->GetViewID());
    // Cleared after the layout and before the drawing, so the recorder holds the calls of the
    // latest drawing alone.
    m_recorder.ClearCalls();
    table.DrawTable(m_device.get(), layout, m_view.get());
  }
  // Returns the first text call with exactly this text, or null when it wasn't drawn. The pointer
  // refers into the recorder, so it is used before the next Draw() clears it.
  const vgl_DrawCall* TextCall(const std::string& text) const {
    for (const vgl_DrawCall* call : m_recorder.CallsOf(vgl_Op::Text))
      if (call->text == text) return call;
    return nullptr;
  }
  std::vector<std::string> TextsDrawn() const {
    std::vector<std::string> out;
    for (const vgl_DrawCall* call : m_recorder.CallsOf(vgl_Op::Text)) out.push_back(call->text);
    return out;
  }
  void Select(const IPlotDrawing& drawing) {
    TheDoc().GetSelectionManager().SetSelection(drawing, true);
  }

  // Curve name to source id. The id of the curve's drawing is this times 10.
  std::map<AString, long> m_curves;
  std::map<long, std::unique_ptr<CurveBuildTestSource>> m_sources;
  std::vector<std::unique_ptr<CTableDrawing>> m_tables;
  std::unique_ptr<TableViewContext> m_view;
  // Declared before m_device, which draws on it: members are destroyed in reverse order, so the
  // device goes first.
  vgl_RecordDrawFun m_recorder;
  std::unique_ptr<CDrawFun3DDevice> m_device;
};

// --- The legend base

TEST_F(MarkerTableTest, NoValueReadsOneWayWhateverTheNumberFormat) {
  OnCurve(L"m1", L"Trace1", 1);
  CMarkerLegendDrawing& table = MarkerTable();
  // Width 6 would leave room for padding and precision 0 for no decimals at all, yet the text
  // stays a bare "-". One table serves all formats, so the format is read at each call and must
  // not matter.
  for (const auto& [width, precision] : {std::pair{4, 4}, {1, 0}, {6, 3}, {2, 1}}) {
    NumberFormat(width, precision);
    AString text;
    table.MakeCenteredNotAvailable(text);
    EXPECT_EQ(text, L"-") << width << " " << precision;
  }
}

TEST_F(MarkerTableTest, ACurveMapsToTheSweepColumnOfItsSweepNameIgnoringCase) {
  AddCurve(2, L"Trace2", L"Time");
  const long sameName = AddCurve(3, L"Trace3", L"FREQ");
  const long unknown = AddCurve(4, L"Trace4", L"Volt");
  OnCurve(L"m1", L"Trace1", 1);
  OnCurve(L"m2", L"Trace2", 1);
  CMarkerLegendDrawing& table = MarkerTable();
  std::vector<AString> names;
  ASSERT_EQ(table.GetSweepNames(names), 2);
  // Column 0 holds the marker names, so sweep columns count from 1 and 0 means that the curve has
  // none. Trace3 carries no marker, but its "FREQ" still falls in the Freq column; no marker's
  // curve sweeps "Volt", so Trace4 gets 0.
  EXPECT_EQ(table.GetSweepColumn(m_curves[L"Trace1"]), 1);
  EXPECT_EQ(table.GetSweepColumn(m_curves[L"Trace2"]), 2);
  EXPECT_EQ(table.GetSweepColumn(sameName), 1);
  EXPECT_EQ(table.GetSweepColumn(unknown), 0);
}

TEST_F(MarkerTableTest, OnlyAListedMarkerGivesAHitAndAnIndexPastTheEndNone) {
  const long m1 = OnCurve(L"m1", L"Trace1", 1);
  CMarkerLegendDrawing& table = MarkerTable();
  // An id that isn't in the table's legend gives no hit, rather than a hit without a marker.
  EXPECT_EQ(table.CreateCellHit(m1 + 1000), nullptr);
  std::unique_ptr<IPlotProbeHit> hit = table.CreateCellHit(m1);
  auto* marker = dynamic_cast<CProbeLegendMarkerHit*>(hit.get());
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetMarker()->GetID(), m1);
  EXPECT_EQ(marker->GetLegend(), &table);
  EXPECT_TRUE(marker->IsMovable());
  // Filled beforehand to show that GetTooltip empties the list even though it answers false.
  std::vector<AString> lines{L"stale"};
  EXPECT_FALSE(hit->GetTooltip(lines));
  EXPECT_TRUE(lines.empty());
  EXPECT_NE(dynamic_cast<CProbeLegendMarkerHit*>(hit->Clone().get()), nullptr);

  ASSERT_NE(table.GetMarker(0), nullptr);
  EXPECT_EQ(table.GetMarker(0)->GetID(), m1);
  EXPECT_FALSE(diag::AssertSink::Has("!ACHAR(\"Internal error\")"));
  // Index 1 is one past the only row. It returns null and raises the assert, which the line above
  // shows was not raised by the valid index.
  EXPECT_EQ(table.GetMarker(1), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"Internal error\")"));
}

TEST_F(MarkerTableTest, OnlyTheListedChangesRebuildTheTable) {
  OnCurve(L"m1", L"Trace1", 1);
  // In the cases below the first argument of a flag call is a bit number: 7 sets source flag 0x80,
  // 4 sets 0x10 and 0 sets 1; for the owner, 3 sets 8 and 14 sets 0x4000. The case names give the
  // resulting masks.
  const long legendID = Markers().GetMarkerLegend()->GetID();
  const long owner = m_owner.GetID();
  struct Case {
    const char* what;
    std::function<void(CPlotVelmarCommandInfo&)> record;
    bool rebuilds;
  } cases[] = {
      {"nothing", [](CPlotVelmarCommandInfo&) {}, false},
      {"another owner's marker",
       [&](CPlotVelmarCommandInfo& r) { r.RecordDeletedMarker(5, owner + 1); }, false},
      {"a marker", [&](CPlotVelmarCommandInfo& r) { r.RecordDeletedMarker(5, owner); }, true},
      {"source flag 0x80",
       [&](CPlotVelmarCommandInfo& r) { r.RecordEditedDataSourceWithFlag(7, 77, owner); }, true},
      {"source flag 0x10",
       [&](CPlotVelmarCommandInfo& r) { r.RecordEditedDataSourceWithFlag(4, 77, owner); }, true},
      {"source flag 2",
       [&](CPlotVelmarCommandInfo& r) { r.RecordEditedDataSourceWithFlag(1, 77, owner); }, true},
      {"source flag 1",
       [&](CPlotVelmarCommandInfo& r) { r.RecordEditedDataSourceWithFlag(0, 77, owner); }, false},
      {"owner flag 8", [&](CPlotVelmarCommandInfo& r) { r.SetOwnerChangeFlag(owner, 3); }, true},
      {"owner flag 4", [&](CPlotVelmarCommandInfo& r) { r.SetOwnerChangeFlag(owner, 2); }, true},
      {"owner flag 0x4000", [&](CPlotVelmarCommandInfo& r) { r.SetOwnerChangeFlag(owner, 14); },
       true},
      {"owner flag 2", [&](CPlotVelmarCommandInfo& r) { r.SetOwnerChangeFlag(owner, 1); }, false},
      {"the table's source",
       [&](CPlotVelmarCommandInfo& r) { r.RecordEditedSource(legendID, owner); }, true},
  };
  for (const Case& c : cases) {
    // The table is made with one marker. A second is then added without telling it, so the row
    // count after the command shows whether it really rebuilt and not just what it answered.
    CMarkerLegendDrawing& table = MarkerTable();
    ASSERT_EQ(table.GetNumRows(), 1u);
    OnCurve(L"late", L"Trace1", 3);
    EmptyCommand command;
    auto* record = new CPlotVelmarCommandInfo();
    c.record(*record);
    // The record is filled first and then attached to the command under the key by which it is
    // kept for this owner.
    m_owner.AddCommandInfo(&command, record, kPlotVelmarCommandInfoKey);
    EXPECT_EQ(table.OnUpdateCommand(&command), c.rebuilds) << c.what;
    EXPECT_EQ(table.GetNumRows(), c.rebuilds ? 2u : 1u) << c.what;
    AString error;
    // Brings the legend back to the single marker m1, since "late" would otherwise give the next
    // case's table two rows.
    ASSERT_EQ(Markers().ClearAllMarkers(error), 0);
    OnCurve(L"m1", L"Trace1", 1);
  }
}

// --- Name cells

TEST_F(MarkerTableTest, AMarkerOnASelectedCurveIsBoldAndASelectedMarkerUnderlined) {
  const long m1 = OnCurve(L"m1", L"Trace1", 1);
  Values(L"Trace1", 1, {V(1), V(2)});
  CMarkerLegendDrawing& table = MarkerTable();
  Draw(table);
  ASSERT_NE(TextCall("m1"), nullptr);
  // 600 is taken as the border of bold: a plain name lies below it, the name of a marker on a
  // selected curve at or above it.
  EXPECT_LT(TextCall("m1")->style.weight, 600);
  EXPECT_FALSE(TextCall("m1")->style.underline);

  Select(*TableKindManager::s_drawings.at(m_curves[L"Trace1"] * 10));
  Draw(table);
  EXPECT_GE(TextCall("m1")->style.weight, 600);
  EXPECT_FALSE(TextCall("m1")->style.underline);

  // Cleared first, so that the curve's selection can't make the name bold while the underline of a
  // selected marker is checked.
  TheDoc().GetSelectionManager().ClearSelectionList();
  // Any drawing made over the marker's own data source counts as the marker here; the drawing id
  // 77 has nothing to do with the table.
  SampleDrawing markerDrawing(77, m_mgr->GetPlotDataSource(m1), &TheDoc(),
                              SampleDrawing::Kind::kOther);
  Select(markerDrawing);
  Draw(table);
  EXPECT_LT(TextCall("m1")->style.weight, 600);
  EXPECT_TRUE(TextCall("m1")->style.underline);
  // markerDrawing is a local of this test, so the selection must let go of it before the test
  // returns.
  TheDoc().GetSelectionManager().ClearSelectionList();
}

TEST_F(MarkerTableTest, AHighlightedMarkerIsFramedInTheXorOfBackgroundAndHighlight) {
  const long m1 = OnCurve(L"m1", L"Trace1", 1);
  OnCurve(L"m2", L"Trace1", 2);
  CMarkerLegendDrawing& table = MarkerTable();
  // The table is drawn once before any highlight, and the rectangle the name then has is checked
  // below to be non-empty.
  Draw(table);
  const auto* name = dynamic_cast<CMarkerNameCell*>(table.GetCell(0, 0));
  ASSERT_NE(name, nullptr);
  // The rectangle has its y axis upwards: top is the larger number.
  ASSERT_GT(name->GetNameRect().top, name->GetNameRect().bottom);

  m_recorder.ClearCalls();
  EXPECT_FALSE(table.DrawMarkerHighlight(m_device.get(), m_view.get(), nullptr));
  // Highlight data is given, but it names no marker of this table, so the answer is false and no
  // text is drawn.
  Highlight none({m1 + 1000});
  EXPECT_FALSE(table.DrawMarkerHighlight(m_device.get(), m_view.get(), &none));
  EXPECT_TRUE(m_recorder.CallsOf(vgl_Op::Text).empty());
  Highlight one({m1});
  // Without a device no frame is drawn, so none is reported.
  EXPECT_FALSE(table.DrawMarkerHighlight(nullptr, m_view.get(), &one));
  EXPECT_TRUE(table.DrawMarkerHighlight(m_device.get(), m_view.get(), &one));
  const PlotRenderAttribute* render = nullptr;
  m_view->GetViewAttrServer()->GetAttribute(&render, id::invalidID);
  // Turns a colour part from 0..1 back into a byte, rounded to the nearest. The three bytes are
  // then packed as a COLORREF, with red in the lowest byte, to compare with the XOR of the two
  // colours.
  const auto byte = [](float v) { return static_cast<COLORREF>(v * 255.0f + 0.5f); };
  bool framed = false;
  for (const vgl_DrawCall* call : m_recorder.CallsOf(vgl_Op::Color)) {
    framed |= (byte(call->f[0]) | (byte(call->f[1]) << 8) | (byte(call->f[2]) << 16)) ==
              XorColors(render->GetBackgroundColor(), render->GetHighlightColor());
  }
  EXPECT_TRUE(framed);
  // The coordinates of a call lie in f as x, y, z in turn, so the depths are at 2, 5, 8 and so on.
  // At least one of them must be 100.
  bool atDepth100 = false;
  for (const vgl_DrawCall& call : m_recorder.Calls())
    for (std::size_t k = 2; k < call.f.size(); k += 3) atDepth100 |= call.f[k] == 100.0f;
  EXPECT_TRUE(atDepth100);
}

TEST_F(MarkerTableTest, ANarrowDeltaCellDrawsItsPiecesWhileRoomRemains) {
  const long delta =
      AddDelta(L"longfirstname", L"Trace1 : Cartesian", L"3", L"b2", L"Trace1 : Cartesian", L"4");
  // The test font of 10 pixels: 5 pixels a character.
  LOGFONTA font = DeltaAttribute().GetTableAttribute().GetFontAttribute().GetLogFont();
  // A negative height asks for the character height itself, without the font's internal leading,
  // so 10 pixels are exactly that.
  font.lfHeight = -10;
  DeltaAttribute().GetTableAttributeForEdit().GetFontAttributeForEdit().Set(font);
  CDeltaMarkerLegendDrawing& table = DeltaTable();
  ASSERT_EQ(table.GetNumRows(), 1u);
  Draw(table);
  auto* cell = dynamic_cast<CDeltaMarkerNameCell*>(table.GetCell(0, 0));
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->GetID(), delta);
  // "d(" takes 10 pixels of the cell's width, the first name 65, the comma 5 and the second
  // name 10.
  struct Case {
    // At 40 the prefix leaves 30 pixels, room for six characters, so the name is cut to "lon...".
    // At 78 the full name ends at 75 and the comma no longer fits. At 92 the second name ends at
    // 90, too close for the bracket, which needs 95 and appears at 104.
    int width;
    std::vector<std::string> texts;
  } cases[] = {
      {40, {"d(", "lon..."}},
      {78, {"d(", "longfirstname"}},
      {92, {"d(", "longfirstname", ",", "b2"}},
      {104, {"d(", "longfirstname", ",", "b2", ")"}},
  };
  for (const Case& c : cases) {
    // Measures the column as it stands now, because each case starts from the width the previous
    // one left.
    const auto cellWidth = [&] {
      RECT rect;
      cell->GetCellRect(rect, 0, 0, m_device.get(), m_view.get(), table);
      return static_cast<int>(rect.right - rect.left);
    };
    // ResizeColumn takes the change and not the new width, hence the difference; the next line
    // makes sure the wanted width was reached.
    table.ResizeColumn(0, c.width - cellWidth(), m_device.get(), m_view.get());
    ASSERT_EQ(cellWidth(), c.width);
    m_recorder.ClearCalls();
    EXPECT_TRUE(cell->Draw(0, 0, m_device.get(), m_view.get(), table));
    EXPECT_EQ(TextsDrawn(), c.texts) << c.width;
  }
  // Neither marker highlighted: nothing drawn.
  m_recorder.ClearCalls();
  EXPECT_FALSE(cell->DrawHighlight(m_device.get(), m_view.get(), {4242}, table));
  EXPECT_TRUE(m_recorder.Calls().empty());
  const long second = m_mgr->GetMarkerMgr().GetMarkerIDByName(L"b2");
  // One highlighted marker of the pair is enough, even when it is the second. Without a device
  // nothing can be drawn, so the same request then answers false.
  EXPECT_TRUE(cell->DrawHighlight(m_device.get(), m_view.get(), {second}, table));
  EXPECT_FALSE(cell->DrawHighlight(nullptr, m_view.get(), {second}, table));
}

// --- The marker table

TEST_F(MarkerTableTest, SweepColumnsFollowTheCurvesInAscendingIdWhenShown) {
  AddCurve(2, L"Trace2", L"Time");
  AddCurve(3, L"Trace3", L"Freq");
  // Markers are added against the order of their curves, so row order and column order can be told
  // apart: rows follow the markers as added, columns follow the curve ids. Trace3 shares the Freq
  // column of Trace1 though its marker comes first.
  OnCurve(L"m3", L"Trace3", 5);
  OnCurve(L"m2", L"Trace2", 2);
  OnCurve(L"m1", L"Trace1", 1);
  AddMarker(L"free", L"1", L"2");
  EXPECT_EQ(Headers(MarkerTable()), (std::vector<AString>{L"Name", L"X", L"Y"}));
  MarkerAttribute().SetShowPrimarySweep(true);
  CMarkerLegendDrawing& table = MarkerTable();
  EXPECT_EQ(Headers(table), (std::vector<AString>{L"Name", L"Freq", L"Time", L"X", L"Y"}));
  ASSERT_EQ(table.GetNumRows(), 4u);
  // Rows in list order; each sweep value in its curve's column; a free marker has none.
  EXPECT_EQ(Row(table, 0)[0], L"m3");
  EXPECT_NE(Row(table, 0)[1], AString());
  EXPECT_EQ(Row(table, 0)[2], AString());
  EXPECT_EQ(Row(table, 1)[1], AString());
  EXPECT_NE(Row(table, 1)[2], AString());
  EXPECT_EQ(Row(table, 3)[0], L"free");
  // The two texts are joined, which gives an empty string only if both cells are blank.
  EXPECT_EQ(Row(table, 3)[1] + Row(table, 3)[2], AString());

  // Two curves of one sweep name give one column.
  AString error;
  ASSERT_EQ(Markers().ClearAllMarkers(error), 0);
  OnCurve(L"a", L"Trace1", 1);
  OnCurve(L"b", L"Trace3", 1);
  MarkerAttribute().SetShowPrimarySweep(true);
  EXPECT_EQ(Headers(MarkerTable()), (std::vector<AString>{L"Name", L"Freq", L"X", L"Y"}));
}

// A sweep value reads as a number an engineer reads: in the display unit of its own unit or,
// typed without one, of the curve's sweep; without a unit in the shorter of the fixed and
// scientific forms that still reads the value the fixed form shows.
TEST_F(MarkerTableTest, ASweepValueShowsInItsDisplayUnitOrInTheShortestFormKeepingItsDigits) {
  NumberFormat(1, 4);
  struct Case {
    const wchar_t* typed;
    Units::FullUnitType sweepUnit;
    const wchar_t* shown;
  };
  // Without a unit 1.6e9 would take 15 characters as 1600000000.0000, so the 10 of 1.6000E+09 win.
  // 0.00002 would read 0.0000 in the fixed form and lose its value, so it is scientific as well.
  // 2.5 stays 2.5000, shorter than 2.5000E+00. A unit, typed or from the sweep, brings a prefix
  // instead.
  const Case cases[] = {
      {L"1.6e9", Units::kHertz, L"1.6000GHz"},
      {L"1.6GHz", Units::knone, L"1.6000GHz"},
      {L"1.6e9", Units::knone, L"1.6000E+09"},
      {L"1234567890.5", Units::knone, L"1.2346E+09"},  // no more than a dozen characters
      {L"0.00002", Units::knone, L"2.0000E-05"},
      {L"2.5", Units::knone, L"2.5000"},
  };
  const long id = m_curves.at(L"Trace1");
  for (const Case& c : cases) {
    // A sweep up to 5e9 replaces the 0 to 1 of AddCurve, so that the typed values lie on the
    // curve.
    auto source = std::make_unique<CurveBuildTestSource>(std::vector<double>{0, 5e9},
                                                         std::vector<double>{0, 1}, id);
    source->m_x.SetUnits(c.sweepUnit);
    // The new drawing takes the old one's place while the old source is still held, and only then
    // does m_sources swap its source. In the other order the old drawing would refer to a
    // destroyed source for a moment.
    TableKindManager::s_drawings[id * 10] =
        std::make_unique<SampleCurveDrawing>(id * 10, *source, &TheDoc());
    m_sources[id] = std::move(source);
    AString error;
    Markers().ClearAllMarkers(error);
    AddMarker(L"m1", L"Trace1 : Cartesian", c.typed);
    MarkerAttribute().SetShowPrimarySweep(true);
    CMarkerLegendDrawing& table = MarkerTable();
    ASSERT_EQ(Headers(table)[1], L"Freq");
    EXPECT_EQ(Row(table, 0)[1], c.shown) << AString(c.typed).ToUtf8();
  }
}

TEST_F(MarkerTableTest, ACartesianTableShowsTheFirstNameAndYWhateverAxesAreUsed) {
  NumberFormat(4, 2);
  // The curve uses the third name, Y2, for its second value. The table still heads the column "Y",
  // as a Cartesian table has one Y column for all curves.
  TableKindManager::s_indices[m_curves[L"Trace1"] * 10] = {0, 2};
  // Only sweep 1 has values. The marker "gone" at sweep 7 finds none, which leads to the "-"
  // expected below.
  Values(L"Trace1", 1, {V(1), V(2.5)});
  OnCurve(L"m1", L"Trace1", 1);
  OnCurve(L"gone", L"Trace1", 7);  // no values there
  AddMarker(L"free", L"3", L"4");
  CMarkerLegendDrawing& table = MarkerTable();
  EXPECT_EQ(Headers(table), (std::vector<AString>{L"Name", L"X", L"Y"}));
  EXPECT_EQ(Row(table, 0), (std::vector<AString>{L"m1", L"1.00", L"2.50"}));
  // No value at 7: the marker's own X stays known.
  EXPECT_EQ(Row(table, 1), (std::vector<AString>{L"gone", L"7.00", L"-"}));
  EXPECT_EQ(Row(table, 2), (std::vector<AString>{L"free", L"3.00", L"4.00"}));
  MarkerAttribute().SetColumnShown(false, MarkerColumn::kY);
  EXPECT_EQ(Headers(MarkerTable()), (std::vector<AString>{L"Name", L"X"}));
  // Sorting: names in name order, the rest numerically.
  EXPECT_EQ(table.GetColumnHeaderCell(0)->GetSortKind(), 1);
  EXPECT_EQ(table.GetColumnHeaderCell(1)->GetSortKind(), 2);
  // This is the table made before Y was hidden. It was not rebuilt, so it still has its third
  // column.
  EXPECT_EQ(table.GetColumnHeaderCell(2)->GetSortKind(), 2);
  EXPECT_EQ(table.GetAnchor(), 0);
  EXPECT_EQ(table.GetName(), L"MarkerLegend");
  EXPECT_EQ(table.GetTypeName(), L"MarkerLegend");
}

TEST_F(MarkerTableTest, YValuesAreShownDividedByTheCurvesScaleFactor) {
  NumberFormat(4, 2);
  ScalingMediator mediator(&TheDoc());
  TableKindManager::s_mediator = &mediator;
  Values(L"Trace1", 1, {V(1), V(2500)});
  // The delta table divides before it subtracts or divides further: 2500 and 6000 become 2.5 and
  // 6, so the difference reads 3.50 and the slope over an X step of 2 reads 1.75.
  Values(L"Trace1", 3, {V(3), V(6000)});
  OnCurve(L"m1", L"Trace1", 1);
  AddDelta(L"a", L"Trace1 : Cartesian", L"1", L"b", L"Trace1 : Cartesian", L"3");
  EXPECT_EQ(Row(MarkerTable(), 0), (std::vector<AString>{L"m1", L"1.00", L"2.50"}));
  CDeltaMarkerLegendDrawing& deltas = DeltaTable();
  EXPECT_EQ(Cell(deltas, L"Delta(X)", 0), L"2.00");
  EXPECT_EQ(Cell(deltas, L"Delta(Y)", 0), L"3.50");
  EXPECT_EQ(Cell(deltas, L"Slope(Y)", 0), L"1.75");
}

// A slope is the Y unit per X unit of the values as shown, its inverse the X unit per Y unit;
// a side without a unit leaves its part out ("/s"; "V" over a unitless sweep), and the other's
// quotient is a value of its unit, read with the prefix that suits it, whatever prefix its
// operands are shown in (mV, not thousands of uV; per volt, not per microvolt).
TEST_F(MarkerTableTest, SlopesReadInTheYUnitPerXUnit) {
  NumberFormat(4, 2);
  struct Case {
    Units::FullUnitType x, y;
    const wchar_t* slope;
    const wchar_t* inverse;
  };
  // X goes from 1 to 3 steps and Y from 1 to 5 units, so the first case gives 4 mV / 2 us = 2
  // mV/us. In the second the inverse is 2 s / 4 = 0.5 s, read as 500 ms. In the last X grows by
  // 0.002 and Y by 4 uV: the slope is 0.002 V, read as 2 mV, and the inverse 500 per volt.
  const Case cases[] = {
      {Units::kMicrosecond, Units::kMillivolt, L"2.00mV/us", L"0.50us/mV"},
      {Units::kSecond, kNone, L"2.00/s", L"500.00ms"},
      {kNone, Units::kVolt, L"2.00V", L"0.50/V"},
      {kNone, kNone, L"2.00", L"0.50"},
      {kNone, Units::kMicrovolt, L"2.00mV", L"500.00/V"},
  };
  // A curve and a delta marker (a row) a case.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const AString curve = AString::Format(L"Trace%zu", i + 1);
    // Trace1 was already added in SetUp, so only the later cases need a curve of their own.
    if (i > 0) AddCurve(static_cast<long>(i + 1), curve.c_str(), L"Time");
    // The last case's sweep steps by thousandths: a slope of thousands of its Y unit.
    const double step = i + 1 == std::size(cases) ? 1e-3 : 1.0;
    // One step of X and one unit of Y, converted from the display unit to the SI numbers that V
    // takes: for the first case 1e-6 and 1e-3.
    const double x = Units::ConvertToSI(step, c.x), y = Units::ConvertToSI(1.0, c.y);
    Values(curve.c_str(), 1, {V(1 * x, c.x), V(1 * y, c.y)});
    Values(curve.c_str(), 3, {V(3 * x, c.x), V(5 * y, c.y)});
    const AString first = AString::Format(L"a%zu", i), second = AString::Format(L"b%zu", i);
    AddDelta(first.c_str(), curve + L" : Cartesian", L"1", second.c_str(), curve + L" : Cartesian",
             L"3");
  }
  CDeltaMarkerLegendDrawing& deltas = DeltaTable();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Cell(deltas, L"Slope(Y)", static_cast<int>(i)), cases[i].slope);
    EXPECT_EQ(Cell(deltas, L"InvSlope(Y)", static_cast<int>(i)), cases[i].inverse);
  }
}

TEST_F(MarkerTableTest, OtherCoordinateKindsShowEveryShownNameAtTheCurvesIndices) {
  TableKindManager::s_kind = 4;
  TableKindManager::s_names = {L"X", L"Gain", L"Phase"};
  // The two values belong to X and Phase. X is hidden, so 1 isn't seen and 45 shows under Phase;
  // Gain has no index on this curve.
  TableKindManager::s_indices[m_curves[L"Trace1"] * 10] = {0, 2};
  NumberFormat(3, 1);
  Values(L"Trace1", 1, {V(1), V(45)});
  OnCurve(L"m1", L"Trace1", 1);
  AddMarker(L"free", L"3", L"4");
  CMarkerLegendDrawing& table = MarkerTable();
  // The Bode marker table hides "X" unless asked.
  EXPECT_EQ(Headers(table), (std::vector<AString>{L"Name", L"Gain", L"Phase"}));
  // A name the curve doesn't use gives a blank cell, unlike the "-" that stands for a value that
  // could not be found.
  EXPECT_EQ(Row(table, 0), (std::vector<AString>{L"m1", L"", L"45.0"}));
  // A free marker of a Bode plot has only its name.
  EXPECT_EQ(Row(table, 1), (std::vector<AString>{L"free", L"", L""}));
}

TEST_F(MarkerTableTest, AFreeSmithMarkerShowsItsValuesOnlyWhileAViewIsActive) {
  TableKindManager::s_kind = 2;
  TableKindManager::s_names = {L"Ang", L"Mag", L"Q", L"VSWR"};
  NumberFormat(3, 1);
  AddMarker(L"free", L"3", L"4");
  bool created = false;
  CSmithMarkerRenderAttribute* attribute = nullptr;
  TheDoc().GetDocAttribServer().GetAttribForEdit(created, &attribute,
                                                 Markers().GetMarkerLegend()->GetID());
  // Every column is asked for, so that the blanks below come from the missing view and not from
  // columns hidden by default.
  for (const wchar_t* name : TableKindManager::s_names)
    attribute->SetColumnShown(true, MarkerColumnOf(name).value());
  // The values beyond the stored pair are found by way of a view's screen, so a free marker's row
  // is first checked with no active view.
  ASSERT_EQ(TheDoc().GetActiveView(false), nullptr);
  CMarkerLegendDrawing& table = MarkerTable();
  EXPECT_EQ(Headers(table), (std::vector<AString>{L"Name", L"Ang", L"Mag", L"Q", L"VSWR"}));
  EXPECT_EQ(Row(table, 0), (std::vector<AString>{L"free", L"", L"", L"", L""}));

  SamplePlotView view(TheDoc());
  TheDoc().AddView(&view);
  view.SetActive(true);
  ASSERT_NE(TheDoc().GetActiveView(false), nullptr);
  // Activating a view doesn't fill the row; the table has to be rebuilt to read the values through
  // it.
  table.Synchronize();
  // The stored pair, then what the view reads at the pair's screen point.
  EXPECT_EQ(Row(table, 0), (std::vector<AString>{L"free", L"3.0", L"4.0", L"7.0", L"12.0"}));

  // A free pair shows the differences of the values read through the view.
  AddDelta(L"a", L"1", L"2", L"b", L"5", L"6");
  ShowAll<CSmithDeltaMarkerRenderAttribute>(Markers().GetDeltaMarkerLegend()->GetID(),
                                            TableKindManager::s_names);
  CDeltaMarkerLegendDrawing& deltas = DeltaTable();
  deltas.Synchronize();
  // The pair (1, 2) reads as 1, 2, 3, 2 and (5, 6) as 5, 6, 11, 30. Second minus first gives 4, 4,
  // 8 and 28.
  EXPECT_EQ(Row(deltas, 0), (std::vector<AString>{L"d(a,b)", L"4.0", L"4.0", L"8.0", L"28.0"}));
}

TEST_F(MarkerTableTest, RowsOfCurvesThatAreGoneLeaveAtTheNextRebuild) {
  AddCurve(2, L"Trace2", L"Freq");
  OnCurve(L"m1", L"Trace1", 1);
  OnCurve(L"m2", L"Trace2", 1);
  CMarkerLegendDrawing& table = MarkerTable();
  ASSERT_EQ(table.GetNumRows(), 2u);
  // The marker m1 remains and only its curve can no longer be found. The row goes at the next
  // rebuild, not at this moment.
  TableKindManager::s_drawings.erase(m_curves[L"Trace1"] * 10);
  table.Synchronize();
  ASSERT_EQ(table.GetNumRows(), 1u);
  EXPECT_EQ(Row(table, 0)[0], L"m2");
}

TEST_F(MarkerTableTest, AMarkerHiddenInAViewHidesItsRowThereOnly) {
  const long m1 = OnCurve(L"m1", L"Trace1", 1);
  const long m2 = OnCurve(L"m2", L"Trace1", 2);
  CMarkerLegendDrawing& table = MarkerTable();
  // A marker that is absent from the map counts as hidden, so the second map hides m1 just by
  // leaving it out.
  const CTableDrawing::VisibilityMap both{{m1, true}, {m2, true}};
  const CTableDrawing::VisibilityMap second{{m2, true}};
  EXPECT_TRUE(table.IsRowShown(0, both));
  EXPECT_TRUE(table.IsRowShown(1, both));
  EXPECT_FALSE(table.IsRowShown(0, second));
  EXPECT_TRUE(table.IsRowShown(1, second));

  // The layout of each view asks the view which markers it shows.
  TableKindManager::s_hidden.insert({m_view->GetViewID(), m1});
  Draw(table);
  EXPECT_EQ(TextCall("m1"), nullptr);
  EXPECT_NE(TextCall("m2"), nullptr);
  // A second view in which nothing is hidden. The same table is drawn again without a rebuild, so
  // the hidden row was left out by the layout of the first view and not removed from the table.
  m_view = std::make_unique<TableViewContext>(2, TheDoc().GetAttributeManager(), 1000, 800);
  Draw(table);
  EXPECT_NE(TextCall("m1"), nullptr);
  EXPECT_NE(TextCall("m2"), nullptr);
}

// --- The delta-marker table

TEST_F(MarkerTableTest, DifferencesAndSlopesOfAttachedPairs) {
  NumberFormat(4, 2);
  AddCurve(2, L"Trace2", L"Freq");
  Values(L"Trace1", 1, {V(1), V(2)});
  Values(L"Trace1", 3, {V(3), V(6)});
  // X is 1 here as at sweep 1, which makes the X difference 0. The slope then has no value and
  // reads "-", while the inverse is 0 / 2 = 0.
  Values(L"Trace1", 5, {V(1), V(4)});        // the same X as at 1
  Values(L"Trace2", 2, {V(1), V(2), V(9)});  // one value more
  Values(L"Trace2", 4, {V(1), V(2)});
  AddDelta(L"a", L"Trace1 : Cartesian", L"1", L"b", L"Trace1 : Cartesian", L"3");
  AddDelta(L"c", L"Trace1 : Cartesian", L"1", L"d", L"Trace1 : Cartesian", L"5");
  AddDelta(L"e", L"Trace1 : Cartesian", L"1", L"f", L"Trace2 : Cartesian", L"2");
  AddDelta(L"g", L"Trace1 : Cartesian", L"1", L"h", L"Trace2 : Cartesian", L"4");
  // The curve's values change unit after the pair was made (a pair of two units is refused).
  Values(L"Trace2", 4, {V(1), V(2, kVolt)});
  // The sweep difference is hidden unless asked for. It is the one column that rows 2 and 3 can
  // still fill.
  DeltaAttribute().SetShowDeltaPrimarySweep(true);
  CDeltaMarkerLegendDrawing& table = DeltaTable();
  EXPECT_EQ(Headers(table), (std::vector<AString>{L"Name", L"Delta(Freq)", L"Delta(X)", L"Delta(Y)",
                                                  L"Slope(Y)", L"InvSlope(Y)"}));
  ASSERT_EQ(table.GetNumRows(), 4u);
  EXPECT_EQ(Row(table, 0),
            (std::vector<AString>{L"d(a,b)", L"2.00", L"2.00", L"4.00", L"2.00", L"0.50"}));
  // The marker "c" was asked for at the very place of "a", so the pair takes the existing marker
  // and the row reads d(a,d). The sweep goes from 1 to 5, hence 4.00.
  EXPECT_EQ(Row(table, 1),
            (std::vector<AString>{L"d(a,d)", L"4.00", L"0.00", L"2.00", L"-", L"0.00"}));
  // Lists of different lengths or units: only the sweep difference.
  EXPECT_EQ(Row(table, 2)[1], L"1.00");
  EXPECT_EQ(Row(table, 3)[1], L"3.00");
  for (int row : {2, 3}) {
    for (int column = 2; column < 6; ++column)
      EXPECT_EQ(Row(table, row)[column], L"-") << row << " " << column;
  }
  EXPECT_EQ(table.GetAnchor(), 2);
  // The same name as the marker table's, so GetName() can't be used to tell the two tables apart.
  EXPECT_EQ(table.GetName(), L"MarkerLegend");
}

TEST_F(MarkerTableTest, APairWithAFreeMarkerIsFilledFromTheStoredValues) {
  NumberFormat(4, 2);
  Values(L"Trace1", 1, {V(1), V(2)});
  AddDelta(L"a", L"Trace1 : Cartesian", L"1", L"free", L"3", L"6");
  // The sweep column is asked for, yet it must not appear: its names come from pairs whose markers
  // are both attached to curves.
  DeltaAttribute().SetShowDeltaPrimarySweep(true);
  CDeltaMarkerLegendDrawing& table = DeltaTable();
  // No attached pair: no sweep names, so no sweep column.
  EXPECT_EQ(Headers(table),
            (std::vector<AString>{L"Name", L"Delta(X)", L"Delta(Y)", L"Slope(Y)", L"InvSlope(Y)"}));
  // The attached marker's stored values are its sweep value and none.
  ASSERT_EQ(table.GetNumRows(), 1u);
  // The free marker's X of 3 less the attached marker's stored sweep of 1. The curve's Y at that
  // sweep isn't used for such a pair.
  EXPECT_EQ(Row(table, 0)[1], L"2.00");
}

TEST_F(MarkerTableTest, WithoutDeltaMarkersTheColumnsStayWithoutRows) {
  CMarkerLegendDataSource empty(4321, 1);
  // Made directly and not with DeltaTable(), as its source is a local one. It is declared after
  // the source, so it is destroyed before it.
  CDeltaMarkerLegendDrawing table(kTableID + 5, &empty, &TheDoc());
  EXPECT_EQ(table.GetNumRows(), 0u);
  EXPECT_EQ(Headers(table),
            (std::vector<AString>{L"Name", L"Delta(X)", L"Delta(Y)", L"Slope(Y)", L"InvSlope(Y)"}));
}

TEST_F(MarkerTableTest, ComplexValuesGiveComplexDifferencesAndSlopes) {
  NumberFormat(3, 1);
  Values(L"Trace1", 1, {V(1), Value(std::complex<double>(1, 1), kNone)});
  Values(L"Trace1", 3, {V(3), Value(std::complex<double>(3, 5), kNone)});
  AddDelta(L"a", L"Trace1 : Cartesian", L"1", L"b", L"Trace1 : Cartesian", L"3");
  CDeltaMarkerLegendDrawing& table = DeltaTable();
  // Between sweeps 1 and 3 the Y value moves by 2+4i and X by 2. The slope is therefore 1+2i and
  // the inverse 2 / (2+4i) = 0.2-0.4i.
  const Value expectedDelta(std::complex<double>(2, 4), kNone);
  const Value expectedSlope(std::complex<double>(1, 2), kNone);
  const Value expectedInverse(std::complex<double>(2, 0) / std::complex<double>(2, 4), kNone);
  // The expected texts need the same width 3 and precision 1 as the table. The default format is
  // put back as soon as they are made, so it affects neither the table nor later tests.
  const AString previous = Units::SetDefaultDoubleFormat(L"%3.1f");
  const AString delta = expectedDelta.GetValueTextWithoutUnits();
  const AString slope = expectedSlope.GetValueTextWithoutUnits();
  const AString inverse = expectedInverse.GetValueTextWithoutUnits();
  Units::SetDefaultDoubleFormat(previous);
  EXPECT_EQ(Cell(table, L"Delta(Y)", 0), delta);
  EXPECT_EQ(Cell(table, L"Slope(Y)", 0), slope);
  EXPECT_EQ(Cell(table, L"InvSlope(Y)", 0), inverse);
}

TEST_F(MarkerTableTest, SlopeColumnsByCoordinateKind) {
  // A Bode table has a slope pair for each name but the first, a Nyquist table only for Im, and
  // polar and Smith tables have none. Slopes follow after all the differences, each with its
  // inverse beside it.
  struct Case {
    int kind;
    std::vector<const wchar_t*> names;
    std::vector<AString> headers;
  } cases[] = {
      {4,
       {L"X", L"Gain", L"Phase"},
       {L"Name", L"Delta(X)", L"Delta(Gain)", L"Delta(Phase)", L"Slope(Gain)", L"InvSlope(Gain)",
        L"Slope(Phase)", L"InvSlope(Phase)"}},
      {3,
       {L"Re", L"Im", L"Ang", L"Mag"},
       {L"Name", L"Delta(Re)", L"Delta(Im)", L"Delta(Ang)", L"Delta(Mag)", L"Slope(Im)",
        L"InvSlope(Im)"}},
      {1, {L"Ang", L"Mag"}, {L"Name", L"Delta(Ang)", L"Delta(Mag)"}},
      {2,
       {L"Ang", L"Mag", L"Q", L"VSWR"},
       {L"Name", L"Delta(Ang)", L"Delta(Mag)", L"Delta(Q)", L"Delta(VSWR)"}},
  };
  AddDelta(L"a", L"1", L"2", L"b", L"3", L"4");
  // The settings of all four kinds are kept under this one legend id and differ by their attribute
  // type, so each case must edit the type that belongs to its kind.
  const long legend = Markers().GetDeltaMarkerLegend()->GetID();
  for (const Case& c : cases) {
    TableKindManager::s_kind = c.kind;
    TableKindManager::s_names = c.names;
    // Every column asked for, whatever the kind's defaults hide.
    switch (c.kind) {
      case 1:
        ShowAll<CPolarDeltaMarkerRenderAttribute>(legend, c.names);
        break;
      case 2:
        ShowAll<CSmithDeltaMarkerRenderAttribute>(legend, c.names);
        break;
      case 3:
        ShowAll<CNyquistDeltaMarkerRenderAttribute>(legend, c.names);
        break;
      default:
        ShowAll<CBodeDeltaMarkerRenderAttribute>(legend, c.names);
    }
    EXPECT_EQ(Headers(DeltaTable()), c.headers) << c.kind;
  }
}

TEST_F(MarkerTableTest, DifferencesNeedOneUnit) {
  const auto text = [](const std::optional<Value>& v) {
    return v ? v->GetValueText() : AString(L"none");
  };
  // The same unit: the difference in the second value's unit.
  EXPECT_EQ(text(CDeltaMarkerLegendDrawing::Delta(V(1, kVolt), V(0.5, kVolt))),
            Value(-0.5, kVolt).GetValueText());
  // Checked before the mixed units below are tried. The sink isn't emptied in between, so the
  // order shows that equal units raise nothing.
  EXPECT_FALSE(diag::AssertSink::Has("theVal1.GetUnits() == theVal2.GetUnits()"));
  // 1 V and 500 mV have no difference of their numbers.
  EXPECT_EQ(CDeltaMarkerLegendDrawing::Delta(V(1, kVolt), V(0.5, kMillivolt)), std::nullopt);
  EXPECT_TRUE(diag::AssertSink::Has("theVal1.GetUnits() == theVal2.GetUnits()"));
  // The X values are fine and the Y units differ, so the assert names the Y values; in the inverse
  // case below the X units differ and the assert names X.
  EXPECT_EQ(CDeltaMarkerLegendDrawing::Slope(V(1), V(2), V(1, kVolt), V(2, kMillivolt)),
            std::nullopt);
  EXPECT_TRUE(diag::AssertSink::Has("theYVal1.GetUnits() == theYVal2.GetUnits()"));
  EXPECT_EQ(CDeltaMarkerLegendDrawing::InvSlope(V(1, kVolt), V(2), V(1), V(2)), std::nullopt);
  EXPECT_TRUE(diag::AssertSink::Has("theXVal1.GetUnits() == theXVal2.GetUnits()"));
  // X doesn't change, so the slope would divide by 0 and there is none. The inverse divides by the
  // Y difference of 1 and is a proper 0.
  EXPECT_EQ(CDeltaMarkerLegendDrawing::Slope(V(1), V(1), V(1), V(2)), std::nullopt);
  EXPECT_EQ(text(CDeltaMarkerLegendDrawing::InvSlope(V(1), V(1), V(1), V(2))), V(0).GetValueText());
  EXPECT_EQ(CDeltaMarkerLegendDrawing::FormatDeltaTitle(L"X"), L"Delta(X)");
  EXPECT_EQ(CDeltaMarkerLegendDrawing::FormatSlopeTitle(L"X"), L"Slope(X)");
  EXPECT_EQ(CDeltaMarkerLegendDrawing::FormatInvSlopeTitle(L"X"), L"InvSlope(X)");
}

// A difference within the round-off of its operands is 0: two markers at one angle, each
// angle reached by its own arithmetic (acos of 0.6 against acos of 0.6000000000000001), read a
// delta of 0, while a tiny difference of tiny values, or one just past the round-off, remains.
TEST_F(MarkerTableTest, ARoundOffDifferenceIsZero) {
  struct Case {
    double p, q, delta;
  } cases[] = {
      {53.13010235415598, 53.130102354155994, 0.0},
      {-1e300, -1.0000000000000002e300, 0.0},
      {0.0, 0.0, 0.0},
      {1e-300, 3e-300, 2e-300},
      {1.0, 1.0 + 1e-12, 1e-12},
      {0.0, 1e-320, 1e-320},
  };
  for (const Case& c : cases) {
    const std::optional<Value> d = CDeltaMarkerLegendDrawing::Delta(V(c.p), V(c.q));
    ASSERT_TRUE(d.has_value());
    // The tolerance is a thousandth of the expected difference, so an expected 0 must be met
    // exactly. It isn't 0 for the others because 1.0 + 1e-12 is itself rounded and gives slightly
    // more than 1e-12.
    EXPECT_NEAR(d->GetValue(), c.delta, std::fabs(c.delta) * 1e-3) << c.p << " " << c.q;
  }
  // Each part of a complex difference is judged by its own operands.
  const std::optional<Value> d = CDeltaMarkerLegendDrawing::Delta(
      Value(std::complex<double>(1e-9, 53.13010235415598), kNone),
      Value(std::complex<double>(3e-9, 53.130102354155994), kNone));
  ASSERT_TRUE(d.has_value());
  // Next to real parts near 1e-9 a difference of 1.4e-14 would be far more than round-off; next to
  // imaginary parts near 53 it is nothing. So the real part keeps its 2e-9 and the imaginary part
  // becomes exactly 0.
  EXPECT_NEAR(d->GetComplexValue().real(), 2e-9, 1e-24);
  EXPECT_EQ(d->GetComplexValue().imag(), 0.0);
}

// A slope of two quantities of one kind (volts over volts, whatever their prefixes) is a plain
// number, taken of their SI differences; of two kinds it is in the Y display unit per the X's;
// of a quantity and a plain number it is a value of the quantity's unit.
TEST_F(MarkerTableTest, ASlopeOfOneQuantityHasNoUnit) {
  const auto text = [](const std::optional<Value>& v) {
    return v ? v->GetValueText() : AString(L"none");
  };
  // Re from 150 to 450 uV (shown in mV), Im from 200 to 600 uV (shown in uV).
  const Value x1 = V(150e-6, kMillivolt), x2 = V(450e-6, kMillivolt);
  const Value y1 = V(200e-6, Units::kMicrovolt), y2 = V(600e-6, Units::kMicrovolt);
  const std::optional<Value> slope = CDeltaMarkerLegendDrawing::Slope(x1, x2, y1, y2);
  const std::optional<Value> inverse = CDeltaMarkerLegendDrawing::InvSlope(x1, x2, y1, y2);
  ASSERT_TRUE(slope && inverse);
  // 400 uV over 300 uV, both taken in SI. The numbers as shown, 400 in uV over 0.3 in mV, would
  // give about 1333 instead.
  EXPECT_NEAR(slope->GetValue(), 4.0 / 3.0, 1e-12);
  EXPECT_NEAR(inverse->GetValue(), 0.75, 1e-12);
  EXPECT_EQ(slope->GetUnits(), kNone);
  EXPECT_EQ(CDeltaMarkerLegendDrawing::QuotientUnit(y1, x1), AString());
  // Volts over seconds keep their display units.
  const Value t1 = V(1e-6, Units::kMicrosecond), t2 = V(3e-6, Units::kMicrosecond);
  // 400 uV over 2 us is 200. The slope carries the bare number and its unit comes from
  // QuotientUnit, so the two have to be put together for the cell's text.
  EXPECT_EQ(text(CDeltaMarkerLegendDrawing::Slope(t1, t2, y1, y2)), V(200.0).GetValueText());
  EXPECT_EQ(CDeltaMarkerLegendDrawing::QuotientUnit(y1, t1), AString(L"uV/us"));
  // Over a plain number the quotient is a value of volts, which its text gives a prefix of its
  // own; a plain number over volts reads per volt.
  const std::optional<Value> perStep = CDeltaMarkerLegendDrawing::Slope(V(1), V(3), y1, y2);
  ASSERT_TRUE(perStep);
  // The unit is the plain volt and not the microvolt of the operands: 400 uV over 2 is 2e-4 V, and
  // the text picks the prefix that suits it.
  EXPECT_EQ(perStep->GetUnits(), Units::kVolt);
  EXPECT_NEAR(perStep->GetValue(), 2e-4, 1e-18);
  EXPECT_EQ(CDeltaMarkerLegendDrawing::QuotientUnit(y1, V(1)), AString());
  EXPECT_EQ(CDeltaMarkerLegendDrawing::QuotientUnit(V(1), y1), AString(L"/V"));
}

TEST_F(MarkerTableTest, ACommandListingADeltaMarkerRebuildsTheDeltaTable) {
  const long owner = m_owner.GetID();
  // The delta marker the command lists; made anew for each case.
  const IPlotDataSource* delta = nullptr;
  struct Case {
    const char* what;
    std::function<void(CPlotVelmarCommandInfo&)> record;
    bool rebuilds;
  } cases[] = {
      {"nothing", [](CPlotVelmarCommandInfo&) {}, false},
      {"a deleted delta marker",
       [&](CPlotVelmarCommandInfo& r) { r.RecordDeletedDeltaMarker(4242, owner); }, true},
      {"a created delta marker",
       [&](CPlotVelmarCommandInfo& r) { r.RecordCreatedDataSource(delta, owner); }, true},
      {"an edited delta marker",
       [&](CPlotVelmarCommandInfo& r) { r.RecordEditedDataSource(delta, owner); }, true},
      {"another owner's delta marker",
       [&](CPlotVelmarCommandInfo& r) { r.RecordCreatedDataSource(delta, owner + 1); }, false},
  };
  for (const Case& c : cases) {
    // The cases hold delta by reference and read it only when c.record runs, so it has to be set
    // before that in each round.
    delta = m_mgr->GetPlotDataSource(AddDelta(L"a", L"1", L"2", L"b", L"3", L"4"));
    ASSERT_NE(delta, nullptr);
    CDeltaMarkerLegendDrawing& table = DeltaTable();
    ASSERT_EQ(table.GetNumRows(), 1u) << c.what;
    // Added without telling the table, which still has one row. The count after the command shows
    // whether it was rebuilt.
    AddDelta(L"c", L"1", L"2", L"d", L"3", L"5");
    EmptyCommand command;
    auto* record = new CPlotVelmarCommandInfo();
    c.record(*record);
    m_owner.AddCommandInfo(&command, record, kPlotVelmarCommandInfoKey);
    EXPECT_EQ(table.OnUpdateCommand(&command), c.rebuilds) << c.what;
    EXPECT_EQ(table.GetNumRows(), c.rebuilds ? 2u : 1u) << c.what;
    AString error;
    ASSERT_EQ(Markers().ClearAllMarkers(error), 0) << error.ToUtf8();
  }
}

TEST_F(MarkerTableTest, ADeltaRowIsShownWhereBothMarkersAre) {
  const long delta = AddDelta(L"a", L"1", L"2", L"b", L"3", L"4");
  (void)delta;
  CDeltaMarkerLegendDrawing& table = DeltaTable();
  const long a = m_mgr->GetMarkerMgr().GetMarkerIDByName(L"a");
  const long b = m_mgr->GetMarkerMgr().GetMarkerIDByName(L"b");
  // The map names the two markers and not the pair, since the row's visibility depends on them
  // alone.
  EXPECT_TRUE(table.IsRowShown(0, {{a, true}, {b, true}}));
  EXPECT_FALSE(table.IsRowShown(0, {{a, true}}));
  // There is no row 1: an index past the end answers false even though both markers are shown.
  EXPECT_FALSE(table.IsRowShown(1, {{a, true}, {b, true}}));
}

// --- Hover highlighting of markers and their rows

class MarkerHoverTest : public MarkerTableTest {
 protected:
  // Hovers the hit and answers the highlighted drawings, each with its marker ids.
  std::map<const IPlotDrawing*, std::vector<long>> Hover(IPlotProbeHit& hit) {
    // The view and the state machine are only needed for this call. The highlights themselves are
    // kept by the document, from which they are read back below.
    FakePlotView view(TheDoc());
    BasicUIFSM machine(view, TheDoc().GetSelectionManager(), nullptr, nullptr);
    SelectionModeHoverHighlighter(machine).HighlightHit(hit);
    std::map<const IPlotDrawing*, std::vector<long>> out;
    for (const auto& [drawing, info] : TheDoc().GetHighlightDrawingContext().GetItems()) {
      // A drawing highlighted as a whole carries no marker ids and is answered with an empty list.
      // A table carries the ids of the rows to highlight.
      const auto* data = dynamic_cast<const IMarkerHighlightData*>(info.get());
      out[drawing] = data ? data->GetMarkerIDs() : std::vector<long>{};
    }
    return out;
  }
  // Without this a source has no drawings for the highlighter to find. The drawings belong to the
  // test and are only pointed at; TearDown forgets them.
  void Shown(long source, const IPlotDrawing& drawing) {
    TableKindManager::s_bySource[source].push_back(&drawing);
  }
};

TEST_F(MarkerHoverTest, ALegendRowHighlightsTheCurveOnlyWhileTheLegendsFlagIsSet) {
  const long curve = m_curves.at(L"Trace1");
  const long m1 = OnCurve(L"m1", L"Trace1", 0);
  const long m2 = OnCurve(L"m2", L"Trace1", 1);
  FakeDrawing curveDrawing(301), first(302), second(303);
  CMarkerLegendDrawing& table = MarkerTable();
  Shown(curve, curveDrawing);
  Shown(m1, first);
  Shown(m2, second);
  // Registers the table under the source of its legend, so that the highlighter can reach the rows
  // of the markers as well.
  Shown(Markers().GetMarkerLegend()->GetID(), table);
  LegendDrawing legend(kTableID + 5, nullptr, &TheDoc(), nullptr, false, false, true, true);

  // The flag is set in the first round and cleared in the second, so the second also shows that
  // the highlight of the curve left by the first is gone.
  for (const bool flag : {true, false}) {
    legend.SetHighlightCurveOnHover(flag);
    ProbeLegendCurveHit hit(nullptr, &legend, m_sources.at(curve).get(), false);
    const auto lit = Hover(hit);
    EXPECT_EQ(lit.count(&curveDrawing), flag ? 1u : 0u) << flag;
    EXPECT_EQ(lit.count(&first), 1u) << flag;
    EXPECT_EQ(lit.count(&second), 1u) << flag;
    ASSERT_EQ(lit.count(&table), 1u) << flag;
    EXPECT_EQ(lit.at(&table), (std::vector<long>{m1, m2})) << flag;
    // With the flag: the curve, its two markers and the table. Without it only the curve drops
    // out; the markers and their rows stay highlighted.
    EXPECT_EQ(lit.size(), flag ? 4u : 3u) << flag;
  }
}

TEST_F(MarkerHoverTest, ADeltaRowHighlightsBothOfItsMarkers) {
  const long delta = AddDelta(L"a", L"1", L"2", L"b", L"3", L"4");
  const long a = m_mgr->GetMarkerMgr().GetMarkerIDByName(L"a");
  const long b = m_mgr->GetMarkerMgr().GetMarkerIDByName(L"b");
  FakeDrawing first(311), second(312);
  Shown(a, first);
  Shown(b, second);
  std::unique_ptr<IPlotProbeHit> hit = DeltaTable().CreateCellHit(delta);
  ASSERT_NE(hit, nullptr);
  const auto lit = Hover(*hit);
  // The delta table isn't registered with Shown(), so only the drawings of the two markers are
  // found, each highlighted as a whole with no ids.
  EXPECT_EQ(lit, (std::map<const IPlotDrawing*, std::vector<long>>{{&first, {}}, {&second, {}}}));
}

// --- Made by the link visitor and the data dump

TEST_F(MarkerTableTest, TheLinkVisitorMakesEachTableForItsSourceWithItsServer) {
  OnCurve(L"m1", L"Trace1", 1);
  AddDelta(L"a", L"1", L"2", L"b", L"3", L"4");
  // Says that no source has a drawing yet, so the visitor makes one for each, and keeps what it
  // makes in the order of the visits.
  struct Registry : ISourceVisitorManipulator {
    bool HasDrawingForSource(const IPlotDataSource&) const override { return false; }
    void AddDrawingForSource(std::unique_ptr<IPlotDrawing> drawing) override {
      drawings.push_back(std::move(drawing));
    }
    unsigned RemoveDrawingsForSource(const IPlotDataSource&) override { return 0; }
    std::vector<std::unique_ptr<IPlotDrawing>> drawings;
  } registry;
  struct Visitor : BaseDataSourceLinkVisitor {
    Visitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator)
        : BaseDataSourceLinkVisitor(doc, manipulator, nullptr, 0.0f, 10.0f) {}
    // No curve group is offered; the two tables must be made without one.
    ICurveGroup* GetCurveGroupForSource(const IPlotDataSource&) override { return nullptr; }
  } visitor(TheDoc(), registry);
  // The order of these two calls fixes which drawing is the first in the registry and which the
  // second.
  Markers().GetMarkerLegend()->Accept(visitor);
  Markers().GetDeltaMarkerLegend()->Accept(visitor);
  ASSERT_EQ(registry.drawings.size(), 2u);
  auto* markers = dynamic_cast<CMarkerLegendDrawing*>(registry.drawings[0].get());
  auto* deltas = dynamic_cast<CDeltaMarkerLegendDrawing*>(registry.drawings[1].get());
  ASSERT_NE(markers, nullptr);
  ASSERT_NE(deltas, nullptr);
  EXPECT_EQ(markers->GetDataSource(), Markers().GetMarkerLegend());
  // m1 and the two free markers of the delta marker.
  EXPECT_EQ(markers->GetNumRows(), 3u);
  EXPECT_EQ(deltas->GetNumRows(), 1u);

  const auto* markerServer = dynamic_cast<CMarkerTableProperty*>(markers->GetPropertyServer());
  const auto* deltaServer = dynamic_cast<CDeltaMarkerTableProperty*>(deltas->GetPropertyServer());
  ASSERT_NE(markerServer, nullptr);
  ASSERT_NE(deltaServer, nullptr);
  EXPECT_EQ(markerServer->GetTabType(), 451110);
  EXPECT_EQ(deltaServer->GetTabType(), 45111);
  EXPECT_EQ(deltaServer->GetLegendSource(), Markers().GetDeltaMarkerLegend());
  // Cast to the interface, so that pointers of one type are compared even if the interface isn't
  // at the start of the object.
  EXPECT_EQ(markerServer->GetDrawing(), static_cast<IPlotDrawing*>(markers));
}

TEST_F(MarkerTableTest, TheDataDumpReadsTheDeltaTable) {
  NumberFormat(4, 2);
  Values(L"Trace1", 1, {V(1), V(2)});
  Values(L"Trace1", 3, {V(3), V(6)});
  AddDelta(L"a", L"Trace1 : Cartesian", L"1", L"b", L"Trace1 : Cartesian", L"3");
  std::vector<long> ids;
  Markers().GetDeltaMarkerLegend()->GetMarkerIDs(ids);
  // The caller gives the ids of the pairs it wants as rows and owns the table, which is not put
  // into m_tables and ends with this test.
  std::unique_ptr<CTableDrawing> table =
      CDeltaMarkerLegendDrawing::MakeForDataDump(TheDoc(), *Markers().GetDeltaMarkerLegend(), ids);
  ASSERT_NE(table, nullptr);
  // The sweep difference stays out, as nothing asked for it. X moves from 1 to 3 and Y from 2 to
  // 6, which gives 2, 4, a slope of 2 and an inverse of 0.5.
  EXPECT_EQ(Row(*table, 0), (std::vector<AString>{L"d(a,b)", L"2.00", L"4.00", L"2.00", L"0.50"}));
}

}  // namespace
