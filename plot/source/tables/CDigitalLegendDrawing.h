#pragma once
// The legend of digital waveform plots: one row per top-level record or signal, each an
// expandable tree of the record's signals and sub-records (column "Curve") with each item's
// value at the x-marker beside its tree line (column "Data"). Docked beside the plot's rows, it
// shares their vertical scroll position counted in tree lines and keeps its lines level with
// them; each column scrolls its own content sideways through the column scroller. What it
// shares with the curve legend (LegendDrawing) is the part it holds (CurveLegendPart).
#include <map>
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "tables/CColumnScroller.h"
#include "tables/CTableDrawing.h"
#include "tables/CurveLegendPart.h"
#include "tables/ICurveLegend.h"

class CTableTreeCell;
class CTableTextCellForTree;
struct CTableTreeItem;
class DigitalHeirarchyMgr;
class ICurveDataSource;
class ILegendDataSource;
class ITreeStateCoordinator;

class PLOT_API CDigitalLegendDrawing : public CTableDrawing, public ICurveLegend {
 public:
  // Probe region kinds of the tree: expand boxes; names and values use the cell kind.
  static constexpr long kTreeBoxRegion = 20;

  // The tree-state mediator and the row scroll coordinator are shared, not owned.
  CDigitalLegendDrawing(long drawingID, ILegendDataSource* legendSource, IPlotDoc* doc,
                        ITreeStateCoordinator* treeStateMediator,
                        IVerticalRowScrollCoordinator* rowScroll);
  ~CDigitalLegendDrawing() override;

  // --- ICurveLegend.
  CTableDrawing& GetTable() override { return *this; }
  const CTableDrawing& GetTable() const override { return *this; }
  void SetDrawingQueryFlag(bool on) override { m_part.SetDrawingQueryFlag(on); }
  void SetHighlightCurveOnHover(bool on) override { m_part.SetHighlightCurveOnHover(on); }
  bool GetHighlightCurveOnHover() const override { return m_part.GetHighlightCurveOnHover(); }
  ILegendDataSource* GetLegendSource() const { return m_part.GetLegendSource(); }

  // --- Table hooks the curve legend answers alike.
  const IPlotDataSource* GetCellObject(int column, int row) const override {
    return m_part.GetCellObject(column, row);
  }
  const IPlotDataSource* GetColumnObject(int column) const override {
    return m_part.GetColumnObject(column, false);
  }
  const CTableRenderAttribute* GetTableRenderAttribute(
      IPlotRefreshContext* context) const override {
    return m_part.GetTableRenderAttribute(context);
  }
  bool IsCellDimmed(int row, int column) const override { return m_part.IsCellDimmed(row, column); }
  bool IsCellObjectVisible(int row, int column) const override {
    return m_part.IsCellObjectVisible(row, column);
  }
  std::unique_ptr<IPlotProbeHit> CreateCellHit(long id) override;
  void GetSizeConstraints(RectSizeConstraints& constraints, const CTableLayout& layout,
                          IDraw3DDevice*, IPlotRefreshContext*) override {
    m_part.GetSizeConstraints(constraints, layout);
  }
  bool AdjustOverlayRect(RECT& rect, const OverlayLayoutAttribute& overlay,
                         IPlotRefreshContext* context) const override {
    return m_part.AdjustOverlayRect(rect, overlay, context);
  }
  // --- IDockable: the "DockMode" of the legend's render attribute.
  int GetDockMode() const override { return m_part.GetDockMode(); }

