/*
 * Draws a marker's name in a table cell and remembers where it landed, so that a frame can be put
 * around it later. Draw asks the document's selection whether the marker's curve is selected,
 * passes the answer on as the bold flag and stores the drawn rectangle. DrawHighlight frames that
 * stored rectangle, so it follows a Draw in the same view.
 */
#include "tables/CMarkerNameCell.h"

#include <list>

#include "engine/GdiUtil.h"
#include "engine/PlotSubViewContext.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "tables/CTableDrawing.h"

namespace {
constexpr float kHighlightFrameDepth = 100.0f;
}

// A null marker gives an empty name and the invalid id, and the cell is then never bold. The
// pointer is kept and read again on drawing, so the marker must outlive the cell.
CMarkerNameCell::CMarkerNameCell(int row, int column, const IMarkerDataSource* marker)
    : CTableTextCell(marker ? marker->GetName() : AString(), row, column,
                     marker ? marker->GetID() : id::invalidID),
      m_pMarker(marker) {}

// Compares curve source ids, not drawings, so a marker counts as selected through whichever
// selected drawing shows its curve. An unattached marker is answered before its curve id is read.
bool CMarkerNameCell::IsOnSelectedCurve(const IMarkerDataSource& marker,
                                        const CTableDrawing& table) {
  const IPlotDoc* doc = table.GetPlotDoc();
  if (!doc || !marker.IsAttachedToDrawing()) return false;
  std::list<const IPlotDrawing*> selected;
  doc->GetSelectionManager().GetCurrentSelection(selected);
  for (const IPlotDrawing* drawing : selected) {
    const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing);
    const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
    if (source && source->GetID() == marker.GetCurveID()) return true;
  }
  return false;
}

bool CMarkerNameCell::Draw(int firstRow, int firstColumn, IDraw3DDevice* device,
                           IPlotRefreshContext* context, CTableDrawing& table) {
  const bool bold = m_pMarker && IsOnSelectedCurve(*m_pMarker, table);
  const COLORREF color = table.GetTableRenderAttribute(context)->GetFontAttribute().GetColor();
  m_nameRect = DrawText(firstRow, firstColumn, device, context, table, color, bold, 1.0,
                        table.IsCellDimmed(m_row, m_column));
  // The rectangle has y up, so a name with visible area has top above bottom; an empty one yields
  // false.
  return m_nameRect.top > m_nameRect.bottom && m_nameRect.right > m_nameRect.left;
}

bool CMarkerNameCell::DrawHighlight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                    CTableDrawing& table) {
  return DrawHighlightFrame(m_nameRect, device, context, table);
}

bool CMarkerNameCell::DrawHighlightFrame(const RECT& rect, IDraw3DDevice* device,
                                         IPlotRefreshContext* context, CTableDrawing& table) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df || !context) return false;
  const PlotAttributeServer* server = context->GetViewAttrServer();
  const PlotRenderAttribute* render = nullptr;
  if (!server || !server->GetAttribute(&render, id::invalidID) || !render) return false;
  PlotSubViewContext subView(device, nullptr);
  VKIRenderContext rc(df);
  VKIDrawUtil::SetDrawFunColor(
      df, XorColors(render->GetBackgroundColor(), render->GetHighlightColor()));
  rc.SetLineStyle(0);
  rc.SetLineWidth2(1.0, device, table.GetGlobalPlotScaleFactor());
  VKIDrawUtil::DrawRectFromRect(df, rect, kHighlightFrameDepth, 1, false);
  return true;
}
