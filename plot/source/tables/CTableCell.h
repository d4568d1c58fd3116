#pragma once
// One cell of a table: the item it stands for, its place, how it measures and draws itself in
// the rectangle the table's layout gives it, and whether its text had to be shortened. Sizes
// are device pixels; s is the plot's scale factor and f the device's pixel factor.
#include <typeinfo>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/IInterfaceQueriable.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class CTableDrawing;
class IDraw3DDevice;
class IPlotRefreshContext;
class VKIFont;

class PLOT_API CTableCell : public IInterfaceQueriable {
 public:
  // A body cell.
  CTableCell(int row, int column, long id);
  // A header cell: row 0 of the column's header band.
  CTableCell(int column, long id);
  ~CTableCell() override;

  void* GetInterface(const std::type_info& type) override;
  virtual void SetColumn(int column) { m_column = column; }
  // False when the cell has no rectangle in the layout (or one without height).
  virtual bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device,
                    IPlotRefreshContext* context, CTableDrawing& table) = 0;
  virtual int GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context,
                       CTableDrawing& table) = 0;
  virtual int GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context,
                        CTableDrawing& table) = 0;
  virtual bool IsTruncated() const { return false; }
  // A paint of the table starts: what an earlier paint had to shorten no longer holds for a
  // cell this one does not reach (a row scrolled away, a table shrunk to nothing).
  virtual void ForgetTruncation() {}
  virtual int GetNumLines() const { return 1; }

  long GetID() const { return m_id; }
  void SetID(long id) { m_id = id; }
  int GetRow() const { return m_row; }
  // Sorting moves rows.
  void SetRow(int row) { m_row = row; }
  int GetColumn() const { return m_column; }
  bool IsHeaderCell() const { return m_bHeaderCell; }
  bool IsShown() const { return m_bShown; }
  void SetShown(bool shown) { m_bShown = shown; }

  // Both always answer true; an empty rectangle means the cell is not on screen.
  bool GetCellRect(RECT& out, int firstRow, int firstColumn, IDraw3DDevice* device,
                   IPlotRefreshContext* context, CTableDrawing& table) const;
  bool GetHeaderCellRect(RECT& out, int firstColumn, IDraw3DDevice* device,
                         IPlotRefreshContext* context, CTableDrawing& table) const;
  int GetHorizontalMargin(IDraw3DDevice* device, CTableDrawing& table,
                          IPlotRefreshContext* context) const;
  static int ScaleToDevice(IDraw3DDevice* device, int n);
  static double GetDeviceFactor(IDraw3DDevice* device);
  bool IsCellSelected(CTableDrawing& table) const;
  // The text as it fits a screen rectangle (y down): whole, shortened with the suffix, or
  // empty when not even its first character and the suffix fit, or the text is too high.
  static AString FitText(const RECT& screenRect, const AString& text, const VKIFont& font,
                         IPlotRefreshContext* context, CTableDrawing& table, const AString& suffix);
  // One line of a multi-line cell fitted to its line box and shortened with "..." where it must
  // be, then appended to out; truncated is set when the text was shortened. The box is one
  // character height high: a font whose measured text is a little higher still fits when the
  // cell has room down to screenBottom. False (no more lines) when nothing of the text fits.
  static bool FitLine(std::vector<AString>& out, bool& truncated, const RECT& line,
                      long screenBottom, const AString& text, const VKIFont& font,
                      IPlotRefreshContext* context, CTableDrawing& table);
  void DrawHighlightBackground(int firstRow, int firstColumn, IDraw3DDevice* device,
                               IPlotRefreshContext* context, CTableDrawing& table) const;

 protected:
  long m_id;
  int m_row;
  int m_column;
  bool m_bHeaderCell;
  bool m_bShown = true;
};
