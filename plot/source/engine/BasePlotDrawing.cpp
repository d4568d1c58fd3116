/*
 * Supplies the shared base behaviour of plot drawings: it adapts the 3D view library's drawing
 * calls to plot contexts, picks draw colours from selection state, and keeps a property server and
 * one probe record per view. Calls arriving with a general view context are narrowed to a plot
 * refresh context and passed to the overloads that take one. Colour queries combine the document's
 * selection manager with a render attribute, taken from the document or else from the default.
 * Many methods accept a missing document or property server and return a neutral result.
 */
#include "plot/BasePlotDrawing.h"

#include <array>
#include <list>

#include "kxcore/diag/Assert.h"
#include "mfc/app/ModuleState.h"
#include "mfc/core/CString.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/ISelectionManager.h"
#include "plot/ISourceDrawingMapper.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "probes/Plot2DProbe.h"

namespace {

// The texts of the five categories, from the module's string table, read once.
const std::array<AString, 5>& CategoryNames() {
  static const std::array<AString, 5> names = [] {
    // Switches MFC to this module's state so that LoadString searches its own string table; the
    // previous state returns when the lambda ends.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // The position in this array is the category number, so the order matters: index 3 loads 45419
    // and index 4 loads 45418. Sorting the IDs would swap two names.
    const unsigned ids[5] = {45415, 45416, 45417, 45419, 45418};
    std::array<AString, 5> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      CString text;
      text.LoadString(ids[i]);
      out[i] = AString(text.ToWide());
    }
    return out;
  }();
  return names;
}

}  // namespace

AString GetDrawingCategoryName(int category) {
  // The range check has to come before the cast below, since a negative category would turn into a
  // huge unsigned index.
  if (category < kTracesCategory || category > kGraphDrawingsCategory) {
    KX_FAIL("A drawing category is one of the five the visibility dialog lists");
    return L"Plot";
  }
  return CategoryNames()[static_cast<std::size_t>(category)];
}

BasePlotDrawing::BasePlotDrawing(long drawingID, IPlotDoc* doc,
                                 std::unique_ptr<IPlotPropertyServer> server)
    : m_drawingID(drawingID), m_pDoc(doc), m_pPropertyServer(std::move(server)) {}

BasePlotDrawing::~BasePlotDrawing() {
  m_pPropertyServer.reset();
  m_viewProbeData.clear();
}

// --- IDrawing3D

bool BasePlotDrawing::DrawPass(IDraw3DDevice* device, int, IView3DContext* context, int passKind) {
  // The cast yields null both for a null context and for one of another kind, and either case ends
  // the call with true and nothing drawn.
  auto* plotContext = dynamic_cast<IPlotRefreshContext*>(context);
  if (!plotContext) {
    KX_FAIL("A plot drawing is drawn in a plot view's refresh context");
    return true;
  }
  switch (passKind) {
    case kOpaquePass:
      KX_FAIL("The opaque pass reaches plot drawings through Draw, not DrawPass");
      // The static type of plotContext selects the overload taking a plot context. Passing the
      // original context instead would go through the general overload and repeat the cast.
      return Draw(device, plotContext, true);
    case kTransparentPass:
      KX_FAIL("The transparent pass reaches plot drawings through Draw, not DrawPass");
      return Draw(device, plotContext, false);
    case kOverlayPass:
      return DrawOverlay(device, plotContext);
    case kNoPass:
      return true;
    default:
      KX_FAIL("Unknown drawing pass kind");
      return true;
  }
}

bool BasePlotDrawing::Draw(IDraw3DDevice* device, IView3DContext* context, bool opaquePass) {
  auto* plotContext = dynamic_cast<IPlotRefreshContext*>(context);
  if (!plotContext) {
    KX_FAIL("A plot drawing is drawn in a plot view's refresh context");
    return true;
  }
  return Draw(device, plotContext, opaquePass);
}

// Unlike the drawing calls, a context of another kind is answered quietly with null.
ISubViewRenderController* BasePlotDrawing::GetSubViewController(IView3DContext* context) const {
  auto* plotContext = dynamic_cast<IPlotRefreshContext*>(context);
  return plotContext ? GetSubViewController(plotContext) : nullptr;
}

// --- INamedDrawing3D

bool BasePlotDrawing::SetName(const AString&) {
  KX_FAIL("Plot drawings are not renamed from the visibility dialog");
  return false;
}

void BasePlotDrawing::SetLegendFlag(bool) {
  KX_FAIL("Plot drawings keep no legend flag of the 3D view library");
}

void BasePlotDrawing::SetTypeName(const AString&) {
  KX_FAIL("A plot drawing's type name is fixed by its kind");
}

// A drawing without a document counts as unselected, so the colour methods then keep the caller's
// colour.
bool BasePlotDrawing::IsSelected() const {
  return m_pDoc && m_pDoc->GetSelectionManager().IsDrawingSelected(*this);
}

AString BasePlotDrawing::GetCategoryName() const {
  return GetDrawingCategoryName(GetDrawingCategory());
}

void BasePlotDrawing::GetLegendEntry(AString&, COLORREF&, int&) const {
  KX_FAIL("Plot drawings give no legend entry to the 3D view library");
}

// --- IPlotDrawing

