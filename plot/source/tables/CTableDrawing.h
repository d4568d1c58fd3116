#pragma once
// The table engine behind every legend and the data table: column descriptions with one header
// cell each, a row-major grid of owned cells, the row count, sorting by a column, row numbers,
// the user's column order, the row and column scroll state, and the layout of the table in
// each view (measured cells, fixed and scrolled rows and columns, floating at an anchor corner
// or docked at a side, grid lines). Subclasses fill the table in RebuildContents.
//
// The layout is measured once per screen view and kept (ViewLayoutCache); printing and other
// devices reuse the view's screen layout, scaled, and probes search the geometry of the last
// layout. The table draws in the overlay pass only.
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/IDockable.h"
#include "engine/IDockedTableLayoutProvider.h"
#include "engine/RectManipulatorMixin.h"
#include "engine/ViewLayoutCache.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Value.h"
#include "plot/BasePlotDrawing.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"
#include "tables/CTableLayout.h"
#include "tables/TableColumnDescription.h"
#include "tables/TableItemRows.h"

class CColumnRectManipulator;
class CTableCell;
class CTableHeaderCell;
class CTableRenderAttribute;
class IHorizColumnScrollCoordinator;
class IPlotDataSource;
class IVerticalRowScrollCoordinator;
class OverlayLayoutAttribute;
class RectSizeConstraints;

