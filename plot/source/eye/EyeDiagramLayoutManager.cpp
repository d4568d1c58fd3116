/*
 * Divides an eye plot's view among up to three managers and keeps their results consistent. The
 * order in Layout matters: the common items go first, because the sub-views share the area they
 * leave; then both rectangles are set, both sub-view layouts computed and aligned, and only then
 * stored. SortDrawings decides which manager gets a drawing, and its answer depends on whether the
 * full-waveform manager was created. GetParts and SplitDrawings give the base class the same
 * division and must keep the same order as each other.
 */
#include "eye/EyeDiagramLayoutManager.h"

#include <map>
#include <utility>

#include "cartesian/CartesianLayoutData.h"
#include "cartesian/CartesianLayoutHelper.h"
#include "cartesian/CartesianLayoutManager.h"
#include "engine/BasicLayoutManager.h"
#include "eye/EyeDiagramCartesianCurveGroup.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/EyeGroupLayoutManager.h"
#include "eye/IEyeCurveGroupHolder.h"
#include "kxcore/diag/Assert.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/ICurveMediator.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotType.h"

namespace {

// Null when there is no display type manager or its curve container holds no eye groups; the
// constructor then creates neither sub-view manager.
const IEyeCurveGroupHolder* EyeGroupsOf(IPlotDoc& doc) {
  IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  return manager != nullptr
             ? dynamic_cast<const IEyeCurveGroupHolder*>(manager->GetCurveContainerForEdit())
             : nullptr;
}

}  // namespace

EyeDiagramLayoutManager::EyeDiagramLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context)
    : m_context(context),
      m_doc(doc),
      m_pBasicLayout(std::make_unique<BasicLayoutManager>(&doc, &context)) {
  const IEyeCurveGroupHolder* groups = EyeGroupsOf(doc);
  const EyeDiagramEyeCurveGroup* eye = groups != nullptr ? groups->GetEyeCurveGroup() : nullptr;
  // Without an eye group only the common items get laid out. Past this check the display type
  // manager cannot be null, since the group was reached through it.
  if (!KX_ASSERT(eye && "An eye plot's mediator holds the eye sub-view's curve group")) return;
  m_pEyeLayout = std::make_unique<EyeGroupLayoutManager>(doc, context, eye->GetSubViewID());
  if (doc.GetDisplayTypeManager()->GetPlotType() != kEyeDiagramPlot) return;
  const EyeDiagramCartesianCurveGroup* full = groups->GetCartesianCurveGroup();
  if (!KX_ASSERT(full && "A transient eye plot's mediator holds the full-waveform curve group"))
    return;
  m_pCartPlotLayout = std::make_unique<CartesianLayoutManager>(doc, context, full->GetSubViewID(),
                                                               context.GetViewID());
}

EyeDiagramLayoutManager::~EyeDiagramLayoutManager() = default;