void BasePlotDrawing::InvalidateProbeData() {
  InvalidateProbeGeometry();
  m_probeDataNeedsRefresh = true;
}

void BasePlotDrawing::Invalidate(bool) { SetNeedsRebuild(); }

bool BasePlotDrawing::DrawHighlighted(IDraw3DDevice*, IPlotRefreshContext*, int) { return true; }

bool BasePlotDrawing::DrawItemHighlight(IDraw3DDevice*, IPlotRefreshContext*, long) { return true; }

// Compares display names without regard to case. The returned pointer stays owned by this drawing
// and dies when the server is replaced.
IPlotPropertyServer* BasePlotDrawing::GetPropertyServerByName(const AString& name) {
  if (!m_pPropertyServer) return nullptr;
  return m_pPropertyServer->GetDisplayName().EqualsNoCase(name) ? m_pPropertyServer.get() : nullptr;
}

int BasePlotDrawing::ForwardToPropertyServer(PropServerTabs& servers) {
  return m_pPropertyServer ? m_pPropertyServer->AppendPropServerInfo(servers) : 0;
}

bool BasePlotDrawing::IsAttributeValid(const IPlotAttribute*) const { return true; }

bool BasePlotDrawing::OnUpdateCommand(IVelmarCommand*) { return true; }

bool BasePlotDrawing::NeedsUpdateForCommand(IVelmarCommand*) { return true; }

// --- Own operations

COLORREF BasePlotDrawing::GetSourceDrawColor(const IPlotDataSource* source, COLORREF color) const {
  // A cast from a null document gives a null mapper, so passing the next check also proves that
  // m_pDoc can be dereferenced.
  const auto* mapper = dynamic_cast<const ISourceDrawingMapper*>(m_pDoc);
  if (!source || !mapper) return color;
  std::list<const IPlotDrawing*> drawings;
  mapper->GetDrawings(source->GetID(), drawings);
  const ISelectionManager& selection = m_pDoc->GetSelectionManager();
  for (const IPlotDrawing* drawing : drawings) {
    if (drawing && selection.IsDrawingSelected(*drawing)) return GetSelectionColor();
  }
  return color;
}

COLORREF BasePlotDrawing::GetDrawColor(COLORREF color) const {
  return IsSelected() ? GetSelectionColor() : color;
}

// Selection wins over contrast: a selected drawing gets the selection colour whatever the flag
// says.
COLORREF BasePlotDrawing::GetDrawColor(COLORREF color, bool contrast) const {
  if (IsSelected()) return GetSelectionColor();
  return contrast ? GetContrastColor(color) : color;
}

COLORREF BasePlotDrawing::GetSelectionColor() const {
  const PlotRenderAttribute* render = GetPlotRenderAttribute();
  return render ? render->GetSelectionColor() : 0;
}

COLORREF BasePlotDrawing::GetContrastColor(COLORREF color) const {
  const PlotRenderAttribute* render = GetPlotRenderAttribute();
  const COLORREF highlight = render ? render->GetHighlightColor() : 0;
  // XOR flips the colour bits that are set in the highlight colour, and the mask clears the top
  // byte, leaving a plain RGB value. With highlight 0x00FFFFFF, colour 0x000000FF becomes
  // 0x00FFFF00; with highlight 0 the RGB part is unchanged.
  return (highlight ^ color) & 0x00FFFFFF;
}

void BasePlotDrawing::InvalidateProbeGeometry() {
  KX_ASSERT(!"Please implement probe validation/invalidation semantics!!!");
}

// Without a document the factor is 1.0, which leaves scaled sizes as they are.
double BasePlotDrawing::GetGlobalPlotScaleFactor() const {
  return m_pDoc ? m_pDoc->GetGlobalPlotScaleFactor() : 1.0;
}

const PlotRenderAttribute* BasePlotDrawing::GetPlotRenderAttribute() const {
  const PlotRenderAttribute* render = nullptr;
  // The document's attribute is used only if the lookup succeeds and also fills in the pointer;
  // otherwise the default attribute is used.
  if (m_pDoc && m_pDoc->GetDocAttribServer().GetAttribute(&render, -1) && render) return render;
  const PlotRenderAttribute* pPRA = PlotRenderAttribute::GetDefault();
  KX_ASSERT(pPRA);
  return pPRA;
}

Plot2DProbe* BasePlotDrawing::GetViewProbeData(IPlotRefreshContext* context) {
  if (!KX_ASSERT(context != nullptr && "a view's probe record needs the view's context")) {
    return nullptr;
  }
  // Indexing inserts an empty entry for a view ID not seen before. Holding it by reference lets
  // the next line store the new probe in the map itself, so later calls for that view get the same
  // record. The map keeps ownership of the pointer returned.
  std::unique_ptr<Plot2DProbe>& probe = m_viewProbeData[context->GetViewID()];
  if (!probe) probe = std::make_unique<Plot2DProbe>();
  return probe.get();
}

// Takes ownership and destroys the previous server, so pointers handed out earlier become invalid.
// Null is accepted and leaves the drawing without a server.
void BasePlotDrawing::SetPropertyServer(std::unique_ptr<IPlotPropertyServer> server) {
  m_pPropertyServer = std::move(server);
}
