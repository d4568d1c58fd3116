#pragma once
// The table of a data table plot: row numbers and the primary sweep, then one column per trace
// (or, transposed, one row per trace), the extra items above the data (global and local
// extremes, the pare-to mark, the trace characteristics) and one page of values at a time. The
// table engine stores, lays out and draws the cells; this class decides what they hold, fills
// only the page shown and measures only the columns near the visible ones, so that a page of a
// very long table costs what a page of a short one does.
#include <complex>
#include <functional>
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "plot/PlotApi.h"
#include "tables/CTableDrawing.h"

class CDataTableCurveDrawing;
class CDataTableCurveMediator;
class CDataTableDataAttribute;
class CDataTableDataSource;
class CDataTableDisplayTypeAttribute;
class CDataTableDrawingForPrinting;
class CDataTableFindDlg;
class CDataTableScrollCoordinator;
class Column;
class ICurveDataSource;
class IVelmarCommand;
class TraceCharacteristicsMgr;

class PLOT_API CDataTableDrawing : public CTableDrawing {
 public:
  static constexpr const wchar_t* kName = L"Data Table";
  // A transposed page fills the values of this many columns from the first visible one, and
  // numbers the headers of up to kMaxNumberedColumns.
  static constexpr int kMaxFilledColumns = 40;
  static constexpr int kMaxNumberedColumns = 50;
  // The page navigator's strip below the table, in logical units.
  static constexpr long kNavigatorHeight = 400;
  // The owner's change flags the drawing follows.
  static constexpr std::size_t kHeadersChangedBit = 16;      // 0x10000
  static constexpr std::size_t kScrollResetBit = 17;         // 0x20000
  static constexpr std::size_t kForgetColumnWidthsBit = 19;  // 0x80000
  // The first probe ids of the navigator's parts; a page number carries its page index.
  static constexpr long kPageNumberProbe = 30;
  static constexpr long kPreviousPageProbe = 31;
  static constexpr long kNextPageProbe = 32;
  static constexpr long kFirstPageProbe = 33;
  static constexpr long kLastPageProbe = 34;
  // The navigator's colours when no reader is installed: page numbers black, arrows blue.
  static constexpr COLORREF kDefaultPagelinkColor = 0x000000;
  static constexpr COLORREF kDefaultArrowColor = 0xB91900;
  // The stored table defaults the table reads at each use: the navigator's "PagelinkColor" and
  // "ArrowColor", and how a copied page is written ("CopyToClipboardWithHeader",
  // "CopyToClipboardWithTabs").
  struct StoredDefaults {
    COLORREF pagelink = kDefaultPagelinkColor;
    COLORREF arrow = kDefaultArrowColor;
    bool copyWithHeader = true;
    bool copyWithTabs = true;
  };
  // The property subsystem installs the reader when the module loads; answers the one before.
  using StoredDefaultsReader = StoredDefaults (*)();
  static StoredDefaultsReader SetStoredDefaultsReader(StoredDefaultsReader reader);
  static StoredDefaults ReadStoredDefaults();

  // The kinds of extra items, in the order they are shown.
  enum class ExtraItemKind {
    kGlobalMin,
    kGlobalMax,
    kLocalMin,
    kLocalMax,
    kPareTo,
    kCharacteristic
  };
  // What an extra item shows in one column: nothing, a value, a text or a characteristic's
  // value (formatted as the trace's values).
  struct ExtraCell {
    enum Kind { kNone, kValue, kText, kCharacteristic };
    Kind kind = kNone;
    Value value;
    AString text;
    long id = 0;
  };
  struct ExtraItem {
    ExtraItemKind kind = ExtraItemKind::kGlobalMin;
    AString label;
    // The characteristic's id; invalid for the other kinds.
    long id = 0;
  };

  CDataTableDrawing(long id, CDataTableDataSource& source, IPlotDoc& doc);
  ~CDataTableDrawing() override;

  // --- The drawing face.
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  AString GetName() const override { return kName; }
  AString GetTypeName() const override { return kName; }
  bool HasLegendFlag() const override { return false; }
  bool IsSelected() const override { return false; }
  const IPlotDataSource* GetDataSource() const override;
  int GetDrawingCategory() const override { return 4; }
  // A data table visitor gets its own visit; any other the visit of other drawings.
  void Accept(IPlotDrawingVisitor& visitor) const override;
  // Paging is updated, the table rebuilt and scrolled back to its first scrollable cell.
  void Invalidate(bool notify) override;
  // The plot's change flags: 0x20000 resets scroll and selection, 0x10000 refreshes the
  // headers of the listed sources, 0x80000 forgets user column widths.
  bool OnUpdateCommand(IVelmarCommand* command) override;
  bool UpdateForCommand(IVelmarCommand& command) { return OnUpdateCommand(&command); }

