// The plot header: its three texts measured into the header row, overlaps resolved in favour of
// the title, drawing, probing, its face and the height it asks the layout for.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "OverlayViewContext.h"
#include "PlotTestFixture.h"
#include "attributes/HeaderRenderAttribute.h"
#include "datamodel/CPlotHeaderData.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "engine/BaseDataSourceLinkVisitor.h"
#include "engine/ISourceVisitorManipulator.h"
#include "engine/PlotHeaderDrawing.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "mfc/core/CString.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/ISelectionManager.h"
#include "plot/IgnoringPlotDrawingVisitor.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "probes/ProbeHeaderHit.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

// Tests a header drawing from its stored attributes to its drawn texts. The fixture spreads the
// input over several owners: the fonts lie in the document's attribute server under the source's
// ID, the place in the view's server under drawing ID 42, the company name in the data source, and
// the title and design name in the plot's owner. A test sets the texts, lays the header out for
// view 3 and compares pixel rectangles, recorded text calls or probe hits. With the test metrics a
// character is half as wide as its font is high, so the expected rectangles can be worked out by
// counting characters.
LOGFONTA Font(LONG height) {
  LOGFONTA lf = FontAttribute::GetDefaultLogFont();
  lf.lfHeight = height;
  return lf;
}

// Holds a plot, a view with ID 3 and a header drawing made by hand with ID 42. These two IDs tie
// the place and the measured layout to the drawing, so the helpers repeat them.
class PlotHeaderDrawingTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // Fixed test metrics keep text widths independent of the fonts installed on the machine.
    VKIFontMetrics::SetCurrent(VKIFontMetrics::Test());
    m_plot = CreatePlot(&m_owner);
    m_source = Doc(*m_plot).GetDisplayDataManager().GetHeaderDataSourceForEdit();
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a null
    // source.
    ASSERT_NE(nullptr, m_source);
    // Title characters 10 pixels wide, subtitle characters 5.
    bool created = false;
    HeaderRenderAttribute* fonts = nullptr;
    // The fonts are filed under the source's ID, not the drawing's, so a second drawing of the
    // same source would share them.
    ASSERT_TRUE(
        Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &fonts, m_source->GetID()));
    fonts->GetTitleFontAttributeForEdit().Set(Font(-20));
    fonts->GetSubtitleFontAttributeForEdit().Set(Font(-10));
    m_view =
        std::make_unique<OverlayViewContext>(3, Doc(*m_plot).GetAttributeManager(), 1000, 1000);
    m_header = std::make_unique<PlotHeaderDrawing>(42, m_source, &Doc(*m_plot));
    auto place = std::make_unique<BasicLayoutAttribute>();
    // In logical units of 10000 to the view's side, 300 is a row 30 pixels high in the 1000-pixel
    // view.
    place->SetLayoutRect(RECT{0, 0, 10000, 300});
    m_view->GetViewAttrServer()->SetAttrib(place.release(), 42);
  }
  // Returns a reference to the layout the drawing itself stores for view 3, not a copy, so it is
  // tied to the life of m_header. A failed layout is recorded as a test failure, but the pointer
  // is still dereferenced afterwards.
  const HeaderViewLayoutData& LaidOut() {
    EXPECT_TRUE(m_header->LayoutForScreen(m_view->GetScreenDevice(), m_view.get()));
    return *m_header->GetScreenLayout(3);
  }
  // The three texts have two sources: the company comes from the header's data source, the title
  // and design name from the plot's owner. They have to be set before the layout that is to
  // measure them.
  void Texts(const wchar_t* company, const wchar_t* title, const wchar_t* design) {
    m_source->SetCompanyName(company);
    m_owner.m_title = title;
    m_owner.DesignEditorInstance().m_design.m_name = design;
  }
  // The texts drawn on a recorder, with whether each was underlined.
  std::vector<std::pair<std::string, bool>> Drawn() {
    // The device keeps a pointer to the recorder, so the recorder is declared first and destroyed
    // last.
    vgl_RecordDrawFun recorder;
    CDrawFun3DDevice device(&recorder, IDraw3DDevice::kScreenDevice, 1000, 1000);
    EXPECT_TRUE(m_header->DrawOverlay(&device, m_view.get()));
    std::vector<std::pair<std::string, bool>> out;
    // Calls are kept in drawing order, which the tests compare as well: company, design name,
    // title.
    for (const vgl_DrawCall* call : recorder.CallsOf(vgl_Op::Text))
      out.emplace_back(call->text, call->style.underline);
    return out;
  }

  // Declared first so that it is destroyed after the view and the header, which were built on its
  // document.
  std::unique_ptr<IPlotWrapperV2> m_plot;
  // Borrowed from the plot's display data manager, so it must not be deleted here.
  PlotHeaderDataSource* m_source = nullptr;
  std::unique_ptr<OverlayViewContext> m_view;
  std::unique_ptr<PlotHeaderDrawing> m_header;
};

