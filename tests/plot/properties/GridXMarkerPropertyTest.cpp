// The grid and x-marker property servers of a rectangular plot: their rows, what each edit
// stores, the x-marker manager's roles, and undo.
#include <gtest/gtest.h>

#include <algorithm>

#include "FakePlotKind.h"
#include "RectangularPropertyFixture.h"
#include "attributes/CartesianGridRenderAttribute.h"
#include "attributes/NyquistGridRenderAttribute.h"
#include "cartesian/CartesianGridDataSource.h"
#include "engine/PlotKinds.h"
#include "kxface/prop/CheckboxProp.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "properties/CCartesianGridProperty.h"
#include "properties/CXMarkerProperty.h"

namespace {

constexpr int kGridTab = CCartesianGridProperty::kGridTab;
constexpr int kXMarkerTab = CXMarkerProperty::kXMarkerTab;

// Tests the servers of the grid and of x-markers on a plot with one trace. The grid keeps two
// attributes under its source ID, one saying which lines are shown and one holding colours and
// styles, and a single server edits both.
class GridXMarkerPropertyTest : public RectangularPropertyTest {
 protected:
  void SetUp() override {
    RectangularPropertyTest::SetUp();
    // The trace goes in before Update, so that the plot is laid out with data when the tests ask
    // for its grid and markers.
    AddTraceOn(1, rep::kY1Axis);
    Update();
  }
  long GridID() { return Group().GetGridSource()->GetID(); }
  CPlotPropertyServer& GridServer() { return ServerOfSource(GridID()); }
  // T chooses which of the grid's attributes is read. The result refers to the stored object, so a
  // test that needs the state before an edit has to copy it.
  template <typename T>
  const T& GridAttribute() {
    const T* attribute = nullptr;
    m_doc->GetDocAttribServer().GetAttribute(&attribute, GridID());
    return *attribute;
  }
  static bool Lists(const PropList& list, const wchar_t* name) { return list.DoesPropExist(name); }
};

TEST_F(GridXMarkerPropertyTest, TheGridListsItsRowsInOrder) {
  EXPECT_EQ(
      Names(*List(GridServer(), kGridTab)),
      (std::vector<AString>{L"Major grid", L"Grid border color", L"Major grid line color",
                            L"Major grid line style", L"Show major X grid", L"Show major Y grid",
                            L"Minor grid", L"Minor grid line color", L"Minor grid line style",
                            L"Show minor X grid", L"Show minor Y grid"}));
}

TEST_F(GridXMarkerPropertyTest, GridEditsChangeOnlyWhatTheirRowsName) {
  // Held by value on purpose: a reference would follow the edits and the comparisons below would
  // prove nothing.
  const CartesianGridRenderAttribute renderBefore = GridAttribute<CartesianGridRenderAttribute>();
  const bool minorX = GridAttribute<CartesianGridDescAttribute>().GetShowXMinor();
  auto command = NewCommand();
  EXPECT_TRUE(Apply(GridServer(), kGridTab,
                    {{L"Show major X grid", L"false"}, {L"Show minor Y grid", L"true"}},
                    command.get()));
  const auto& desc = GridAttribute<CartesianGridDescAttribute>();
  EXPECT_FALSE(desc.GetShowXMajor());
  EXPECT_TRUE(desc.GetShowYMinor());
  // A row of the same attribute that the edit did not name keeps its value; the server must not
  // rewrite the attribute from defaults.
  EXPECT_EQ(desc.GetShowXMinor(), minorX);
  // The render attribute was handed in too and stays as it was.
  const auto& render = GridAttribute<CartesianGridRenderAttribute>();
  EXPECT_EQ(render.GetBorderColor(), renderBefore.GetBorderColor());
  EXPECT_EQ(render.GetMinorGrid().GetStyle(), renderBefore.GetMinorGrid().GetStyle());
  std::vector<long> grids;
  // Two rows were changed, yet the command lists the grid once, under its source ID.
  Record(*command)->GetEditedGrids(grids, OwnerID());
  EXPECT_EQ(grids, std::vector<long>{GridID()});

  Apply(GridServer(), kGridTab, {{L"Minor grid line style", L"LongDash"}});
  EXPECT_EQ(GridAttribute<CartesianGridRenderAttribute>().GetMinorGrid().GetStyle(),
            LINESTYLE_LONGDASH);
  // The typed hexadecimal text becomes the colour number itself. The major line colour, read next,
  // must still equal the copy taken at the start.
  Apply(GridServer(), kGridTab, {{L"Grid border color", L"0x00123456"}});
  EXPECT_EQ(GridAttribute<CartesianGridRenderAttribute>().GetBorderColor(), 0x00123456u);
  EXPECT_EQ(GridAttribute<CartesianGridRenderAttribute>().GetMajorGrid().GetColor(),
            renderBefore.GetMajorGrid().GetColor());
}

TEST_F(GridXMarkerPropertyTest, TheDeltaRowsFollowShowDeltaXAndStillApply) {
  CartesianXMarkerDrawing& marker = AddXMarker(L"MX1", 2);
  CPlotPropertyServer& server = ServerOf(marker);
  // Clearing this box takes the delta line and font rows out of the normal listing.
  Apply(server, kXMarkerTab, {{L"Show Delta X", L"false"}});
  const auto shown = List(server, kXMarkerTab);
  EXPECT_FALSE(Lists(*shown, L"DelX Line Color"));
  EXPECT_FALSE(Lists(*shown, L"DelX Font"));
  // The last argument asks for the hidden rows too, which is the way to get hold of one while the
  // box is off.
  PropList all(1);
  server.GetProps(all, nullptr, kXMarkerTab, true);
  const Property* width = all.FindProp(L"DelX Line Width");
  ASSERT_NE(width, nullptr);
  // A hidden row still applies.
  auto row = width->Clone();
  ASSERT_TRUE(row->SetValueText(L"3"));
  PropChanges changes = {{row.get(), PropChange::kValueChanged}};
  EXPECT_TRUE(server.ApplyPropChanges(changes, m_command.get(), kXMarkerTab));
  const CartesianXMarkerGlobalRenderAttribute* global = nullptr;
  // The delta line's look is read under the ID -1, the plot-wide entry, and not under the ID of
  // the marker whose server took the edit.
  m_doc->GetDocAttribServer().GetAttribute(&global, -1);
  EXPECT_EQ(global->GetLine().GetWidth(), 3u);
}

TEST_F(GridXMarkerPropertyTest, ARectangularPlotListsIntersectionsAndReference) {
  const auto list = List(ServerOf(AddXMarker(L"MX1", 2)), kXMarkerTab);
  EXPECT_EQ(Names(*list),
            (std::vector<AString>{L"Global", L"Snap", L"X Marker Delta", L"Show Delta X",
                                  L"DelX Line Color", L"DelX Line Style", L"DelX Line Width",
                                  L"DelX Font", L"Selected", L"Name", L"Show Intersections",
                                  L"Lock Drag", L"Make Reference", L"XValue", L"Box Background",
                                  L"Font", L"Line Color", L"Line Width", L"Line Style"}));
  EXPECT_EQ(list->FindProp(L"Name")->GetFlags().GetRaw(), 8u);
}

TEST_F(GridXMarkerPropertyTest, ClearingTheRolesFollowsTheManager) {
  CartesianXMarkerDrawing& first = AddXMarker(L"MX1", 2);
  const CartesianXMarkerDataSource& a = *first.GetXMarkerDataSource();
  // The rectangular plot lists no "Make Current"; the row still goes to the manager.
  CXMarkerProperty& server = dynamic_cast<CXMarkerProperty&>(ServerOf(first));
  CartesianXMarkerRenderAttribute look;
  // A cleared box, made by hand because there is no listed row to type into; it is handed to
  // ApplyMarkerProps directly.
  CheckboxProp notCurrent(L"Make Current", false, MakePropFlags(256));
  // Gives the marker the role first, since clearing the box means something only for the current
  // one.
  XMarkers().SetXMarkerCurrent(nullptr, a, true);
  // With no other x-marker the current one stays, and the row is refused with a message that
  // names it.
  GetRecordingMessageManager().Clear();
  EXPECT_FALSE(server.ApplyMarkerProps(nullptr, look, {&notCurrent}));
  EXPECT_TRUE(XMarkers().IsXMarkerCurrent(a));
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45185});
  // Else the first other one becomes current.
  const CartesianXMarkerDataSource& b = *AddXMarker(L"MX2", 4).GetXMarkerDataSource();
  // Set again, so that the starting point does not depend on what adding the second marker did to
  // the role.
  XMarkers().SetXMarkerCurrent(nullptr, a, true);
  server.ApplyMarkerProps(nullptr, look, {&notCurrent});
  EXPECT_TRUE(XMarkers().IsXMarkerCurrent(b));

  Apply(ServerOf(first), kXMarkerTab, {{L"Make Reference", L"true"}});
  EXPECT_TRUE(XMarkers().IsXMarkerReference(a));
  // Unlike the current role, the reference role may be empty: clearing it leaves neither marker as
  // reference instead of passing it to the other.
  Apply(ServerOf(first), kXMarkerTab, {{L"Make Reference", L"false"}});
  EXPECT_FALSE(XMarkers().IsXMarkerReference(a));
  EXPECT_FALSE(XMarkers().IsXMarkerReference(b));
}

