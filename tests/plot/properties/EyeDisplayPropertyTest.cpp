// The eye diagram's plot-wide property server: its tabs, the rows each lists in a transient and
// a statistical (PMF) eye diagram, the units the mask offsets and the sampler take from the eye
// axes, and the edits with the owner flags the eye kind reads.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EyeGroupFixture.h"
#include "PropertyTestFixture.h"
#include "eye/EyeDiagramCurveMediator.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropChange.h"
#include "kxface/prop/PropList.h"
#include "properties/EyeDisplayTypeProperty.h"

namespace {

using eye_test::kEyeUI;
using eye_test::kStatisticalEye;
using eye_test::kTransientEye;

constexpr int kEyeTab = EyeDisplayTypeProperty::kEyeTab;
constexpr int kHistogramTab = EyeDisplayTypeProperty::kHistogramTab;
constexpr int kMaskTab = EyeDisplayTypeProperty::kMaskTab;
constexpr int kFilterTab = EyeDisplayTypeProperty::kEyeFilterTab;

// Each test builds its eye plot with MakeEye, reads rows with List and types text into them with
// Apply. What an edit did is then checked in two places: Stored gives the attribute the document
// holds, and OwnerFlags gives what the command recorded for the plot's owner.
class EyeDisplayPropertyTest : public eye_test::EyeGroupFixture {
 protected:
  // An eye plot of the type with its mediator and server; with a transient curve the eye axes
  // have their details.
  void MakeEye(int plotType, bool withCurve = true) {
    // The same type goes to the owner, the scoped plot kind, the plot and the link recorder, so
    // that the mediator and the server are built on parts that agree about the kind of eye.
    m_owner.SetPlotType(plotType);
    m_kind = std::make_unique<ScopedSamplePlotKind>(plotType);
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(plotType);
    m_manager = std::make_unique<eye_test::EyeLinkRecorder>(Doc(*m_plot), plotType);
    // The mediator gets raw pointers to the recorder, the sub-views and the document, and the
    // server below gets a raw pointer to the mediator. None of them owns what it is given, so the
    // order of construction here is undone backwards in TearDown.
    m_mediator = std::make_unique<EyeDiagramCurveMediator>(m_manager.get(), &m_subViews, &DocI());
    m_mediator->CreateStockSources();
    m_server = std::make_unique<EyeDisplayTypeProperty>(&DocI(), m_mediator.get());
    // Comes last because AddTransientCurve uses both the plot and the mediator's curve group.
    if (withCurve) AddTransientCurve();
  }
  void AddTransientCurve() {
    FakePlotOwner::Trace& trace = m_owner.AddTrace(7, L"t");
    // The trace number 7 and the key 1 come back as arguments of AddEyeTrace, and the period is
    // the same kEyeUI the waveform is generated with, so trace and samples describe one eye.
    trace.eyePeriods[1] = {kEyeUI, 0.0};
    std::vector<double> x, y;
    // Fills x and y. AddEyeTrace takes a single count, read from x, and two bare iterators, so
    // both vectors must have the same length.
    EyeWaveform::GeneratePRBS(127, 40, 0.0, 0.0, kEyeUI, x, y);
    const long id = m_plot->AddEyeTrace(L"t1", L"y", L"t2", static_cast<unsigned>(x.size()),
                                        x.begin(), y.begin(), Units::kMillivolt, eye_test::kEyeY1,
                                        0, false, 0, 0.0, 7, 1, false, nullptr);
    auto* source = const_cast<ICurveDataSource*>(Doc(*m_plot).GetCurveForID(id));
    // The fixture's m_curves owns the curve while the group is handed a plain pointer, so the
    // curve has to stay in m_curves for as long as the mediator's group may use it.
    m_curves.push_back(std::make_unique<eye_test::TestEyeCurve>(600, source, &DocI()));
    m_mediator->GetEyeCurveGroup()->AddCurve(m_curves.back().get());
    m_mediator->GetEyeCurveGroup()->SynchronizeCurves(nullptr);
  }
  // Members of this class would otherwise live until the destructor, after the base TearDown has
  // run. The server goes before the mediator it was built on, and both go before the base fixture
  // takes down its own parts.
  void TearDown() override {
    m_server.reset();
    m_mediator.reset();
    EyeGroupFixture::TearDown();
  }
  // Reads the plot-wide attribute, which is kept under the ID -1. The tests call this again after
  // each edit instead of holding on to the reference.
  const EyeDisplayTypeAttribute& Stored() {
    const EyeDisplayTypeAttribute* eye = nullptr;
    DocI().GetDocAttribServer().GetAttribute(&eye, -1);
    return *eye;
  }
  // Makes a new list on every call, so a listing taken after an edit shows the server's present
  // state. The design instance is passed as context because the mask tab leaves out its button
  // without one.
  std::unique_ptr<PropList> List(int tab, bool listAll = false) {
    auto list = std::make_unique<PropList>(1);
    m_server->GetProps(*list, &m_design, tab, listAll);
    return list;
  }
  std::unique_ptr<VelmarCommand> NewCommand() {
    return std::make_unique<VelmarCommand>(nullptr, nullptr, L"test");
  }
  // Passes on the server's answer. False can mean a refused value, as with the fractional count,
  // or an edit that changed nothing, as with the repeated filter, so the tests also look at the
  // stored attribute or the flags.
  bool Apply(int tab, const PropertyTest::Rows& typed, IVelmarCommand& command) {
    return PropertyTest::ApplyTyped(*m_server, tab, typed, &command, &m_design);
  }
  // The record is created when the command has none yet, so the flags can be asked for even after
  // an edit that recorded nothing.
  IPlotVelmarCommandInfo::OwnerChangeFlags OwnerFlags(IVelmarCommand& command) {
    PlotDisplayDataManager& data = DocI().GetDisplayDataManager();
    return data.GetOrCreatePlotVelmarCommandInfoAndAddToCmd(&command)->GetOwnerChangeFlags(
        data.GetOwnerID());
  }

