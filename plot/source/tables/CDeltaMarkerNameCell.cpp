/*
 * Paints a delta marker's text as separately fitted pieces, so that each of the two marker names
 * can have its own font. Draw centres the whole text, then lets a working rectangle shrink from
 * the left as the pieces go in, and stops when too little room is left. On the way it records
 * where each name landed. DrawHighlight frames those recorded rectangles and measures nothing
 * itself, so it depends on an earlier Draw.
 */
#include "tables/CDeltaMarkerNameCell.h"

#include <algorithm>
#include <cmath>

#include "engine/VKIDrawUtil.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerMgr.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "tables/CMarkerNameCell.h"
#include "tables/CTableDrawing.h"

namespace {

constexpr float kTextDepth = 1.0f;
constexpr double kEmphasisedNameScale = 1.05;
constexpr LONG kEmphasisedWeight = 900;

}  // namespace

// A null delta marker is accepted: the cell then has an empty text and the invalid id, and both
// Draw and DrawHighlight return false. The text handed to the base is the name at construction
// time, while Draw asks the delta marker for its name again.
CDeltaMarkerNameCell::CDeltaMarkerNameCell(int row, int column, const IDeltaMarkerDataSource* delta)
    : CTableTextCell(delta ? delta->GetName() : AString(), row, column,
                     delta ? delta->GetID() : id::invalidID),
      m_pDelta(delta) {}

