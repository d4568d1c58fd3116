/*
 * Draws a column of texts that stay level with the lines of the tree cell in the same row. The
 * texts are keyed by item id, and the tree cell supplies which items are visible, in what order
 * and how high each line is; the drawing steps down by the same truncated heights as the tree
 * does. SetTexts has to come before Draw, and RegisterTextRects after it, since Draw rebuilds the
 * rectangles that are handed to the probe.
 */
#include "tables/CTableTextCellForTree.h"

#include <algorithm>
#include <vector>

#include "engine/VKIDrawUtil.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "probes/Plot2DProbe.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableLayout.h"
#include "tables/CTableTreeCell.h"

namespace {
// The width, in characters, that GetWidth reports at all times and GetContentWidth falls back on.
constexpr int kEmptyTextColumnChars = 5;
constexpr COLORREF kTreeValueBlack = 0x00000000;
}  // namespace

CTableTextCellForTree::CTableTextCellForTree(int row, int column, CTableTreeCell* treeCell, long id)
    : CTableCell(row, column, id), m_pTreeCell(treeCell) {}

int CTableTextCellForTree::FiveCharacters(IDraw3DDevice* device, IPlotRefreshContext* context,
                                          CTableDrawing& table) const {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  return static_cast<int>(kEmptyTextColumnChars *
                          font.GetCharWidthA(static_cast<float>(table.GetGlobalPlotScaleFactor())));
}

// Does not look at the texts, so replacing them leaves this width unchanged; GetContentWidth is
// the one that measures them.
int CTableTextCellForTree::GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context,
                                    CTableDrawing& table) {
  return FiveCharacters(device, context, table);
}

// The tree cell decides the height, because its lines are the ones the texts have to match;
// without one the height is 0.
int CTableTextCellForTree::GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                     CTableDrawing& table) {
  return m_pTreeCell ? m_pTreeCell->GetHeight(device, context, table) : 0;
}

int CTableTextCellForTree::GetContentWidth(IDraw3DDevice* device, IPlotRefreshContext* context,
                                           CTableDrawing& table) {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  // One margin is rounded before it is doubled: a margin of 3 at scale 1.25 is 3.75, rounds to 4
  // and gives 8 for both sides.
  const int margins = 2 * static_cast<int>(attribute->GetMargin().cx * s + 0.5);
  int widest = 0;
  for (const auto& [id, text] : m_texts) {
    widest =
        std::max(widest, static_cast<int>(font.GetLength(text, static_cast<float>(s))) + margins);
  }
  return widest > 0 ? widest : FiveCharacters(device, context, table);
}

void CTableTextCellForTree::RegisterTextRects(long partID, Plot2DProbe& probe) const {
  for (const auto& [id, rect] : m_textRects) probe.AddRect(partID, id, CRect(rect));
}

bool CTableTextCellForTree::Draw(int, int, IDraw3DDevice* device, IPlotRefreshContext* context,
                                 CTableDrawing& table) {
  // Cleared before any early return, so a drawing that fails or has no texts leaves no old
  // rectangles for the probe.
  m_textRects.clear();
  if (m_texts.empty()) return true;
  RECT rect{};
  RECT area{};
  if (!CTableTreeCell::GetLineArea(rect, area, m_row, m_column, device, context, table))
    return false;
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df || !m_pTreeCell) return false;
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const double f = GetDeviceFactor(device);
  VKIDrawUtil::SetDrawFunColor(df, kTreeValueBlack);
  const LOGFONTA base = attribute->GetFontAttribute().GetLogFont();
  // Highlights a text when its item is selected in the tree, and keeps the rectangle the font
  // reports as drawn, not the line's.
  const auto drawText = [&](long id, const AString& text, const RECT& line) {
    LOGFONTA lf;
    VKIDrawUtil::MakeHighlightFont(lf, base, m_pTreeCell->IsItemSelected(id, table), true, false);
    const VKIFont font(lf, device, true);
    RECT drawn{};
    font.Draw(text, line, 0.0f, VKIFont::kAlignVCenter, VKIFont::kAlignLeft, df,
              static_cast<float>(s), &drawn);
    m_textRects[id] = drawn;
  };
  if (m_pTreeCell->GetItems().m_children.empty()) {
    // A tree without children has one line, so only the text with the lowest id is drawn, centred
    // vertically in the cell within its margins.
    const auto& [id, text] = *m_texts.begin();
    drawText(id, text, area);
    return true;
  }
  std::vector<long> ids;
  m_pTreeCell->GetVisibleItemIds(ids);
  // Level with the tree's lines, from the cell's top.
  long top = rect.top;
  for (const long id : ids) {
    const int height = m_pTreeCell->GetItemHeight(id);
    // A height of 0 ends the column: neither this item nor those after it get a text.
    if (height == 0) break;
    // With a factor of 1.5 and a height of 17, the line takes 25 pixels of the 25.5. Rounding
    // differently from the tree would let the columns drift apart line by line.
    const long bottom = top - static_cast<long>(f * height);
    const auto it = m_texts.find(id);
    // A line that starts below the cell shows nothing.
    if (top >= area.bottom && it != m_texts.end())
      drawText(id, it->second, RECT{area.left, top, area.right, bottom});
    // Moves on for items without a text too, which keeps the later texts on their own lines.
    top = bottom;
  }
  return true;
}