TEST_F(PlotHeaderDrawingTest, TextsShareOneRowAtTheirSides) {
  Texts(L"Co", L"Title", L"Des");
  const HeaderViewLayoutData& layout = LaidOut();
  // Header area: 30 pixels at the top of a 1000-pixel view, bottom-up.
  EXPECT_EQ(0, layout.m_headerRect.left);
  EXPECT_EQ(1000, layout.m_headerRect.right);
  ASSERT_TRUE(layout.m_companyShown && layout.m_titleShown && layout.m_designShown);
  // "Co" is 2 characters of 5 pixels, so it runs from 0 to 10 at the left edge.
  EXPECT_EQ(0, layout.m_companyRect.left);
  EXPECT_EQ(10, layout.m_companyRect.right);
  // "Title" is 5 characters of 10 pixels; centred in 1000 pixels it starts at (1000 - 50) / 2 =
  // 475.
  EXPECT_EQ(475, layout.m_titleRect.left);
  EXPECT_EQ(525, layout.m_titleRect.right);
  // "Des" is 15 pixels wide and ends at the right edge, so it starts at 985.
  EXPECT_EQ(985, layout.m_designRect.left);
  EXPECT_EQ(1000, layout.m_designRect.right);
  EXPECT_EQ(
      (std::vector<std::pair<std::string, bool>>{{"Co", false}, {"Des", false}, {"Title", false}}),
      Drawn());
}

// A side text that would run into the title is dropped whole, and the other side text stays if it
// has room.
TEST_F(PlotHeaderDrawingTest, OverlapsHideTheSideTexts) {
  struct Case {
    const wchar_t* company;
    const wchar_t* title;
    const wchar_t* design;
    std::vector<std::string> drawn;
  };
  const std::wstring wide(60, L'T');     // 600 pixels, from 200 to 800
  const std::wstring company(50, L'C');  // 250 pixels from the left
  const std::wstring design(50, L'D');   // 250 pixels from the right
  const std::wstring longCompany(120, L'C');
  const std::wstring longDesign(100, L'D');
  const std::string t(60, 'T'), c(50, 'C'), d(50, 'D'), lc(120, 'C');
  // In the first two cases a 250-pixel side text crosses the title's edge at 200 or 800 and goes.
  // "Mid" takes 485 to 515, clear of 250 and 750, so all three stay. In the last case the company
  // reaches 600 while the design name would start at 500.
  const Case cases[] = {
      {company.c_str(), wide.c_str(), L"Des", {"Des", t}},
      {L"Co", wide.c_str(), design.c_str(), {"Co", t}},
      {company.c_str(), L"Mid", design.c_str(), {c, d, "Mid"}},
      // Without a title the company wins.
      {longCompany.c_str(), L"", longDesign.c_str(), {lc}},
  };
  for (const Case& k : cases) {
    Texts(k.company, k.title, k.design);
    LaidOut();
    std::vector<std::string> drawn;
    for (const auto& [text, underlined] : Drawn()) drawn.push_back(text);
    EXPECT_EQ(k.drawn, drawn);
  }
}

TEST_F(PlotHeaderDrawingTest, HiddenOrEmptyTextsAreNeitherMeasuredDrawnNorProbed) {
  Texts(L"", L"Title", L"Des");
  // The design name is still set to "Des", so it is the flag that hides it, whereas the company is
  // hidden because its text is empty.
  m_source->GetHeaderDataForEdit().SetShowDesignName(false);
  const HeaderViewLayoutData& layout = LaidOut();
  EXPECT_FALSE(layout.m_companyShown);
  EXPECT_FALSE(layout.m_designShown);
  EXPECT_TRUE(layout.m_titleShown);
  EXPECT_EQ((std::vector<std::pair<std::string, bool>>{{"Title", false}}), Drawn());
  CScreen3DDevice* screen = m_view->GetScreenDevice();
  // Client y 15 lies in the 30-pixel row; the title spans x 475..525.
  EXPECT_EQ(nullptr, m_header->ProbeForScreen(5, 15, screen, *m_view));
  // 5 and 990 are points where "Co" and "Des" would lie if shown; a hidden text leaves no area to
  // hit.
  EXPECT_EQ(nullptr, m_header->ProbeForScreen(990, 15, screen, *m_view));
  std::unique_ptr<IPlotProbeHit> hit = m_header->ProbeForScreen(500, 15, screen, *m_view);
  auto* header = dynamic_cast<ProbeHeaderHit*>(hit.get());
  ASSERT_NE(nullptr, header);
  EXPECT_EQ(m_header.get(), header->GetHeaderDrawing());
}

