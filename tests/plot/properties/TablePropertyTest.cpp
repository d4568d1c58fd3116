// The property rows of the legend, the marker table and the delta-marker table: which rows each
// coordinate kind lists, how rows reach the tables' attributes, the legend's dock-mode menu with
// its change flags, the marker-type visitor behind the primary sweep row, and the plot's marker
// quantities.
#include <gtest/gtest.h>

#include <cstdio>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "FakePlotKind.h"
#include "RectangularPropertyFixture.h"
#include "attributes/CBodeDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianMarkerRenderAttribute.h"
#include "attributes/CNyquistMarkerRenderAttribute.h"
#include "cartesian/CartesianDisplayTypeManager.h"
#include "contour/CContourDisplayTypeManager.h"
#include "datamodel/CMarkerLegendDataSource.h"
#include "datamodel/ILegendDataSource.h"
#include "engine/PlotKinds.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropChange.h"
#include "kxfacekit/prop/CFontButtonClient.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LegendRenderAttribute.h"
#include "properties/CDeltaMarkerTableProperty.h"
#include "properties/CLegendProperty.h"
#include "properties/CMarkerTableProperty.h"
#include "properties/PropRowFlags.h"
#include "support/samplekind/SampleCurveMediator.h"
#include "support/samplekind/SampleLinkVisitor.h"
#include "support/samplekind/SampleMultiSelectionPolicy.h"
#include "tables/LegendDrawing.h"
#include "tracechars/CGetMarkerTypeVisitor.h"

namespace {

// Drives the property servers of the legend and the two marker tables as an editor would: list the
// rows, apply changed ones within a command, then read the render attributes back. The fixture
// replaces the rectangular plot kind with a manager whose coordinate kind, marker quantities and
// excluded dock modes come from static members, so one plot can pose as several kinds. Those
// statics have to be set before rows are listed or applied. The assert sink tells a row that
// failed an internal check from one that was simply not recognised.
constexpr int kLegendTab = 45106;
constexpr int kMarkerTableTab = 451110;
constexpr int kDeltaTableTab = 45111;
constexpr long kMarkerLegendID = 9001;
constexpr long kDeltaLegendID = 9002;
constexpr int kContourPlotType = 7;

// Listed order matters, since the tests compare whole row lists. The delta-marker table has its
// own list because its first look row is called "Table Font".
const std::vector<AString> kLookRows = {L"Font",         L"Back Color", L"Border Color",
                                        L"Border Width", L"Grid Color", L"Grid Line Width"};

// A rectangular manager answering the coordinate kind, marker quantities and excluded dock
// modes a test sets, as the other plot kinds will.
class CoordinateKindManager : public CartesianDisplayTypeManager {
 public:
  using CartesianDisplayTypeManager::CartesianDisplayTypeManager;
  // Read from the static at each call, so a test can change the kind of a plot that already
  // exists.
  int GetCoordinateKind() const override { return s_kind; }
  // Appends to what the caller passed and returns the total size, not the number added: a vector
  // holding one name plus two quantities gives 3. Without a set value the rectangular answer is
  // used.
  int GetMarkerQuantities(std::vector<AString>& quantities) const override {
    if (!s_quantities) return CartesianDisplayTypeManager::GetMarkerQuantities(quantities);
    quantities.insert(quantities.end(), s_quantities->begin(), s_quantities->end());
    return static_cast<int>(quantities.size());
  }
  // Replaces the caller's set instead of adding to it.
  void GetDisallowedLegendDockModes(std::set<int>& modes) const override { modes = s_excluded; }

  // The test cases use 0 for rectangular, 1 for polar, 2 for Smith, 3 for Nyquist, 4 for Bode and
  // -1 for a data table.
  inline static int s_kind = 0;
  // No value means the base class answers, while an empty vector would mean a plot without
  // quantities.
  inline static std::optional<std::vector<AString>> s_quantities;
  inline static std::set<int> s_excluded;
  // The rectangular kind's own view.
  inline static CView* (*s_makeView)(IPlotDoc&) = nullptr;
};

// A contour plot's manager over the sample kind's parts, read out as "X" and "Y".
class TestContourManager : public CContourDisplayTypeManager {
 public:
  TestContourManager(IPlotDoc& doc, int plotType)
      : CContourDisplayTypeManager(doc, plotType),
        m_mediator(std::make_unique<SampleCurveMediator>(this, &doc, this)),
        m_linkVisitor(std::make_unique<SampleLinkVisitor>(doc, *this, *m_mediator)) {}
  // Unlinking has to happen in this body, while the mediator and link visitor still exist. Once it
  // ends the members are destroyed, and virtual calls from the base destructor no longer reach the
  // overrides of this class.
  ~TestContourManager() override { UnlinkAllDataSources(); }

