// The coordinate read-out in the status bar: when the panes are built, what they hold, the
// Smith chart's hidden fields, how texts and values reach the edits, and the status bar's side.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "attributes/CFloatingMarkerAttribute.h"
#include "document/CPlotCoordinateBar.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/Value.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/status/CStatusEdit.h"
#include "mfc/app/ModuleState.h"
#include "mfc/core/CString.h"
#include "mfc/dlg/CEdit.h"
#include "plot/IPlotCoordinate.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

// The coordinate services of a plot, as a test sets them.
class FakeCoordinate : public IPlotCoordinate {
 public:
  int GetCoordinateKind() const override { return m_kind; }
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override {
    names = m_names;
    return static_cast<int>(names.size());
  }
  // Ignores the position, context and flag, and hands back the texts exactly as set. They are not
  // checked against the names, so a test can make the two counts disagree.
  bool GetPlotCoordinateText(std::vector<AString>& texts, int, int, const IPlotRefreshContext&,
                             bool) const override {
    texts = m_texts;
    return true;
  }

  int m_kind = 0;
  std::vector<CartesianCoordinateName> m_names;
  std::vector<AString> m_texts;
};

std::string TextOf(const CStatusEdit* edit) {
  CString text;
  edit->GetWindowText(text);
  return text.GetString();
}

}  // namespace

class CoordinateBarTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
    m_xy.m_names = {{L"X", 1}, {L"Y1", 2}};
    m_xy.m_texts = {L"1 GHz", L"-3 dB"};
    // Reset last, so that an assert recorded while the plot is created cannot satisfy a test's
    // Has() check.
    diag::AssertSink::Reset();
  }
  void TearDown() override {
    // The bar goes while the desktop and the base fixture still stand, because destroying it
    // clears the desktop's panes.
    m_bar.reset();
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  const IPlotDoc& TheDoc() { return Doc(*m_plot); }
  static CDesktop& Desktop() { return GetDefaultDesktop(); }
  void ReadOut(const FakeCoordinate& coordinate) {
    m_bar->SetScreenXY(10, 20, &m_view, &coordinate, TheDoc());
  }
  // Reads the window texts, in edit order, so a test sees what is displayed and not what the bar
  // was given.
  std::vector<std::string> EditTexts() const {
    std::vector<std::string> texts;
    for (const CStatusEdit* edit : m_bar->GetStatusEdits()) texts.push_back(TextOf(edit));
    return texts;
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  // Built with the fixture object, before SetUp runs, so constructing the bar must not depend on
  // anything SetUp prepares.
  std::unique_ptr<CPlotCoordinateBar> m_bar = std::make_unique<CPlotCoordinateBar>();
  SampleViewContext m_view{1};
  FakeCoordinate m_xy;
};

TEST_F(CoordinateBarTest, EachFieldGetsALabelPaneAndADisplayOnlyEdit) {
  ReadOut(m_xy);
  const std::vector<CDesktop::Pane>& panes = Desktop().m_panes;
  ASSERT_EQ(panes.size(), 4u);
  // Ids run on across labels and edits alike: field i has its label in pane 2i and its edit in
  // pane 2i + 1.
  const std::uint32_t ids[] = {45122, 45123, 45124, 45125};
  // A label is 30 wide and an edit 60 times the number given with its name: 1 for X makes 60, 2
  // for Y1 makes 120.
  const int widths[] = {30, 60, 30, 120};
  const wchar_t* texts[] = {L"X", L"", L"Y1", L""};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(panes[i].id, ids[i]);
    EXPECT_EQ(panes[i].width, widths[i]);
    EXPECT_EQ(panes[i].text, AString(texts[i]));
    // Even panes are labels and carry no edit; odd panes must have one.
    EXPECT_EQ(panes[i].pEdit == nullptr, i % 2 == 0);
  }
  EXPECT_EQ(Desktop().GetOwner(), m_bar.get());
  ASSERT_EQ(m_bar->GetStatusEdits().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const CStatusEdit* edit = m_bar->GetStatusEdits()[i];
    EXPECT_EQ(edit, panes[2 * i + 1].pEdit);
    ASSERT_NE(edit->GetSafeHwnd(), nullptr);
    EXPECT_EQ(edit->GetDlgCtrlID(), static_cast<int>(ids[2 * i + 1]));
    EXPECT_EQ(edit->GetParent(), Desktop().GetStatusWindow());
    const DWORD style = WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
    // Masked, so further style bits on the edit do not fail the test.
    EXPECT_EQ(edit->GetStyle() & style, style);
    EXPECT_FALSE(edit->IsWindowEnabled());
    EXPECT_EQ(edit->GetEnterCommand(), 45147u);
    EXPECT_EQ(edit->GetEscapeCommand(), 45148u);
    EXPECT_EQ(edit->GetShiftTabCommand(), 45149u);
    EXPECT_EQ(edit->GetTabCommand(), 45150u);
  }
  EXPECT_EQ(EditTexts(), (std::vector<std::string>{"1 GHz", "-3 dB"}));
  EXPECT_EQ(m_bar->GetCoordinateKind(), 0);
}

