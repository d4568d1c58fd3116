/*
 * Lays out, probes and draws up to three texts in one header row. ComputeLayout measures each text
 * in the row's device rectangle and records a box and a shown flag. ApplyLayout and
 * DrawOverlayWithLayout work from those boxes, the second after dropping texts that overlap. The
 * layout holds no strings, so drawing fetches the texts again through the same getters that were
 * used for measuring. The row's place is looked up under the drawing's ID, but the fonts and
 * colours under the header source's ID.
 */
#include "engine/PlotHeaderDrawing.h"

#include <algorithm>
#include <cmath>

#include "attributes/HeaderRenderAttribute.h"
#include "datamodel/CPlotHeaderData.h"
#include "datamodel/IPlotHeaderDataSource.h"
#include "engine/DrawingPropertyServers.h"
#include "engine/PlotSubViewContext.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxface/desktop/IDesign.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotAttributeServer.h"
#include "probes/ProbeHeaderHit.h"
#include "probes/ProbeHitUtil.h"

namespace {

// The header's texts are all probed as one part.
constexpr long kHeaderPartID = 0;

// Device rectangles are bottom-up (top the larger y): compare them as spans.
bool Overlaps(const RECT& a, const RECT& b) {
  // Only the vertical edges are put in order, so left must not exceed right on entry. The strict
  // comparison lets boxes touch: spans 0 to 100 and 100 to 200 give left = right = 100, which is
  // no overlap.
  const LONG aLow = std::min(a.top, a.bottom), aHigh = std::max(a.top, a.bottom);
  const LONG bLow = std::min(b.top, b.bottom), bHigh = std::max(b.top, b.bottom);
  const LONG left = std::max(a.left, b.left), right = std::min(a.right, b.right);
  const LONG low = std::max(aLow, bLow), high = std::min(aHigh, bHigh);
  return left < right && low < high;
}

}  // namespace

PlotHeaderDrawing::PlotHeaderDrawing(long drawingID, IPlotHeaderDataSource* source, IPlotDoc* doc)
    : BasePlotDrawing2(drawingID, doc, nullptr), m_pHeaderSource(source) {
  // The factory is optional; when none is installed, no property server is set here. It receives
  // this drawing while the constructor is still running, with the base and the source pointer
  // already set.
  if (auto make = DrawingPropertyServers::Installed().makeHeader)
    SetPropertyServer(make(doc, source, this));
}

PlotHeaderDrawing::~PlotHeaderDrawing() = default;

const IPlotDataSource* PlotHeaderDrawing::GetDataSource() const { return m_pHeaderSource; }

void PlotHeaderDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitPlotHeaderDrawing(*this);
}

AString PlotHeaderDrawing::GetCompanyName() const {
  return m_pHeaderSource ? m_pHeaderSource->GetCompanyName() : AString();
}

AString PlotHeaderDrawing::GetTitle() const {
  // A title set in the document's data model wins; the owner is asked only when that one is empty.
  if (GetPlotDoc() && !GetPlotDoc()->GetDataModel().GetPlotTitle().empty())
    return GetPlotDoc()->GetDataModel().GetPlotTitle();
  IPlotOwner* iplotOw = GetPlotDoc() ? GetPlotDoc()->GetPlotOwner() : nullptr;
  if (!KX_ASSERT(iplotOw)) return AString();
  return iplotOw->GetPlotTitle();
}

AString PlotHeaderDrawing::GetDesignName() const {
  // A missing instance or design gives an empty name, which ComputeLayout treats as nothing to
  // show.
  IPlotOwner* iplotOw = GetPlotDoc() ? GetPlotDoc()->GetPlotOwner() : nullptr;
  if (!KX_ASSERT(iplotOw)) return AString();
  IDesignEditorInstance* instance = iplotOw->GetDesignEditorInstance();
  IDesign* design = instance ? instance->GetIDesign() : nullptr;
  return design ? design->GetName() : AString();
}