  // --- Table operations.
  void RegisterProbeRegions(const CTableLayout& layout, Plot2DProbe* probe) override;
  bool DrawTable(IDraw3DDevice* device, const CTableLayout& layout,
                 IPlotRefreshContext* context) override;
  bool ResizeColumn(int column, int delta, IDraw3DDevice* device,
                    IPlotRefreshContext* context) override;
  // The column scroller's steps on the probed column's content.
  bool ScrollLeftOneColumn(IDraw3DDevice* device, IPlotRefreshContext* context,
                           long region) override;
  bool ScrollRightOneColumn(IDraw3DDevice* device, IPlotRefreshContext* context,
                            long region) override;
  bool ScrollPageLeft(IDraw3DDevice* device, IPlotRefreshContext* context, long region) override;
  bool ScrollPageRight(IDraw3DDevice* device, IPlotRefreshContext* context, long region) override;
  bool DragHorizontalThumb(int dx, IDraw3DDevice* device, IPlotRefreshContext* context,
                           long region) override;
  // The lines of any curve of the plot, not only of the row items.
  bool DescribeDataSource(std::vector<AString>& description, long sourceID) const override;
  int FindCellsById(std::vector<CTableCell*>& cells, long id) const override;
  unsigned GetNumFixedColumns() const override { return 2; }
  void RebuildContents() override;
  bool IsRowShown(int, const VisibilityMap&) const override { return true; }
  void RegisterCellRegions(const CTableLayout&, Plot2DProbe*) override {}
  int MaxCellWidthInColumn(IDraw3DDevice* device, IPlotRefreshContext* context,
                           int column) override;
  int MeasureRowHeight(CTableLayout& layout, int row, IDraw3DDevice* device,
                       IPlotRefreshContext* context,
                       const OverlayLayoutAttribute* overlay) override;
  void DrawBodyRows(IVerticalRowScrollCoordinator& rowScroll, IDraw3DDevice* device,
                    const CTableLayout& layout, IPlotRefreshContext* context) override;
  // Counted in tree lines, not rows.
  int GetNumRowsFitting(const CTableLayout& layout, int fromRow, bool forward) const override;
  int GetHierarchyRowCount() const override;
  int GetNumShownRows(const CTableLayout& layout) const override;
  RECT GetHorizontalThumbRect(const RECT& rect, const CTableLayout& layout,
                              IPlotRefreshContext* context) const override;
  void SyncRowLayouts(CTableLayout& layout, bool& useRect, RECT& rect,
                      const OverlayLayoutAttribute* overlay, IDraw3DDevice* device,
                      IPlotRefreshContext* context, int dockMode) override;
  bool GetMaxFloatingSize(SIZE&) const override { return false; }
  // The largest default row height of the trees (0 without rows).
  int GetMaxRowHeight(const CTableLayout& layout, IPlotRefreshContext* context,
                      IDraw3DDevice* device) const;
  // Appends the item's lines: its record's or signal's name, solution name, variation key.
  void GetCurveLines(std::vector<AString>& lines, const ICurveDataSource& curve) const;

  // --- The named drawing: the table, the column scroll bars and the tree's probe regions.
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  AString GetName() const override { return L"Legend"; }
  AString GetTypeName() const override { return L"Legend"; }
  bool HasLegendFlag() const override { return m_part.HasDrawingQueryFlag(); }
  const IPlotDataSource* GetDataSource() const override;
  int GetDrawingCategory() const override { return kLegendsCategory; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  // Rebuilds the table when the command's plot change record carries the owner's flag 8.
  bool OnUpdateCommand(IVelmarCommand* command) override {
    return m_part.UpdateForCommand(command);
  }
  bool DrawOverlayWithLayout(IDraw3DDevice* device, const CTableLayout& layout,
                             IPlotRefreshContext* context) override;
  std::unique_ptr<IPlotProbeHit> MakeProbeHit(int x, int y, IDraw3DDevice* device,
                                              const std::list<ProbeInfo>& hits,
                                              IPlotRefreshContext* context) override;

  // Collapses an expanded item or expands a collapsed one, keeping the column widths.
  void ToggleTreeItem(long itemID, IPlotRefreshContext& context);
  // The item's tree line: its curve lines joined with ":".
  AString GetItemText(const ICurveDataSource& item) const;

  CColumnScroller& GetColumnScroller() { return m_columnScroller; }
  ITreeStateCoordinator* GetTreeStateMediator() const { return m_pTreeStateMediator; }
  CTableTreeCell* GetTreeCell(int row) const;
  CTableTextCellForTree* GetTextCell(int row) const;
  bool AreRegionsDirty() const { return m_bRegionsDirty; }

 private:
  const DigitalHeirarchyMgr* Hierarchy() const;
  const ICurveDataSource* ItemSource(long id) const;
  CTableTreeItem BuildTree(const ICurveDataSource& item) const;
  // The visible tree items over all rows, in row order: their heights.
  std::vector<int> VisibleLineHeights() const;
  void FillValueTexts(IDraw3DDevice* device, IPlotRefreshContext* context);
  void RegisterTreeRegions(const CTableLayout& layout, Plot2DProbe& probe);

  CurveLegendPart m_part;
  // Its thumbs are a cache of the last layout, recomputed by the const thumb query too.
  mutable CColumnScroller m_columnScroller;
  bool m_bRegionsDirty = true;
  ITreeStateCoordinator* m_pTreeStateMediator;
};
