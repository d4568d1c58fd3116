#pragma once
// The curve legend: one row per curve of the legend data source (its line and symbol sample and
// its trace name, solution name and variation key), the Y axis of each curve when several axes
// are in use, and one column per trace characteristic; or the transposed table, one column per
// curve, when there are many characteristics. It floats at the top right or docks at a side.
#include <cstddef>
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "tables/CTableDrawing.h"

class BaseCartesianCurveMediator;
class DockableLegendSyncLayoutAttribute;
class ICurveDataSource;
class ILegendDataSource;
class ITraceCharacteristicsDataSource;
class LegendRenderAttribute;

class PLOT_API LegendDrawing : public CTableDrawing {
 public:
  // The owner's change flag of a new dock mode: the legend's property server sets it, and the
  // legend and the views lay out again.
  static constexpr std::size_t kDockModeChangedBit = 10;

  // The generic link visitor passes no row scroll coordinator and the options false, false,
  // true, true.
  LegendDrawing(long drawingID, ILegendDataSource* legendSource, IPlotDoc* doc,
                IVerticalRowScrollCoordinator* rowScroll, bool columnLinesAreHandles,
                bool rowLinesAreHandles, bool firstColumnFixed, bool allRowLines);
  ~LegendDrawing() override;

  // --- Table hooks.
  const IPlotDataSource* GetCellObject(int column, int row) const override;
  const IPlotDataSource* GetColumnObject(int column) const override;
  const CTableRenderAttribute* GetTableRenderAttribute(IPlotRefreshContext* context) const override;
  bool DescribeDataSource(std::vector<AString>& lines, long sourceID) const override;
  bool IsCellDimmed(int row, int column) const override;
  bool IsCellObjectVisible(int row, int column) const override;
  bool IsTransposed() const override { return m_bTransposed; }
  void RebuildContents() override;
  std::unique_ptr<IPlotProbeHit> CreateCellHit(long id) override;
  bool IsRowShown(int row, const VisibilityMap& shown) const override;
  bool IsColumnShown(int column, const VisibilityMap& shown) const override;
  void GetSizeConstraints(RectSizeConstraints& constraints, const CTableLayout& layout,
                          IDraw3DDevice* device, IPlotRefreshContext* context) override;
  bool AdjustOverlayRect(RECT& rect, const OverlayLayoutAttribute& overlay,
                         IPlotRefreshContext* context) const override;
  void SyncRowLayouts(CTableLayout& layout, bool& useRect, RECT& rect,
                      const OverlayLayoutAttribute* overlay, IDraw3DDevice* device,
                      IPlotRefreshContext* context, int dockMode) override;

  // --- IDockable: the "DockMode" of the legend's render attribute.
  int GetDockMode() const override;

  // --- The named drawing.
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  AString GetName() const override { return L"Legend"; }
  AString GetTypeName() const override { return L"Legend"; }
  bool HasLegendFlag() const override { return m_bNamedQueryFlag; }
  const IPlotDataSource* GetDataSource() const override;
  int GetDrawingCategory() const override { return kLegendsCategory; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  // Rebuilds the table when the command's plot change record carries the owner's flag 8.
  bool OnUpdateCommand(IVelmarCommand* command) override;

  // --- The legend's own virtual operations.
  // The largest row height of the layout (0 without rows).
  virtual int GetMaxRowHeight(const CTableLayout& layout, IPlotRefreshContext* context,
                              IDraw3DDevice* device) const;
  // Appends the curve's lines: trace name with scale text, solution name, variation key.
  virtual void GetCurveLines(std::vector<AString>& lines, const ICurveDataSource& curve) const;

  void SetDrawingQueryFlag(bool on) { m_bNamedQueryFlag = on; }
  void SetHighlightCurveOnHover(bool on) { m_bHighlightCurveOnHover = on; }
  bool GetHighlightCurveOnHover() const { return m_bHighlightCurveOnHover; }
  ILegendDataSource* GetLegendSource() const { return m_pLegendSource; }

  // The title of a trace characteristic: "name(arg1, arg2)", or the name alone without
  // arguments.
  static AString GetCharacteristicTitle(const ITraceCharacteristicsDataSource& source);
  // The title of the plot's characteristic with the id; empty, with a failed check, for an
  // id that names none.
  AString GetCharacteristicTitle(long id) const;

 protected:
  const LegendRenderAttribute* GetLegendAttribute() const;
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
  void GetCurves(std::vector<const ICurveDataSource*>& curves) const;
  void GetCharacteristics(std::vector<const ITraceCharacteristicsDataSource*>& sources) const;
  BaseCartesianCurveMediator* FindCartesianMediator() const;
  bool HasSeveralYAxes() const;
  AString GetYAxisName(const ICurveDataSource& curve) const;
  AString GetScaleText(const ICurveDataSource& curve) const;
  // The characteristic's value on the curve in the plot's number format, followed by the unit
  // it is shown in; "-" where it has no value. The cell exports the value at full precision.
  void AddCharacteristicCell(int column, int row,
                             const ITraceCharacteristicsDataSource& characteristic,
                             const ICurveDataSource& curve);
  AString FormatCharacteristicNumber(double si, Units::FullUnitType unit) const;
  void BuildRowTable();
  void BuildTransposedTable();

  bool m_bNamedQueryFlag = true;
  bool m_bTransposed = false;
  bool m_bHighlightCurveOnHover = true;
  ILegendDataSource* m_pLegendSource;
};