TEST_F(GridXMarkerPropertyTest, XValueShowsTheDrawnPositionAndReappliesItUnmoved) {
  // The position 40 lies beyond the plotted range, which ends at 10, so the stored and the drawn
  // position differ.
  CartesianXMarkerDrawing& marker = AddXMarker(L"MX1", 40);
  CPlotPropertyServer& server = ServerOf(marker);
  const auto list = List(server, kXMarkerTab);
  const Property* shown = list->FindProp(L"XValue");
  ASSERT_NE(shown, nullptr);
  // The row shows where the marker is drawn, 10, and not the 40 its data source holds.
  EXPECT_EQ(shown->GetValueText(), L"10");
  // Re-applying the shown value moves the x-marker to the end of the range.
  Apply(server, kXMarkerTab, {{L"XValue", L"10"}});
  EXPECT_EQ(marker.GetXMarkerDataSource()->GetXValue(), 10.0);
  // A value inside the range is stored just as typed.
  Apply(server, kXMarkerTab, {{L"XValue", L"3.25"}});
  EXPECT_EQ(marker.GetXMarkerDataSource()->GetXValue(), 3.25);
}

TEST_F(GridXMarkerPropertyTest, UndoRestoresPositionLookAndRoles) {
  CartesianXMarkerDrawing& marker = AddXMarker(L"MX1", 2);
  AddXMarker(L"MX2", 4);
  const long id = marker.GetXMarkerDataSource()->GetID();
  // Read before the edit, so that the test need not know which marker, if any, holds the role at
  // the start.
  const long reference = XMarkers().GetReferenceXMarkerSrcID();
  auto command = NewCommand();
  // Three rows that end up in three places: the position in the data source, the width in the
  // render attribute and the role in the x-marker manager. They share one command, so a single
  // undo has to bring back all three.
  Apply(ServerOf(marker), kXMarkerTab,
        {{L"XValue", L"7"}, {L"Line Width", L"3"}, {L"Make Reference", L"true"}}, command.get());
  // Makes sure that the role really moved; otherwise the check after the undo could pass without
  // any undo.
  EXPECT_EQ(XMarkers().GetReferenceXMarkerSrcID(), id);
  command->UndoIt();
  const CartesianXMarkerRenderAttribute* look = nullptr;
  m_doc->GetDocAttribServer().GetAttribute(&look, id);
  EXPECT_EQ(look->GetCursorOutline().GetWidth(), 1u);
  EXPECT_EQ(XMarkers().GetReferenceXMarkerSrcID(), reference);
  // The source is looked up again by its ID after the undo, and not through the drawing obtained
  // before it.
  EXPECT_EQ(dynamic_cast<const CartesianXMarkerDataSource*>(
                m_doc->GetDisplayDataManager().GetPlotDataSource(id))
                ->GetXValue(),
            2.0);
}

}  // namespace

