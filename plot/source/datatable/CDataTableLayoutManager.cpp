/*
 * Works out where the header and the table of a data table view go. ComputeLayout fills a layout
 * record with a header row and the working area left below it. PlaceDataTableDrawing reads the
 * manager's current record and files the table's rectangle with the view's attribute server under
 * the drawing's ID. Questions about the drawings go through a fresh stats object, so no result of
 * a collection outlives its call.
 */
#include "datatable/CDataTableLayoutManager.h"

#include <memory>

#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableDrawingStats.h"
#include "engine/PlotHeaderDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"

namespace {

BaseDrawingStats::DrawingList ConstDrawings(const IPlotDrawingLayoutManager::DrawingList& list) {
  return BaseDrawingStats::DrawingList(list.begin(), list.end());
}

}  // namespace

CDataTableLayoutManager::CDataTableLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context)
    : BaseLayoutManager(&doc, &context) {}

CDataTableLayoutManager::~CDataTableLayoutManager() = default;

bool CDataTableLayoutManager::ComputeLayout(PlotLayoutData& record, IDraw3DDevice* device,
                                            const DrawingList& drawings, bool withMargins) {
  CDataTableDrawingStats stats;
  stats.CollectStats(ConstDrawings(drawings));
  record.InitFromRect(GetLayoutRect());
  RECT& w = record.m_workingRect;
  if (withMargins) {
    record.m_margin = kMargin;
    w.left += kMargin;
    w.top += kMargin;
    w.right -= kMargin;
    w.bottom -= kMargin;
  }
  // Without a plot header drawing the height stays 0 and only the margin arithmetic shapes the
  // header row.
  int c = 0;
  if (auto* header = dynamic_cast<const PlotHeaderDrawing*>(stats.m_pPlotHeader))
    c = header->GetHeaderHeight(device, GetRefreshContext());
  // Taken before the next line moves w.top, because the header's bottom is measured from the old
  // top.
  record.m_headerRect = RECT{w.left, record.m_margin, w.right, w.top + c};
  // A header of 600 with a margin of 300 moves the top down by 700, leaving a gap of 100.
  w.top += c + record.m_margin / 3;
  record.m_valid = 1;
  return true;
}

bool CDataTableLayoutManager::HasCurveDrawings(const DrawingList& drawings) const {
  CDataTableDrawingStats stats;
  stats.CollectStats(ConstDrawings(drawings));
  return !stats.m_curves.empty();
}

void CDataTableLayoutManager::PlaceDataTableDrawing(const CDataTableDrawing& drawing) {
  PlotAttributeServer* server =
      GetRefreshContext() ? GetRefreshContext()->GetViewAttrServer() : nullptr;
  if (!server) return;
  const PlotLayoutData& data = GetLayoutData();
  const RECT base = data.m_valid ? data.m_workingRect : GetLayoutRect();
  auto place = std::make_unique<OverlayLayoutAttribute>();
  place->SetLayout(RECT{base.left + kTableInset, base.top + kTableInset, base.right - kTableInset,
                        base.bottom - kTableInset},
                   false, false);
  // The pointer is released here, so this method no longer deletes the attribute.
  server->SetAttrib(place.release(), drawing.GetDrawingID());
}
