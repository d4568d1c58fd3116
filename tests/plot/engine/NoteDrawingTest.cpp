// Notes on the plot: the name, the wrapped box anchored at the note's place, what is drawn and
// when, move and resize hits on the box, the limits of moving and resizing, and the overlay
// place written back by a move or resize, after which the note is laid out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OverlayViewContext.h"
#include "PlotTestFixture.h"
#include "datamodel/NoteDataSource.h"
#include "engine/NoteDrawing.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/ISelectionManager.h"
#include "plot/NoteRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotDoc.h"
#include "probes/ProbeRepositionHit.h"
#include "probes/ProbeResizeHit.h"
#include "probes/RectPositionConstraints.h"
#include "probes/RectSizeConstraints.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

constexpr long kViewID = 3;
constexpr long kNoteDrawingID = 42;
constexpr long kNoteID = 9;

// The view is 1000 x 1000 pixels, so 10 logical units are a pixel.
using NoteViewContext = OverlayViewContext;

class NoteDrawingTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    VKIFontMetrics::SetCurrent(VKIFontMetrics::Test());
    m_plot = CreatePlot(&m_owner);
    m_view =
        std::make_unique<NoteViewContext>(kViewID, Doc(*m_plot).GetAttributeManager(), 1000, 1000);
    m_source = std::make_unique<NoteDataSource>(kNoteID);
    m_note = std::make_unique<NoteDrawing>(kNoteDrawingID, m_source.get(), &Doc(*m_plot));
    // Characters 10 pixels high and 5 wide; a border 1 wide.
    auto look = std::make_unique<NoteRenderAttribute>();
    LOGFONTA font = FontAttribute::GetDefaultLogFont();
    font.lfHeight = -10;
    look->GetFontAttributeForEdit().Set(font);
    Server().SetAttrib(look.release(), kNoteID);
    Place(RECT{1000, 1000, 6000, 3000}, false);
  }
  void TearDown() override {
    m_note.reset();
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  PlotAttributeServer& Server() { return *m_view->GetViewAttrServer(); }
  void Place(const RECT& rect, bool modifySize) {
    auto place = std::make_unique<OverlayLayoutAttribute>();
    place->SetLayout(rect, modifySize, false);
    Server().SetAttrib(place.release(), kNoteDrawingID);
  }
  const OverlayLayoutAttribute* Placed() {
    const OverlayLayoutAttribute* place = nullptr;
    Server().GetAttribute(&place, kNoteDrawingID);
    return place;
  }
  const NoteViewLayoutData& LaidOut(const wchar_t* text) {
    m_source->SetText(text);
    EXPECT_TRUE(m_note->LayoutForScreen(m_view->GetScreenDevice(), m_view.get()));
    return *m_note->GetScreenLayout(kViewID);
  }
  // The drawn calls of the overlay pass.
  std::vector<vgl_DrawCall> Drawn() {
    vgl_RecordDrawFun recorder;
    CDrawFun3DDevice device(&recorder, IDraw3DDevice::kScreenDevice, 1000, 1000);
    EXPECT_TRUE(m_note->DrawOverlay(&device, m_view.get()));
    std::vector<vgl_DrawCall> out;
    for (const vgl_DrawCall& call : recorder.Calls())
      if (!call.IsQuery()) out.push_back(call);
    return out;
  }
  std::unique_ptr<IPlotProbeHit> Probe(int x, int y) {
    return m_note->ProbeForScreen(x, y, m_view->GetScreenDevice(), *m_view);
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<NoteViewContext> m_view;
  std::unique_ptr<NoteDataSource> m_source;
  std::unique_ptr<NoteDrawing> m_note;
};

TEST_F(NoteDrawingTest, NameIsTheNotesNameAndAShortenedText) {
  struct Case {
    const wchar_t* name;
    const wchar_t* text;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {L"Peak", L"at 3 GHz", L"Peak:at 3 GHz"},
      {L"", L"12345678901234567890", L"Note: 12345678901234567890"},
      {L"", L"123456789012345678901", L"Note: 123456789012345678.."},
  };
  for (const Case& c : cases) {
    m_source->SetName(c.name);
    m_source->SetText(c.text);
    EXPECT_EQ(m_note->GetName(), AString(c.shown));
    EXPECT_EQ(m_note->GetTypeName(), AString(c.shown));
  }
  EXPECT_EQ(m_note->GetDrawingCategory(), kNotesCategory);
  EXPECT_TRUE(m_note->CanDelete());
  EXPECT_TRUE(m_note->HasLegendFlag());
  EXPECT_EQ(m_note->GetDataSource(), m_source.get());
}

TEST_F(NoteDrawingTest, BoxIsAnchoredAtThePlacesTopLeftAndGrowsDownAndRight) {
  // The place is (100, 100) .. (600, 300) on the screen, (100, 900) .. (600, 700) bottom-up.
  // Inset 4 + 1; "hello world" is 55 pixels: 65 wide, trunc(10 + 12.5) = 22 high.
  const NoteViewLayoutData& layout = LaidOut(L"hello world");
  ASSERT_TRUE(layout.m_valid);
  EXPECT_EQ(layout.m_lines, std::vector<AString>{L"hello world"});
  EXPECT_EQ(layout.m_box.left, 100);
  EXPECT_EQ(layout.m_box.top, 900);
  EXPECT_EQ(layout.m_box.right, 165);
  EXPECT_EQ(layout.m_box.bottom, 878);

  // Two paragraphs, tabs as blanks: two lines.
  const NoteViewLayoutData& two = LaidOut(L"a\tb\nc");
  EXPECT_EQ(two.m_lines, (std::vector<AString>{L"a b", L"c"}));
  EXPECT_EQ(two.m_box.bottom, 900 - 32);
}

// An empty line of the text (or one of blanks) is a line of the note, drawn as a line's height
// of space; the break that ends the text adds none.
TEST_F(NoteDrawingTest, EmptyLinesOfTheTextAreLinesOfTheNote) {
  const struct {
    const wchar_t* text;
    std::vector<AString> lines;
  } cases[] = {{L"a\n\nb", {L"a", L"", L"b"}},
               {L"a\r\n \r\n\r\nb c", {L"a", L"", L"", L"b c"}},
               {L"\na", {L"", L"a"}},
               {L"a\n", {L"a"}}};
  for (const auto& c : cases) {
    const NoteViewLayoutData& layout = LaidOut(c.text);
    EXPECT_EQ(layout.m_lines, c.lines);
    // Inset 5: trunc(10 * lines + 12.5) high.
    EXPECT_EQ(layout.m_box.top - layout.m_box.bottom, static_cast<long>(10 * c.lines.size() + 12));
  }
  LaidOut(L"a\n\nb");
  std::vector<float> at;
  for (const vgl_DrawCall& call : Drawn())
    if (call.op == vgl_Op::Text) at.push_back(call.f[1]);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_EQ(at[0] - at[1], 20.0f);  // "b" two lines below "a"
}

TEST_F(NoteDrawingTest, ALongWordWidensTheBoxAndAResizedNoteKeepsItsSize) {
  // 30 pixels wide: a 50-pixel word stays on its line and the box is wider than the place.
  Place(RECT{1000, 1000, 1300, 3000}, false);
  const NoteViewLayoutData& wide = LaidOut(L"abcdefghij");
  EXPECT_EQ(wide.m_lines.size(), 1u);
  EXPECT_EQ(wide.m_box.right - wide.m_box.left, 60);

  Place(RECT{1000, 1000, 6000, 3000}, true);
  const NoteViewLayoutData& kept = LaidOut(L"x");
  EXPECT_EQ(kept.m_box.right - kept.m_box.left, 500);
  EXPECT_EQ(kept.m_box.top - kept.m_box.bottom, 200);
}

TEST_F(NoteDrawingTest, ANoteWithoutLinesDrawsNothingElseBoxBorderAndText) {
  LaidOut(L"");
  EXPECT_TRUE(Drawn().empty());

  LaidOut(L"one\ntwo");
  std::vector<std::string> texts;
  std::size_t polygons = 0;
  for (const vgl_DrawCall& call : Drawn()) {
    if (call.op == vgl_Op::Text) {
      texts.push_back(call.text);
      EXPECT_FALSE(call.style.underline);
      EXPECT_EQ(call.f[2], 0.0f);
    }
    if (call.op == vgl_Op::Polygon) ++polygons;
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"one", "two"}));
  EXPECT_GE(polygons, 2u);  // the shadow and the background, then the outline
}