  FakeDesignEditorInstance m_design;
  // Declared before the server, so that member destruction, which runs in reverse order, also ends
  // the server first.
  std::unique_ptr<EyeDiagramCurveMediator> m_mediator;
  std::unique_ptr<EyeDisplayTypeProperty> m_server;
};

TEST_F(EyeDisplayPropertyTest, TheTabsFollowThePlotType) {
  MakeEye(kTransientEye, false);
  std::vector<int> tabs;
  m_server->CollectTabTypes(tabs);
  EXPECT_EQ(tabs, (std::vector<int>{kEyeTab, kHistogramTab, kMaskTab}));
  const std::string name = m_server->GetDisplayName().ToUtf8();
  // Compares from the colon on and leaves the text before it unchecked. Without a colon find
  // returns npos and substr throws, which fails the test as well.
  EXPECT_EQ(name.substr(name.find(':')), ":EyeDisplayTypeProperty");

  m_server = std::make_unique<EyeDisplayTypeProperty>(&DocI(), m_mediator.get());
  // Just the owner's type changes; document and mediator stay those of the transient eye. The
  // server built after the change lists the filter tab, so the tabs depend on what the owner
  // reports.
  m_owner.SetPlotType(kStatisticalEye);
  EyeDisplayTypeProperty pmf(&DocI(), m_mediator.get());
  // The vector still holds the three tabs of the first call. Exactly four are expected afterwards,
  // so CollectTabTypes has to replace the contents and not append to them.
  pmf.CollectTabTypes(tabs);
  EXPECT_EQ(tabs, (std::vector<int>{kEyeTab, kFilterTab, kHistogramTab, kMaskTab}));
  for (int tab : tabs) EXPECT_EQ(pmf.OmitsTabFlag(tab), tab != kFilterTab) << tab;
}

TEST_F(EyeDisplayPropertyTest, TheEyeRangeIsOfferedOnlyWithTheRectangularPlot) {
  MakeEye(kTransientEye);
  auto off = NewCommand();
  // Sets the box explicitly, so that the rows expected below do not depend on the default of a new
  // plot.
  EXPECT_TRUE(Apply(kEyeTab, {{L"Rectangular Plot", L"false"}}, *off));
  // The range row is missing from the full listing too, so here listAll does not bring back what
  // the cleared box took away.
  for (bool listAll : {false, true})
    EXPECT_EQ(PropertyTest::Names(*List(kEyeTab, listAll)),
              (std::vector<AString>{L"Front Panel Eye", L"Rectangular Plot", L"Overlay",
                                    L"CutShift Clr", L"Max CutShift count"}))
        << listAll;

  auto on = NewCommand();
  EXPECT_TRUE(Apply(kEyeTab, {{L"Rectangular Plot", L"true"}}, *on));
  for (bool listAll : {false, true}) {
    const auto list = List(kEyeTab, listAll);
    // The cast gives null both for a missing row and for one of another type; the assertion stops
    // the test before the pointer is used.
    const auto* range = dynamic_cast<const MenuProp*>(list->FindProp(L"Eye range"));
    ASSERT_NE(range, nullptr) << listAll;
    EXPECT_EQ(range->GetChoices(), (std::vector<AString>{L"Full range", L"Zoom range"}));
    // Index 2 is the place right after "Rectangular Plot". The row pushes the three overlay rows
    // from 2, 3 and 4 to 3, 4 and 5, which leaves 6 for the row checked next.
    EXPECT_EQ(PropertyTest::Names(*list)[2], AString(L"Eye range"));
    // The scroll bar of the rectangular plot follows the overlay rows.
    EXPECT_EQ(PropertyTest::Names(*list)[6], AString(L"X Scrollbar"));
  }
}

TEST_F(EyeDisplayPropertyTest, APMFEyeShowsItsCompositeCloudAndHistogramColor) {
  MakeEye(kStatisticalEye, false);
  EXPECT_EQ(
      PropertyTest::Names(*List(kEyeTab)),
      (std::vector<AString>{L"Front Panel Eye", L"Composite Cloud", L"Show Composite Always",
                            L"Composite Transparency", L"Cloud", L"Transparency", L"Colormap Type",
                            L"Num. Colors", L"Color Spectrum", L"Color Map Color"}));
  EXPECT_NE(List(kHistogramTab)->FindProp(L"Color"), nullptr);
  auto command = NewCommand();
  EXPECT_TRUE(Apply(kEyeTab, {{L"Num. Colors", L"20"}}, *command));
  EXPECT_EQ(Stored().GetCloudRenderAttribute().GetNumColors(), 20);
  // This edit is looked up in the source flags, under the same ID -1 the attribute is stored with,
  // and not in the owner flags that the other edits in these tests are checked by.
  EXPECT_TRUE(DocI()
                  .GetDisplayDataManager()
                  .GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command.get())
                  ->GetSourceChangeFlags(-1, DocI().GetDisplayDataManager().GetOwnerID())
                  .test(2));
}

