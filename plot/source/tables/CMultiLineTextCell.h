#pragma once
// A cell of several left-aligned lines: it shows the lines that fit, the last kept one
// shortened with "...". A cell without lines counts as one empty line.
#include <vector>

#include "plot/PlotApi.h"
#include "tables/CTableCell.h"

class PLOT_API CMultiLineTextCell : public CTableCell {
 public:
  CMultiLineTextCell(const std::vector<AString>& lines, int row, int column, long id);

  const std::vector<AString>& GetLines() const { return m_lines; }
  void SetLines(const std::vector<AString>& lines) { m_lines = lines; }
  bool IsTruncated() const override { return m_bTruncated; }
  void ForgetTruncation() override { m_bTruncated = false; }
  bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
            CTableDrawing& table) override;
  int GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  int GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;

  // The rectangle of line i inside r: upward in device pixels (y up), else downward in
  // screen pixels; a line reaching the lower edge collapses onto it.
  RECT GetLineRect(int i, const RECT& r, bool upward, IDraw3DDevice* device,
                   IPlotRefreshContext* context, CTableDrawing& table) const;
  // The lines as they fit the cell; answers how many were kept.
  int FitLines(std::vector<AString>& out, const RECT& cell, IDraw3DDevice* device,
               IPlotRefreshContext* context, CTableDrawing& table);

 private:
  std::vector<AString> m_lines;
  bool m_bTruncated = false;
};
