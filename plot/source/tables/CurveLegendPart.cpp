/*
 * Answers a legend table's questions by going from ids to objects: a cell or column carries an id,
 * and the document's curve manager or trace characteristics manager turns it into a data source.
 * The lookups fetch the document and the curves afresh on each call, so no curve pointer is kept
 * between calls. Host commands enter through UpdateForCommand, which stores the legend's
 * placements for undo before it has the table synchronized. The two static functions at the end
 * work only on what the caller passes in.
 */
#include "tables/CurveLegendPart.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "datamodel/ILegendDataSource.h"
#include "engine/CurveUtil.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "mfc/core/CRect.h"
#include "plot/BasePlotView.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EDockMode.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/ISelectionManager.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "probes/RectSizeConstraints.h"
#include "tables/CTableCell.h"
#include "tables/CTableDrawing.h"
#include "tables/ICurveLegend.h"
#include "tables/ProbeLegendCurveHit.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {

// The owner's change flag (its bit of value 8) that asks a curve legend to rebuild.
constexpr std::size_t kCurveLegendChangedBit = 3;

}  // namespace

CurveLegendPart::CurveLegendPart(CTableDrawing& table, ILegendDataSource* legendSource)
    : m_table(table), m_pLegendSource(legendSource) {}

// --- Lookups

const LegendRenderAttribute* CurveLegendPart::GetLegendAttribute() const {
  const LegendRenderAttribute* attribute = nullptr;
  if (m_table.GetPlotDoc() && m_pLegendSource) {
    m_table.GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, m_pLegendSource->GetID());
  }
  return attribute;
}

void CurveLegendPart::GetCurves(std::vector<const ICurveDataSource*>& curves) const {
  // Emptied before the checks, so a missing document, manager or legend source gives an empty list
  // and not the caller's old contents.
  curves.clear();
  IPlotDoc* doc = m_table.GetPlotDoc();
  const ICurveManager* manager = doc ? doc->GetCurveManager() : nullptr;
  if (!m_pLegendSource || !manager) return;
  std::vector<long> ids;
  m_pLegendSource->GetCurveIDs(ids);
  for (long id : ids) {
    // Ids the manager does not know are skipped, so positions here need not match those in the
    // source's id list: ids 4, 7 and 9 with 7 unknown give two entries, for 4 and 9.
    if (const ICurveDataSource* curve = manager->GetCurveSource(id)) curves.push_back(curve);
  }
}

// --- Table hooks

const IPlotDataSource* CurveLegendPart::GetCellObject(int column, int row) const {
  const CTableCell* cell = m_table.GetCell(column, row);
  if (!cell) return nullptr;
  const long id = cell->GetID();
  std::vector<const ICurveDataSource*> curves;
  GetCurves(curves);
  // Only curves this legend lists can match, and they win over a trace characteristic with the
  // same id. Any other id, that of an unlisted curve included, goes on to the trace
  // characteristics manager.
  for (const ICurveDataSource* curve : curves) {
    if (curve->GetID() == id) return curve;
  }
  IPlotDoc* doc = m_table.GetPlotDoc();
  const TraceCharacteristicsMgr* manager =
      doc ? doc->GetDataModel().GetTraceCharacteristicsMgr() : nullptr;
  return manager ? manager->GetDataSource(id) : nullptr;
}

const IPlotDataSource* CurveLegendPart::GetColumnObject(int column, bool transposed) const {
  if (column == 0) return nullptr;
  const long id = m_table.GetColumnID(column);
  IPlotDoc* doc = m_table.GetPlotDoc();
  // In a transposed table the columns stand for curves. The manager is asked directly here, so
  // unlike in GetCellObject the curve need not be one the legend source lists.
  if (transposed) {
    const ICurveManager* manager = doc ? doc->GetCurveManager() : nullptr;
    return manager ? manager->GetCurveSource(id) : nullptr;
  }
  const TraceCharacteristicsMgr* manager =
      doc ? doc->GetDataModel().GetTraceCharacteristicsMgr() : nullptr;
  return manager ? manager->GetDataSource(id) : nullptr;
}