bool PlotHeaderDrawing::ComputeLayout(IDraw3DDevice* device, IPlotRefreshContext* context,
                                      HeaderViewLayoutData& layout) {
  // All failing checks come before the first write, so a false return leaves the caller's layout
  // untouched.
  PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  if (!server || !m_pHeaderSource) return false;
  const BasicLayoutAttribute* place = nullptr;
  const HeaderRenderAttribute* render = nullptr;
  if (!server->GetAttrib(&place, GetDrawingID()) || !place) return false;
  if (!server->GetAttrib(&render, m_pHeaderSource->GetID()) || !render) return false;

  const auto s = static_cast<float>(GetGlobalPlotScaleFactor());
  // A box is written only when its text is shown, so a reader must check the flag before using the
  // rectangle.
  layout.m_companyShown = false;
  layout.m_designShown = false;
  layout.m_titleShown = false;
  // The row is stored in logical units and goes through screen to device units; the boxes measured
  // below are therefore device rectangles.
  CRect area(place->GetLayoutRect());
  context->LogicalToScreenRect(device, area);
  context->ScreenToDeviceRect(device, area);
  layout.m_headerRect = area;

  const VKIFont subtitle(render->GetSubtitleFontAttribute().GetLogFont(), device, true);
  const AString company = GetCompanyName();
  if (!company.IsEmpty()) {
    layout.m_companyShown = true;
    // Each text is measured against the whole row, not a third of it, so long texts can produce
    // overlapping boxes. ResolveOverlaps settles that at drawing time.
    layout.m_companyRect =
        subtitle.Measure(company, area, VKIFont::kAlignTop, VKIFont::kAlignLeft, s);
  }
  if (m_pHeaderSource->GetHeaderData().GetShowDesignName()) {
    const AString design = GetDesignName();
    if (!design.IsEmpty()) {
      layout.m_designShown = true;
      layout.m_designRect =
          subtitle.Measure(design, area, VKIFont::kAlignTop, VKIFont::kAlignRight, s);
    }
  }
  const VKIFont titleFont(render->GetTitleFontAttribute().GetLogFont(), device, true);
  const AString title = GetTitle();
  if (!title.IsEmpty()) {
    layout.m_titleShown = true;
    layout.m_titleRect =
        titleFont.Measure(title, area, VKIFont::kAlignTop, VKIFont::kAlignHCenter, s);
  }
  return true;
}

bool PlotHeaderDrawing::HasPlaceInView(IPlotRefreshContext* context) const {
  PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  const BasicLayoutAttribute* place = nullptr;
  return server && server->GetAttrib(&place, GetDrawingID()) && place;
}

void PlotHeaderDrawing::ApplyLayout(const HeaderViewLayoutData& layout, Plot2DProbe* probe) {
  if (!probe) return;
  // The three boxes share one part ID, so the probe's answer does not tell which text was hit.
  if (layout.m_companyShown) probe->AddRectReturnID(kHeaderPartID, CRect(layout.m_companyRect));
  if (layout.m_designShown) probe->AddRectReturnID(kHeaderPartID, CRect(layout.m_designRect));
  if (layout.m_titleShown) probe->AddRectReturnID(kHeaderPartID, CRect(layout.m_titleRect));
}

std::unique_ptr<IPlotProbeHit> PlotHeaderDrawing::MakeProbeHit(int x, int y, IDraw3DDevice* device,
                                                               const std::list<ProbeInfo>& hits,
                                                               IPlotRefreshContext* context) {
  // The hits serve only as a sign that something was hit; the position is tested again below
  // against the layout.
  if (hits.empty()) {
    KX_FAIL("A header hit is made only for geometry that was hit");
    return nullptr;
  }
  // Each text answers on its own box, not within the probe's reach around it (where a docked
  // legend's frame may be drawn).
  HeaderViewLayoutData layout;
  if (!device || !context || !GetLayoutForDevice(device, context, layout)) return nullptr;
  const auto holds = [&](bool shown, const RECT& box) {
    // The boxes are bottom-up device rectangles while x and y are compared as screen pixels. The
    // conversion can leave top and bottom swapped, hence the normalising before the pixel test.
    CRect pixels(box);
    context->DeviceToScreenRect(device, pixels);
    pixels.NormalizeRect();
    return shown && ProbeHitUtil::HoldsPixel(ProbeHitUtil::FillPixelRect(pixels), x, y);
  };
  if (!holds(layout.m_companyShown, layout.m_companyRect) &&
      !holds(layout.m_designShown, layout.m_designRect) &&
      !holds(layout.m_titleShown, layout.m_titleRect))
    return nullptr;
  return std::make_unique<ProbeHeaderHit>(this);
}

