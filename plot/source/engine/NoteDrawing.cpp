/*
 * Lays out, draws, probes and resizes one text note. ComputeLayout turns the stored place and look
 * into a box and wrapped lines, and drawing, probing and GetRect all work from that layout, so
 * what is hit and dragged matches what is shown. The box is kept in device pixels with y upward
 * and is converted to screen or logical units where needed. A move or resize stores a new place
 * under the drawing's ID, and OnSizeChanged then has the note laid out again.
 */
#include "engine/NoteDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "datamodel/INoteDataSource.h"
#include "engine/DrawingPropertyServers.h"
#include "engine/PlotSubViewContext.h"
#include "engine/PlotUtils.h"
#include "engine/TextUtils.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/LineRenderAttribute.h"
#include "plot/NoteRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "probes/ProbeHitUtil.h"
#include "probes/ProbeRepositionHit.h"
#include "probes/RectPositionConstraints.h"
#include "probes/RectSizeConstraints.h"

namespace {

// Texts longer than this are shortened in the note's name.
constexpr int kMaxNameTextLength = 20;
// Two below the limit, to leave room for the two dots: a text of 21 characters becomes 18 plus
// "..", 20 in all.
constexpr int kShortenedTextLength = 18;

}  // namespace

// The source is kept as a plain pointer and not owned. The mixin gets this object twice because
// the note is both the drawing it manipulates and the one that supplies and stores the rectangle.
NoteDrawing::NoteDrawing(long drawingID, INoteDataSource* source, IPlotDoc* doc)
    : BasePlotDrawing2(drawingID, doc, nullptr),
      RectManipulatorMixin(this, this),
      m_pNoteSource(source) {
  // The maker receives this object while its constructor is still running, but with the bases and
  // m_pNoteSource already set. A maker installed later does not reach notes that exist by then.
  if (auto make = DrawingPropertyServers::Installed().makeNote)
    SetPropertyServer(make(doc, source, this));
}

NoteDrawing::~NoteDrawing() = default;

// --- The drawing's face

bool NoteDrawing::GetBoundingBox(double[3], double[3]) const { return false; }

// A source named "N1" with the text "Peak" gives "N1:Peak"; without a name, or without a source,
// the result starts with "Note: ".
AString NoteDrawing::GetName() const {
  AString name = m_pNoteSource ? m_pNoteSource->GetName() : AString();
  if (!name.IsEmpty())
    name += L":";
  else
    name = L"Note: ";
  const AString text = m_pNoteSource ? m_pNoteSource->GetTextString() : AString();
  if (static_cast<int>(text.length()) <= kMaxNameTextLength) return name + text;
  return name + text.Left(kShortenedTextLength) + L"..";
}

const IPlotDataSource* NoteDrawing::GetDataSource() const { return m_pNoteSource; }

void NoteDrawing::Accept(IPlotDrawingVisitor& visitor) const { visitor.VisitNoteDrawing(*this); }

// --- Layout

bool NoteDrawing::ComputeLayout(IDraw3DDevice* device, IPlotRefreshContext* context,
                                NoteViewLayoutData& layout) {
  // Cleared first, so that every early exit leaves a layout that drawing and probing refuse.
  layout.m_valid = false;
  const PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  const OverlayLayoutAttribute* place = nullptr;
  const NoteRenderAttribute* look = nullptr;
  const PlotRenderAttribute* render = nullptr;
  if (server && m_pNoteSource) {
    // The place is filed under the drawing's ID, the two looks under the source's ID; mixing them
    // up would find no attribute.
    server->GetAttribute(&place, GetDrawingID());
    server->GetAttribute(&look, m_pNoteSource->GetID());
    server->GetAttribute(&render, m_pNoteSource->GetID());
  }
  if (!place || !look || !render || !device)
    return KX_FAIL("A note is laid out with its place, its look and the plot's look");

  const double s = GetGlobalPlotScaleFactor();
  const auto fs = static_cast<float>(s);
  std::vector<AString> paragraphs;
  TextUtils::SplitLines(m_pNoteSource->GetTextString(), paragraphs);

  // The stored place is in logical units and goes through screen to device pixels. Device y runs
  // upward, which is why the height below is top minus bottom.
  CRect area(place->m_boundingRect);
  context->LogicalToScreenRect(device, area);
  context->ScreenToDeviceRect(device, area);
  const int borderWidth = look->GetOverlayAttribute().GetBorderLineWidth();
  // The margin grows with the plot's scale factor, the border width does not: a margin of 5 at
  // scale 1.5 with a border of 1 gives 8.5, truncated to 8.
  const int inset = static_cast<int>(std::trunc(layout.m_margin * s + borderWidth));
  // A window a pixel or two across maps the note's place to no pixel at all; the note is still
  // laid out, wrapped to a pixel, so that it draws, answers probes and moves as at any size.
  const int maxNotePixWidth = std::max(1, static_cast<int>(area.right - area.left));
  const int maxNotePixHeight = std::max(1, static_cast<int>(area.top - area.bottom));

  const VKIFont font(look->GetFontAttribute().GetLogFont(), device, true);
  std::vector<AString> lines;
  // Each paragraph is wrapped on its own, so the line breaks in the note's text survive; all the
  // wrapped lines gather in one list.
  for (const AString& paragraph : paragraphs) {
    std::vector<AString> words;
    paragraph.TokenizeString(L" ", words, false);
    TextUtils::WrapWordsByPixelWidth(lines, words, maxNotePixWidth, font, fs);
  }

  // Two and a half insets are added to the text height: three lines of height 16 with an inset of
  // 8 give 48 + 20 = 68.
  int height = static_cast<int>(
      std::trunc(static_cast<double>(lines.size()) * font.GetCharHeight(fs) + 2.5 * inset));
  int width = 0;
  for (const AString& line : lines)
    width = std::max(width, static_cast<int>(font.GetLength(line, fs)) + 2 * inset);
  // Without this flag the box fits its text and the place only sets the wrap width. With it the
  // place is a minimum: text needing 90 pixels in a place of 120 gets 120, but a box that needs
  // more than the place still grows.
  if (place->m_modifySize) {
    height = std::max(height, maxNotePixHeight);
    width = std::max(width, maxNotePixWidth);
  }
  // The box hangs from the top left corner of the place, so a change of text moves only its right
  // and bottom edges.
  layout.m_box.left = area.left;
  layout.m_box.top = area.top;
  layout.m_box.right = area.left + width;
  layout.m_box.bottom = area.top - height;  // device y runs upward
  layout.m_lines = std::move(lines);
  layout.m_valid = true;
  return true;
}