TEST_F(EyeDisplayPropertyTest, TheHistogramTabListsItsRowsInTheEyeUnits) {
  MakeEye(kTransientEye);
  const auto list = List(kHistogramTab);
  EXPECT_EQ(PropertyTest::Names(*list),
            (std::vector<AString>{L"Show Histogram", L"Fill Mode", L"Line Normalization",
                                  L"Transparency", L"Histogram Sampling", L"Y Value",
                                  L"Sampler Color", L"Sampler Style", L"Sampler Width"}));
  EXPECT_EQ(list->FindProp(L"Histogram Sampling")->GetFlags().GetRaw(), 264u);
  const auto* y = dynamic_cast<const NumberProp*>(list->FindProp(L"Y Value"));
  ASSERT_NE(y, nullptr);
  // The unit is the one AddTransientCurve gave the samples, so the sampler's value is listed in
  // the unit of the eye's y data.
  EXPECT_EQ(y->GetUnits(), Units::kMillivolt);

  // "Color" is listed in a PMF eye diagram only, but taken in any.
  PropList color(1);
  // A transient eye has no such row to type into, so the test makes one by hand. The change holds
  // a pointer to it, and the list must therefore outlive the call to ApplyPropChanges.
  color.AddColorProp(L"Color", 0x00112233, MakePropFlags(256));
  PropChanges changes{{&color[0], PropChange::kValueChanged}};
  auto command = NewCommand();
  EXPECT_TRUE(m_server->ApplyPropChanges(changes, command.get(), kHistogramTab));
  EXPECT_EQ(Stored().GetHistogramAttribute().GetHistogramColor(), 0x00112233u);
}

