#pragma once
// One trace shown as a column of the data table: a curve drawing that draws nothing but keeps
// the trace's values laid out row by row against the table's primary sweep (a missing value is
// DoubleColumn::kInvalidValue, with presence -1), a presence map, its filtered copies for the
// rows the row filter keeps, and its global and local value ranges.
#include <memory>
#include <utility>
#include <vector>

#include "kxcore/numeric/AComplex.h"
#include "kxcore/units/Units.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CurveDrawing.h"
#include "plot/PlotApi.h"

class CDataTableCurveMediator;
class Column;
class ComplexColumn;
class DoubleColumn;

class PLOT_API CDataTableCurveDrawing : public CurveDrawing {
 public:
  CDataTableCurveDrawing(long drawingID, CDataTableCurveMediator* mediator,
                         ICurveDataSource* source, float depth, IPlotDoc* doc);
  ~CDataTableCurveDrawing() override;

  // --- IPlotDrawing: the table shows the values; the drawing itself never renders.
  // Nothing to lay out: the table drawing shows the values.
  bool LayoutForScreen(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void SetNeedsRebuild() override;
  void Invalidate(bool notify) override;
  using CurveDrawing::Draw;
  bool Draw(IDraw3DDevice*, IPlotRefreshContext*, bool) override { return true; }
  bool DrawHighlighted(IDraw3DDevice*, IPlotRefreshContext*, int) override { return true; }
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  IProbeHitProvider* GetProbeHitProvider() override { return nullptr; }

  // Fills the row columns from the built curve and lays them out against the primary sweep.
  void LoadColumns();
  void AlignToPrimarySweep();
  // Builds the filtered columns from the mediator's row ranges.
  void ApplyRowFilter(CDataTableCurveMediator& mediator);
  // Drops the filtered columns: the full ones are in use again.
  void DropFilteredColumns();

  // The active (filtered while filtered, else full) columns; each loads the rows first.
  const DoubleColumn& GetXValuesColumn();
  const DoubleColumn& GetYValuesColumn();
  const DoubleColumn& GetRowMapColumn();
  // A complex trace's values, else the Y values column.
  const Column& GetCellValueColumn();
  // Replaces the list with the full second coordinates; answers their number.
  int GetYValues(std::vector<double>& out);
  // The row's coordinates in the active set; false where the trace has no value there.
  bool GetValueAtRow(int row, double& first, double& second);
  bool IsRowPresent(int row);
  // The extremes of the visible rows of a real trace; false when none is known.
  bool GetLocalRange(double& min, double& max);
  bool GetGlobalRange(double& min, double& max) const;
  void SetGlobalRange(double min, double max);
  void SetGlobalRangeUnknown() { m_globalRangeKnown = false; }

  // The trace's X column; a real one is answered by the drawing's copy of its finite values.
  const Column* GetXColumn() const;
  void SetXValues(std::vector<double> values);
  void SetComplexXValues(std::vector<AComplex<double>> values);

  // Display unit := the nice unit of the trace's Y column.
  void UpdateUnits();
  void InvalidateColumns();

  Units::FullUnitType GetDisplayUnits() const { return m_displayUnit; }
  // Whether the trace's Y column is complex.
  bool IsComplex() const;
  // Whether the trace's Y column is real (kind 1).
  bool IsReal() const;
  bool IsFiltered() const { return m_filtered; }
  bool AreColumnsLoaded() const { return m_columnsLoaded; }

 private:
  // Holds every own column loaded while it lives.
  FileColumnManager::LoadAndOptionallyUnloadCtxt OwnColumnsLoaded() const;
  void EnsureLoaded();
  void ComputeLocalRange();

  CDataTableCurveMediator* m_pTableMediator;
  Units::FullUnitType m_displayUnit = Units::knone;
  bool m_globalRangeKnown = false;
  double m_globalMin = 0.0;
  double m_globalMax = 0.0;
  bool m_localRangeKnown = false;
  double m_localMin = 0.0;
  double m_localMax = 0.0;
  std::unique_ptr<DoubleColumn> m_filteredFirst;
  std::unique_ptr<DoubleColumn> m_filteredSecond;
  std::unique_ptr<DoubleColumn> m_first;
  std::unique_ptr<DoubleColumn> m_second;
  std::unique_ptr<Column> m_xCopy;
  std::unique_ptr<DoubleColumn> m_rowMap;
  std::unique_ptr<DoubleColumn> m_filteredRowMap;
  std::unique_ptr<ComplexColumn> m_complexValues;
  std::unique_ptr<ComplexColumn> m_filteredComplexValues;
  bool m_filtered = false;
  bool m_columnsLoaded = false;
  // While the rows are laid out: the storage of the rows laid out before.
  std::vector<double> m_spareFirst;
  std::vector<double> m_spareSecond;
};