// The shadow is registered even when the note shows no background; MakeProbeHit sorts that case
// out.
void NoteDrawing::ApplyLayout(const NoteViewLayoutData& layout, Plot2DProbe* probe) {
  if (!probe) return;
  probe->AddRectReturnID(kBoxPartID, CRect(layout.m_box));
  probe->AddRectReturnID(kShadowPartID,
                         CRect(VKIDrawUtil::ShadowRect(layout.m_box, GetGlobalPlotScaleFactor())));
}

std::unique_ptr<IPlotProbeHit> NoteDrawing::MakeProbeHit(int x, int y, IDraw3DDevice* device,
                                                         const std::list<ProbeInfo>& hits,
                                                         IPlotRefreshContext* context) {
  // The records only show that something of the note was hit. Which part it was is worked out
  // again below from the layout and the pointer, not from the part IDs.
  if (hits.empty()) {
    KX_FAIL("A note hit is made only for geometry that was hit");
    return nullptr;
  }
  if (!device || !context) return nullptr;
  const IDraw3DDevice& scrDev = *device;
  if (!KX_ASSERT(scrDev.GetDeviceType() == IDraw3DDevice::kScreenDevice)) return nullptr;
  NoteViewLayoutData layout;
  if (!GetLayoutForDevice(device, context, layout) || !layout.m_valid) return nullptr;
  CRect box(layout.m_box);
  context->DeviceToScreenRect(device, box);
  // The whole border is the note's, its top row and right column too; nothing beyond it but the
  // shadow, which moves the note.
  box = ProbeHitUtil::OutlinePixelRect(box);
  if (!ProbeHitUtil::HoldsPixel(box, x, y)) {
    const PlotAttributeServer* server = context->GetViewAttrServer();
    const NoteRenderAttribute* look = nullptr;
    if (server && m_pNoteSource) server->GetAttribute(&look, m_pNoteSource->GetID());
    // The shadow is drawn only together with the background, so without a background a pointer
    // outside the box hits nothing.
    if (!look || !look->GetOverlayAttribute().GetShowBackground()) return nullptr;
    CRect shadow(VKIDrawUtil::ShadowRect(layout.m_box, GetGlobalPlotScaleFactor()));
    context->DeviceToScreenRect(device, shadow);
    if (!ProbeHitUtil::HoldsPixel(ProbeHitUtil::FillPixelRect(shadow), x, y)) return nullptr;
    return std::make_unique<ProbeRepositionHit>(this, this, true, true, false);
  }
  // Box, grab margin and pointer must all be in logical units before they are compared. x and y
  // are this method's own copies, so the caller's pointer position stays as it was.
  context->ScreenToLogicalRect(device, box);
  int grab = layout.m_margin;
  context->ScreenToLogicalX(device, grab);
  context->ScreenToLogical(device, x, y);
  return ProbeHitUtil::CreateRectHit(this, this, box, grab, POINT{x, y}, true, true, true, true);
}

// --- Drawing