  void SortDrawings(std::list<const IPlotDrawing*>&, const IPlotDrawing*) const override {}
  bool IsCurveReducible(long) const override { return false; }
  // One mediator object serves as drawing mapper, curve mediator and curve container, so all these
  // getters agree.
  const ICurveDrawingMapper* GetCurveDrawingMapper() const override { return m_mediator.get(); }
  IPlotDataSourceVisitor& GetLinkVisitor() override { return *m_linkVisitor; }
  const IMultiSelectionPolicy& GetMultiSelectionPolicy() const override { return m_policy; }
  const ICurveMediator* GetCurveMediator() const override { return m_mediator.get(); }
  ICurveMediator* GetCurveMediatorForEdit() override { return m_mediator.get(); }
  ICurveMediator* GetCurveContainerForEdit() override { return m_mediator.get(); }
  // Assigns the two names, dropping whatever the vector held, and returns their number.
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override {
    names = {{L"X", 1}, {L"Y", 1}};
    return 2;
  }

 protected:
  void DoCreateStockSources() override {}
  void OnRemoveDrawing(const IPlotDrawing&) override {}
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long, IPlotView&) override {
    return nullptr;
  }

 private:
  SampleMultiSelectionPolicy m_policy;
  // Must stay declared before the link visitor, which is constructed with a reference to it and,
  // by reverse destruction order, is destroyed first.
  std::unique_ptr<SampleCurveMediator> m_mediator;
  std::unique_ptr<SampleLinkVisitor> m_linkVisitor;
};

// The text of the newest internal check; empty when none fired.
std::string LastCheck() {
  const auto& reports = diag::AssertSink::Reports();
  // The text is the failed expression itself, which lets tests compare it with the source of the
  // check. Calling back() on an empty container would be undefined, hence the guard.
  return reports.empty() ? std::string() : reports.back().expression;
}

std::vector<AString> Concat(std::vector<AString> head, const std::vector<AString>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

}  // namespace