TEST_F(NoteDrawingTest, ASelectedNoteUnderlinesItsTextAndWidensItsBorder) {
  ScopedSamplePlotKind kind(1);
  ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, nullptr));
  LaidOut(L"note");
  auto widths = [&] {
    std::vector<float> out;
    for (const vgl_DrawCall& call : Drawn())
      if (call.op == vgl_Op::LineWidth) out.push_back(call.f[0]);
    return out;
  };
  const std::vector<float> plain = widths();
  ASSERT_FALSE(plain.empty());
  ASSERT_TRUE(Doc(*m_plot).GetSelectionManager().SetSelection(*m_note, false));
  const std::vector<float> selected = widths();
  ASSERT_FALSE(selected.empty());
  // The border's width is the widest line drawn.
  EXPECT_GT(*std::max_element(selected.begin(), selected.end()),
            *std::max_element(plain.begin(), plain.end()));
  bool underlined = false;
  for (const vgl_DrawCall& call : Drawn())
    if (call.op == vgl_Op::Text) underlined = call.style.underline;
  EXPECT_TRUE(underlined);
}

TEST_F(NoteDrawingTest, InsideIsAMoveAndTheBorderBandAResize) {
  // The box is (100, 100) .. (165, 122) on the screen; the margin is 4 pixels.
  LaidOut(L"hello world");
  auto move = Probe(130, 110);
  auto* reposition = dynamic_cast<ProbeRepositionHit*>(move.get());
  ASSERT_NE(reposition, nullptr);
  EXPECT_TRUE(reposition->IsMovable());
  EXPECT_TRUE(reposition->IsHoverCursor());
  EXPECT_EQ(reposition->GetDrawing(), m_note.get());
  EXPECT_EQ(reposition->GetManipulator(), static_cast<IRectDrawingManipulator*>(m_note.get()));

  struct Case {
    int x, y, handle;
  };
  for (const Case& c : {Case{101, 110, 7}, Case{163, 110, 5}, Case{130, 101, 4}, Case{130, 121, 6},
                        Case{101, 101, 0}, Case{163, 121, 2}}) {
    auto hit = Probe(c.x, c.y);
    auto* resize = dynamic_cast<ProbeResizeHit*>(hit.get());
    ASSERT_NE(resize, nullptr) << c.x << "," << c.y;
    EXPECT_EQ(resize->GetHandle(), c.handle) << c.x << "," << c.y;
  }
  EXPECT_EQ(Probe(300, 300), nullptr);
}

