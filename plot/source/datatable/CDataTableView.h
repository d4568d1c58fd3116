#pragma once
// The view of a data table plot (plot type 25): the header above the table, no marker functions
// and no legend export, the table's own context-menu items, the wheel scrolling the table, and
// printing through the table's printer pages. It finds its table drawing through the document
// each time it needs it.
#include <memory>

#include "plot/BasePlotView.h"
#include "plot/PlotApi.h"

class CDataTableDrawing;
class CDataTableLayoutManager;

class PLOT_API CDataTableView : public BasePlotView {
  DECLARE_DYNAMIC(CDataTableView)

 public:
  static constexpr UINT kCmdFind = 45599;
  static constexpr UINT kCmdResetColumnSequence = 45603;
  static constexpr UINT kCmdCopyPage = 45601;
  // The page range a print dialog leaves open.
  static constexpr UINT kNoToPage = 0xFFFF;

  explicit CDataTableView(IPlotDoc& doc);
  ~CDataTableView() override;

  // The table drawing of the document's data table mediator; null for any other plot.
  CDataTableDrawing* GetDataTableDrawing() const;
  CDataTableLayoutManager& GetDataTableLayoutManager() const { return *m_pLayoutManager; }

  // --- Printing: the table's printing drawing lives from the beginning to the end of a job.
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
  int GetNumPagesForPrinting() override;

  // --- The plot view's faces
  void DoUpdatePlotContextMenu(CMenu* menu) override;
  unsigned GetSupportedMarkerFuncs() override { return 0; }
  bool SupportsLegendExport() const override { return false; }
  using BasePlotView::DoGetLayoutManager;
  IPlotDrawingLayoutManager& DoGetLayoutManager() override;
  // Two pixels of thumb drag a notch; a forward turn scrolls towards the top.
  void HandleMouseWheel(int x, int y, short delta, unsigned flags) override;

  // "&Reset": the columns back to their natural order and automatic widths; not undoable.
  void OnResetColumnSequence();
  // "&Copy Page": the page shown as text (UTF-8) on the clipboard under CF_TEXT; a clipboard
  // that cannot be opened or emptied keeps what it held.
  void OnCopyPage();
  // "&Find ...": the process's find dialog, made on first use, bound to this view and shown.
  void OnFind();
  // An activated data table view takes the open find dialog over.
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;

  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CDataTableLayoutManager> m_pLayoutManager;
};