// Returns false only for a cell without height or without a delta marker. Running out of room, or
// failing to find a marker, ends the drawing early but still returns true.
bool CDeltaMarkerNameCell::Draw(int firstRow, int firstColumn, IDraw3DDevice* device,
                                IPlotRefreshContext* context, CTableDrawing& table) {
  RECT cell;
  GetCellRect(cell, firstRow, firstColumn, device, context, table);
  if (cell.top == cell.bottom || !m_pDelta) return false;
  // Both rectangles are emptied first, so a name that this pass doesn't reach keeps no position
  // from an earlier one.
  m_firstNameRect = RECT{};
  m_secondNameRect = RECT{};

  IPlotDoc* doc = table.GetPlotDoc();
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const LOGFONTA& cellFont = attribute->GetFontAttribute().GetLogFont();
  const bool sourceSelected = doc && doc->GetSelectionManager().IsAnyDrawingSelected(*m_pDelta);
  // Selecting either the delta marker's drawing or the cell itself emphasises the whole text; a
  // selected curve, tested in drawName, affects only the one name.
  const bool emphasised = sourceSelected || IsCellSelected(table);
  LOGFONTA baseLog;
  VKIDrawUtil::MakeHighlightFont(baseLog, cellFont, emphasised, true, false);
  const VKIFont baseFont(baseLog, device, true);
  const COLORREF color = table.IsCellDimmed(m_row, m_column)
                             ? VKIDrawUtil::BlendColors(attribute->GetBackgroundColor(),
                                                        attribute->GetFontAttribute().GetColor(),
                                                        table.GetDimmedTextFactor())
                             : attribute->GetFontAttribute().GetColor();
  const double s = table.GetGlobalPlotScaleFactor();
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;

  // The working rectangle: its left edge moves right past every piece drawn.
  RECT work = cell;
  // The whole name is measured in the base font to centre the pieces as one text. With a cell 100
  // wide and a length of 61, the left edge moves by trunc(19.5) = 19. A text too long for the cell
  // starts at the left edge.
  const double baseLength = baseFont.GetLength(m_pDelta->GetName(), 1.0f);
  if (baseLength < work.right - work.left)
    work.left += static_cast<LONG>(std::trunc((work.right - work.left - baseLength) * 0.5));
  const auto spaceLeft = [&work] { return static_cast<double>(work.right - work.left); };
  const auto toScreen = [&](const RECT& r) {
    CRect screen(r);
    if (context) context->DeviceToScreenRect(device, screen);
    return screen;
  };
  // Advances the working rectangle by the text's length at scale 1, whatever scale the text is
  // drawn with. The order of calls therefore fixes the order of the pieces from left to right.
  const auto draw = [&](const AString& text, const VKIFont& font, double scale) {
    if (df) VKIDrawUtil::SetDrawFunColor(df, color);
    font.Draw(text, work, kTextDepth, VKIFont::kAlignVCenter, VKIFont::kAlignLeft, df,
              static_cast<float>(scale));
    work.left += static_cast<LONG>(font.GetLength(text, 1.0f));
  };
  // Draws a marker's name; false when the drawing ends before or after it.
  const auto drawName = [&](long markerID, RECT& nameRect) {
    const IMarkerDataSource* marker =
        doc ? doc->GetDataModel().GetMarkerMgr().GetMarkerDataSourceByID(markerID) : nullptr;
    if (!marker) return false;
    if (marker->IsAttachedToDrawing()) {
      const CurveRenderAttribute* curve = nullptr;
      const PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
      // A marker attached to a drawing needs the attributes of its curve; if they can't be had,
      // neither this name nor anything after it is drawn.
      if (!server || !server->GetAttrib(&curve, marker->GetCurveID()) || !curve) return false;
    }
    const bool curveSelected = CMarkerNameCell::IsOnSelectedCurve(*marker, table);
    LOGFONTA nameLog;
    VKIDrawUtil::MakeHighlightFont(nameLog, cellFont, emphasised || curveSelected, emphasised,
                                   false);
    // The weight is set after MakeHighlightFont has filled the font description, and before the
    // font is built from it, so it overrides whatever weight was chosen there.
    if (curveSelected) nameLog.lfWeight = kEmphasisedWeight;
    const VKIFont nameFont(nameLog, device, true);
    const AString name = marker->GetName();
    const AString fitted = FitText(toScreen(work), name, nameFont, context, table, L"...");
    m_bPieceTruncated = fitted != name;
    const double charHeight = nameFont.GetCharHeight(1.0f);
    // Must be taken before draw moves the left edge of the working rectangle past the name.
    nameRect = work;
    nameRect.right = nameRect.left + static_cast<LONG>(nameFont.GetLength(fitted, 1.0f));
    // Top is greater than bottom here, so the inset shrinks the rectangle to the height of the
    // characters. For top 120, bottom 100 and a character height of 12 the inset is 4, giving 116
    // and 104.
    const LONG inset = static_cast<LONG>(std::trunc(((work.top - work.bottom) - charHeight) * 0.5));
    nameRect.top -= inset;
    nameRect.bottom += inset;
    draw(fitted, nameFont, curveSelected ? s * kEmphasisedNameScale : s);
    return spaceLeft() >= nameFont.GetCharWidthA(1.0f);
  };

  const double baseCharWidth = baseFont.GetCharWidthA(1.0f);
  long first = id::invalidID;
  long second = id::invalidID;
  m_pDelta->GetMarkerIDs(first, second);

  const AString open =
      FitTextToCell(firstRow, firstColumn, device, L"d(", baseFont, context, table);
  m_bPieceTruncated = open != L"d(";
  // An empty result means that not even a shortened piece fits, so nothing further is tried.
  if (open.IsEmpty()) return true;
  draw(open, baseFont, s);
  if (spaceLeft() < baseCharWidth) return true;

  if (!drawName(first, m_firstNameRect)) return true;

  const AString comma = FitText(toScreen(work), L",", baseFont, context, table, L"...");
  m_bPieceTruncated = comma != L",";
  if (comma.IsEmpty()) return true;
  draw(comma, baseFont, s);
  if (spaceLeft() < baseCharWidth) return true;

  if (!drawName(second, m_secondNameRect)) return true;

  const AString close =
      FitTextToCell(firstRow, firstColumn, device, L")", baseFont, context, table);
  m_bPieceTruncated = close != L")";
  if (!close.IsEmpty()) draw(close, baseFont, s);
  return true;
}

bool CDeltaMarkerNameCell::DrawHighlight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                         const std::vector<long>& markerIDs, CTableDrawing& table) {
  if (!m_pDelta) return false;
  long first = id::invalidID;
  long second = id::invalidID;
  m_pDelta->GetMarkerIDs(first, second);
  const auto listed = [&](long id) {
    return std::find(markerIDs.begin(), markerIDs.end(), id) != markerIDs.end();
  };
  bool drawn = false;
  if (listed(first))
    drawn = CMarkerNameCell::DrawHighlightFrame(m_firstNameRect, device, context, table);
  // The call stands before "|| drawn" on purpose: the other way round, a framed first name would
  // short-circuit it and the second name would get no frame.
  if (listed(second))
    drawn = CMarkerNameCell::DrawHighlightFrame(m_secondNameRect, device, context, table) || drawn;
  return drawn;
}