namespace {

// A digital waveform plot (type 24) of a test kind: its x-markers are current, not reference.
class DigitalXMarkerPropertyTest : public PlotModuleTest {
 protected:
  static constexpr int kDigital = 24;
  void SetUp() override {
    PlotModuleTest::SetUp();
    // Set before InitPlot, so that the plot of this type is built with the test's makers.
    SetPlotKindOverride(kDigital, &m_makers);
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), kDigital, "D", nullptr, nullptr));
  }
  void TearDown() override {
    // The document goes first, while the makers its plot was built with are still in force. The
    // override holds a pointer to a member of this fixture and must be taken back before the
    // fixture ends.
    m_doc.reset();
    SetPlotKindOverride(kDigital, nullptr);
    PlotModuleTest::TearDown();
  }
  // Both makers return fakes, so the digital plot needs neither its real display manager nor its
  // real view. The hierarchy manager passed in is not used.
  const PlotKindMakers m_makers{
      [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
        return new FakeDisplayTypeManager(doc, type);
      },
      [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
  std::unique_ptr<PlotDoc> m_doc;
};

TEST_F(DigitalXMarkerPropertyTest, ListsMakeCurrentOnly) {
  // The source lives on the stack and is not added to the document; the server needs just the
  // source and the document's plot type to choose its rows. Declared first, it outlives the server
  // that points to it.
  CartesianXMarkerDataSource xMarker(77);
  CXMarkerProperty server(m_doc.get(), &xMarker, nullptr);
  PropList list(1);
  server.GetProps(list, nullptr, kXMarkerTab, false);
  // The opposite of the rectangular plot, which lists the reference and intersection rows but not
  // this one.
  EXPECT_TRUE(list.DoesPropExist(L"Make Current"));
  EXPECT_FALSE(list.DoesPropExist(L"Make Reference"));
  EXPECT_FALSE(list.DoesPropExist(L"Show Intersections"));
}

}  // namespace