class PLOT_API CTableDrawing : public BasePlotDrawing,
                               public IProbeHitProvider,
                               public IDockable,
                               public IDockedTableLayoutProvider,
                               public RectManipulatorMixin,
                               public RectManipulatorMixin::IRectManipulatorSizeChangedListener {
 public:
  using CellRow = std::map<int, std::unique_ptr<CTableCell>>;
  // Item id -> shown, as the view reports it.
  using VisibilityMap = std::map<long, bool>;
  // Where a cell was offered and whether it was filed there.
  struct AddCellResult {
    int column = 0;
    int row = 0;
    bool filed = false;
  };

  // Anchor corner of a floating table: 0 top left, 1 top right, 2 bottom left (10 pixels above
  // the bottom), 3 bottom right. A row scroll coordinator given here is shared, not owned.
  CTableDrawing(long drawingID, IPlotDoc* doc, std::unique_ptr<IPlotPropertyServer> server,
                int anchor, bool columnLinesAreHandles, bool rowLinesAreHandles,
                bool firstColumnFixed, bool allRowLines, IVerticalRowScrollCoordinator* rowScroll);
  ~CTableDrawing() override;

  // Pixels around a probe point within which the table's geometry counts as hit.
  static constexpr int kProbeTolerance = kLaidOutProbeTolerance;

  // --- The per-view layout cache.
  // Measures and fills the layout; it starts as the view's previous layout, when there is one.
  virtual bool ComputeLayout(IDraw3DDevice* device, IPlotRefreshContext* context,
                             CTableLayout& layout);
  // The cache's layout, then the column resizes asked for before the table had one.
  bool LayoutForScreen(IDraw3DDevice* device, IPlotRefreshContext* context) override;
  // Registers the layout's geometry in the view's (cleared) probe record.
  virtual void ApplyLayout(const CTableLayout& layout, Plot2DProbe* probe);
  // The view's overlay place for the table (FindOverlayLayout).
  virtual bool HasPlaceInView(IPlotRefreshContext* context) const;
  // A drawing context that stays alive while a probe is answered: a sub-view context of the
  // device; none (reported) without a device.
  std::unique_ptr<IVelContext> CreateDrawContext(IDraw3DDevice* device,
                                                 IPlotRefreshContext* context);
  // The table's hit for the geometry hits at a screen point.
  virtual std::unique_ptr<IPlotProbeHit> MakeProbeHit(int x, int y, IDraw3DDevice* device,
                                                      const std::list<ProbeInfo>& hits,
                                                      IPlotRefreshContext* context);
  // The overlay pass, where the table draws.
  virtual bool DrawOverlayWithLayout(IDraw3DDevice* device, const CTableLayout& layout,
                                     IPlotRefreshContext* context);
  // The view's layout kept for the screen, or null before the view was laid out.
  const CTableLayout* GetScreenLayout(long viewID) const { return m_screenLayouts.Find(viewID); }
  // Replaces the view's kept screen layout (a scroll or a column change made outside a layout).
  void StoreScreenLayout(long viewID, const CTableLayout& layout) {
    m_screenLayouts.Store(viewID, layout);
  }

  // --- IPlotDrawing: the opaque and transparent passes lay out a view that has no layout and
  // draw nothing; the overlay pass draws the table.
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawOverlay(IDraw3DDevice* device, IPlotRefreshContext* context) override;
  IProbeHitProvider* GetProbeHitProvider() override { return this; }
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }

  // --- IProbeHitProvider
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;
  virtual bool DrawTable(IDraw3DDevice* device, const CTableLayout& layout,
                         IPlotRefreshContext* context);

  // --- Drawing (the layout is in the device's pixels, y up).
  void DrawShadow(IDraw3DDevice* device, const CTableLayout& layout, double depth,
                  IPlotRefreshContext* context);
  void DrawCellHighlights(IDraw3DDevice* device, const CTableLayout& layout,
                          IPlotRefreshContext* context);
  void DrawRowCellHighlights(CellRow& cells, int topRow, int row, IDraw3DDevice* device,
                             IPlotRefreshContext* context);
  void DrawHeaderCells(IDraw3DDevice* device, IPlotRefreshContext* context);
  virtual void DrawBodyRows(IVerticalRowScrollCoordinator& rowScroll, IDraw3DDevice* device,
                            const CTableLayout& layout, IPlotRefreshContext* context);
  // False when the row lies outside the table (none of its cells found a rectangle).
  bool DrawRow(CellRow& cells, IDraw3DDevice* device, IPlotRefreshContext* context, bool fixedRow);
  void DrawVerticalScrollBar(IDraw3DDevice* device, const CTableLayout& layout,
                             IPlotRefreshContext* context);
  void DrawHorizontalScrollBar(IDraw3DDevice* device, const RECT& rect, const CTableLayout& layout,
                               IPlotRefreshContext* context);
  // A scroll bar as drawn, device pixels with y up: the bar (its arrow buttons squares at its
  // ends) and the thumb (empty when the track has no room). The context may be null.
  struct ScrollBarPlace {
    RECT bar{};
    RECT thumb{};
  };
  ScrollBarPlace GetVerticalScrollBarPlace(const CTableLayout& layout,
                                           IPlotRefreshContext* context) const;
  ScrollBarPlace GetHorizontalScrollBarPlace(const RECT& rect, const CTableLayout& layout,
                                             IPlotRefreshContext* context) const;
  // The thumbs; empty when the track has no room. The context may be null.
  RECT GetVerticalThumbRect(const CTableLayout& layout, IPlotRefreshContext* context) const;
  virtual RECT GetHorizontalThumbRect(const RECT& rect, const CTableLayout& layout,
                                      IPlotRefreshContext* context) const;
  // Nothing here; the data table draws its own underlay.
  virtual void DrawUnderlay(IDraw3DDevice* device, const CTableLayout& layout);
  // After the user's rectangle manipulation changed the size: lays out again, and a docked
  // table has every view lay out again since their docked areas depend on it.
  void OnSizeChanged(IDraw3DDevice* device, RectManipulatorMixin* manipulator,
                     IPlotRefreshContext* context) override;

  // --- Probing.
  // The regions of the table in the view's probe, in the layout's device pixels.
  virtual void RegisterProbeRegions(const CTableLayout& layout, Plot2DProbe* probe);
  void RegisterHorizontalScrollBarRegions(const CTableLayout& layout, Plot2DProbe* probe);
  virtual void RegisterCellRegions(const CTableLayout& layout, Plot2DProbe* probe);
  // Scroll-bar and row-number regions win over headers, cells and grid lines.
  virtual std::unique_ptr<IPlotProbeHit> ProbeTable(int x, int y, IDraw3DDevice* device,
                                                    const std::list<ProbeInfo>& regions,
                                                    IPlotRefreshContext* context);
  // The hit of a body cell's region (its object's id); the item rows' when the table has them.
  virtual std::unique_ptr<IPlotProbeHit> CreateCellHit(long id);
  // The tooltip of a cell's id: the described data source's lines; false for a plain table.
  bool GetCellTooltip(std::vector<AString>& lines, long id) const;

  // --- Scrolling, each on a fresh copy of the view's cached layout. Positions never leave
  // the table: row 0 up to the last page, column 1 up to the last page of columns.
  bool ScrollUpOneRow(IDraw3DDevice* device, IPlotRefreshContext* context);
  bool ScrollDownOneRow(IDraw3DDevice* device, IPlotRefreshContext* context);
  bool ScrollPageUp(IDraw3DDevice* device, IPlotRefreshContext* context);
  bool ScrollPageDown(IDraw3DDevice* device, IPlotRefreshContext* context);
  bool ScrollByThumbDrag(int dy, IDraw3DDevice* device, IPlotRefreshContext* context);
  virtual bool ScrollLeftOneColumn(IDraw3DDevice* device, IPlotRefreshContext* context,
                                   long region);
  virtual bool ScrollRightOneColumn(IDraw3DDevice* device, IPlotRefreshContext* context,
                                    long region);
  virtual bool ScrollPageLeft(IDraw3DDevice* device, IPlotRefreshContext* context, long region);
  virtual bool ScrollPageRight(IDraw3DDevice* device, IPlotRefreshContext* context, long region);
  virtual bool DragHorizontalThumb(int dx, IDraw3DDevice* device, IPlotRefreshContext* context,
                                   long region);
  bool CanDragScrollThumb(IDraw3DDevice*, IPlotRefreshContext*) const { return true; }
  // Whether a horizontal scroll may refresh the table alone: its columns are not uniform.
  bool CanRefreshHorizontalScroll(IDraw3DDevice* device, IPlotRefreshContext* context) const;

  // --- Column sizes and order. A resized column keeps at least 1 pixel; a resize before the
  // table's first layout is kept and done after it.
  virtual bool ResizeColumn(int column, int delta, IDraw3DDevice* device,
                            IPlotRefreshContext* context);
  // The width a dragged column border gives its column (kept at 1 pixel at least).
  bool SetColumnWidth(int column, int width, IDraw3DDevice* device, IPlotRefreshContext* context);
  // A dragged row or header border changes nothing: tables keep their heights.
  void SetRowHeight(int, int) {}
  void SetHeaderHeight(int) {}
  bool ResetColumnLayout(IPlotRefreshContext* context, IDraw3DDevice* device);

  // --- The rectangle manipulator face, in logical units.
  void GetRect(RECT& out, RectPositionConstraints& position, RectSizeConstraints& size,
               IDraw3DDevice* device, IPlotRefreshContext* context) override;
  const OverlayLayoutAttribute* GetCurrentOverlayLayoutAttribute(IPlotRefreshContext* context,
                                                                 BasePlotDrawing* drawing) override;
  void StoreOverlayLayoutAttribute(std::unique_ptr<OverlayLayoutAttribute> attribute,
                                   IPlotRefreshContext* context, BasePlotDrawing* drawing) override;
  // Takes the rectangle of the frame with its scroll bars, as GetRect gives it.
  void SetRect(IPlotRefreshContext* context, IDraw3DDevice* device, const RECT& rect,
               bool positionChanged, bool sizeChanged) override;
  // The table's own rectangle (inside its scroll bars) in logical units.
  void GetTableRect(RECT& out, IDraw3DDevice* device, IPlotRefreshContext* context);
  // The table as its last layout in the view draws it, in device pixels (y up): the frame with
  // its scroll bars and, floating, its drop shadow; empty before a layout or when not drawn.
  RECT GetDrawnRect(const IPlotRefreshContext& context) const;
  // Which part of the table as its last layout in the view draws it holds screen pixel (x, y):
  // its frame with what it encloses and its scroll bars, its drop shadow (floating), or none.
  // A press answers the table on those pixels only.
  enum class DrawnPart { kNone, kFrame, kShadow };
  DrawnPart GetDrawnPartAt(int x, int y, const IDraw3DDevice* device,
                           const IPlotRefreshContext& context) const;
  // Whether the view keeps a size or position given to the table (by the user, or a saved
  // file) in place of the default place.
  bool IsPlaceKept(IPlotRefreshContext& context) const;

  // The drawing face's rebuild: the table refills itself and lays out anew.
  void SetNeedsRebuild() override;
  // A table with item rows draws their highlight and follows a command as they decide (every
  // synchronisation with a command included); any other as a plain drawing.
  bool DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int unused) override;
  bool OnUpdateCommand(IVelmarCommand* command) override;
  bool NeedsUpdateForCommand(IVelmarCommand* command) override;

  // The part whose items the rows stand for, not owned; the table's hooks below ask it first.
  void SetItemRows(TableItemRows* rows) { m_pItemRows = rows; }

  // --- IDockable: a plain table floats.
  int GetDockMode() const override;

  // --- IDockedTableLayoutProvider
  bool ComputeDockedLayout(DockedLayout& out, bool& needsMoreWidth, int& widthAsked,
                           IDraw3DDevice* device, IPlotRefreshContext* context,
                           const RECT& candidate) override;
  bool MeasureFloating(FloatingMeasure& out, IDraw3DDevice* device,
                       IPlotRefreshContext* context) override;
  RECT GetDrawnFrame(const IPlotRefreshContext& context) const override {
    return GetDrawnRect(context);
  }
  // The table's own form: the layout itself and the minimum width its size constraints ask.
  bool ComputeDockedLayout(CTableLayout& layout, bool& hasMinWidth, int& minWidth,
                           IDraw3DDevice* device, IPlotRefreshContext* context,
                           const RECT& plotRect);

  // --- Operations the subclasses fill in.
  virtual const IPlotDataSource* GetCellObject(int column, int row) const;
  virtual const IPlotDataSource* GetColumnObject(int column) const;
  virtual const CTableRenderAttribute* GetTableRenderAttribute(IPlotRefreshContext* context) const;
  virtual bool DescribeDataSource(std::vector<AString>& description, long sourceID) const;
  virtual int FindCellsById(std::vector<CTableCell*>& cells, long id) const;
  virtual void FormatCellValue(AString& text, const Value& value, long id, int column,
                               int row) const;
  virtual unsigned GetNumFixedColumns() const;
  virtual unsigned GetNumFixedRows() const { return 0; }
  virtual bool IsCellDimmed(int row, int column) const;
  virtual bool IsCellObjectVisible(int row, int column) const;
  virtual bool IsTransposed() const { return false; }
  virtual void OnColumnSelectionChanged() {}
  virtual void RebuildContents() = 0;
  virtual bool IsRowShown(int row, const VisibilityMap& shown) const;
  virtual bool IsColumnShown(int column, const VisibilityMap& shown) const;
  // The item rows' limits; a table without them gives its own.
  virtual void GetSizeConstraints(RectSizeConstraints& constraints, const CTableLayout& layout,
                                  IDraw3DDevice* device, IPlotRefreshContext* context);
  virtual int MaxCellWidthInColumn(IDraw3DDevice* device, IPlotRefreshContext* context, int column);
  virtual int MeasureRowHeight(CTableLayout& layout, int row, IDraw3DDevice* device,
                               IPlotRefreshContext* context, const OverlayLayoutAttribute* overlay);
  virtual int MeasureColumnWidth(CTableLayout& layout, int column, IDraw3DDevice* device,
                                 IPlotRefreshContext* context,
                                 const OverlayLayoutAttribute* overlay);
  virtual int GetNumRowsFitting(const CTableLayout& layout, int fromRow, bool forward) const;
  virtual int GetHierarchyRowCount() const { return 0; }
  virtual int GetNumShownRows(const CTableLayout& layout) const;
  virtual void MeasureColumnWidths(CTableLayout& layout, IDraw3DDevice* device,
                                   IPlotRefreshContext* context,
                                   const OverlayLayoutAttribute* overlay, bool onlyMissing);
  virtual void MeasureRowHeights(CTableLayout& layout, IDraw3DDevice* device,
                                 IPlotRefreshContext* context,
                                 const OverlayLayoutAttribute* overlay, bool onlyMissing);
  // Moves the column to a display position.
  virtual void MoveColumn(int column, int position, IPlotRefreshContext* context,
                          IDraw3DDevice* device);
  virtual bool ShowsScrollBars(IDraw3DDevice* device) const;
  virtual int EstimateColumnBudget(CTableLayout& layout, IDraw3DDevice* device,
                                   IPlotRefreshContext* context,
                                   const OverlayLayoutAttribute* overlay);
  virtual void FitFirstColumnWidth(CTableLayout& layout, IDraw3DDevice* device,
                                   IPlotRefreshContext* context);
  virtual bool AdjustOverlayRect(RECT& rect, const OverlayLayoutAttribute& overlay,
                                 IPlotRefreshContext* context) const;
  virtual bool IsRowMarkedShown(int row) const;
  virtual void SyncRowLayouts(CTableLayout& layout, bool& useRect, RECT& rect,
                              const OverlayLayoutAttribute* overlay, IDraw3DDevice* device,
                              IPlotRefreshContext* context, int dockMode);
  // In logical units; false when the table has no such limit.
  virtual bool GetMaxFloatingSize(SIZE& size) const;
  virtual bool IsCellHighlighted(int column, int row) const;
  // A cell that is not enabled draws its text in light grey (192, 192, 192).
  virtual bool IsCellEnabled(int row, int column) const;

  // --- The model.
  void SetNumRows(unsigned n);
  unsigned GetNumRows() const { return m_numRows; }
  unsigned GetNumColumns() const { return static_cast<unsigned>(m_columnDescriptions.size()); }
  void SetColumnDescriptions(const std::vector<TableColumnDescription>& descriptions,
                             bool curveHeaderSymbols);
  void SetColumnDescriptionsFromList(const std::list<TableColumnDescription>& descriptions,
                                     bool curveHeaderSymbols);
  void CreateColumnHeaderCell(int column);
  AddCellResult AddTextCell(int column, int row, const AString& text, long id);
  AddCellResult AddValueCell(int column, int row, const Value& value, long id);
  AddCellResult AddMultiLineTextCell(int column, int row, const std::vector<AString>& lines,
                                     long id);
  AddCellResult AddBitmapCell(int column, int row, int bitmapID, long id);
  // Takes the cell in every case; a cell refused because the place is taken is destroyed.
  AddCellResult AddCell(int column, int row, std::unique_ptr<CTableCell> cell);
  CellRow& GetRowCells(int row);
  bool IsColumnMarkedShown(int column) const;
  // The width-known flag of the column's header cell (false without one): the layout measures
  // a shown column only while it is clear and then sets it; it clears it for a column it
  // collapses. A description's second flag is its first value.
  bool IsColumnWidthKnown(int column) const { return IsColumnMarkedShown(column); }
  void SetColumnMarkedShown(int column, bool shown);
  void SetRowMarkedShown(int row, bool shown);
  CTableCell* GetCell(int column, int row) const;
  void RemoveCell(int column, int row);
  long GetCellID(int column, int row) const;
  CTableHeaderCell* GetColumnHeaderCell(int column) const;
  long GetColumnID(int column) const;
  void SetColumnID(int column, long id);
  bool IsColumnHeaderFlagSet(int column) const;
  int FindColumnByHeaderText(const AString& text) const;
  void GetHeaderTexts(std::vector<AString>& texts) const;
  bool IsColumnSelected(int index) const;
  void ClearColumnSelectionUnless(bool keep);
  void PruneColumnSelection();
  const std::list<int>& GetSelectedColumns() const { return m_selectedColumns; }
  // A row-number click: with Ctrl the row toggles in the row selection; without, the document
  // selection and the row selection are cleared and the row selected.
  void SelectRow(int row, bool ctrl);
  bool IsRowSelected(int row) const;
  const std::list<int>& GetSelectedRows() const { return m_selectedRows; }
  void OnColumnHeaderClick(int column, IDraw3DDevice* device, IPlotRefreshContext* context,
                           bool extend);
  bool IsColumnObjectSelected(int column) const;
  bool HasSelectedContent() const;
  void SetVerticalRowScrollCoordinator(IVerticalRowScrollCoordinator* coordinator);
  void SetHorizColumnScrollCoordinator(IHorizColumnScrollCoordinator* coordinator);
  IVerticalRowScrollCoordinator& GetVerticalRowScrollCoordinator() const { return *m_pRowScroll; }
  IHorizColumnScrollCoordinator& GetHorizColumnScrollCoordinator() const {
    return *m_pColumnScroll;
  }
  void ClearColumnWidthsChanged() { m_bUserResizedColumns = false; }
  void SetColumnWidthsChanged(bool on) { m_bUserResizedColumns = on; }
  bool HaveColumnWidthsChanged() const { return m_bUserResizedColumns; }
  bool IsMovable() const;
  bool IsAutoSizing(const OverlayLayoutAttribute* overlay) const;
  double GetDimmedTextFactor() const { return 0.4; }
  void SetRowNumbering(int firstNumberedRow, int firstRowNumber);
  void SetDropShadow(bool on) { m_bDropShadow = on; }
  void ClearUserMovable() { m_bUserMovable = false; }
  void SetDrawWhenEmpty(bool on) { m_bDrawWhenEmpty = on; }
  void SetLargeTableLimits(bool on) { m_bLargeTableLimits = on; }
  void SetRowNumberColumn(bool on) { m_bRowNumberColumn = on; }
  void SetWholeTableRegion(bool on) { m_bWholeTableRegion = on; }
  void SetUserColumnOrder(bool on) { m_bUserColumnOrder = on; }
  void SetGridLinesSpanTable(bool on) { m_bGridLinesSpanTable = on; }
  void SetCellsProbeable(bool on) { m_bCellsProbeable = on; }
  void SetClipLastColumn(bool on) { m_bClipLastColumn = on; }
  bool IsWholeTableRegion() const { return m_bWholeTableRegion; }
  bool IsDropShadow() const { return m_bDropShadow; }
  bool IsLargeTableLimits() const { return m_bLargeTableLimits; }
  bool IsFirstColumnFixed() const { return m_bFirstColumnFixed; }
  bool IsClipLastColumn() const { return m_bClipLastColumn; }
  bool HasRowNumberColumn() const { return m_bRowNumberColumn; }
  bool IsLayoutResetPending() const { return m_bLayoutReset; }
  int GetAnchor() const { return m_anchor; }
  int GetColumnBudget() const { return m_columnBudget; }
  void SetColumnBudget(int columns) { m_columnBudget = columns; }
  CColumnRectManipulator& GetColumnManipulator() const { return *m_pColumnManipulator; }
  int MapDisplayColumnToColumn(int position) const;
  int MapColumnToDisplayColumn(int column) const;
  // Column -> display position; empty when the order is the identity.
  void BuildColumnOrder(std::vector<int>& order) const;
  bool HasStoredColumnPositions() const;
  // The view's screen layout, laid out first when the view has none, scaled for a device other
  // than the screen; false without a device.
  bool GetScreenLayout(CTableLayout& layout, IDraw3DDevice* device, IPlotRefreshContext* context);
  // Refills the table: the subclass's contents, row numbers, the sort.
  void Synchronize();
  void FillRowNumbers();
  // Sorts the rows by the first sorted sortable column; false when nothing was sorted.
  bool ApplySort();
  void RekeyRowsAfterSort();

  // --- The layout computation.
  bool ComputeTableLayout(CTableLayout& layout, std::map<int, bool>& rowMarks,
                          std::map<int, bool>& columnMarks, IDraw3DDevice* device,
                          IPlotRefreshContext* context, const OverlayLayoutAttribute* overlay,
                          int dockMode);
  void ComputeHeaderHeight(CTableLayout& layout, IDraw3DDevice* device,
                           IPlotRefreshContext* context, const OverlayLayoutAttribute* overlay);
  void ComputeTableRect(CTableLayout& layout, IDraw3DDevice* device, IPlotRefreshContext* context,
                        int anchor, const RECT& logicalRect, bool userSized, int dockMode,
                        int maxWidth, int maxHeight);
  int ComputeRowLines(CTableLayout& layout, int firstVisibleColumn, int topRow,
                      IDraw3DDevice* device, IPlotRefreshContext* context, bool clipLast,
                      bool drawWhenEmpty, bool spanTable) const;
  int ComputeColumnLines(CTableLayout& layout, int firstVisibleColumn, int topRow,
                         IDraw3DDevice* device, IPlotRefreshContext* context, bool clipLast,
                         bool drawWhenEmpty, bool spanTable) const;

 protected:
  // The view's screen layout for a device: laid out first when the view has none, scaled by the
  // device's factor off the screen.
  bool GetLayoutForDevice(IDraw3DDevice* device, IPlotRefreshContext* context, CTableLayout& out) {
    return m_screenLayouts.GetLayoutForDevice(device, context, out);
  }
  // The overlay layout in effect for the view: the dockable one's for the dock mode, else the
  // drawing's own; null without either.
  std::unique_ptr<OverlayLayoutAttribute> FindOverlayLayout(IPlotRefreshContext* context) const;

 private:
  TableItemRows* m_pItemRows = nullptr;
  // The table's rectangle in the view's last layout, with its scroll bars or without, in
  // logical units that map back onto its pixels.
  RECT LogicalRectOf(bool withScrollBars, IDraw3DDevice* device,
                     IPlotRefreshContext* context) const;
  void RowsScrolled();
  // Down by one row, or by the rows the view shows (a page); false at the last page.
  bool ScrollRowsDown(bool page, IDraw3DDevice* device, IPlotRefreshContext* context);
  // The screen layout for a scroll of the columns; false when every column is fixed or there is
  // no layout.
  bool GetColumnScrollLayout(CTableLayout& layout, IDraw3DDevice* device,
                             IPlotRefreshContext* context);
  void DeleteAllCells();
  void DeleteAllHeaderCells();
  std::unique_ptr<CTableHeaderCell> MakeHeaderCell(const TableColumnDescription& description,
                                                   int column, bool curveHeaderSymbols) const;
  template <class Container>
  void RebuildHeaderCells(const Container& descriptions, bool curveHeaderSymbols,
                          bool withRowNumbers);
  // The column attribute's stored width or position for the column's id; -1 when unset.
  int StoredColumnWidth(int column) const;
  int StoredColumnPosition(long id) const;
  long ColumnIDOf(int column) const;
  // Every source with a drawing visible in the view; empty without a view.
  VisibilityMap VisibleItems(IPlotRefreshContext* context) const;
  bool SegmentInside(const CTableLayout::Segment& s, const CTableLayout& layout,
                     IDraw3DDevice* device, IPlotRefreshContext* context) const;

  std::map<int, std::unique_ptr<CTableHeaderCell>> m_headerCells;
  std::map<int, TableColumnDescription> m_columnDescriptions;
  std::map<int, CellRow> m_cells;
  unsigned m_numRows = 0;
  bool m_bLayoutReset = true;
  bool m_bUserResizedColumns = false;
  // Column and width delta of each resize asked for before the first screen layout.
  std::vector<std::pair<int, int>> m_pendingColumnResizes;
  int m_anchor;
  bool m_bColumnLinesAreHandles;
  bool m_bRowLinesAreHandles;
  bool m_bFirstColumnFixed;
  bool m_bCellsProbeable = true;
  bool m_bDropShadow = true;
  bool m_bUserMovable = true;
  bool m_bClipLastColumn = true;
  bool m_bLargeTableLimits = false;
  bool m_bDrawWhenEmpty = false;
  bool m_bRowNumberColumn = false;
  bool m_bAllRowLines;
  bool m_bWholeTableRegion = true;
  bool m_bUserColumnOrder = false;
  bool m_bGridLinesSpanTable = true;
  IVerticalRowScrollCoordinator* m_pRowScroll = nullptr;
  std::unique_ptr<IVerticalRowScrollCoordinator> m_ownedRowScroll;
  IHorizColumnScrollCoordinator* m_pColumnScroll = nullptr;
  std::unique_ptr<IHorizColumnScrollCoordinator> m_ownedColumnScroll;
  int m_firstNumberedRow = 0;
  int m_firstRowNumber = 1;
  std::list<int> m_selectedColumns;
  std::list<int> m_selectedRows;
  std::unique_ptr<CColumnRectManipulator> m_pColumnManipulator;
  int m_columnBudget = 0;
  // The overlay layout last handed to the manipulator.
  std::unique_ptr<OverlayLayoutAttribute> m_pManipulatedOverlay;
  ViewLayoutCache<CTableLayout, CTableDrawing> m_screenLayouts{*this};
};