TEST_F(EyeDisplayPropertyTest, EditsRecordTheOwnerFlagsTheEyeKindReads) {
  // One check box: the tab it is listed on, its row name, and the bit in the owner flags that
  // switching it has to set.
  struct Case {
    int tab;
    const wchar_t* row;
    int flag;
  };
  const Case cases[] = {{kMaskTab, L"Show Mask", 7},
                        {kHistogramTab, L"Show Histogram", 8},
                        {kEyeTab, L"Front Panel Eye", 11},
                        {kEyeTab, L"Rectangular Plot", 12}};
  MakeEye(kTransientEye);
  for (const Case& c : cases) {
    // Each check box switched to what it is not.
    const AString typed =
        List(c.tab)->FindProp(c.row)->GetValueText() == L"true" ? L"false" : L"true";
    // A new command for each case, so that a bit set by an earlier edit cannot satisfy the check
    // of a later one.
    auto command = NewCommand();
    EXPECT_TRUE(Apply(c.tab, {{c.row, typed}}, *command)) << c.row;
    EXPECT_TRUE(OwnerFlags(*command).test(c.flag)) << c.row;
    EXPECT_EQ(List(c.tab)->FindProp(c.row)->GetValueText(), typed) << c.row;
    // Typing the value the row already has must leave the bit clear; otherwise an edit without
    // effect would be reported to the owner as a change.
    auto again = NewCommand();
    Apply(c.tab, {{c.row, typed}}, *again);
    EXPECT_FALSE(OwnerFlags(*again).test(c.flag)) << c.row;
  }
  // A count is whole: a fraction is refused, the count kept.
  auto fraction = NewCommand();
  const int before = Stored().GetOverlayUICount();
  EXPECT_FALSE(Apply(kEyeTab, {{L"Max CutShift count", L"3.7"}}, *fraction));
  EXPECT_EQ(Stored().GetOverlayUICount(), before);
  auto count = NewCommand();
  // A whole number is accepted in the same row, which shows that the refusal above was due to the
  // fraction.
  EXPECT_TRUE(Apply(kEyeTab, {{L"Max CutShift count", L"3"}}, *count));
  EXPECT_EQ(Stored().GetOverlayUICount(), 3);
}