const CTableRenderAttribute* CurveLegendPart::GetTableRenderAttribute(
    IPlotRefreshContext* context) const {
  const LegendRenderAttribute* attribute = nullptr;
  const long id = m_pLegendSource ? m_pLegendSource->GetID() : id::invalidID;
  // The document's server is asked only when the context brings no view server. If the view server
  // yields no attribute, the default one below is used.
  if (context && context->GetViewAttrServer()) {
    context->GetViewAttrServer()->GetAttribute(&attribute, id);
  } else if (m_table.GetPlotDoc()) {
    m_table.GetPlotDoc()->GetDocAttribServer().GetAttribute(&attribute, id);
  }
  if (!attribute) attribute = LegendRenderAttribute::GetDefault();
  return attribute ? &attribute->GetTableAttribute() : CTableRenderAttribute::GetDefault();
}

// Nothing is dimmed while the table reports no selected content. Otherwise a cell stays bright
// when its own object is selected, or a curve that its marker or delta marker belongs to; the rest
// are dimmed, cells without an object included.
bool CurveLegendPart::IsCellDimmed(int row, int column) const {
  const IPlotDataSource* item = m_table.GetCellObject(column, row);
  IPlotDoc* doc = m_table.GetPlotDoc();
  if (!doc || !m_table.HasSelectedContent()) return false;
  const ISelectionManager& selection = doc->GetSelectionManager();
  if (item && selection.IsAnyDrawingSelected(*item)) return false;
  // A marker belongs to its curve; a delta marker to the curves of both its markers.
  std::vector<long> attachedCurves;
  if (const auto* marker = dynamic_cast<const IMarkerDataSource*>(item)) {
    attachedCurves.push_back(marker->GetCurveID());
  } else if (const auto* delta = dynamic_cast<const IDeltaMarkerDataSource*>(item)) {
    long first = id::invalidID;
    long second = id::invalidID;
    // A delta marker gives only the ids of its markers, so the document's sources are searched for
    // those two to reach their curves. With markers 11 and 12 on curves 3 and 5, selecting either
    // curve keeps the cell bright.
    delta->GetMarkerIDs(first, second);
    std::list<const IPlotDataSource*> sources;
    doc->GetAllSources(sources, false);
    for (const IPlotDataSource* source : sources) {
      const auto* m = dynamic_cast<const IMarkerDataSource*>(source);
      if (m && (source->GetID() == first || source->GetID() == second)) {
        attachedCurves.push_back(m->GetCurveID());
      }
    }
  }
  // The object is no marker, or the delta's markers were not found, so no selected curve can keep
  // the cell bright.
  if (attachedCurves.empty()) return true;
  std::list<const IPlotDrawing*> selected;
  selection.GetCurrentSelection(selected);
  for (const IPlotDrawing* drawing : selected) {
    const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing);
    // The selection holds drawings while the cell knows sources, so the two are compared by the id
    // of the drawing's curve source.
    const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
    if (source && std::find(attachedCurves.begin(), attachedCurves.end(), source->GetID()) !=
                      attachedCurves.end()) {
      return false;
    }
  }
  return true;
}

bool CurveLegendPart::IsCellObjectVisible(int row, int column) const {
  const auto* curve = dynamic_cast<const ICurveDataSource*>(m_table.GetCellObject(column, row));
  // Cells that show something other than a curve, or nothing, count as visible.
  if (!curve) return true;
  // The cell holds the curve's source; its drawing is the one the manager made for it.
  IPlotDoc* doc = m_table.GetPlotDoc();
  const IDisplayTypeManager* manager = doc ? doc->GetDisplayTypeManager() : nullptr;
  std::list<const IPlotDrawing*> drawings;
  if (manager) manager->GetDrawings(curve->GetID(), drawings);
  // The first curve drawing in the list decides and drawings of other kinds are passed over. A
  // curve without a curve drawing, or a plot without a display type manager, counts as not
  // visible.
  for (const IPlotDrawing* drawing : drawings)
    if (const auto* curveDrawing = dynamic_cast<const ICurveDrawing*>(drawing))
      return curveDrawing->GetTraceStateFlag();
  return false;
}