// Works on a copy, so the measured layout keeps its flags. With a title at 300 to 500, a company
// name at 0 to 320 and a design name at 480 to 700, both side texts are hidden; with no title and
// a design name at 310 to 630, only the design name goes. The side texts need no check against
// each other beside a title: if they met, one would reach past the row's middle, where the title
// is centred, and be hidden.
HeaderViewLayoutData PlotHeaderDrawing::ResolveOverlaps(const HeaderViewLayoutData& layout) {
  HeaderViewLayoutData out = layout;
  if (out.m_titleShown) {
    if (out.m_companyShown && Overlaps(out.m_companyRect, out.m_titleRect))
      out.m_companyShown = false;
    if (out.m_designShown && Overlaps(out.m_designRect, out.m_titleRect)) out.m_designShown = false;
  } else if (out.m_companyShown && out.m_designShown &&
             Overlaps(out.m_companyRect, out.m_designRect)) {
    out.m_designShown = false;
  }
  return out;
}

bool PlotHeaderDrawing::DrawOverlayWithLayout(IDraw3DDevice* device,
                                              const HeaderViewLayoutData& layout,
                                              IPlotRefreshContext* context) {
  // A missing server, source, device or attribute draws nothing and still returns true.
  PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  if (!server || !m_pHeaderSource || !device) return true;
  const BasicLayoutAttribute* place = nullptr;
  const HeaderRenderAttribute* render = nullptr;
  if (!server->GetAttrib(&place, GetDrawingID()) || !place) return true;
  if (!server->GetAttrib(&render, m_pHeaderSource->GetID()) || !render) return true;

  const HeaderViewLayoutData shown = ResolveOverlaps(layout);
  const bool selected = IsSelected();
  const auto s = static_cast<float>(GetGlobalPlotScaleFactor());
  PlotSubViewContext subView(device, nullptr);
  VKIRenderContext rc(device->GetDrawFun());
  vgl_DrawFun* df = device->GetDrawFun();

  // The box already carries the left, right or centre placement from measuring, so the text is
  // simply centred in it. The scale must be the one ComputeLayout used, or the text would not fit
  // its box.
  auto draw = [&](const FontAttribute& font, const AString& text, const RECT& box) {
    LOGFONTA lf;
    VKIDrawUtil::MakeHighlightFont(lf, font.GetLogFont(), selected, selected, false);
    if (df) VKIDrawUtil::SetDrawFunColor(df, font.GetColor());
    const VKIFont vki(lf, device, true);
    vki.Draw(text, box, 1.0f, VKIFont::kAlignTop, VKIFont::kAlignHCenter, df, s);
  };
  const FontAttribute& subtitle = render->GetSubtitleFontAttribute();
  if (shown.m_companyShown) draw(subtitle, GetCompanyName(), shown.m_companyRect);
  if (shown.m_designShown) draw(subtitle, GetDesignName(), shown.m_designRect);
  if (shown.m_titleShown) draw(render->GetTitleFontAttribute(), GetTitle(), shown.m_titleRect);
  return true;
}

int PlotHeaderDrawing::GetHeaderHeight(IDraw3DDevice* device, IPlotRefreshContext* context) const {
  const HeaderRenderAttribute* pHRA = nullptr;
  // Reads the document's attributes rather than the view's, so the height can be found without a
  // view's attribute server.
  if (GetPlotDoc() && m_pHeaderSource)
    GetPlotDoc()->GetDocAttribServer().GetAttrib(&pHRA, m_pHeaderSource->GetID());
  if (!pHRA) {
    KX_FAIL("pHRA != 0");
    return 0;
  }
  const VKIFont title(pHRA->GetTitleFontAttribute().GetLogFont(), device, true);
  const VKIFont subtitle(pHRA->GetSubtitleFontAttribute().GetLogFont(), device, true);
  const double s = GetGlobalPlotScaleFactor();
  // The taller of the two fonts sets the row, and the scaled height is cut to whole pixels: 15 at
  // a scale of 1.25 is 18.75 and gives 18.
  const int h = static_cast<int>(
      std::trunc(s * std::max(title.GetCharHeight(1.0f), subtitle.GetCharHeight(1.0f))));
  CPoint point(10, h);
  // Only y of the converted point is returned. Without a context the height stays in pixels.
  if (context) context->ScreenToLogicalPoint(device, point);
  return static_cast<int>(point.y);
}