TEST_F(EyeDisplayPropertyTest, TheEyeFilterIsStoredOnlyWhenItChanges) {
  MakeEye(kStatisticalEye, false);
  const auto list = List(kFilterTab);
  EXPECT_EQ(PropertyTest::Names(*list), (std::vector<AString>{L"Function", L"Condition"}));
  EXPECT_EQ(dynamic_cast<const MenuProp*>(list->FindProp(L"Function"))->GetChoices().size(), 12u);

  auto command = NewCommand();
  // Both rows go in with one call. They are typed as menu texts but stored as numbers: "Eye
  // Height" becomes function 6 and "Max" becomes condition 1.
  EXPECT_TRUE(Apply(kFilterTab, {{L"Function", L"Eye Height"}, {L"Condition", L"Max"}}, *command));
  EXPECT_TRUE(OwnerFlags(*command).test(13));
  EXPECT_EQ(Stored().GetFilterFunction(), 6);
  EXPECT_EQ(Stored().GetFilterCondition(), 1);

  // The same two choices again: the server answers false and the new command carries no filter
  // flag, as nothing differs from what is stored.
  auto again = NewCommand();
  EXPECT_FALSE(Apply(kFilterTab, {{L"Function", L"Eye Height"}, {L"Condition", L"Max"}}, *again));
  EXPECT_FALSE(OwnerFlags(*again).test(13));
}

TEST_F(EyeDisplayPropertyTest, AZeroMaskOffsetTakesTheEyeAxisUnit) {
  MakeEye(kTransientEye);
  bool created = false;
  EyeDisplayTypeAttribute* eye = nullptr;
  // Writes the offsets straight into the attribute, past the server, so that they hold units of
  // the test's choosing.
  DocI().GetDocAttribServer().GetAttribForEdit(created, &eye, -1);
  // X is zero and Y is not, one for each half of the rule: the zero may be shown in another unit
  // because its value is the same in all of them, while 0.25 V must stay in volts.
  eye->GetMaskAttributeForEdit().SetXOffset(Value(0.0, Units::kSecond));
  eye->GetMaskAttributeForEdit().SetYOffset(Value(0.25, Units::kVolt));

  // Every listing shows the zero offset in the eye axis unit and a non-zero one in its own;
  // the stored offsets keep theirs, so that listing changes nothing that is saved.
  const Units::FullUnitType xUnit = m_mediator->GetEyeAxisDetails(0)->m_dataFut;
  // If the axis itself were in seconds, the checks of X below would pass without any change of
  // unit.
  ASSERT_NE(xUnit, Units::kSecond);
  PropList all(1);
  m_server->ListProps(all, &m_design, false);
  EXPECT_EQ(dynamic_cast<const NumberProp*>(all.FindProp(L"X Offset"))->GetUnits(), xUnit);
  EXPECT_EQ(dynamic_cast<const NumberProp*>(all.FindProp(L"Y Offset"))->GetUnits(), Units::kVolt);
  // The eye tab is listed before the mask tab to show that listings made earlier, of one tab or of
  // all, do not alter what the mask tab shows.
  const auto list = List(kEyeTab);
  const auto mask = List(kMaskTab);
  EXPECT_EQ(dynamic_cast<const NumberProp*>(mask->FindProp(L"X Offset"))->GetUnits(), xUnit);
  EXPECT_EQ(Stored().GetMaskAttribute().GetXOffset().GetUnits(), Units::kSecond);
  EXPECT_EQ(Stored().GetMaskAttribute().GetYOffset().GetUnits(), Units::kVolt);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(EyeDisplayPropertyTest, RowsListedWithoutAContextLeaveOutOnlyTheMaskButton) {
  MakeEye(kTransientEye);
  // DoesPropExist takes no design instance, so the rows are listed without one. The offset is
  // still found, while the mask button is dropped and an assertion naming the missing argument is
  // recorded.
  EXPECT_TRUE(m_server->DoesPropExist(L"X Offset"));
  EXPECT_FALSE(m_server->DoesPropExist(L"Mask"));
  EXPECT_GE(diag::AssertSink::Count("pIDesignEditorInstance"), 1u);
  diag::AssertSink::Reset();
  EXPECT_EQ(PropertyTest::Names(*List(kMaskTab)),
            (std::vector<AString>{L"Show Mask", L"Mask Fill Color", L"Mask Outline Color",
                                  L"Mask Trans", L"Mask", L"X Offset", L"Y Offset"}));
}

}  // namespace