class TablePropertyTest : public RectangularPropertyTest {
 protected:
  void SetUp() override {
    RectangularPropertyTest::SetUp();
    // The statics outlive each test, so they are put back to a plain rectangular plot before the
    // document is built.
    CoordinateKindManager::s_kind = 0;
    CoordinateKindManager::s_quantities.reset();
    CoordinateKindManager::s_excluded.clear();
    const PlotKindMakers* rectangular = FindPlotKind(1);
    ASSERT_NE(rectangular, nullptr);
    // Taken before the override is installed, so that the replacement kind forwards to the real
    // view maker and not to its own lambda.
    CoordinateKindManager::s_makeView = rectangular->makeView;
    const PlotKindMakers makers{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new CoordinateKindManager(doc, static_cast<PlotType>(type));
        },
        [](IPlotDoc& doc) { return CoordinateKindManager::s_makeView(doc); }};
    SetPlotKindOverride(1, &makers);
    // The fixture's plot again, of the kind above.
    m_doc.reset();
    // The old document was reset first because a plain assignment would build the new one while
    // the old one still existed on the same owner.
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 640, 480);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 1, "P", nullptr, &size));
    // If the override had not taken effect, the statics would be ignored and later tests would
    // fail in confusing ways, so setup stops here.
    ASSERT_NE(dynamic_cast<CoordinateKindManager*>(m_doc->GetDisplayTypeManager()), nullptr);
    m_doc->SetActive(true);
    AddTraceOn(1, rep::kY1Axis);
    // The two sources belong to the fixture; the servers get only raw pointers to them and to the
    // document.
    m_markerLegend = std::make_unique<CMarkerLegendDataSource>(kMarkerLegendID, 0);
    m_deltaLegend = std::make_unique<CMarkerLegendDataSource>(kDeltaLegendID, 1);
    m_markerServer =
        std::make_unique<CMarkerTableProperty>(m_doc.get(), m_markerLegend.get(), nullptr);
    m_deltaServer =
        std::make_unique<CDeltaMarkerTableProperty>(m_doc.get(), m_deltaLegend.get(), nullptr);
    // Done last so that checks fired while building the plot do not count against a test that
    // expects none.
    diag::AssertSink::Reset();
  }
  // The order follows the raw pointers: the servers go first, since they point at the document and
  // the legend sources, and the sources are released only after the base teardown has run.
  // Clearing the override last keeps the replacement kind out of other tests.
  void TearDown() override {
    m_markerServer.reset();
    m_deltaServer.reset();
    RectangularPropertyTest::TearDown();
    m_markerLegend.reset();
    m_deltaLegend.reset();
    SetPlotKindOverride(1, nullptr);
  }
  // Sets the kind and its quantities together, as the rows depend on both. Nothing is rebuilt; the
  // next list or apply call sees the change.
  void SetKind(int kind, std::vector<AString> quantities) {
    CoordinateKindManager::s_kind = kind;
    CoordinateKindManager::s_quantities = std::move(quantities);
  }
  // Searches the drawings of every source and returns the first legend. The map holds const
  // pointers, hence the cast. ADD_FAILURE only records the failure, so the throw is needed to
  // leave without a reference to return.
  LegendDrawing& Legend() {
    ISourceDrawingMapper::DrawingMap drawings;
    m_doc->GetDisplayTypeManager()->GetAllDrawings(drawings);
    for (const auto& [id, list] : drawings)
      for (const IPlotDrawing* drawing : list)
        if (auto* legend = dynamic_cast<const LegendDrawing*>(drawing))
          return const_cast<LegendDrawing&>(*legend);
    ADD_FAILURE() << "the plot has a legend";
    throw std::logic_error("no legend");
  }
  CPlotPropertyServer& LegendServer() { return ServerOf(Legend()); }
  // The attribute is looked up by the ID of the legend's data source, not by that of its drawing.
  const LegendRenderAttribute& LegendLook() {
    const LegendRenderAttribute* attribute = nullptr;
    m_doc->GetDocAttribServer().GetAttribute(&attribute, Legend().GetLegendSource()->GetID());
    return *attribute;
  }
  template <class T>
  const T& Look(long id) {
    // T has to be the attribute class that fits the current coordinate kind, such as
    // CNyquistMarkerRenderAttribute after SetKind(3, ...). The pointer is dereferenced directly,
    // so the lookup must have filled it.
    const T* attribute = nullptr;
    m_doc->GetDocAttribServer().GetAttribute(&attribute, id);
    return *attribute;
  }
  // One row as the editor hands a changed copy of it over.
  bool ApplyRow(CPlotPropertyServer& server, int tabType, Property& row) {
    // Sends the row without looking it up in the list, which lets tests offer unlisted, misspelt
    // or wrongly typed rows. The result says whether the server took it.
    PropChanges changes{{&row, PropChange::kValueChanged}};
    return server.ApplyPropChanges(changes, m_command.get(), tabType);
  }

  // Declared ahead of the servers so that, even without TearDown, the servers would be destroyed
  // before the sources they point at.
  std::unique_ptr<CMarkerLegendDataSource> m_markerLegend;
  std::unique_ptr<CMarkerLegendDataSource> m_deltaLegend;
  std::unique_ptr<CMarkerTableProperty> m_markerServer;
  std::unique_ptr<CDeltaMarkerTableProperty> m_deltaServer;
};

// --- The marker-type visitor and the marker quantities

TEST_F(TablePropertyTest, TheMarkerTypeIsOneForTheRectangularManagerAndZeroForAContourManager) {
  CGetMarkerTypeVisitor accepted;
  m_doc->GetDisplayTypeManager()->Accept(accepted);
  EXPECT_EQ(accepted.GetMarkerType(), 1);
  CGetMarkerTypeVisitor direct;
  // Goes straight to the visitor's method, past the manager's Accept, and must agree with it for a
  // rectangular plot.
  direct.VisitOther(*m_doc->GetDisplayTypeManager());
  EXPECT_EQ(direct.GetMarkerType(), 1);

  TestContourManager contour(*m_doc, kContourPlotType);
  CGetMarkerTypeVisitor visited;
  contour.Accept(visited);  // contour plots are not visited
  EXPECT_EQ(visited.GetMarkerType(), 1);
  // Accept left a fresh visitor at 1 for this same manager, while VisitOther changes the answer to
  // 0. Code that needs the contour answer therefore has to call VisitOther itself.
  CGetMarkerTypeVisitor other;
  other.VisitOther(contour);
  EXPECT_EQ(other.GetMarkerType(), 0);
}

TEST_F(TablePropertyTest, ARectangularPlotsMarkerQuantitiesAreItsCoordinateNames) {
  // A second Y axis is what splits the names into Y1 and Y2; the fixture's single axis gives a
  // plain Y, as the delta-marker rows show.
  AddTraceOn(2, rep::kY2Axis);
  Update();
  std::vector<AString> quantities = {L"kept"};
  // The count includes the name already there: one kept plus X, Y1 and Y2 makes 4.
  EXPECT_EQ(m_doc->GetPlotCoordinate()->GetMarkerQuantities(quantities), 4);
  EXPECT_EQ(quantities, (std::vector<AString>{L"kept", L"X", L"Y1", L"Y2"}));
}

