#pragma once
// What the two curve legends share, held by each beside its table (LegendDrawing's rows of
// curves and the digital plots' tree of records and signals): the legend source and the plot's
// render attribute of it, the curves it lists, the item a cell shows, the dimming of cells
// while other things are selected, a curve row's hit, the size limits, the room kept under a
// docked legend, the dock mode, the host commands that rebuild the legend, and the switches a
// plot kind sets. The legend's own table hooks call it.
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "tables/CTableLayout.h"

class CTableDrawing;
class CTableRenderAttribute;
class DockableLegendSyncLayoutAttribute;
class ICurveDataSource;
class ICurveLegend;
class ILegendDataSource;
class IPlotDataSource;
class IPlotDoc;
class IPlotProbeHit;
class IPlotRefreshContext;
class IVelmarCommand;
class LegendRenderAttribute;
class OverlayLayoutAttribute;
class RectSizeConstraints;

class PLOT_API CurveLegendPart {
 public:
  // The table is the legend this part belongs to; the source is shared, not owned.
  CurveLegendPart(CTableDrawing& table, ILegendDataSource* legendSource);
  CurveLegendPart(const CurveLegendPart&) = delete;
  CurveLegendPart& operator=(const CurveLegendPart&) = delete;

  ILegendDataSource* GetLegendSource() const { return m_pLegendSource; }
  // The document's render attribute of the legend source; null without one.
  const LegendRenderAttribute* GetLegendAttribute() const;
  // The curves of the legend source that the plot's curve manager knows, in the source's order.
  void GetCurves(std::vector<const ICurveDataSource*>& curves) const;

  // --- The table's hooks.
  // A curve the cell's id names, else the trace characteristic it names; null without a cell.
  const IPlotDataSource* GetCellObject(int column, int row) const;
  // The curve (transposed) or the trace characteristic of a column's id; none for column 0.
  const IPlotDataSource* GetColumnObject(int column, bool transposed) const;
  // The view's attribute of the legend, else the document's, else the default one.
  const CTableRenderAttribute* GetTableRenderAttribute(IPlotRefreshContext* context) const;
  bool IsCellDimmed(int row, int column) const;
  // A cell that shows a curve is visible while the curve's drawing is.
  bool IsCellObjectVisible(int row, int column) const;
  // The hit of the legend's row of the curve with the id, movable while the legend floats;
  // none for any other id.
  std::unique_ptr<IPlotProbeHit> CreateCurveHit(long id, ICurveLegend& legend) const;
  void GetSizeConstraints(RectSizeConstraints& constraints, const CTableLayout& layout) const;
  // The view's reserve under a docked legend (the stacked plot's X band) taken off the
  // overlay's rectangle; false when the view keeps none.
  bool AdjustOverlayRect(RECT& rect, const OverlayLayoutAttribute& overlay,
                         IPlotRefreshContext* context) const;
  // The "DockMode" of the legend's render attribute.
  int GetDockMode() const;
  // Rebuilds the table when the command's plot change record carries the owner's flag 8;
  // true when it did.
  bool UpdateForCommand(IVelmarCommand* command) const;

  bool HasDrawingQueryFlag() const { return m_bNamedQueryFlag; }
  void SetDrawingQueryFlag(bool on) { m_bNamedQueryFlag = on; }
  bool GetHighlightCurveOnHover() const { return m_bHighlightCurveOnHover; }
  void SetHighlightCurveOnHover(bool on) { m_bHighlightCurveOnHover = on; }

  // The solution name and the variation key (its numbers read out in the plot's number
  // format), each when its switch is on.
  static void AppendSolutionAndVariation(std::vector<AString>& lines, const ICurveDataSource& curve,
                                         const LegendRenderAttribute& attribute,
                                         const IPlotDoc* doc);
  // The end of a row synchronisation: the totals, the width kept, the top offset applied.
  static void FinishRowSync(CTableLayout& layout, int oldWidth, bool& useRect, RECT& rect,
                            const OverlayLayoutAttribute* overlay,
                            const DockableLegendSyncLayoutAttribute& sync);

 private:
  // Puts where each view placed the legend under the command's undo.
  void KeepPlacesForUndo(IVelmarCommand& command) const;

  CTableDrawing& m_table;
  ILegendDataSource* m_pLegendSource;
  bool m_bNamedQueryFlag = true;
  bool m_bHighlightCurveOnHover = true;
};
