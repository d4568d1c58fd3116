/*
 * Gives table cells their common services: finding their rectangle, scaling to device pixels,
 * testing selection and shortening text. A cell stores its row and column but no rectangle, so
 * each rectangle query asks the table for its screen layout and lets the layout work out the
 * place. Multi-line text goes through FitLine into FitText, which keep no state in the cell; the
 * caller collects the lines and the truncation flag.
 */
#include "tables/CTableCell.h"

#include <algorithm>

#include "engine/TextUtils.h"
#include "engine/VKIDrawUtil.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/ISelectionManager.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableLayout.h"

namespace {
// A COLORREF holds red in its lowest byte and green in the next, so this value is yellow.
constexpr COLORREF kHighlightBackground = 0x0000FFFF;
}

CTableCell::CTableCell(int row, int column, long id)
    : m_id(id), m_row(row), m_column(column), m_bHeaderCell(false) {}

CTableCell::CTableCell(int column, long id)
    : m_id(id), m_row(0), m_column(column), m_bHeaderCell(true) {}

CTableCell::~CTableCell() = default;

void* CTableCell::GetInterface(const std::type_info&) { return nullptr; }

bool CTableCell::GetCellRect(RECT& out, int firstRow, int firstColumn, IDraw3DDevice* device,
                             IPlotRefreshContext* context, CTableDrawing& table) const {
  CTableLayout layout;
  // Cleared first, so that a caller passing an uninitialised RECT, as DrawHighlightBackground
  // does, gets an empty one when there is no layout.
  out = RECT{};
  if (!table.GetScreenLayout(layout, device, context)) return true;
  layout.GetCellRect(out, firstRow, firstColumn, m_row, m_column, table.IsClipLastColumn(),
                     table.GetNumFixedColumns() != 0);
  return true;
}

bool CTableCell::GetHeaderCellRect(RECT& out, int firstColumn, IDraw3DDevice* device,
                                   IPlotRefreshContext* context, CTableDrawing& table) const {
  CTableLayout layout;
  out = RECT{};
  if (!table.GetScreenLayout(layout, device, context)) return true;
  layout.GetHeaderCellRect(out, firstColumn, m_column, table.IsClipLastColumn(),
                           table.GetNumFixedColumns() != 0);
  return true;
}

double CTableCell::GetDeviceFactor(IDraw3DDevice* device) {
  return device ? device->GetScaleFactor() : 1.0;
}

int CTableCell::GetHorizontalMargin(IDraw3DDevice* device, CTableDrawing& table,
                                    IPlotRefreshContext* context) const {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  return static_cast<int>(GetDeviceFactor(device) * attribute->GetMargin().cx);
}

int CTableCell::ScaleToDevice(IDraw3DDevice* device, int n) {
  // The result is cut toward zero: 3 at a factor of 1.5 gives 4.
  return static_cast<int>(GetDeviceFactor(device) * n);
}

bool CTableCell::IsCellSelected(CTableDrawing& table) const {
  const ISelectionManager& selection = table.GetPlotDoc()->GetSelectionManager();
  const IPlotDataSource* object =
      m_bHeaderCell ? table.GetColumnObject(m_column) : table.GetCellObject(m_column, m_row);
  if (object && selection.IsAnyDrawingSelected(*object)) return true;
  const bool transposed = table.IsTransposed();
  if (!transposed && table.IsColumnObjectSelected(m_column)) return true;
  const bool fixedAndNotFirst = table.IsFirstColumnFixed() && m_column != 0;
  if (!m_bHeaderCell) {
    if (!transposed) return table.IsColumnSelected(m_row);
    return fixedAndNotFirst && table.IsColumnSelected(m_column);
  }
  if (transposed) {
    // With a fixed first column, selecting column 0 marks the other headers as well; a body cell
    // of a transposed table looks up only its own column in that list.
    return table.IsColumnSelected(m_column) || (fixedAndNotFirst && table.IsColumnSelected(0));
  }
  return false;
}

AString CTableCell::FitText(const RECT& screenRect, const AString& text, const VKIFont& font,
                            IPlotRefreshContext*, CTableDrawing& table, const AString& suffix) {
  const float s = static_cast<float>(table.GetGlobalPlotScaleFactor());
  const float width = static_cast<float>(screenRect.right - screenRect.left);
  const float height = static_cast<float>(screenRect.bottom - screenRect.top);
  int textWidth = 0;
  int textHeight = 0;
  TextUtils::MeasureText(textWidth, textHeight, text, font, s);
  if (textHeight > height) return AString();
  if (textWidth <= width) return text;
  const float suffixLength = font.GetLength(suffix, s);
  const std::size_t length = text.str().size();
  // Finds the first prefix that is too long with the suffix; one character less is kept. With a
  // width of 50, a suffix of 9 and characters of 7, six need 51, so five are kept at 44.
  std::size_t n = 1;
  for (; n <= length; ++n) {
    if (font.GetLength(text.Left(n), s) + suffixLength > width) break;
  }
  if (n > length) return text;  // the whole text and the suffix fit by this measure
  const std::size_t kept = n - 1;
  if (kept == 0) return AString();
  AString out = text.Left(kept);
  out += suffix;
  return out;
}

bool CTableCell::FitLine(std::vector<AString>& out, bool& truncated, const RECT& line,
                         long screenBottom, const AString& text, const VKIFont& font,
                         IPlotRefreshContext* context, CTableDrawing& table) {
  RECT room = line;
  // Only the lower edge grows: with a line box of 0 to 12 and a cell bottom of 40, a text 13 high
  // still fits, while with a cell bottom of 12 it is refused.
  room.bottom = std::max(line.bottom, screenBottom);
  const AString fitted = FitText(room, text, font, context, table, L"...");
  // An empty input comes back unchanged: it sets no flag, adds no line and returns false like a
  // text that does not fit.
  if (fitted != text) truncated = true;
  if (fitted.IsEmpty()) return false;
  out.push_back(fitted);
  return true;
}

void CTableCell::DrawHighlightBackground(int firstRow, int firstColumn, IDraw3DDevice* device,
                                         IPlotRefreshContext* context, CTableDrawing& table) const {
  RECT rect;
  GetCellRect(rect, firstRow, firstColumn, device, context, table);
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return;
  VKIDrawUtil::SetDrawFunColor(df, kHighlightBackground);
  VKIDrawUtil::DrawRectFromRect(df, rect, 0.0f, 0, false);
}