bool EyeDiagramLayoutManager::Layout(IDraw3DDevice* device, const DrawingList& drawings) {
  // False here means that nothing had to be done; a failed sub-view returns the same value, so a
  // caller cannot tell the two apart.
  if (IsSynchronized()) return false;
  const SortedDrawings sorted = SortDrawings(drawings);
  m_pBasicLayout->Layout(device, sorted.basic);
  if (!m_pEyeLayout) return true;

  const PlotLayoutData& common = m_pBasicLayout->GetLayoutData();
  const RECT area = common.m_valid != 0 ? common.m_workingRect : m_pBasicLayout->GetLayoutRect();
  const EyeDisplayTypeAttribute* pEDTA = GetEyeDisplayTypeAttribute(m_doc);
  KX_ASSERT_TEXT(pEDTA != nullptr, "pEDTA");
  const double fraction = pEDTA != nullptr && pEDTA->GetShowFullWave() && m_pCartPlotLayout
                              ? kEyeFractionWithFullWave
                              : 1.0;
  // The cast rounds the split down: top 100, bottom 601 and the fraction 0.7 give 100 + 350 = 450,
  // so the eye gets 100 to 450 and the waveform 450 to 601. With the fraction 1 the split is the
  // bottom edge and the waveform's rectangle has no height.
  const int split = area.top + static_cast<int>(fraction * (area.bottom - area.top));
  m_pEyeLayout->SetLayoutRect(RECT{area.left, area.top, area.right, split});
  if (m_pCartPlotLayout)
    m_pCartPlotLayout->SetLayoutRect(RECT{area.left, split, area.right, area.bottom});

  CartesianLayoutData eye, full;
  if (!m_pEyeLayout->ComputeCartesianLayout(device, sorted.eye, eye)) return false;
  if (m_pCartPlotLayout) {
    if (!m_pCartPlotLayout->ComputeCartesianLayout(device, sorted.cartesian, full)) return false;
    // The map holds copies, so the aligned records have to be read back into eye and full before
    // they are stored.
    std::map<long, CartesianLayoutData> records{{0, eye}, {1, full}};
    CartesianLayoutHelper::AlignGroupLayouts(records);
    eye = records[0];
    full = records[1];
    m_pCartPlotLayout->SetCartesianLayout(device, full);
  }
  m_pEyeLayout->SetCartesianLayout(device, eye);
  return true;
}

void EyeDiagramLayoutManager::ApplyLayout(IDraw3DDevice* device, const DrawingList& drawings) {
  // The result is ignored because false also stands for a layout that was already valid, and the
  // parts have to be applied in that case too.
  Layout(device, drawings);
  ApplySynchronizedParts(device, drawings);
}

std::vector<IPlotDrawingLayoutManager*> EyeDiagramLayoutManager::GetParts() const {
  // The entry of a sub-view that was not created is null, which keeps the positions in step with
  // SplitDrawings.
  return {m_pBasicLayout.get(), m_pEyeLayout.get(), m_pCartPlotLayout.get()};
}

std::vector<IPlotDrawingLayoutManager::DrawingList> EyeDiagramLayoutManager::SplitDrawings(
    const DrawingList& drawings) const {
  SortedDrawings sorted = SortDrawings(drawings);
  return {std::move(sorted.basic), std::move(sorted.eye), std::move(sorted.cartesian)};
}

EyeDiagramLayoutManager::SortedDrawings EyeDiagramLayoutManager::SortDrawings(
    const DrawingList& drawings) const {
  SortedDrawings sorted;
  const PlotAttributeServer& server = m_doc.GetDocAttribServer();
  for (IPlotDrawing* drawing : drawings) {
    if (drawing == nullptr) continue;
    // The drawing's own tag wins, and the source is asked only when that tag names neither
    // sub-view. A drawing tagged as full waveform stays there even if its source is tagged as eye.
    const int own = GetEyeSubPlot(server, drawing->GetDrawingID());
    const IPlotDataSource* source = drawing->GetDataSource();
    const int bySource = own != kEyeSubPlotEye && own != kEyeSubPlotCartesian && source != nullptr
                             ? GetEyeSubPlot(server, source->GetID())
                             : own;
    if (own == kEyeSubPlotEye || bySource == kEyeSubPlotEye) {
      sorted.eye.push_back(drawing);
    } else if (own == kEyeSubPlotCartesian) {
      // Without the full-waveform sub-view it is laid out nowhere.
      if (m_pCartPlotLayout) sorted.cartesian.push_back(drawing);
    } else if (bySource == kEyeSubPlotCartesian) {
      // A drawing that gets here through its source's tag is expected to have a full-waveform
      // manager; without one the assertion reports it and the drawing is left out.
      if (KX_ASSERT_TEXT(m_pCartPlotLayout != nullptr, "m_pCartPlotLayout != 0"))
        sorted.cartesian.push_back(drawing);
    } else {
      sorted.basic.push_back(drawing);
    }
  }
  return sorted;
}
