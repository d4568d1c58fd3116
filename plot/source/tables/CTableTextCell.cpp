/*
 * Measures, shortens and draws one line of text in a table cell, and writes the cell's content out
 * for export. Draw takes the colour from the table's render attribute and goes through DrawText to
 * the static DrawFittedText, which finds the cell's place, picks font and colour, shortens the
 * text and answers the rectangle it occupies. DrawText then derives the truncation flag from that
 * answer. The export functions work from the export value once one is set, and fall back on the
 * cell's text otherwise.
 */
#include "tables/CTableTextCell.h"

#include "engine/VKIDrawUtil.h"
#include "kxcore/units/DefaultDoubleFormatScope.h"
#include "kxcore/units/ReadoutText.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Value.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/IPlotRefreshContext.h"
#include "tables/CTableDrawing.h"

namespace {
// The text of a hidden item or a disabled cell.
constexpr COLORREF kGreyTextColor = 0xC0C0C0;
}  // namespace

AString CTableTextCell::GetExportText() const {
  if (!m_exportValue) return m_text;
  if (ReadoutText::HoldsNoValue(*m_exportValue)) return AString(ReadoutText::kNoValue);
  // The empty format writes the shortest text that reads back to the same value.
  const DefaultDoubleFormatScope format(AString{});
  // The format scope has to be alive here, because the text is built while it is in force.
  return m_exportValue->GetValueTextWithoutUnits();
}

namespace {

// Units without a definition give an empty string, which the callers take to mean that the value
// has no unit of its own.
AString UnitText(const Value& value) {
  const UnitDefinition* unit = Units::GetUnitDef(value.GetUnits());
  return unit ? unit->GetUnitString() : AString();
}

}  // namespace

bool CTableTextCell::ExportsNumber() const {
  return m_exportValue && !ReadoutText::HoldsNoValue(*m_exportValue);
}

// The value's own unit wins, and the one given to SetExportValue fills in where that is empty.
AString CTableTextCell::GetExportUnit() const {
  if (!ExportsNumber()) return AString();
  const AString own = UnitText(*m_exportValue);
  return own.empty() ? m_exportUnit : own;
}

AString CTableTextCell::GetExportTextWithUnit() const {
  if (!m_exportValue) return m_text;
  if (ReadoutText::HoldsNoValue(*m_exportValue)) return AString(ReadoutText::kNoValue);
  const DefaultDoubleFormatScope format(AString{});
  // A value with its own unit writes it itself; m_exportUnit is then left out, so that one number
  // does not get two units.
  if (m_exportUnit.empty() || !UnitText(*m_exportValue).empty())
    return m_exportValue->GetValueText();
  const AString number = m_exportValue->GetValueTextWithoutUnits();
  // The parentheses make the unit apply to the whole text of the value; otherwise it follows
  // directly, as 2.5 and V/us give 2.5V/us.
  return m_exportValue->GetParameterType() == 2 ? L"(" + number + L")" + m_exportUnit
                                                : number + m_exportUnit;
}

CTableTextCell::CTableTextCell(const AString& text, int row, int column, long id)
    : CTableCell(row, column, id), m_text(text) {}

int CTableTextCell::MeasureWidth(const AString& text, IDraw3DDevice* device,
                                 IPlotRefreshContext* context, CTableDrawing& table) {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  // The added 0.5 makes the cast round: at scale 1, a margin of 3 and a text 40.6 long give 6 +
  // 41.1, so 47.
  return static_cast<int>(2 * s * attribute->GetMargin().cx +
                          (font.GetLength(text, static_cast<float>(s)) + 0.5));
}

// Depends on the font, the margin and the scale but not on the text, so an empty cell is as high
// as a filled one.
int CTableTextCell::MeasureHeight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                  CTableDrawing& table) {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  return static_cast<int>(font.GetCharHeight(static_cast<float>(s)) +
                          2 * s * attribute->GetMargin().cy + 0.5);
}

int CTableTextCell::GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context,
                             CTableDrawing& table) {
  return MeasureWidth(m_text, device, context, table);
}

int CTableTextCell::GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context,
                              CTableDrawing& table) {
  return MeasureHeight(device, context, table);
}

