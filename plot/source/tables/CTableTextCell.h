#pragma once
// A cell of one line of text, centred in its cell and shortened with "..." to fit; the text
// the table sorts and looks up by.
#include <optional>

#include "kxcore/units/Value.h"
#include "plot/PlotApi.h"
#include "tables/CTableCell.h"
#include "tables/ITableCellExportHelper.h"
#include "win32/WinTypes.h"

class VKIFont;

class PLOT_API CTableTextCell : public CTableCell, public ITableCellExportHelper {
 public:
  CTableTextCell(const AString& text, int row, int column, long id);

  AString GetText() const { return m_text; }
  void SetText(const AString& text) { m_text = text; }
  // A cell that shows a number in a rounded form exports the number itself: the text that
  // reads back to it, in the value's own unit, or in `unit` where the value has none of its own
  // (a slope in V/us).
  void SetExportValue(const Value& value, const AString& unit = AString()) {
    m_exportValue = value;
    m_exportUnit = unit;
  }
  AString GetExportText() const override;
  AString GetExportUnit() const override;
  bool ExportsNumber() const override { return m_exportValue.has_value(); }
  AString GetExportTextWithUnit() const override;
  bool IsTruncated() const override { return m_bTruncated; }
  void ForgetTruncation() override { m_bTruncated = false; }

  bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
            CTableDrawing& table) override;
  int GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  int GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;

  // Draws the text fitted into the cell; answers the rectangle the text occupies, the whole
  // cell when nothing was drawn, an empty one when the cell has no place.
  RECT DrawText(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
                CTableDrawing& table, COLORREF textColor, bool bold, double sizeFactor,
                bool dimmed);
  AString FitTextToCell(int firstRow, int firstColumn, IDraw3DDevice* device, const AString& text,
                        const VKIFont& font, IPlotRefreshContext* context,
                        CTableDrawing& table) const;

  // The measures of a one-line text cell with the table's cell font; shared with value cells.
  static int MeasureWidth(const AString& text, IDraw3DDevice* device, IPlotRefreshContext* context,
                          CTableDrawing& table);
  static int MeasureHeight(IDraw3DDevice* device, IPlotRefreshContext* context,
                           CTableDrawing& table);
  // The drawing core of one-line cells: fitted text in the colour, the rectangle it occupies.
  static RECT DrawFittedText(const CTableCell& cell, const AString& text, AString* fitted,
                             int firstRow, int firstColumn, IDraw3DDevice* device,
                             IPlotRefreshContext* context, CTableDrawing& table, COLORREF textColor,
                             bool bold, double sizeFactor, bool dimmed);

 private:
  AString m_text;
  std::optional<Value> m_exportValue;
  AString m_exportUnit;
  bool m_bTruncated = false;
};
