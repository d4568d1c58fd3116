#pragma once
// The curve legend: one row per curve of the legend data source (its line and symbol sample and
// its trace name, solution name and variation key), the Y axis of each curve when several axes
// are in use, and one column per trace characteristic; or the transposed table, one column per
// curve, when there are many characteristics. It floats at the top right or docks at a side.
// What it shares with the digital plots' legend is the part it holds (CurveLegendPart).
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "tables/CTableDrawing.h"
#include "tables/CurveLegendPart.h"
#include "tables/ICurveLegend.h"

class BaseCartesianCurveMediator;
class ICurveDataSource;
class ILegendDataSource;
class ITraceCharacteristicsDataSource;

class PLOT_API LegendDrawing : public CTableDrawing, public ICurveLegend {
 public:
  // The generic link visitor passes no row scroll coordinator and the options false, false,
  // true, true.
  LegendDrawing(long drawingID, ILegendDataSource* legendSource, IPlotDoc* doc,
                IVerticalRowScrollCoordinator* rowScroll, bool columnLinesAreHandles,
                bool rowLinesAreHandles, bool firstColumnFixed, bool allRowLines);
  ~LegendDrawing() override;

  // --- ICurveLegend.
  CTableDrawing& GetTable() override { return *this; }
  const CTableDrawing& GetTable() const override { return *this; }
  void SetDrawingQueryFlag(bool on) override { m_part.SetDrawingQueryFlag(on); }
  void SetHighlightCurveOnHover(bool on) override { m_part.SetHighlightCurveOnHover(on); }
  bool GetHighlightCurveOnHover() const override { return m_part.GetHighlightCurveOnHover(); }

  // --- Table hooks.
  const IPlotDataSource* GetCellObject(int column, int row) const override {
    return m_part.GetCellObject(column, row);
  }
  const IPlotDataSource* GetColumnObject(int column) const override {
    return m_part.GetColumnObject(column, m_bTransposed);
  }
  const CTableRenderAttribute* GetTableRenderAttribute(
      IPlotRefreshContext* context) const override {
    return m_part.GetTableRenderAttribute(context);
  }
  bool DescribeDataSource(std::vector<AString>& lines, long sourceID) const override;
  bool IsCellDimmed(int row, int column) const override { return m_part.IsCellDimmed(row, column); }
  bool IsCellObjectVisible(int row, int column) const override {
    return m_part.IsCellObjectVisible(row, column);
  }
  bool IsTransposed() const override { return m_bTransposed; }
  void RebuildContents() override;
  std::unique_ptr<IPlotProbeHit> CreateCellHit(long id) override;
  bool IsRowShown(int row, const VisibilityMap& shown) const override;
  bool IsColumnShown(int column, const VisibilityMap& shown) const override;
  void GetSizeConstraints(RectSizeConstraints& constraints, const CTableLayout& layout,
                          IDraw3DDevice*, IPlotRefreshContext*) override {
    m_part.GetSizeConstraints(constraints, layout);
  }
  bool AdjustOverlayRect(RECT& rect, const OverlayLayoutAttribute& overlay,
                         IPlotRefreshContext* context) const override {
    return m_part.AdjustOverlayRect(rect, overlay, context);
  }
  void SyncRowLayouts(CTableLayout& layout, bool& useRect, RECT& rect,
                      const OverlayLayoutAttribute* overlay, IDraw3DDevice* device,
                      IPlotRefreshContext* context, int dockMode) override;

  // --- IDockable: the "DockMode" of the legend's render attribute.
  int GetDockMode() const override { return m_part.GetDockMode(); }

  // --- The named drawing.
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

  // The largest row height of the layout (0 without rows).
  int GetMaxRowHeight(const CTableLayout& layout, IPlotRefreshContext* context,
                      IDraw3DDevice* device) const;
  // Appends the curve's lines: trace name with scale text, solution name, variation key.
  void GetCurveLines(std::vector<AString>& lines, const ICurveDataSource& curve) const;

  ILegendDataSource* GetLegendSource() const { return m_part.GetLegendSource(); }

  // The title of a trace characteristic: "name(arg1, arg2)", or the name alone without
  // arguments.
  static AString GetCharacteristicTitle(const ITraceCharacteristicsDataSource& source);
  // The title of the plot's characteristic with the id; empty, with a failed check, for an
  // id that names none.
  AString GetCharacteristicTitle(long id) const;

 private:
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

  CurveLegendPart m_part;
  bool m_bTransposed = false;
};