  // --- Identity and data.
  int GetColumnSources(std::vector<ICurveDataSource*>& out) const;
  // The primary sweep values after the row filter; 0 without the data table mediator.
  int GetNumDataRows() const;
  long GetPrimarySweepColumnID() const;
  int GetPageStartIndex() const;
  int GetPrimarySweepPosition() const { return IsTransposed() ? 0 : 1; }
  // "NumDataPerPage" as the table uses it: the stored value, or 2500 when it is outside 1 to
  // 10000 (the stored value itself is kept).
  int GetNumDataPerPage() const;
  CDataTableCurveMediator* GetMediator() const;
  CDataTableScrollCoordinator& GetScrollCoordinator() const { return *m_pScrollCoordinator; }

  // --- Texts and units.
  AString GetPrimarySweepHeaderText() const;
  void BuildCurveHeaderLines(std::vector<AString>& lines, ICurveDataSource& source) const;
  AString GetTraceCharacteristicLabel(long id) const;
  AString GetExtraRowLabel(long& id, int index) const;
  // The extra items the settings and the data call for, in order.
  void ListExtraItems(std::vector<ExtraItem>& items) const;
  int CountExtraRows();
  int GetExtraItemCount() const { return m_extraItemCount; }
  Units::FullUnitType GetColumnDisplayUnits(const ICurveDataSource& source) const;
  Units::FullUnitType GetPrimarySweepDisplayUnits() const;
  AString GetPrimarySweepUnitSuffix() const;
  static AString JoinHeaderLines(const std::vector<AString>& lines);

  // The text a cell shows: a value cell's formatted value, a text cell's text, else empty.
  AString GetCellText(int column, int row) const;

  // --- The found cell.
  // What a successful search leaves: the column's source id and the data index.
  void SetFoundCell(long columnID, int dataIndex);
  void ClearFoundCell();
  long GetFoundColumnID() const { return m_foundColumnID; }
  int GetFoundDataIndex() const { return m_foundDataIndex; }
  // Shows the found cell: its page, then its row and column; true when anything moved.
  bool ScrollToFoundCell(IDraw3DDevice& device, IPlotRefreshContext& context);
  // The searches of the find dialog, from the data index `start` to the end of the current
  // page, or through the whole table with allPages. A success marks the found cell.
  bool FindRealValue(int& index, double& bestDistance, int start, double value, long columnID,
                     bool allPages);
  bool FindComplexValue(int& index, double& bestDistance, int start,
                        const std::complex<double>& value, bool useFirst, bool useSecond,
                        long columnID, bool allPages, bool rectangular);
  // A trace's cell whose text is exactly the text.
  bool FindText(int& index, int start, const AString& text, long columnID, bool allPages);
  // The table of the view the find dialog is bound to; null while it is bound to none.
  static CDataTableDrawing* GetViewDataTableDrawing(const CDataTableFindDlg& dialog);

  // --- Commands and selection.
  void RefreshHeadersForSources(const std::vector<long>& ids);
  void DeselectColumns();
  // The find dialog follows page changes and rebuilt columns; a printout's page moves are its
  // own: the dialog is not told of them.
  virtual void NotifyFindDialogOfPageChange();
  virtual void RefreshFindDialogColumns();

  // --- Paging.
  int GetNumPages() const;
  int GetCurrentPage() const;
  // The values on the current page; 0 when a filter left fewer values than the page's start.
  int GetRowsOnCurrentPage() const;
  // Page moves of the navigator, the "Goto Page" dialog and property: the coordinator moves
  // (clamped), then the selection is pruned and every view lays the table out again.
  void GoToPage(int page);
  void NextPage();
  void PreviousPage();
  void RefreshAfterPageChange();
  // The primary sweep values at the page's first and last data index joined by " - ", with the
  // sweep's unit suffix; empty for a page without values.
  AString GetPageRangeText(int page) const;
  int GetPageRangeTexts(std::vector<AString>& texts) const;
  // Appends the range text of every page; nothing without the data table's mediator. Answers
  // how many it appended.
  int GetPageLabels(std::vector<AString>& labels) const;
  void RefreshPageCells(bool force);
  void UpdatePaging();
  int GetDataValueCount() const { return m_dataValueCount; }

