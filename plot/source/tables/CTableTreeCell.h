#pragma once
// The tree cell of the digital legend: a record (or a signal without a record) with its
// signals and sub-records, one line per item it shows, drawn with connector lines, expand
// boxes, a kind glyph (a pulse for digital items, a flat line otherwise) and a red cross for a
// trace the owner flags as in error. Collapsed items hide everything below them. The cell keeps
// where it drew each expand box and each name, for the legend's probe.
#include <map>
#include <vector>

#include "plot/PlotApi.h"
#include "tables/CTableCell.h"
#include "tables/CTableTreeItem.h"
#include "win32/WinTypes.h"

class ITreeStateCoordinator;
class Plot2DProbe;

class PLOT_API CTableTreeCell : public CTableCell {
 public:
  // The state coordinator is shared, not owned.
  CTableTreeCell(const CTableTreeItem& items, int row, int column, long id,
                 ITreeStateCoordinator* treeState);

  bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
            CTableDrawing& table) override;
  int GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  int GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  bool IsTruncated() const override { return m_bTooNarrow; }
  void ForgetTruncation() override { m_bTooNarrow = false; }
  int GetNumLines() const override;

  // The ids of the items shown, in drawing order; answers their count.
  int GetVisibleItemIds(std::vector<long>& ids) const;
  // 0, after a failed check, for an id that is not in the tree.
  int GetItemHeight(long id) const;
  void SetItemHeight(long id, int height);
  bool ContainsItem(long id) const;
  bool IsItemSelected(long id, CTableDrawing& table) const;
  const CTableTreeItem& GetItems() const { return m_items; }
  void RegisterBoxRects(long partID, Plot2DProbe& probe) const;
  void RegisterNameRects(long partID, Plot2DProbe& probe) const;
  const std::map<long, RECT>& GetBoxRects() const { return m_boxRects; }
  const std::map<long, RECT>& GetNameRects() const { return m_nameRects; }
  // The rectangle of the cell at (row, column) counted from the first row whatever is scrolled,
  // and inside its margins the area its lines take; false when the rectangle is lower than its
  // two margins. Shared with the text cell beside the tree.
  static bool GetLineArea(RECT& rect, RECT& area, int row, int column, IDraw3DDevice* device,
                          IPlotRefreshContext* context, CTableDrawing& table);
  // The height of a line for a row without a plot row beside it.
  int GetDefaultRowHeight(CTableDrawing& table, IPlotRefreshContext* context,
                          IDraw3DDevice* device) const;

 private:
  struct Shown {
    const CTableTreeItem* item;
    int depth;
  };
  // The pre-order walk that enters only expanded items.
  std::vector<Shown> VisibleItems() const;
  bool IsExpanded(const CTableTreeItem& item) const;
  bool IsSingle() const { return m_items.m_children.empty(); }

  // One pass of drawing, with the geometry every item shares.
  struct Pass;
  POINT DrawTopItem(Pass& pass, const CTableTreeItem& item, long top, long bottom, bool single);
  POINT DrawBranchItem(Pass& pass, const CTableTreeItem& item, long top, long bottom, POINT& above);
  POINT DrawLeafItem(Pass& pass, const CTableTreeItem& item, long top, long bottom,
                     const POINT& above);
  POINT DrawExpandBox(Pass& pass, const CTableTreeItem& item, long x, long y);
  // Answers the width the glyphs took.
  long DrawGlyphs(Pass& pass, const CTableTreeItem& item, const RECT& square);
  void DrawName(Pass& pass, const CTableTreeItem& item, long left, long top, long bottom);

  bool m_bTooNarrow = false;
  CTableTreeItem m_items;
  ITreeStateCoordinator* m_pTreeState;
  std::map<long, RECT> m_boxRects;
  std::map<long, RECT> m_nameRects;
};