TEST_F(CoordinateBarTest, PanesAreBuiltOncePerKindAndFieldsAndAgainAfterReset) {
  ReadOut(m_xy);
  // Same kind and names, new texts: the edits are refreshed in place and the pane list is not set
  // again.
  m_xy.m_texts = {L"2 GHz", L"-4 dB"};
  ReadOut(m_xy);
  EXPECT_EQ(Desktop().m_paneListsSet, 1);
  EXPECT_EQ(EditTexts(), (std::vector<std::string>{"2 GHz", "-4 dB"}));

  FakeCoordinate polar = m_xy;
  // The names stay the same here, so the kind alone must force the rebuild.
  polar.m_kind = 1;
  ReadOut(polar);
  EXPECT_EQ(Desktop().m_paneListsSet, 2);
  EXPECT_EQ(m_bar->GetCoordinateKind(), 1);
  FakeCoordinate more = polar;
  more.m_names.push_back({L"Y2", 1});
  // The text has to grow with the names: with three edits and two texts the bar would show nothing
  // new.
  more.m_texts.push_back(L"7");
  ReadOut(more);
  EXPECT_EQ(Desktop().m_paneListsSet, 3);

  m_bar->Reset();
  EXPECT_EQ(m_bar->GetCoordinateKind(), -1);
  EXPECT_TRUE(m_bar->GetFields().empty());
  EXPECT_TRUE(Desktop().m_panes.empty());
  ReadOut(more);
  // Kind and fields equal those of the last read-out, so only the Reset explains a fourth list.
  // Clearing the panes does not itself count as setting one.
  EXPECT_EQ(Desktop().m_paneListsSet, 4);
  EXPECT_EQ(Desktop().m_panes.size(), 6u);
}

TEST_F(CoordinateBarTest, WindowWorkRunsInTheApplicationsModuleState) {
  {
    // As module code calls it: in the module's own state.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    ReadOut(m_xy);
    m_bar->Reset();
  }
  const std::string app = AfxGetAppModuleState()->m_name;
  // One entry for building the panes and one for clearing them, both under the application's name
  // although the caller was in the module's state.
  EXPECT_EQ(Desktop().m_paneModuleStates, (std::vector<std::string>{app, app}));
}

