/*
 * Reads a table drawing into plain values and drives it by named operations. Each entry point
 * casts the drawing first and returns false when it is not the kind of table needed. List copies
 * the table's state into a fresh listing and, for a digital legend, adds the tree lines gathered
 * by ListTreeLines. ToggleTreeItem and Operate change the table itself, and Operate keeps two
 * results apart: its return value tells whether the request was understood, answer tells what the
 * table made of it.
 */
#include "plot/TableDrawingAccess.h"

#include "engine/IVerticalRowScrollCoordinator.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/ITreeStateCoordinator.h"
#include "tables/CDigitalLegendDrawing.h"
#include "tables/CTableCell.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableHeaderCell.h"
#include "tables/CTableLayout.h"
#include "tables/CTableTextCell.h"
#include "tables/CTableTextCellForTree.h"
#include "tables/CTableTreeCell.h"
#include "tables/CTableTreeItem.h"
#include "tables/IHorizColumnScrollCoordinator.h"
#include "tables/ITableCellExportHelper.h"

namespace TableDrawingAccess {

namespace {

// The text the cell draws: a number cell exports its value whole but shows it rounded.
AString CellText(CTableCell* cell) {
  // The two casts are independent. A text cell's own text wins over the export helper's, and a
  // cell that is neither gives an empty text.
  auto* helper = dynamic_cast<ITableCellExportHelper*>(cell);
  const auto* textCell = dynamic_cast<CTableTextCell*>(cell);
  AString text = textCell ? textCell->GetText() : helper ? helper->GetExportText() : AString();
  // Lines of a cell as one line.
  AString joined;
  // Carriage returns are dropped, so both "Max\nMin" and "Max\r\nMin" become "Max / Min".
  for (const wchar_t c : std::wstring(text.c_str())) {
    if (c == L'\r') continue;
    joined += c == L'\n' ? AString(L" / ") : AString(std::wstring(1, c).c_str());
  }
  return joined;
}

// Walks each row's tree depth first, so a parent's line comes before those of its children.
// Without a tree state every item counts as collapsed and only the root of each row is listed.
void ListTreeLines(CDigitalLegendDrawing& legend, Listing& out) {
  const ITreeStateCoordinator* state = legend.GetTreeStateMediator();
  for (int r = 0; r < static_cast<int>(legend.GetNumRows()); ++r) {
    const CTableTreeCell* tree = legend.GetTreeCell(r);
    const CTableTextCellForTree* values = legend.GetTextCell(r);
    if (!tree) continue;
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // recurse.
    const auto walk = [&](const auto& self, const CTableTreeItem& item, int depth) -> void {
      const bool expanded = state && state->IsRecordExpanded(item.m_id);
      Listing::TreeLine line;
      line.row = r;
      line.id = item.m_id;
      line.depth = depth;
      // 0 is an item without children, whatever the tree state says of it; 1 is expanded and 2
      // collapsed.
      line.state = item.m_children.empty() ? 0 : (expanded ? 1 : 2);
      line.text = item.m_name;
      if (values) {
        // The values sit in a separate cell of the same row, keyed by item id; an item without an
        // entry keeps the line's default value.
        const auto it = values->GetTexts().find(item.m_id);
        if (it != values->GetTexts().end()) line.value = it->second;
      }
      out.treeLines.push_back(line);
      // The line is already stored here, so a collapsed item is itself listed and only what lies
      // below it is left out.
      if (!expanded) return;
      for (const CTableTreeItem& child : item.m_children) self(self, child, depth + 1);
    };
    walk(walk, tree->GetItems(), 0);
  }
  for (int c = 0; c < static_cast<int>(legend.GetNumColumns()); ++c)
    out.contentOffsets.push_back(legend.GetColumnScroller().GetOffset(c));
}

}  // namespace

// True means that the legend holds the item and was asked to toggle it; the toggle itself reports
// nothing back.
bool ToggleTreeItem(IPlotDrawing& drawing, IPlotRefreshContext& context, long itemID) {
  auto* legend = dynamic_cast<CDigitalLegendDrawing*>(&drawing);
  if (!legend) return false;
  std::vector<CTableCell*> cells;
  // An id that no cell of the legend carries is refused before the legend is asked to change
  // anything.
  if (legend->FindCellsById(cells, itemID) == 0) return false;
  legend->ToggleTreeItem(itemID, context);
  return true;
}

// Fills out from the table as it stands for the given context. When the drawing is not a table,
// out keeps its earlier contents.
bool List(IPlotDrawing& drawing, IPlotRefreshContext& context, Listing& out) {
  auto* table = dynamic_cast<CTableDrawing*>(&drawing);
  if (!table) return false;
  // The steps below append to the listing's vectors, so a listing used before has to be emptied
  // first.
  out = Listing();
  out.transposed = table->IsTransposed();
  out.dockMode = table->GetDockMode();
  table->GetTableRect(out.rect, context.GetScreenDevice(), &context);
  out.drawn = table->GetDrawnRect(context);
  out.placeKept = table->IsPlaceKept(context);
  for (int c = 0; c < static_cast<int>(table->GetNumColumns()); ++c) {
    const CTableHeaderCell* header = table->GetColumnHeaderCell(c);
    // A column without a header cell still gets an entry, so that the position in columns stays
    // the column index. The const_cast is needed because CellText takes a non-const cell.
    out.columns.emplace_back(header ? CellText(const_cast<CTableHeaderCell*>(header)) : AString(),
                             header ? header->GetSortState() : CTableHeaderCell::kUnsorted);
  }
  for (int r = 0; r < static_cast<int>(table->GetNumRows()); ++r) {
    std::vector<Cell> row;
    for (int c = 0; c < static_cast<int>(table->GetNumColumns()); ++c) {
      CTableCell* cell = table->GetCell(c, r);
      // A missing cell is listed as an empty, untruncated one, which keeps every row as long as
      // the table has columns.
      row.push_back(Cell{cell ? CellText(cell) : AString(), cell && cell->IsTruncated()});
    }
    out.rows.push_back(row);
  }
  out.firstRow = table->GetVerticalRowScrollCoordinator().GetTopRowIdx();
  out.firstColumn = table->GetHorizColumnScrollCoordinator().GetFirstVisibleColumn();
  const CTableLayout* layout = table->GetScreenLayout(context.GetViewID());
  // Without a layout for this view the loop does not run, and columnWidths stays empty instead of
  // holding zeros.
  for (int c = 0; layout && c < static_cast<int>(table->GetNumColumns()); ++c) {
    int width = 0;
    layout->GetColumnWidth(width, c, true);
    out.columnWidths.push_back(width);
  }
  if (auto* legend = dynamic_cast<CDigitalLegendDrawing*>(table)) ListTreeLines(*legend, out);
  return true;
}

// The text op chooses the operation, and what is read only by "scroll". The meaning of a and b
// depends on the operation: the horizontal scrolls take a, while the vertical ones ignore both. An
// unknown op or scroll direction returns false with answer false; a drawing that is not a table
// returns false and leaves answer untouched.
bool Operate(IPlotDrawing& drawing, IPlotRefreshContext& context, const std::string& op,
             const std::string& what, int a, int b, bool& answer) {
  auto* table = dynamic_cast<CTableDrawing*>(&drawing);
  if (!table) return false;
  IDraw3DDevice* device = context.GetScreenDevice();
  answer = false;
  if (op == "scroll") {
    if (what == "up") {
      answer = table->ScrollUpOneRow(device, &context);
    } else if (what == "down") {
      answer = table->ScrollDownOneRow(device, &context);
    } else if (what == "page-up") {
      answer = table->ScrollPageUp(device, &context);
    } else if (what == "page-down") {
      answer = table->ScrollPageDown(device, &context);
    } else if (what == "left") {
      answer = table->ScrollLeftOneColumn(device, &context, a);
    } else if (what == "right") {
      answer = table->ScrollRightOneColumn(device, &context, a);
    } else if (what == "page-left") {
      answer = table->ScrollPageLeft(device, &context, a);
    } else if (what == "page-right") {
      answer = table->ScrollPageRight(device, &context, a);
    } else {
      return false;
    }
  } else if (op == "thumb-v") {
    answer = table->ScrollByThumbDrag(a, device, &context);
  } else if (op == "thumb-h") {
    answer = table->DragHorizontalThumb(a, device, &context, b);
  } else if (op == "resize") {
    answer = table->ResizeColumn(a, b, device, &context);
  } else if (op == "move") {
    // No result is taken from the move, so answer says only that it was requested. The sort below
    // is treated the same way.
    table->MoveColumn(a, b, &context, device);
    answer = true;
  } else if (op == "reset-columns") {
    answer = table->ResetColumnLayout(&context, device);
  } else if (op == "sort") {
    table->OnColumnHeaderClick(a, device, &context, false);
    answer = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace TableDrawingAccess