std::unique_ptr<IPlotProbeHit> CurveLegendPart::CreateCurveHit(long id,
                                                               ICurveLegend& legend) const {
  std::vector<const ICurveDataSource*> curves;
  GetCurves(curves);
  for (const ICurveDataSource* curve : curves) {
    if (curve->GetID() == id) {
      // Each call makes a new hit that the caller owns; it points to the table, the legend and the
      // curve source without owning them.
      return std::make_unique<ProbeLegendCurveHit>(&m_table, &legend, curve,
                                                   m_table.GetDockMode() == DM_NONE);
    }
  }
  return nullptr;
}

void CurveLegendPart::GetSizeConstraints(RectSizeConstraints& constraints,
                                         const CTableLayout& layout) const {
  constraints.ClearAll();
  const int dockMode = m_table.GetDockMode();
  if (dockMode == DM_NONE) {
    constraints.SetMaxX(5000, true);
    constraints.SetMaxY(7500, true);
    constraints.SetMinX(1000, true);
    constraints.SetMinY(1000, true);
  } else {
    KX_ASSERT(dockMode == DM_RIGHT || dockMode == DM_LEFT);
    constraints.SetMaxX(5000, true);
    // The docked minimum and maximum height are the same value, so only the width is left to vary.
    constraints.SetMaxY(10000, true);
    constraints.SetMinX(500, true);
    constraints.SetMinY(10000, true);
  }
  int width = 0;
  int first = 0;
  if (layout.m_numColumns >= 1 && layout.GetColumnWidth(first, 0, false)) width = first;
  int second = 0;
  // The second column counts only while the table reports no changed column widths. Widths of 120
  // and 80 then give a minimum of 200; after a change the first column alone gives 120.
  if (layout.m_numColumns >= 2 && !m_table.HaveColumnWidthsChanged() &&
      layout.GetColumnWidth(second, 1, false)) {
    width += second;
  }
  // With no measured width the fixed minimum set above for the dock mode stays in force.
  if (width > 0) constraints.SetMinX(width, false);
}

bool CurveLegendPart::AdjustOverlayRect(RECT& rect, const OverlayLayoutAttribute& overlay,
                                        IPlotRefreshContext* context) const {
  PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  const DockableLegendSyncLayoutAttribute* sync = nullptr;
  if (!server || !server->GetAttribute(&sync, m_table.GetDrawingID()) || !sync) return false;
  const CRect bounding(overlay.m_boundingRect);
  const int offset = sync->GetBottomReserve();
  // The reserve must be positive and smaller than the rectangle's height, or the caller's
  // rectangle is left untouched: against a height of 1000, a reserve of 200 is applied and one of
  // 1000 is refused. The absolute value is needed because CRect gives a negative height when top
  // is greater than bottom.
  if (offset <= 0 || offset >= std::abs(bounding.Height())) return false;
  // The reserve is kept free under the legend (the stacked plot's X band). A docked legend
  // always starts at the view's top, so only its lower edge can give the room.
  rect = overlay.m_boundingRect;
  rect.bottom -= offset;
  return true;
}

int CurveLegendPart::GetDockMode() const {
  const LegendRenderAttribute* pLRA = GetLegendAttribute();
  if (!pLRA) pLRA = LegendRenderAttribute::GetDefault();
  // Reached with null only when the default attribute is missing too; the legend then counts as
  // floating.
  if (!KX_ASSERT(pLRA)) return DM_NONE;
  return pLRA->GetDockMode();
}