AString CTableTextCell::FitTextToCell(int firstRow, int firstColumn, IDraw3DDevice* device,
                                      const AString& text, const VKIFont& font,
                                      IPlotRefreshContext* context, CTableDrawing& table) const {
  RECT cell;
  GetCellRect(cell, firstRow, firstColumn, device, context, table);
  CRect screen(cell);
  // The text is fitted against the cell in screen coordinates; without a context the device
  // rectangle is used as it is.
  if (context) context->DeviceToScreenRect(device, screen);
  return FitText(screen, text, font, context, table, L"...");
}

RECT CTableTextCell::DrawFittedText(const CTableCell& cell, const AString& text, AString* fitted,
                                    int firstRow, int firstColumn, IDraw3DDevice* device,
                                    IPlotRefreshContext* context, CTableDrawing& table,
                                    COLORREF textColor, bool bold, double sizeFactor, bool dimmed) {
  RECT rect;
  cell.GetCellRect(rect, firstRow, firstColumn, device, context, table);
  // A cell without height has no place. The caller's fitted text stays untouched, and the empty
  // result tells DrawText to keep its flag.
  if (rect.top == rect.bottom) return RECT{};
  const bool selected = cell.IsCellSelected(table);
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  LOGFONTA lf;
  VKIDrawUtil::MakeHighlightFont(lf, attribute->GetFontAttribute().GetLogFont(), selected || bold,
                                 selected, bold);
  COLORREF color = textColor;
  // Dimming comes first: a dimmed cell gets the blended colour even if its object is hidden or the
  // cell is disabled.
  if (dimmed) {
    color = VKIDrawUtil::BlendColors(attribute->GetBackgroundColor(),
                                     attribute->GetFontAttribute().GetColor(),
                                     table.GetDimmedTextFactor());
  } else if (!table.IsCellObjectVisible(cell.GetRow(), cell.GetColumn()) ||
             !table.IsCellEnabled(cell.GetRow(), cell.GetColumn())) {
    color = kGreyTextColor;
  }
  const VKIFont font(lf, device, true);
  CRect screen(rect);
  if (context) context->DeviceToScreenRect(device, screen);
  const AString shown = FitText(screen, text, font, context, table, L"...");
  if (fitted) *fitted = shown;
  // Nothing fits or the text is empty. The whole cell is answered, so the caller still sees a cell
  // that has a place.
  if (shown.IsEmpty()) return rect;
  const double s = table.GetGlobalPlotScaleFactor();
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (df) VKIDrawUtil::SetDrawFunColor(df, color);
  RECT drawn{};
  font.Draw(shown, rect, 1.0f, VKIFont::kAlignVCenter, VKIFont::kAlignHCenter, df,
            static_cast<float>(s * sizeFactor), &drawn);
  const long l = drawn.right - drawn.left;
  const double c = font.GetCharHeight(static_cast<float>(s));
  const long cellWidth = rect.right - rect.left;
  const long cellHeight = rect.top - rect.bottom;
  RECT out;
  // Centres the occupied rectangle in the cell: for a cell from 10 to 110 and a text 40 wide, left
  // is 10 + 30 = 40 and right is 80.
  out.left = static_cast<long>(rect.left + (cellWidth - l) * 0.5);
  out.right = out.left + l;
  out.bottom = static_cast<long>(rect.bottom + (cellHeight - c) * 0.5);
  out.top = static_cast<long>(rect.top - (cellHeight - c) * 0.5);
  return out;
}

RECT CTableTextCell::DrawText(int firstRow, int firstColumn, IDraw3DDevice* device,
                              IPlotRefreshContext* context, CTableDrawing& table,
                              COLORREF textColor, bool bold, double sizeFactor, bool dimmed) {
  AString fitted;
  const RECT out = DrawFittedText(*this, m_text, &fitted, firstRow, firstColumn, device, context,
                                  table, textColor, bold, sizeFactor, dimmed);
  // Only a cell with a place updates the flag. A text shortened to nothing counts as truncated,
  // while an empty text equals its fitted form and does not.
  if (out.top != out.bottom || out.left != out.right) {
    m_bTruncated = fitted.CompareNoCase(m_text) != 0;
  }
  return out;
}

bool CTableTextCell::Draw(int firstRow, int firstColumn, IDraw3DDevice* device,
                          IPlotRefreshContext* context, CTableDrawing& table) {
  const COLORREF color = table.GetTableRenderAttribute(context)->GetFontAttribute().GetColor();
  const RECT r = DrawText(firstRow, firstColumn, device, context, table, color, false, 1.0,
                          table.IsCellDimmed(m_row, m_column));
  return r.top > r.bottom && r.right > r.left;
}
