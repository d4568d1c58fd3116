#pragma once
// The text column beside a tree cell: one text per item the tree shows, each on its item's
// line (the digital legend puts each signal's value at the x-marker there). The cell keeps
// where it drew each text, for the legend's probe.
#include <map>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "tables/CTableCell.h"
#include "win32/WinTypes.h"

class CTableTreeCell;
class Plot2DProbe;

class PLOT_API CTableTextCellForTree : public CTableCell {
 public:
  // The tree cell is the one of the same row, owned by the table.
  CTableTextCellForTree(int row, int column, CTableTreeCell* treeCell, long id);

  bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
            CTableDrawing& table) override;
  int GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  int GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;

  // The widest text with its margins; 5 characters without texts.
  int GetContentWidth(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table);
  void RegisterTextRects(long partID, Plot2DProbe& probe) const;
  // Item id -> text; replaced before each drawing.
  void SetTexts(const std::map<long, AString>& texts) { m_texts = texts; }
  const std::map<long, AString>& GetTexts() const { return m_texts; }
  const std::map<long, RECT>& GetTextRects() const { return m_textRects; }
  CTableTreeCell* GetTreeCell() const { return m_pTreeCell; }

 private:
  int FiveCharacters(IDraw3DDevice* device, IPlotRefreshContext* context,
                     CTableDrawing& table) const;

  CTableTreeCell* m_pTreeCell;
  std::map<long, AString> m_texts;
  std::map<long, RECT> m_textRects;
};