bool CurveLegendPart::UpdateForCommand(IVelmarCommand* command) const {
  IPlotDoc* doc = m_table.GetPlotDoc();
  IPlotOwner* owner = doc ? doc->GetPlotOwner() : nullptr;
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  // Without a plot change record or an owner there are no flags to read, so the table is left as
  // it is.
  if (!record || !owner) return false;
  const auto flags = record->GetOwnerChangeFlags(owner->GetID());
  // A command that may dock or undock the legend keeps where each view placed it, for every
  // dock mode: the next layout recomputes the place of the mode shown and carries its width
  // over to the others, so an undo and a redo give back the places the legend had, the
  // floating one kept while docked included.
  if (command->IsDo() &&
      (flags.test(kCurveLegendChangedBit) || flags.test(ICurveLegend::kDockModeChangedBit)))
    KeepPlacesForUndo(*command);
  // A change of dock mode alone has its places stored above but does not rebuild the table here,
  // and the answer is false. The storing has to come before Synchronize, while the views still
  // hold the old places.
  if (!flags.test(kCurveLegendChangedBit)) return false;
  m_table.Synchronize();
  return true;
}

void CurveLegendPart::KeepPlacesForUndo(IVelmarCommand& command) const {
  IPlotDoc* doc = m_table.GetPlotDoc();
  if (!doc) return;
  std::list<BasePlotView*> views;
  doc->GetAllViewsForEdit(views);
  for (BasePlotView* view : views) {
    PlotAttributeServer* server = view ? view->GetViewAttrServer() : nullptr;
    const DockableOverlayLayoutAttribute* placed = nullptr;
    // The read-only lookup comes first so that a view with no placement of this legend is skipped,
    // and the lookup for editing, which can report a newly created attribute, is not made for it.
    if (!server || !server->GetAttrib(&placed, m_table.GetDrawingID()) || !placed) continue;
    bool created = false;
    DockableOverlayLayoutAttribute* place = nullptr;
    if (server->GetAttribForEdit(created, &place, m_table.GetDrawingID()) && place)
      command.AddObjectToUndo(place);
  }
}

// --- Shared steps of both legends

void CurveLegendPart::AppendSolutionAndVariation(std::vector<AString>& lines,
                                                 const ICurveDataSource& curve,
                                                 const LegendRenderAttribute& attribute,
                                                 const IPlotDoc* doc) {
  // The solution name is added even when it is empty, whereas an empty variation adds no line. The
  // name comes first when both are shown.
  if (attribute.GetShowSolutionName()) lines.push_back(curve.GetSolutionName());
  const AString& variation = curve.GetVariationText();
  if (attribute.GetShowVariationKey() && !variation.IsEmpty())
    lines.push_back(CurveUtil::VariationKeyText(doc, variation));
}

void CurveLegendPart::FinishRowSync(CTableLayout& layout, int oldWidth, bool& useRect, RECT& rect,
                                    const OverlayLayoutAttribute* overlay,
                                    const DockableLegendSyncLayoutAttribute& sync) {
  // The totals have to be brought up to date before they are read, since the caller has just
  // changed the rows.
  layout.UpdateTableSize();
  int newWidth = 0;
  int newHeight = 0;
  layout.GetTableSize(newWidth, newHeight);
  // Only the height may follow the rows. If the old width was 300 and the new totals are 340 by
  // 500, the table is set back to 300 by 500.
  if (newWidth != oldWidth) layout.SetTableSize(oldWidth, newHeight);
  const int offset = sync.GetBottomReserve();
  if (overlay) {
    const CRect bounding(overlay->m_boundingRect);
    // Same limits as in AdjustOverlayRect. Outside them, or without an overlay, useRect and rect
    // are not written, so the caller must give both a value beforehand.
    if (offset >= 1 && offset < std::abs(bounding.Height())) {
      useRect = true;
      rect = overlay->m_boundingRect;
      rect.bottom -= offset;
    }
  }
}