TEST_F(CoordinateBarTest, ASmithReadOutHidesTheFieldsThePlotSwitchesOff) {
  auto* flags = new CFloatingMarkerAttribute;
  flags->SetShowQ(false);
  flags->SetShowVSWR(true);
  // Must be in place before the read-out, which decides on the hidden fields as it builds the
  // panes.
  Doc(*m_plot).GetDocAttribServer().SetAttrib(flags, id::invalidID);
  FakeCoordinate smith;
  smith.m_kind = 2;
  smith.m_names = {{L"Re", 1}, {L"q", 1}, {L"vswr", 1}, {L"Im", 1}};
  // The plot still supplies a text for the hidden field; the bar has to drop the "3" at q's
  // position, or each later text would land one edit too early.
  smith.m_texts = {L"0.5", L"3", L"1.2", L"-0.5"};
  ReadOut(smith);
  std::vector<AString> labels;
  for (const CDesktop::Pane& pane : Desktop().m_panes)
    if (!pane.pEdit) labels.push_back(pane.text);
  EXPECT_EQ(labels, (std::vector<AString>{L"Re", L"vswr", L"Im"}));
  EXPECT_EQ(EditTexts(), (std::vector<std::string>{"0.5", "1.2", "-0.5"}));
  // Values are thinned the same way and shown in order.
  const auto none = static_cast<Units::FullUnitType>(90);
  // Four values for three edits: the second belongs to q and is dropped, leaving 1, 3 and 4. With
  // no indices given they fill the edits from the first on.
  m_bar->SetValues({Value(1, none), Value(2, none), Value(3, none), Value(4, none)}, {}, 7, &smith,
                   TheDoc());
  std::vector<std::string> expected;
  for (double v : {1.0, 3.0, 4.0}) {
    AString text;
    // The expected text comes from the plot's own formatter, so this checks which value lands
    // where, not how it is written.
    PlotUtils::FormatAxisValue(text, Value(v, none), TheDoc());
    expected.push_back(text.ToUtf8());
  }
  EXPECT_EQ(EditTexts(), expected);
}

TEST_F(CoordinateBarTest, AValueBeyondTheLastEditIsLeftOutAndTheOthersShown) {
  ReadOut(m_xy);
  const auto none = static_cast<Units::FullUnitType>(90);
  // The second list names the edit for each value: 1.5 is sent to edit 5, which does not exist,
  // and 2.5 to edit 0. Edit 1 is not addressed and keeps its earlier text.
  m_bar->SetValues({Value(1.5, none), Value(2.5, none)}, {5, 0}, 7, &m_xy, TheDoc());
  AString text;
  PlotUtils::FormatAxisValue(text, Value(2.5, none), TheDoc());
  EXPECT_EQ(EditTexts(), (std::vector<std::string>{text.ToUtf8(), "-3 dB"}));
}

TEST_F(CoordinateBarTest, TextsOfAnotherNumberThanTheEditsShowNothing) {
  ReadOut(m_xy);
  // One text against two edits: the mismatch is asserted and both edits keep what they showed.
  m_xy.m_texts = {L"5 GHz"};
  ReadOut(m_xy);
  EXPECT_EQ(EditTexts(), (std::vector<std::string>{"1 GHz", "-3 dB"}));
  EXPECT_TRUE(diag::AssertSink::Has(
      "texts.size() == m_StatusEdits.size() && \"One read-out text per edit field\""));
}

TEST_F(CoordinateBarTest, WithoutFieldsOrDesktopThereAreNoPanes) {
  FakeCoordinate empty;
  ReadOut(empty);
  EXPECT_TRUE(Desktop().m_panes.empty());
  SetGlobalIDesktop(nullptr);
  ReadOut(m_xy);
  EXPECT_TRUE(m_bar->GetStatusEdits().empty());
  // The failed attempt must not record the kind; otherwise the next read-out would take the panes
  // as built already.
  EXPECT_EQ(m_bar->GetCoordinateKind(), -1);
  SetGlobalIDesktop(&Desktop());
  // Once there is a desktop again the same read-out builds its panes.
  ReadOut(m_xy);
  EXPECT_EQ(m_bar->GetStatusEdits().size(), 2u);
}

TEST_F(CoordinateBarTest, TheStatusBarDeletesTheEditsItWasHanded) {
  ReadOut(m_xy);
  // Counted with the first panes up, so windows that exist for other reasons cancel out in the
  // comparisons below.
  const int shown = CWnd::GetLiveWindowCount();
  FakeCoordinate polar = m_xy;
  polar.m_kind = 1;
  ReadOut(polar);
  // The replaced panes' edits are gone with their windows; the new ones stand in their place.
  EXPECT_EQ(CWnd::GetLiveWindowCount(), shown);
  m_bar.reset();
  EXPECT_TRUE(Desktop().m_panes.empty());
  // Both edits go with the bar; a leaked one would leave the count higher.
  EXPECT_EQ(CWnd::GetLiveWindowCount(), shown - 2);
}
