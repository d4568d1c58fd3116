/*
 * Lays out a Bode plot in two stages. The common items are laid out first, and the working
 * rectangle they leave is cut at its middle into two Cartesian halves, magnitude above phase. Both
 * halves are computed before either result is stored, because each takes something from the other
 * and their edges are then aligned as a group. SortDrawings decides which part each drawing
 * belongs to, for the layout itself and for the base class's split into parts. The two halves
 * exist only if the document had a Bode mediator at construction.
 */
#include "stacked/BodeLayoutManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "cartesian/CartesianHorizScrollerDrawing.h"
#include "cartesian/CartesianLayoutHelper.h"
#include "cartesian/CartesianLayoutManager.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/camera/ViewportMath.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "stacked/BodeCurveMediator.h"
#include "stacked/BodeDisplayTypeManager.h"
#include "stacked/BodeSubplotTag.h"

// The document's display-type manager must already have its parts, as the sub-view ids and the
// shared scroller layout id come from its mediator. Otherwise both half pointers stay null for the
// life of this object, and Layout stops after the common items.
BodeLayoutManager::BodeLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context)
    : m_doc(doc), m_pBasicLayout(std::make_unique<BasicLayoutManager>(&doc, &context)) {
  auto* manager = dynamic_cast<BodeDisplayTypeManager*>(doc.GetDisplayTypeManager());
  const BodeCurveMediator* mediator = manager != nullptr ? manager->GetBodeMediator() : nullptr;
  if (mediator == nullptr) {
    KX_ASSERT(!"Internal error");
    return;
  }
  m_pMagLayout = std::make_unique<CartesianLayoutManager>(doc, context, mediator->GetMagSubViewID(),
                                                          mediator->GetScrollerLayoutID());
  m_pPhaseLayout = std::make_unique<CartesianLayoutManager>(
      doc, context, mediator->GetPhaseSubViewID(), mediator->GetScrollerLayoutID());
}

BodeLayoutManager::~BodeLayoutManager() = default;

bool BodeLayoutManager::Layout(IDraw3DDevice* device, const DrawingList& drawings) {
  if (IsSynchronized()) return false;
  const SortedDrawings sorted = SortDrawings(drawings);
  // The common items go first because the halves are cut from the working rectangle this call
  // leaves.
  m_pBasicLayout->Layout(device, sorted.basic);
  if (!m_pMagLayout || !m_pPhaseLayout) return true;

  const PlotLayoutData& common = m_pBasicLayout->GetLayoutData();
  // Without valid common layout data the halves share the whole logical square.
  const RECT area = common.m_valid != 0
                        ? common.m_workingRect
                        : RECT{0, 0, viewport_math::kLogicalExtent, viewport_math::kLogicalExtent};
  // Half the height is added to the top, so an area that starts below zero offset is cut
  // correctly: top 100 and bottom 900 give 100 + 800 / 2 = 500.
  const int middle = area.top + (area.bottom - area.top) / 2;
  m_pMagLayout->SetLayoutRect(RECT{area.left, area.top, area.right, middle});
  m_pPhaseLayout->SetLayoutRect(RECT{area.left, middle, area.right, area.bottom});
  // The halves are aligned together: when one lays out its rectangles again, so does the other.
  if (!m_pMagLayout->IsLayoutDataInitialized() || !m_pPhaseLayout->IsLayoutDataInitialized()) {
    m_pMagLayout->Invalidate();
    m_pPhaseLayout->Invalidate();
  }
  // Testing one half is enough, since the step above leaves both initialized or both invalidated.
  // It is read before the computing calls, which may change the answer.
  const bool fresh = !m_pMagLayout->IsLayoutDataInitialized();

  CartesianLayoutData phase, magnitude;
  // A failure in either half returns before anything is stored, so one half never gets a new
  // layout without the other.
  if (!m_pPhaseLayout->ComputeCartesianLayout(device, sorted.phase, phase)) return false;
  if (!m_pMagLayout->ComputeCartesianLayout(device, sorted.magnitude, magnitude)) return false;
  // Only a fresh layout moves the plot edges. AlignHalves widens the gap by about two units each
  // time it runs, so repeating it on kept rectangles would shrink both halves step by step.
  if (fresh)
    AlignHalves(magnitude, phase);
  else
    ShareAxisLayout(magnitude, phase);
  // The map holds copies, so the aligned results must be read back from it under the same keys, 0
  // for magnitude and 1 for phase.
  std::map<long, CartesianLayoutData> records{{0, magnitude}, {1, phase}};
  CartesianLayoutHelper::AlignGroupLayouts(records);
  m_pMagLayout->SetCartesianLayout(device, records[0]);
  m_pPhaseLayout->SetCartesianLayout(device, records[1]);
  return true;
}