// --- The marker table

TEST_F(TablePropertyTest, TheMarkerTableListsTheRowsOfItsCoordinateKind) {
  const std::vector<AString> look = kLookRows;
  struct Case {
    const char* what;
    int kind;
    std::optional<std::vector<AString>> quantities;
    std::vector<AString> rows;
  };
  // Having a quantity does not guarantee a row. Smith plots list only Q and VSWR, Nyquist leaves
  // out Im, and polar lists none of its two. A data table gets no rows at all, not even the look
  // rows.
  const std::vector<Case> cases = {
      {"rectangular", 0, std::nullopt, Concat({L"Show Primary Sweep", L"Show X"}, look)},
      {"Bode", 4, std::vector<AString>{L"X", L"Gain", L"Phase"},
       Concat({L"Show Primary Sweep", L"Show X"}, look)},
      {"polar", 1, std::vector<AString>{L"Ang", L"Mag"}, Concat({L"Show Primary Sweep"}, look)},
      {"Smith, impedance grid", 2, std::vector<AString>{L"Ang", L"Mag", L"RX", L"Q", L"VSWR"},
       Concat({L"Show Primary Sweep", L"Show Q", L"Show VSWR"}, look)},
      {"Smith, both grids", 2, std::vector<AString>{L"Ang", L"Mag", L"RX", L"GB", L"Q", L"VSWR"},
       Concat({L"Show Primary Sweep", L"Show Q", L"Show VSWR"}, look)},
      {"Nyquist", 3, std::vector<AString>{L"Re", L"Im", L"Ang", L"Mag"},
       Concat({L"Show Primary Sweep", L"Show Re", L"Show Ang", L"Show Mag"}, look)},
      {"data table", -1, std::vector<AString>{L"X"}, {}},
  };
  for (const Case& c : cases) {
    // Server and plot stay the same for all cases, so the rows have to be worked out anew at each
    // listing; caching them in the server would break this loop.
    CoordinateKindManager::s_kind = c.kind;
    CoordinateKindManager::s_quantities = c.quantities;
    const auto list = List(*m_markerServer, kMarkerTableTab);
    EXPECT_EQ(Names(*list), c.rows) << c.what;
    for (std::size_t i = 0; i < list->size(); ++i)
      EXPECT_EQ((*list)[i].GetFlags().GetRaw(), 256u) << c.what << " row " << i;
  }
  EXPECT_TRUE(List(*m_markerServer, kDeltaTableTab)->empty());
  EXPECT_EQ(diag::AssertSink::Count(), 0);
}

TEST_F(TablePropertyTest, AQuantityColumnReadsShownUntilSwitchedOffUnderItsExactName) {
  EXPECT_EQ(Value(*m_markerServer, kMarkerTableTab, L"Show X"), L"true");
  EXPECT_TRUE(Apply(*m_markerServer, kMarkerTableTab,
                    {{L"Show X", L"false"}, {L"Show Primary Sweep", L"true"}}));
  const auto& look = Look<CCartesianMarkerRenderAttribute>(kMarkerLegendID);
  // Switching the row off stores an entry under the quantity's name, here "X" mapped to false, and
  // the Y column, which has no row in this change, stays shown.
  EXPECT_EQ(look.GetCoordColumns().at(L"X"), false);
  EXPECT_TRUE(look.IsColumnShown(MarkerColumn::kY));
  EXPECT_TRUE(look.GetShowPrimarySweep());
  EXPECT_EQ(Value(*m_markerServer, kMarkerTableTab, L"Show X"), L"false");
  EXPECT_TRUE(Record(*m_command)->IsSourceEdited(kMarkerLegendID, OwnerID()));

  m_command->UndoIt();
  // The attribute is fetched again after the undo, so the check does not depend on whether undo
  // edits the object or swaps it.
  EXPECT_TRUE(
      Look<CCartesianMarkerRenderAttribute>(kMarkerLegendID).IsColumnShown(MarkerColumn::kX));
}

