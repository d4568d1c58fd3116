#pragma once
// The legend of digital waveform plots: one row per top-level record or signal, each an
// expandable tree of the record's signals and sub-records (column "Curve") with each item's
// value at the x-marker beside its tree line (column "Data"). Docked beside the plot's rows, it
// shares their vertical scroll position counted in tree lines and keeps its lines level with
// them; each column scrolls its own content sideways through the column scroller.
#include <map>
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "tables/CColumnScroller.h"
#include "tables/LegendDrawing.h"

class CTableTreeCell;
class CTableTextCellForTree;
struct CTableTreeItem;
class DigitalHeirarchyMgr;
class ITreeStateCoordinator;

class PLOT_API CDigitalLegendDrawing : public LegendDrawing {
 public:
  // Probe region kinds of the tree: expand boxes; names and values use the cell kind.
  static constexpr long kTreeBoxRegion = 20;

  // The tree-state mediator and the row scroll coordinator are shared, not owned.
  CDigitalLegendDrawing(long drawingID, ILegendDataSource* legendSource, IPlotDoc* doc,
                        ITreeStateCoordinator* treeStateMediator,
                        IVerticalRowScrollCoordinator* rowScroll);
  ~CDigitalLegendDrawing() override;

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
  int GetMaxRowHeight(const CTableLayout& layout, IPlotRefreshContext* context,
                      IDraw3DDevice* device) const override;
  void GetCurveLines(std::vector<AString>& lines, const ICurveDataSource& curve) const override;

  // --- The named drawing: the table, the column scroll bars and the tree's probe regions.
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

  // Its thumbs are a cache of the last layout, recomputed by the const thumb query too.
  mutable CColumnScroller m_columnScroller;
  bool m_bRegionsDirty = true;
  ITreeStateCoordinator* m_pTreeStateMediator;
};