TEST_F(PlotHeaderDrawingTest, SelectedHeaderUnderlinesEveryShownText) {
  Texts(L"Co", L"Title", L"Des");
  // Drawings are selected through a plot kind.
  ScopedSamplePlotKind kind(1);
  // The kind is set up before InitPlot, which asks for the same number, and it lives until the end
  // of the test.
  ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, nullptr));
  // This selects the hand-made header 42. Drawn then runs without a call to LaidOut, so drawing
  // here does not rely on the test having laid the header out.
  ASSERT_TRUE(Doc(*m_plot).GetSelectionManager().SetSelection(*m_header, false));
  ASSERT_TRUE(m_header->IsSelected());
  EXPECT_EQ(
      (std::vector<std::pair<std::string, bool>>{{"Co", true}, {"Des", true}, {"Title", true}}),
      Drawn());
}

TEST_F(PlotHeaderDrawingTest, TheTitleTheHostSetsIsShownOverTheOwners) {
  Texts(L"Co", L"Plot1", L"Des");
  // The owner still answers "Plot1", so the drawn text shows that the title set on the plot takes
  // precedence.
  m_plot->SetPlotTitle(L"Gain over time", true);
  LaidOut();
  EXPECT_EQ((std::vector<std::pair<std::string, bool>>{
                {"Co", false}, {"Des", false}, {"Gain over time", false}}),
            Drawn());
}

// The plot's own header drawing (made by its kind) forgets what it measured when the host sets
// the title or the design name: the next layout measures the new text.
TEST_F(PlotHeaderDrawingTest, ANewTitleOrDesignNameEmptiesTheMeasuredLayouts) {
  Texts(L"Co", L"Plot1", L"Des");
  ScopedSamplePlotKind kind(1);
  ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, nullptr));
  std::list<const IPlotDrawing*> drawings;
  // The drawing is looked up by its source. One is found although m_header shows the same source,
  // as m_header was built directly and not added to the document.
  Doc(*m_plot).GetDrawings(m_source->GetID(), drawings);
  ASSERT_EQ(drawings.size(), 1u);
  auto* header =
      const_cast<PlotHeaderDrawing*>(dynamic_cast<const PlotHeaderDrawing*>(drawings.front()));
  ASSERT_NE(header, nullptr);
  auto place = std::make_unique<BasicLayoutAttribute>();
  place->SetLayoutRect(RECT{0, 0, 10000, 300});
  // The fixture's place is filed under 42, so this drawing needs one under its own ID before it
  // can be laid out.
  m_view->GetViewAttrServer()->SetAttrib(place.release(), header->GetDrawingID());
  ASSERT_TRUE(header->LayoutForScreen(m_view->GetScreenDevice(), m_view.get()));
  ASSERT_NE(header->GetScreenLayout(3), nullptr);
  // "Plot1" is 5 characters of 10 pixels, and the new title below has 14, hence 50 and then 140.
  EXPECT_EQ(
      header->GetScreenLayout(3)->m_titleRect.right - header->GetScreenLayout(3)->m_titleRect.left,
      50);

  m_plot->SetPlotTitle(L"Gain over time", false);
  EXPECT_EQ(header->GetScreenLayout(3), nullptr);
  ASSERT_TRUE(header->LayoutForScreen(m_view->GetScreenDevice(), m_view.get()));
  EXPECT_EQ(
      header->GetScreenLayout(3)->m_titleRect.right - header->GetScreenLayout(3)->m_titleRect.left,
      140);

  // The layout made just above is present at this point, so the null below can come from nothing
  // but this call.
  m_plot->SetDesignName(CString("Filter"), false);
  EXPECT_EQ(header->GetScreenLayout(3), nullptr);
}

// Title and design name are asked of the owner, so without one they stay hidden and a failed check
// is recorded. The company still shows because the source's default name is not empty; no text is
// set here.
TEST_F(PlotHeaderDrawingTest, WithoutOwnerOnlyTheCompanyShows) {
  auto plot = CreatePlot(nullptr);
  PlotHeaderDataSource* source = Doc(*plot).GetDisplayDataManager().GetHeaderDataSourceForEdit();
  PlotHeaderDrawing header(43, source, &Doc(*plot));
  LayoutViewContext view(4, Doc(*plot).GetAttributeManager(), 1000, 1000);
  auto place = std::make_unique<BasicLayoutAttribute>();
  place->SetLayoutRect(RECT{0, 0, 10000, 300});
  view.GetViewAttrServer()->SetAttrib(place.release(), 43);
  ASSERT_TRUE(header.LayoutForScreen(view.GetScreenDevice(), &view));
  const HeaderViewLayoutData* layout = header.GetScreenLayout(4);
  EXPECT_TRUE(layout->m_companyShown);
  EXPECT_FALSE(layout->m_titleShown || layout->m_designShown);
  EXPECT_TRUE(diag::AssertSink::Has("iplotOw"));
}