  // --- Cells.
  void FillCells(bool force);
  void FillCellsTransposed(bool force);
  void BuildTransposedHeaders();
  void FillExtraRowLabels();
  void FillPrimarySweepExtraCells();
  void FillCurveExtraCells(CDataTableCurveDrawing& curve, int position);
  // The extra items of a column, in item order, as their cells show them.
  void GetCurveExtraCells(std::vector<ExtraCell>& cells, CDataTableCurveDrawing& curve) const;
  void GetPrimarySweepExtraCells(std::vector<ExtraCell>& cells) const;
  AString GetExtraCellText(const ExtraCell& cell, long traceID) const;
  void SetTextCell(int column, int row, const AString& text, long id);
  void SetValueCell(int column, int row, const Value& value, long id);
  Value MakeCellValue(double first, double second, const ICurveDataSource& source) const;
  Value MakePrimarySweepValue(double re, double im, bool complex) const;
  AString GetPrimarySweepValueText(double re, double im, bool complex) const;
  AString GetValueCellText(const Value& value, long cellID, int column, int row) const;
  int GetStandardRowHeight(IDraw3DDevice* device, IPlotRefreshContext* context) const;

  // --- The table engine's operations.
  const IPlotDataSource* GetCellDataSource(int column, int row) const;
  const IPlotDataSource* GetColumnDataSource(int column) const;
  const IPlotDataSource* GetCellObject(int column, int row) const override {
    return GetCellDataSource(column, row);
  }
  const IPlotDataSource* GetColumnObject(int column) const override {
    return GetColumnDataSource(column);
  }
  const CTableRenderAttribute* GetTableRenderAttribute(IPlotRefreshContext* context) const override;
  void FormatCellValue(AString& text, const Value& value, long id, int column,
                       int row) const override;
  unsigned GetNumFixedColumns() const override;
  unsigned GetNumFixedRows() const override;
  // A trace's cells are greyed while its trace state is off; characteristic cells never.
  bool IsCellEnabled(int row, int column) const override;
  bool IsTransposed() const override;
  void RebuildContents() override { RebuildTable(); }
  void RebuildTable();
  bool IsColumnShown(int column, const VisibilityMap& shown) const override;
  bool IsCellHighlighted(int column, int row) const override;
  // The data table sets its row heights itself.
  bool IsRowMarkedShown(int) const override { return true; }
  int MeasureRowHeight(CTableLayout& layout, int row, IDraw3DDevice* device,
                       IPlotRefreshContext* context,
                       const OverlayLayoutAttribute* overlay) override;
  void MeasureRowHeights(CTableLayout& layout, IDraw3DDevice* device, IPlotRefreshContext* context,
                         const OverlayLayoutAttribute* overlay, bool onlyMissing) override;
  int MeasureColumnWidth(CTableLayout& layout, int column, IDraw3DDevice* device,
                         IPlotRefreshContext* context,
                         const OverlayLayoutAttribute* overlay) override;
  void MeasureColumnWidths(CTableLayout& layout, IDraw3DDevice* device,
                           IPlotRefreshContext* context, const OverlayLayoutAttribute* overlay,
                           bool onlyMissing) override;
  int GetNumShownRows(const CTableLayout& layout) const override;
  // The table fills the rectangle of its place in the view, less the navigator's strip of
  // kNavigatorHeight logical units below it while there is more than one page.
  void SyncRowLayouts(CTableLayout& layout, bool& useRect, RECT& rect,
                      const OverlayLayoutAttribute* overlay, IDraw3DDevice* device,
                      IPlotRefreshContext* context, int dockMode) override;
  bool AdjustTableRect(CTableLayout& layout, RECT& rect, const OverlayLayoutAttribute& overlay,
                       IDraw3DDevice* device, IPlotRefreshContext* context);
  // The table, then the page navigator below it while there is more than one page; on a
  // printer the printing drawing's page of the printout instead.
  bool DrawTable(IDraw3DDevice* device, const CTableLayout& layout,
                 IPlotRefreshContext* context) override;
  void DrawPageNavigator(IDraw3DDevice* device, const CTableLayout& layout,
                         IPlotRefreshContext* context);
  // The navigator's parts answer first, then the table's.
  std::unique_ptr<IPlotProbeHit> MakeProbeHit(int x, int y, IDraw3DDevice* device,
                                              const std::list<ProbeInfo>& hits,
                                              IPlotRefreshContext* context) override;
  std::unique_ptr<IPlotProbeHit> ProbeTable(int x, int y, IDraw3DDevice* device,
                                            const std::list<ProbeInfo>& regions,
                                            IPlotRefreshContext* context);
  // Whenever the table's regions are registered anew, the navigator's follow at the next
  // drawing.
  void RegisterProbeRegions(const CTableLayout& layout, Plot2DProbe* probe) override;
  bool IsProbeRefreshPending() const { return m_probeRefresh; }