TEST_F(NoteDrawingTest, GetRectGivesTheLogicalBoxWithMarginsAndAMaximumSize) {
  LaidOut(L"hello world");
  RECT out{};
  RectPositionConstraints position;
  RectSizeConstraints size;
  m_note->GetRect(out, position, size, m_view->GetScreenDevice(), m_view.get());
  EXPECT_EQ(out.left, 1000);
  EXPECT_EQ(out.top, 1000);
  EXPECT_EQ(out.right, 1650);
  EXPECT_EQ(out.bottom, 1220);
  EXPECT_FALSE(position.m_logical);
  EXPECT_EQ(position.m_minVisibleTop, 8);
  EXPECT_EQ(position.m_minVisibleBottom, 8);
  EXPECT_EQ(position.m_minVisibleLeft, 12);
  EXPECT_EQ(position.m_minVisibleRight, 4);
  int value = 0;
  EXPECT_TRUE(size.GetMaxX(value));
  EXPECT_EQ(value, 5000);
  EXPECT_TRUE(size.GetMaxY(value));
  EXPECT_EQ(value, 2500);
  EXPECT_TRUE(size.IsMaxWidthConstraintLogical());
  EXPECT_FALSE(size.HasMinX());
}

TEST_F(NoteDrawingTest, MovesAndResizesKeepTheirFlagsAndLayTheNoteOutAgain) {
  LaidOut(L"hello world");
  CScreen3DDevice* screen = m_view->GetScreenDevice();
  m_note->SetRect(m_view.get(), screen, RECT{2000, 2000, 7000, 4000}, true, false);
  ASSERT_NE(Placed(), nullptr);
  EXPECT_TRUE(Placed()->m_modifyPosition);
  EXPECT_FALSE(Placed()->m_modifySize);
  EXPECT_EQ(Placed()->m_boundingRect.left, 2000);
  // The listener laid the note out at its new place.
  EXPECT_EQ(m_note->GetScreenLayout(kViewID)->m_box.left, 200);
  EXPECT_EQ(m_note->GetScreenLayout(kViewID)->m_box.top, 800);

  m_note->SetRect(m_view.get(), screen, RECT{2000, 2000, 6000, 3000}, true, true);
  EXPECT_TRUE(Placed()->m_modifySize);
  EXPECT_EQ(m_note->GetScreenLayout(kViewID)->m_box.right, 600);
  m_note->SetRect(m_view.get(), screen, RECT{3000, 2000, 7000, 3000}, true, false);
  EXPECT_TRUE(Placed()->m_modifySize);
  EXPECT_TRUE(Placed()->m_modifyPosition);
  EXPECT_EQ(m_note->GetScreenLayout(kViewID)->m_box.left, 300);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(NoteDrawingTest, MissingPlaceDeviceOrWidthIsReported) {
  // Another view has no place for the note: nothing is laid out, moved or stored.
  NoteViewContext other(7, Doc(*m_plot).GetAttributeManager(), 1000, 1000);
  m_source->SetText(L"text");
  EXPECT_FALSE(m_note->LayoutForScreen(other.GetScreenDevice(), &other));
  EXPECT_EQ(m_note->GetScreenLayout(7), nullptr);
  EXPECT_TRUE(
      diag::AssertSink::Has("A note is laid out with its place, its look and the plot's look"));
  m_note->SetRect(&other, other.GetScreenDevice(), RECT{0, 0, 100, 100}, true, false);
  EXPECT_TRUE(diag::AssertSink::Has("pOrigBLA"));
  EXPECT_TRUE(diag::AssertSink::Has("pOLA"));
  const OverlayLayoutAttribute* stored = nullptr;
  other.GetViewAttrServer()->GetAttribute(&stored, kNoteDrawingID);
  EXPECT_EQ(stored, nullptr);

  EXPECT_EQ(m_note->CreateDrawContext(nullptr, m_view.get()), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"3DDevice is not available\")"));
}

// A place that maps to no pixel (a window shrunk to a pixel or two) still lays the note out:
// with no width it is wrapped to a pixel, a word a line, its box as wide as its longest word.
TEST_F(NoteDrawingTest, APlaceOfNoPixelLaysTheNoteOut) {
  const struct {
    RECT place;
    std::vector<AString> lines;
  } cases[] = {{RECT{1000, 1000, 1000, 3000}, {L"hello", L"world"}},
               {RECT{1000, 1000, 3000, 1000}, {L"hello world"}},
               {RECT{1000, 1000, 1000, 1000}, {L"hello", L"world"}}};
  for (const auto& c : cases) {
    Place(c.place, false);
    const NoteViewLayoutData& layout = LaidOut(L"hello world");
    ASSERT_TRUE(layout.m_valid);
    EXPECT_EQ(layout.m_lines, c.lines);
    EXPECT_GT(layout.m_box.right, layout.m_box.left);
    EXPECT_GT(layout.m_box.top, layout.m_box.bottom);
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

}  // namespace