TEST_F(TablePropertyTest, ANyquistPlotTakesTheImaginaryRowItDoesNotList) {
  SetKind(3, {L"Re", L"Im", L"Ang", L"Mag"});
  EXPECT_EQ(Value(*m_markerServer, kMarkerTableTab, L"Show Re"), L"true");
  EXPECT_FALSE(List(*m_markerServer, kMarkerTableTab)->DoesPropExist(L"Show Im"));
  CheckboxProp im(L"Show Im", false, kEditable);
  // Acceptance depends on the plot's quantities and not on the listed rows: Im is a quantity here,
  // so its unlisted row is taken and hides the column.
  EXPECT_TRUE(ApplyRow(*m_markerServer, kMarkerTableTab, im));
  EXPECT_FALSE(
      Look<CNyquistMarkerRenderAttribute>(kMarkerLegendID).IsColumnShown(MarkerColumn::kIm));
  // A name no quantity of the plot has is nobody's row.
  CheckboxProp other(L"Show Z", false, kEditable);
  EXPECT_FALSE(ApplyRow(*m_markerServer, kMarkerTableTab, other));
}

TEST_F(TablePropertyTest, TheLookRowsOfATableApplyByExactName) {
  // The cast gives both list elements the same pointer type, without which the braced list would
  // not compile.
  for (CPlotPropertyServer* server :
       {static_cast<CPlotPropertyServer*>(m_markerServer.get()), &LegendServer()}) {
    const int tab = server == m_markerServer.get() ? kMarkerTableTab : kLegendTab;
    EXPECT_TRUE(Apply(*server, tab,
                      {{L"Back Color", L"0x00102030"},
                       {L"Border Color", L"0x00405060"},
                       {L"Border Width", L"3"},
                       {L"Grid Color", L"0x00708090"},
                       {L"Grid Line Width", L"2"}}));
    // Both servers edit the same kind of table attribute, but it sits inside a different render
    // attribute for each.
    const CTableRenderAttribute& table =
        server == m_markerServer.get()
            ? Look<CCartesianMarkerRenderAttribute>(kMarkerLegendID).GetTableAttribute()
            : LegendLook().GetTableAttribute();
    EXPECT_EQ(table.GetBackgroundColor(), 0x00102030u);
    EXPECT_EQ(table.GetBorderLineColor(), 0x00405060u);
    EXPECT_EQ(table.GetBorderLineWidth(), 3);
    EXPECT_EQ(table.GetGridLineColor(), 0x00708090u);
    EXPECT_EQ(table.GetGridLineWidth(), 2);
    // Names differing in case are not the rows.
    CheckboxProp lower(L"back color", true, kEditable);
    EXPECT_FALSE(ApplyRow(*server, tab, lower));
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0);
}