bool NoteDrawing::DrawOverlayWithLayout(IDraw3DDevice* device, const NoteViewLayoutData& layout,
                                        IPlotRefreshContext* context) {
  // A note without lines draws nothing at all, neither background nor border, and this counts as
  // success.
  if (!layout.m_valid || layout.m_lines.empty() || !device) return true;
  const PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  const OverlayLayoutAttribute* place = nullptr;
  const NoteRenderAttribute* look = nullptr;
  if (server && m_pNoteSource) {
    server->GetAttribute(&place, GetDrawingID());
    server->GetAttribute(&look, m_pNoteSource->GetID());
  }
  if (!place || !look) {
    KX_FAIL("A note is drawn with its place and its look");
    return true;
  }

  const bool selected = IsSelected();
  const double s = GetGlobalPlotScaleFactor();
  const OverlayRenderAttribute& overlay = look->GetOverlayAttribute();
  vgl_DrawFun* df = device->GetDrawFun();
  if (!df) return true;
  PlotSubViewContext subView(device, nullptr);
  VKIRenderContext rc(df);

  // Painted from back to front: shadow, fill, border, then text. Changing the order would cover
  // the earlier parts.
  if (overlay.GetShowBackground()) {
    VKIDrawUtil::DrawShadow(device, layout.m_box, 1.0f, s, false);
    VKIDrawUtil::SetDrawFunColor(df, overlay.GetBackgroundColor());
    VKIDrawUtil::DrawRectFromRect(df, layout.m_box, 1.0f, 0, false);
  }
  if (overlay.GetShowBorder()) {
    // The border's line is a local copy, so highlighting a selected note leaves the stored look
    // unchanged.
    LineRenderAttribute line;
    line.SetColor(overlay.GetBorderColor());
    line.SetWidth(static_cast<unsigned>(overlay.GetBorderLineWidth()));
    VKIDrawUtil::ApplyHighlightedLineAttribute(rc, device, GetPlotDoc(), context, line, selected,
                                               false);
    VKIDrawUtil::DrawRectFromRect(df, layout.m_box, 1.0f, 1, false);
  }

  const FontAttribute& fontAttribute = look->GetFontAttribute();
  LOGFONTA logFont;
  // The highlighted font is also a local record. The layout measures with the plain stored font,
  // so selecting a note does not change its box.
  VKIDrawUtil::MakeHighlightFont(logFont, fontAttribute.GetLogFont(), selected, selected, false);
  const VKIFont font(logFont, device, true);
  VKIDrawUtil::SetDrawFunColor(df, fontAttribute.GetColor());
  const int inset = layout.m_margin + overlay.GetBorderLineWidth();
  RECT text = layout.m_box;
  text.left += inset;
  text.right -= inset;
  // Moving inward lowers the top and raises the bottom, because y runs upward.
  text.top -= inset;
  text.bottom += inset;
  for (const AString& line : layout.m_lines) {
    const int drawn = font.Draw(line, text, 0.0f, VKIFont::kAlignTop, VKIFont::kAlignLeft, df,
                                static_cast<float>(s));
    // Each line starts where the one before ended: from a text top of 294, a drawn height of 16
    // puts the next line at 278.
    text.top -= drawn;
  }
  return true;
}

// --- Moving and resizing

void NoteDrawing::GetRect(RECT& out, RectPositionConstraints& position, RectSizeConstraints& size,
                          IDraw3DDevice* device, IPlotRefreshContext* context) {
  // On this and the other early exits the rectangle and both constraints stay as the caller passed
  // them.
  if (!device || !context) return;
  NoteViewLayoutData layout;
  const bool bOk = GetLayoutForDevice(device, context, layout);
  KX_ASSERT(bOk);
  if (!bOk) return;
  if (!layout.m_valid) {
    KX_FAIL("A note is moved or resized only once it was laid out");
    return;
  }
  CRect box(layout.m_box);
  context->DeviceToScreenRect(device, box);
  PlotUtils::ScreenToLogicalRectExact(device, *context, box);
  const int m = layout.m_margin;
  // The position limits follow the layout's margin: a margin of 4 gives 8, 8, 12 and 4. For the
  // size only maxima are set here.
  position = RectPositionConstraints(false, 2 * m, 2 * m, 3 * m, m);
  size.SetMaxX(kMaxWidth, true);
  size.SetMaxY(kMaxHeight, true);
  out = box;
}

// Reads the same entry that ComputeLayout uses for the place. The result is null when there is no
// context, server or entry, so a caller must check it even though the assertion reports it. The
// pointer is only lent.
const OverlayLayoutAttribute* NoteDrawing::GetCurrentOverlayLayoutAttribute(
    IPlotRefreshContext* context, BasePlotDrawing*) {
  const PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  const OverlayLayoutAttribute* pOLA = nullptr;
  if (server) server->GetAttribute(&pOLA, GetDrawingID());
  KX_ASSERT(pOLA);
  return pOLA;
}

// Without a server the new attribute is destroyed on return and the old place stays in force.
// Otherwise release gives up ownership to the server, under the ID that the readers of the place
// use.
void NoteDrawing::StoreOverlayLayoutAttribute(std::unique_ptr<OverlayLayoutAttribute> attribute,
                                              IPlotRefreshContext* context, BasePlotDrawing*) {
  PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  if (!server || !attribute) return;
  server->SetAttrib(attribute.release(), GetDrawingID());
}

// Storing a place does not by itself move the box, since the box comes from the layout; the screen
// layout is therefore made again. A failure is asserted but not reported to the caller.
void NoteDrawing::OnSizeChanged(IDraw3DDevice* device, RectManipulatorMixin*,
                                IPlotRefreshContext* context) {
  const bool bOk = LayoutForScreen(device, context);
  KX_ASSERT(bOk);
}