  // --- Copying: the page shown as text, one table row a line, as the table lays it out, with
  // its selection and the user's column order.
  AString BuildPageText(IPlotRefreshContext& context, IDraw3DDevice* device);
  AString BuildPageTextNormal() const;
  AString BuildPageTextTransposed() const;
  // The traces to copy: those selected in the document, else all, in display order.
  int CollectCopyColumns(std::vector<ICurveDataSource*>& out) const;
  AString GetPrimarySweepExtraRowText(int item) const;
  AString GetCurveExtraRowText(ICurveDataSource& source, int item) const;
  AString TraceHeaderText(ICurveDataSource& source) const;

  // --- Printing: a private table of the page shown, split into printer pages.
  void BeginPrinting(IDraw3DDevice& printer, IPlotRefreshContext& context);
  void EndPrinting();
  CDataTableDrawingForPrinting* GetPrintingDrawing() const { return m_pPrinting.get(); }
  // What a change of page that the cells cannot follow asks for: the plot's output rebuilt; a
  // printout rebuilds its own cells instead.
  void RefreshTableOutput();
  // A printout draws no scroll bars on paper.
  bool ShowsScrollBars(IDraw3DDevice* device) const override;
  // A printout measures every column.
  int EstimateColumnBudget(CTableLayout& layout, IDraw3DDevice* device,
                           IPlotRefreshContext* context,
                           const OverlayLayoutAttribute* overlay) override;

  // No floating size limit: the place in the view decides.
  bool GetMaxFloatingSize(SIZE&) const override { return false; }
  // The header and extra items' background.
  void DrawUnderlay(IDraw3DDevice* device, const CTableLayout& layout) override;
  void GetSizeConstraints(RectSizeConstraints& constraints, const CTableLayout& layout,
                          IDraw3DDevice* device, IPlotRefreshContext* context) override;

 private:
  // The printout owns its table and makes it a printout once it is built.
  friend class CDataTableDrawingForPrinting;

  struct PageTextSource;
  bool CollectPageText(PageTextSource& page) const;
  AString PageNumberText(const PageTextSource& page, int item) const;
  AString PageSweepText(const PageTextSource& page, int item) const;
  AString PageTraceText(const PageTextSource& page, ICurveDataSource& source, int item) const;

  const CDataTableDisplayTypeAttribute& GetSettings() const;
  const CDataTableDataAttribute* GetDataAttribute(long id) const;
  // The number of values a search from `start` covers, before the column's end cuts it.
  int GetSearchCount(int start, bool allPages) const;
  // The column a search looks at: the primary sweep's, or the trace's cell values (then
  // `curve` is its drawing); null when the id names neither.
  const Column* GetSearchColumn(long columnID, CDataTableCurveDrawing*& curve) const;
  const TraceCharacteristicsMgr* GetCharacteristics() const;
  CDataTableCurveDrawing* FindCurveDrawing(long sourceID) const;
  const ICurveDataSource* FindColumnSource(long id) const;
  void BuildTable();
  void BuildTransposedTable();
  void EnsureHeaderCells();
  // Item i of a column at the trace's column (normal) or row (transposed).
  void SetExtraTextCell(int i, int position, const AString& text, long id);
  void SetExtraValueCell(int i, int position, const Value& value, long id);
  void RemoveExtraCell(int i, int position);
  // The min, max and pare-to items of a column; answers how many item places they used.
  int MakeRangeExtraCells(std::vector<ExtraCell>& cells, const std::vector<ExtraItem>& items,
                          long id, const std::function<bool(double&, double&)>& global,
                          const std::function<bool(double&, double&)>& local,
                          const std::function<Value(double)>& make) const;
  void WriteExtraCells(const std::vector<ExtraCell>& cells, int position);
  int CharacterWidth(IDraw3DDevice* device, IPlotRefreshContext* context) const;
  int FieldWidthOf(long id) const;
  // The width of the widest cell of the column on the page, where it passes `field` (pixels);
  // otherwise at most `field`.
  int WidestCell(int column, int field, IDraw3DDevice* device, IPlotRefreshContext* context);

  CDataTableDataSource* m_pSource;
  std::unique_ptr<CDataTableScrollCoordinator> m_pScrollCoordinator;
  std::unique_ptr<CDataTableDrawingForPrinting> m_pPrinting;
  // This table is a printout's (CDataTableDrawingForPrinting), not the plot's.
  bool m_bPrintout = false;
  bool m_probeRefresh = true;
  int m_extraItemCount = 0;
  int m_dataValueCount = 0;
  long m_foundColumnID;
  int m_foundDataIndex = -1;
};