TEST_F(TablePropertyTest, TheFontRowOfEachTableSetsItsBodyFontAndColour) {
  struct Case {
    CPlotPropertyServer* server;
    int tab;
    const wchar_t* row;
  };
  // The delta-marker table names the row differently, so each case carries its own row name.
  const Case cases[] = {{m_markerServer.get(), kMarkerTableTab, L"Font"},
                        {m_deltaServer.get(), kDeltaTableTab, L"Table Font"},
                        {&LegendServer(), kLegendTab, L"Font"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(List(*c.server, c.tab)->DoesPropExist(c.row)) << c.row;
    LOGFONTA font{};
    font.lfHeight = -20;
    // Set on purpose, to prove below that the underline is dropped when the font is applied.
    font.lfUnderline = 1;
    std::snprintf(font.lfFaceName, sizeof(font.lfFaceName), "%s", "Arial");
    PropList list(1);
    list.AddButtonProp(c.row, new CFontButtonClient(font, 0, 0, 255), AString(), kEditable);
    EXPECT_TRUE(ApplyRow(*c.server, c.tab, list[0])) << c.row;
  }
  // Read only after all three rows were applied, and each from its own attribute.
  for (const FontAttribute* font : {&Look<CCartesianMarkerRenderAttribute>(kMarkerLegendID)
                                         .GetTableAttribute()
                                         .GetFontAttribute(),
                                    &Look<CCartesianDeltaMarkerRenderAttribute>(kDeltaLegendID)
                                         .GetTableAttribute()
                                         .GetFontAttribute(),
                                    &LegendLook().GetTableAttribute().GetFontAttribute()}) {
    EXPECT_EQ(font->GetLogFont().lfHeight, -20);
    EXPECT_EQ(font->GetLogFont().lfUnderline, 0);  // plot texts are drawn plain
    EXPECT_EQ(font->GetColor(), RGB(0, 0, 255));
  }
}

TEST_F(TablePropertyTest, RowsOfTheWrongKindFailTheirChecksAndChangeNothing) {
  struct Case {
    CPlotPropertyServer* server;
    int tab;
    std::unique_ptr<Property> row;
    // The expression that must fail: "cp" for a colour row, "mp" for the menu and "np" for a
    // numeric row. Renaming those variables in the servers breaks this test.
    const char* check;
  };
  // Filled by push_back because Case owns a unique_ptr and an initializer list can only be copied
  // from.
  std::vector<Case> cases;
  cases.push_back({m_markerServer.get(), kMarkerTableTab,
                   std::make_unique<CheckboxProp>(L"Grid Color", true, kEditable), "cp"});
  cases.push_back({m_deltaServer.get(), kDeltaTableTab,
                   std::make_unique<CheckboxProp>(L"Back Color", true, kEditable), "cp"});
  cases.push_back({&LegendServer(), kLegendTab,
                   std::make_unique<CheckboxProp>(L"Border Color", true, kEditable), "cp"});
  cases.push_back({&LegendServer(), kLegendTab,
                   std::make_unique<CheckboxProp>(L"DockMode", true, kEditable), "mp"});
  cases.push_back({m_markerServer.get(), kMarkerTableTab,
                   std::make_unique<CheckboxProp>(L"Border Width", true, kEditable), "np"});
  for (Case& c : cases) {
    // Cleared for each case so that LastCheck cannot report the failure of the row before.
    diag::AssertSink::Reset();
    EXPECT_FALSE(ApplyRow(*c.server, c.tab, *c.row)) << c.check;
    EXPECT_EQ(LastCheck(), c.check);
  }
}

// --- The delta-marker table

TEST_F(TablePropertyTest, TheDeltaMarkerTableListsTheRowsOfItsCoordinateKind) {
  const std::vector<AString> look = {L"Table Font",   L"Back Color", L"Border Color",
                                     L"Border Width", L"Grid Color", L"Grid Line Width"};
  struct Case {
    const char* what;
    int kind;
    std::optional<std::vector<AString>> quantities;
    std::vector<AString> rows;
  };
  // Rows come in groups: deltas, then slopes, then inverted slopes. For Bode that means three
  // deltas from X, Gain and Phase but only two slopes and two inversions, as X has none. Nyquist
  // has four deltas yet slopes for Im alone, and Smith keeps only Q and VSWR.
  const std::vector<Case> cases = {
      {"rectangular", 0, std::nullopt,
       Concat({L"Show Primary Sweep", L"Delta X", L"Delta Y", L"Slope Y", L"Invert Slope Y"},
              look)},
      {"Bode", 4, std::vector<AString>{L"X", L"Gain", L"Phase"},
       Concat({L"Show Primary Sweep", L"Delta X", L"Delta Gain", L"Delta Phase", L"Slope Gain",
               L"Slope Phase", L"Invert Slope Gain", L"Invert Slope Phase"},
              look)},
      {"Nyquist", 3, std::vector<AString>{L"Re", L"Im", L"Ang", L"Mag"},
       Concat({L"Show Primary Sweep", L"Delta Re", L"Delta Im", L"Delta Ang", L"Delta Mag",
               L"Slope Im", L"Invert Slope Im"},
              look)},
      {"Smith", 2, std::vector<AString>{L"Ang", L"Mag", L"GB", L"Q", L"VSWR"},
       Concat({L"Show Primary Sweep", L"Delta Q", L"Delta VSWR"}, look)},
      {"polar", 1, std::vector<AString>{L"Ang", L"Mag"}, Concat({L"Show Primary Sweep"}, look)},
      {"data table", -1, std::vector<AString>{L"X"}, {}},
  };
  for (const Case& c : cases) {
    CoordinateKindManager::s_kind = c.kind;
    CoordinateKindManager::s_quantities = c.quantities;
    EXPECT_EQ(Names(*List(*m_deltaServer, kDeltaTableTab)), c.rows) << c.what;
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0);
}

TEST_F(TablePropertyTest, DeltaRowsSetTheirColumnUnderTheQuantityOrTheSharedY) {
  // A function and not a reference, so every check after a further apply looks the attribute up
  // afresh.
  const auto& look = [this]() -> const CDeltaMarkerRenderAttribute& {
    return Look<CCartesianDeltaMarkerRenderAttribute>(kDeltaLegendID);
  };
  EXPECT_TRUE(Apply(*m_deltaServer, kDeltaTableTab,
                    {{L"Slope Y", L"false"},
                     {L"Delta X", L"false"},
                     {L"Invert Slope Y", L"false"},
                     {L"Show Primary Sweep", L"true"}}));
  EXPECT_FALSE(look().GetSlopeColumns().at(L"Y"));
  EXPECT_FALSE(look().GetDeltaColumns().at(L"X"));
  EXPECT_FALSE(look().GetInvertSlopeColumns().at(L"Y"));
  EXPECT_TRUE(look().GetShowDeltaPrimarySweep());
  EXPECT_TRUE(look().IsDeltaColumnShown(MarkerColumn::kY));

  // Rows of quantities the plot has but does not list are taken too; others are not.
  EXPECT_TRUE(Apply(*m_deltaServer, kDeltaTableTab, {{L"Delta Y", L"false"}}));
  // The X slope starts hidden and has no row in the list, yet its row is accepted below because X
  // is a quantity of the plot.
  EXPECT_FALSE(look().IsSlopeColumnShown(MarkerColumn::kX));
  CheckboxProp slopeX(L"Slope X", true, kEditable);
  EXPECT_TRUE(ApplyRow(*m_deltaServer, kDeltaTableTab, slopeX));
  EXPECT_TRUE(look().IsSlopeColumnShown(MarkerColumn::kX));
  // Gain is a Bode quantity that this rectangular plot does not have, so its row is refused.
  CheckboxProp unknown(L"Slope Gain", false, kEditable);
  EXPECT_FALSE(ApplyRow(*m_deltaServer, kDeltaTableTab, unknown));
}

TEST_F(TablePropertyTest, ABodePlotsSlopeRowsNameTheirQuantity) {
  SetKind(4, {L"X", L"Gain", L"Phase"});
  EXPECT_TRUE(Apply(*m_deltaServer, kDeltaTableTab,
                    {{L"Slope Phase", L"true"}, {L"Invert Slope Gain", L"true"}}));
  const auto& look = Look<CBodeDeltaMarkerRenderAttribute>(kDeltaLegendID);
  // The whole map is compared, so the quantity that was not applied must be present and false:
  // turning on only the Phase slope gives Gain false and Phase true. X has no entry in either map.
  EXPECT_EQ(look.GetSlopeColumns(), (ColumnShownMap{{L"Gain", false}, {L"Phase", true}}));
  EXPECT_EQ(look.GetInvertSlopeColumns(), (ColumnShownMap{{L"Gain", true}, {L"Phase", false}}));
}

TEST_F(TablePropertyTest, AContourPlotsTablesOfferNoPrimarySweepRow) {
  // Registered under its own plot type, so the fixture's replacement for type 1 stays in force.
  // The fake view spares the test a real contour window.
  const PlotKindMakers contourKind{
      [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
        return new TestContourManager(doc, type);
      },
      [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
  SetPlotKindOverride(kContourPlotType, &contourKind);
  {
    // The inner scope destroys the two servers, then this document, before the override for its
    // kind is removed.
    PlotDoc contour(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 640, 480);
    ASSERT_TRUE(contour.InitPlot(&Parent(), kContourPlotType, "C", nullptr, &size));
    CMarkerTableProperty markers(&contour, m_markerLegend.get(), nullptr);
    CDeltaMarkerTableProperty deltas(&contour, m_deltaLegend.get(), nullptr);
    EXPECT_EQ(Names(*List(markers, kMarkerTableTab)), Concat({L"Show X"}, kLookRows));
    const auto deltaRows = Names(*List(deltas, kDeltaTableTab));
    ASSERT_FALSE(deltaRows.empty());
    // Only the first row is compared, which is enough: on the other kinds with rows that place is
    // taken by "Show Primary Sweep".
    EXPECT_EQ(deltaRows.front(), L"Delta X");
  }
  SetPlotKindOverride(kContourPlotType, nullptr);
}

// --- The legend

TEST_F(TablePropertyTest, TheLegendListsItsDockModeNameSwitchesAndLook) {
  const auto list = List(LegendServer(), kLegendTab);
  EXPECT_EQ(Names(*list),
            Concat({L"DockMode", L"Show Trace Name", L"Show Solution Name", L"Show Variation Key"},
                   kLookRows));
  const auto* menu = dynamic_cast<const MenuProp*>(list->FindProp(L"DockMode"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetChoices(), (std::vector<AString>{L"None", L"Dock Right", L"Dock Left"}));
  EXPECT_EQ(menu->GetSelectedText(), L"None");
  for (std::size_t i = 0; i < list->size(); ++i) EXPECT_EQ((*list)[i].GetFlags().GetRaw(), 256u);

  EXPECT_TRUE(Apply(LegendServer(), kLegendTab,
                    {{L"Show Solution Name", L"false"}, {L"Show Variation Key", L"false"}}));
  // Only the two other switches were applied, so the trace name must still be shown.
  EXPECT_TRUE(LegendLook().GetShowTraceName());
  EXPECT_FALSE(LegendLook().GetShowSolutionName());
  EXPECT_FALSE(LegendLook().GetShowVariationKey());
}

TEST_F(TablePropertyTest, TheDockModeMenuOffersTheModesThePlotKindDoesNotExclude) {
  struct Case {
    const char* what;
    std::set<int> excluded;
    std::vector<AString> choices;
    int position;
    int mode;
  };
  // A menu position equals the dock mode only while nothing is excluded. With mode 0 excluded the
  // entries move up, so position 0 means mode 1 and position 1 means mode 2; using the position as
  // the mode would fail the last two cases.
  const Case cases[] = {
      {"every mode", {}, {L"None", L"Dock Right", L"Dock Left"}, 2, 2},
      {"every mode", {}, {L"None", L"Dock Right", L"Dock Left"}, 1, 1},
      {"None excluded", {0}, {L"Dock Right", L"Dock Left"}, 0, 1},
      {"None excluded", {0}, {L"Dock Right", L"Dock Left"}, 1, 2},
  };
  for (const Case& c : cases) {
    CoordinateKindManager::s_excluded = c.excluded;
    const auto list = List(LegendServer(), kLegendTab);
    // The selection is changed on a clone, leaving the listed row as it was, like an editor
    // handing over its own copy.
    auto row = list->FindProp(L"DockMode")->Clone();
    auto& menu = dynamic_cast<MenuProp&>(*row);
    EXPECT_EQ(menu.GetChoices(), c.choices) << c.what;
    ASSERT_TRUE(menu.SetSelectedIndex(c.position));
    // Each case has its own command, whose undo brings the mode back to 0. Without that, the next
    // case could be choosing the mode already set, which applies nothing.
    auto command = NewCommand();
    PropChanges changes{{row.get(), PropChange::kValueChanged}};
    EXPECT_TRUE(LegendServer().ApplyPropChanges(changes, command.get(), kLegendTab)) << c.what;
    EXPECT_EQ(LegendLook().GetDockMode(), c.mode) << c.what << " at " << c.position;
    command->UndoIt();
    EXPECT_EQ(LegendLook().GetDockMode(), 0) << c.what;
  }
}

TEST_F(TablePropertyTest, ANewDockModeFlagsTheOwnerAndTheLegendDrawingInOneCommand) {
  EXPECT_TRUE(Apply(LegendServer(), kLegendTab, {{L"DockMode", L"Dock Right"}}));
  CPlotVelmarCommandInfo* record = Record(*m_command);
  EXPECT_TRUE(record->GetOwnerChangeFlags(OwnerID()).test(10));
  // Exactly one owner flag may be set; an extra one would fail here even though the expected bit
  // is present.
  EXPECT_EQ(record->GetOwnerChangeFlags(OwnerID()).count(), 1u);
  const long drawingID = Legend().GetDrawingID();
  // The change flag is recorded under the drawing's ID, while the edit itself is recorded under
  // the ID of the legend's data source.
  EXPECT_TRUE(record->GetSourceChangeFlags(drawingID, OwnerID()).test(5));
  EXPECT_TRUE(record->IsSourceEdited(Legend().GetLegendSource()->GetID(), OwnerID()));

  // Choosing the mode it has records nothing and applies nothing.
  auto again = NewCommand();
  EXPECT_FALSE(Apply(LegendServer(), kLegendTab, {{L"DockMode", L"Dock Right"}}, again.get()));
  EXPECT_TRUE(Record(*again)->GetOwnerChangeFlags(OwnerID()).none());
  EXPECT_FALSE(Record(*again)->IsSourceEdited(drawingID, OwnerID()));
}

TEST_F(TablePropertyTest, AMenuPositionWithoutADockModeFailsItsCheck) {
  CoordinateKindManager::s_excluded = {0};
  // With mode 0 excluded only positions 0 and 1 have a dock mode, so the added third entry at
  // position 2 finds none.
  MenuProp row(L"DockMode", {L"Dock Right", L"Dock Left", L"Elsewhere"}, L"Elsewhere", kEditable);
  EXPECT_FALSE(ApplyRow(LegendServer(), kLegendTab, row));
  // Matches the text of the check word for word, so rewording that condition in the legend's
  // server means changing this string too.
  EXPECT_EQ(LastCheck(), "menuDockModeMap.find(mp->GetMenuValue()) != menuDockModeMap.end()");
  EXPECT_EQ(LegendLook().GetDockMode(), 0);
}