namespace {

// Derives from the plain rectangular fixture because the grid fixture adds a trace during set-up,
// whereas this test has to make its own x axis first.
class NanosecondXMarkerTest : public RectangularPropertyTest {};

// The listed position typed back keeps the number held: no round trip through the shown text.
TEST_F(NanosecondXMarkerTest, AListedValueReappliedLeavesTheXMarkerInPlace) {
  // The axis gets its unit before the trace is added, so the samples from 1e-9 to 5e-9 are taken
  // as seconds and the marker's row can show nanoseconds.
  ASSERT_TRUE(m_doc->AddXAxis(L"Time", Units::kSecond, true));
  AddTraceOn(1, rep::kY1Axis, {1e-9, 3e-9, 5e-9});
  Update();
  // Thirteen significant digits, so that a value read back from a shorter text would differ from
  // the one held.
  const double x = 2.123456789123e-9;
  CartesianXMarkerDrawing& marker = AddXMarker(L"MX1", x);
  CPlotPropertyServer& server = ServerOf(marker);
  const auto list = List(server, kXMarkerTab);
  const AString shown = list->FindProp(L"XValue")->GetValueText();
  EXPECT_NE(shown.ToUtf8().find("ns"), std::string::npos) << shown.ToUtf8();
  Apply(server, kXMarkerTab, {{L"XValue", shown}});
  // Compared exactly: retyping the shown text must leave the very same number, not merely a close
  // one.
  EXPECT_EQ(marker.GetXMarkerDataSource()->GetXValue(), x);
}

}  // namespace