// View 5 holds no place under ID 42. The layout then reports failure and leaves no entry for that
// view, so a caller has to expect a null layout.
TEST_F(PlotHeaderDrawingTest, WithoutItsPlaceTheHeaderIsNotLaidOut) {
  LayoutViewContext other(5, Doc(*m_plot).GetAttributeManager(), 1000, 1000);
  EXPECT_FALSE(m_header->LayoutForScreen(other.GetScreenDevice(), &other));
  EXPECT_EQ(nullptr, m_header->GetScreenLayout(5));
}

TEST_F(PlotHeaderDrawingTest, FaceAndHeight) {
  EXPECT_EQ(AString(L"Header"), m_header->GetName());
  EXPECT_EQ(AString(L"Plot Header"), m_header->GetTypeName());
  EXPECT_EQ(3, m_header->GetDrawingCategory());
  EXPECT_FALSE(m_header->CanDelete());
  EXPECT_TRUE(m_header->HasLegendFlag());
  EXPECT_EQ(m_source, dynamic_cast<const PlotHeaderDataSource*>(m_header->GetDataSource()));
  EXPECT_EQ(m_header.get(), m_header->GetProbeHitProvider());
  double lo[3], hi[3];
  EXPECT_FALSE(m_header->GetBoundingBox(lo, hi));
  // The taller font is 20 pixels: (10, 20) in a 1000 x 500 view is logical y 400.
  LayoutViewContext view(6, Doc(*m_plot).GetAttributeManager(), 1000, 500);
  // With fonts of 20 and 10 pixels, 20 * 10000 / 500 = 400 shows that the larger height counts;
  // their sum would give 600.
  EXPECT_EQ(400, m_header->GetHeaderHeight(view.GetScreenDevice(), &view));
  // Without a source no font attribute can be found, so the height is 0 and the failed check is
  // recorded.
  PlotHeaderDrawing orphan(44, nullptr, &Doc(*m_plot));
  EXPECT_EQ(0, orphan.GetHeaderHeight(view.GetScreenDevice(), &view));
  EXPECT_TRUE(diag::AssertSink::Has("pHRA != 0"));
}

TEST_F(PlotHeaderDrawingTest, LinkVisitorMakesTheHeaderDrawing) {
  struct Registry : ISourceVisitorManipulator {
    // Answering false makes the visitor take the source as one without a drawing and create it.
    bool HasDrawingForSource(const IPlotDataSource&) const override { return false; }
    void AddDrawingForSource(std::unique_ptr<IPlotDrawing> drawing) override {
      // The registry takes ownership, which keeps the drawing alive for the checks after the
      // visit.
      made = std::move(drawing);
    }
    unsigned RemoveDrawingsForSource(const IPlotDataSource&) override { return 0; }
    std::unique_ptr<IPlotDrawing> made;
  } registry;
  struct Visitor : BaseDataSourceLinkVisitor {
    Visitor(IPlotDoc& doc, ISourceVisitorManipulator& registry)
        : BaseDataSourceLinkVisitor(doc, registry, nullptr, 0.0f, 10.0f) {}
    ICurveGroup* GetCurveGroupForSource(const IPlotDataSource&) override { return nullptr; }
    void OnMarkerLegendDrawingCreated(IPlotDrawing*) override {}
    void OnDeltaMarkerLegendDrawingCreated(IPlotDrawing*) override {}
  } visitor(Doc(*m_plot), registry);
  PlotHeaderDataSource source(4200);
  visitor.VisitHeader(source);
  auto* header = dynamic_cast<PlotHeaderDrawing*>(registry.made.get());
  ASSERT_NE(nullptr, header);
  EXPECT_EQ(&source, header->GetDataSource());
  // The document gives the same ID when asked again for the same source, so attributes filed under
  // it find their drawing.
  EXPECT_EQ(Doc(*m_plot).GetDrawingIDForSource(source, 0), header->GetDrawingID());
  struct Kind : IgnoringPlotDrawingVisitor {
    void VisitPlotHeaderDrawing(const IPlotDrawing&) override { ++headers; }
    void VisitCurveDrawing(const ICurveDrawing&) override {}
    void VisitDrawing(const IPlotDrawing&) override {}
    int headers = 0;
  } kind;
  // Accept has to reach the header's own visit method; a fall back to the general VisitDrawing
  // would leave the count at 0.
  header->Accept(kind);
  EXPECT_EQ(1, kind.headers);
}

}  // namespace
