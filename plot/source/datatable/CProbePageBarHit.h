#pragma once
// A part of the data table's page navigator under the mouse: an arrow or a page number. Its
// tooltip is the range of the page it leads to; a release of the button goes there.
#include "plot/BaseProbeReflectionHit.h"
#include "plot/PlotApi.h"

class CDataTableDrawing;

class PLOT_API CProbePageBarHit : public BaseProbeReflectionHit {
 public:
  // The page codes.
  static constexpr int kPrevious = 0;
  static constexpr int kFirst = 1;
  static constexpr int kNext = 2;
  static constexpr int kLast = 3;
  static constexpr int kPageNumber = 4;
  static constexpr int kCursor = 4;

  CProbePageBarHit(CDataTableDrawing* table, int pageCode, int page)
      : m_pTable(table), m_pageCode(pageCode), m_page(page) {}
  ~CProbePageBarHit() override;

  // The range text of the target page; none for the previous page on the first page, the next
  // page on the last, and any other code.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  bool GetCursorCode(int& cursor) const override;
  void OnButtonDown(int, int, unsigned int, IPlotRefreshContext&) override {}
  void OnMouseMove(int, int, IPlotRefreshContext&) override {}
  // Moves the table to the target page (the table clamps).
  void OnButtonUp(int x, int y, IPlotRefreshContext& context) override;
  void OnDoubleClick(int, int, IPlotRefreshContext&) override {}

  CDataTableDrawing* GetTable() const { return m_pTable; }
  int GetPageCode() const { return m_pageCode; }
  int GetPage() const { return m_page; }

 private:
  CDataTableDrawing* m_pTable;
  int m_pageCode;
  int m_page;
};