void BodeLayoutManager::ApplyLayout(IDraw3DDevice* device, const DrawingList& drawings) {
  // The result is not consulted: a synchronized view, for which Layout returns false at once,
  // still gets its floating box area and its parts applied below.
  Layout(device, drawings);
  // The floating legend and tables take their places inside the axes of both halves.
  RECT both{};
  const bool framed = CartesianLayoutManager::GetCommonFloatingBoxArea(
      {m_pMagLayout.get(), m_pPhaseLayout.get()}, both);
  m_pBasicLayout->SetFloatingBoxArea(framed ? &both : nullptr);
  ApplySynchronizedParts(device, drawings);
}

// The order must match SplitDrawings, where each position holds the drawings of the part at the
// same position here.
std::vector<IPlotDrawingLayoutManager*> BodeLayoutManager::GetParts() const {
  return {m_pBasicLayout.get(), m_pMagLayout.get(), m_pPhaseLayout.get()};
}

std::vector<IPlotDrawingLayoutManager::DrawingList> BodeLayoutManager::SplitDrawings(
    const DrawingList& drawings) const {
  SortedDrawings sorted = SortDrawings(drawings);
  return {std::move(sorted.basic), std::move(sorted.magnitude), std::move(sorted.phase)};
}

BodeLayoutManager::SortedDrawings BodeLayoutManager::SortDrawings(
    const DrawingList& drawings) const {
  SortedDrawings sorted;
  for (IPlotDrawing* drawing : drawings) {
    if (drawing == nullptr) continue;
    // The type is tested before any tag, so a role tag on an x-marker or scroller has no effect.
    if (dynamic_cast<const CartesianXMarkerDrawing*>(drawing) != nullptr ||
        dynamic_cast<const CartesianHorizScrollerDrawing*>(drawing) != nullptr) {
      sorted.phase.push_back(drawing);
      continue;
    }
    bool magnitude = false, phase = false;
    BodeSubplotTag::Read(m_doc, drawing->GetDrawingID(), magnitude, phase);
    const IPlotDataSource* source = drawing->GetDataSource();
    // The source's tag counts only when the drawing's own tag names neither half.
    if (!magnitude && !phase && source != nullptr)
      BodeSubplotTag::Read(m_doc, source->GetID(), magnitude, phase);
    if (magnitude)
      sorted.magnitude.push_back(drawing);
    else if (phase)
      sorted.phase.push_back(drawing);
    else
      sorted.basic.push_back(drawing);
  }
  return sorted;
}

void BodeLayoutManager::ShareAxisLayout(CartesianLayoutData& magnitude,
                                        CartesianLayoutData& phase) {
  // The phase half owns the visible X axis, so its ticks are the ones copied; the x-marker lines
  // it draws must reach up to the magnitude half's top.
  magnitude.m_tickLayouts[AXIS_X] = phase.m_tickLayouts[AXIS_X];
  phase.m_cursorLineTopY = magnitude.m_cursorLineTopY;
}

void BodeLayoutManager::AlignHalves(CartesianLayoutData& magnitude, CartesianLayoutData& phase) {
  ShareAxisLayout(magnitude, phase);
  // With magnitude at 100 to 480 and phase at 520 to 860, middle is 480 and gap is 40. Phase then
  // starts at 501 and magnitude ends at 459, so both are 359 high. Middle and gap are taken before
  // either edge moves.
  const int middle =
      magnitude.m_plotRect.top + (phase.m_plotRect.bottom - magnitude.m_plotRect.top) / 2;
  const int gap = phase.m_plotRect.top - magnitude.m_plotRect.bottom;
  phase.m_plotRect.top = static_cast<int>(middle + gap * 0.5 + 1);
  magnitude.m_plotRect.bottom = static_cast<int>(middle - gap * 0.5 - 1);
}