namespace {

// The grid of a Nyquist plot (type 23): its extent line rows in front of the grid's rows.
class NyquistGridPropertyTest : public PropertyTest {
 protected:
  // Takes the grid's ID from the mediator's curve group, which has a grid source before any trace
  // is added. A failed assertion here keeps the test body from running with an ID that was never
  // set.
  void SetUp() override {
    PropertyTest::SetUp();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 800, 600);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 23, "N", nullptr, &size));
    auto* manager = dynamic_cast<BaseDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    ASSERT_NE(manager, nullptr);
    auto* mediator = dynamic_cast<CartesianCurveMediator*>(manager->GetCurveMediatorForEdit());
    ASSERT_NE(mediator, nullptr);
    m_gridID = mediator->GetCurveGroup()->GetGridSource()->GetID();
  }
  // Finds the server by way of the drawing that belongs to the grid source. Exactly one drawing is
  // expected, as the first one is used.
  CPlotPropertyServer& Server() {
    std::list<IPlotDrawing*> drawings;
    m_doc->GetDrawingsForEdit(m_gridID, drawings);
    EXPECT_EQ(drawings.size(), 1u);
    return ServerOf(*dynamic_cast<BasePlotDrawing*>(drawings.front()));
  }
  template <typename T>
  const T& GridAttribute() {
    const T* attribute = nullptr;
    m_doc->GetDocAttribServer().GetAttribute(&attribute, m_gridID);
    return *attribute;
  }
  long m_gridID = 0;
};

TEST_F(NyquistGridPropertyTest, ListsTheExtentLineInFrontOfTheGridRows) {
  const auto list = List(Server(), kGridTab);
  EXPECT_EQ(Names(*list),
            (std::vector<AString>{
                L"Nyquist grid", L"Line color", L"Line style", L"Major grid", L"Grid border color",
                L"Major grid line color", L"Major grid line style", L"Show major X grid",
                L"Show major Y grid", L"Minor grid", L"Minor grid line color",
                L"Minor grid line style", L"Show minor X grid", L"Show minor Y grid"}));
  EXPECT_EQ(list->FindProp(L"Nyquist grid")->GetFlags().GetRaw(), 8u);
  EXPECT_EQ(list->FindProp(L"Line color")->GetFlags().GetRaw(), 256u);
  EXPECT_EQ(list->FindProp(L"Line style")->GetFlags().GetRaw(), 256u);
}

TEST_F(NyquistGridPropertyTest, EditsReachTheExtentLineAndTheGridTogetherAndUndo) {
  // A copy, for the same reason as in the rectangular test: the stored attribute changes with the
  // edit and the old line is needed after the undo.
  const NyquistGridRenderAttribute before = GridAttribute<NyquistGridRenderAttribute>();
  // The edit below types the opposite of this value, so it is a real change whatever the default
  // is.
  const bool majorX = GridAttribute<CartesianGridDescAttribute>().GetShowXMajor();
  auto command = NewCommand();
  // The first two rows belong to the extent line and the third to the grid's own description. One
  // call and one command must carry all of them to their separate attributes.
  EXPECT_TRUE(Apply(Server(), kGridTab,
                    {{L"Line color", L"0x00123456"},
                     {L"Line style", L"Dot"},
                     {L"Show major X grid", majorX ? L"false" : L"true"}},
                    command.get()));
  const LineRenderAttribute& line = GridAttribute<NyquistGridRenderAttribute>().GetGridLine();
  EXPECT_EQ(line.GetColor(), 0x00123456u);
  EXPECT_EQ(line.GetStyle(), LINESTYLE_DOT);
  // No row named the width, so replacing colour and style must leave it alone.
  EXPECT_EQ(line.GetWidth(), before.GetGridLine().GetWidth());
  EXPECT_EQ(GridAttribute<CartesianGridDescAttribute>().GetShowXMajor(), !majorX);
  // The grid's own line colours stay.
  EXPECT_NE(GridAttribute<CartesianGridRenderAttribute>().GetMajorGrid().GetColor(), 0x00123456u);
  EXPECT_EQ(Value(Server(), kGridTab, L"Line style"), L"Dot");

  // One undo has to restore both attributes, the extent line's colour and style and the flag for
  // the major x lines.
  command->UndoIt();
  EXPECT_EQ(GridAttribute<NyquistGridRenderAttribute>().GetGridLine().GetColor(),
            before.GetGridLine().GetColor());
  EXPECT_EQ(GridAttribute<NyquistGridRenderAttribute>().GetGridLine().GetStyle(),
            before.GetGridLine().GetStyle());
  EXPECT_EQ(GridAttribute<CartesianGridDescAttribute>().GetShowXMajor(), majorX);
}

}  // namespace
