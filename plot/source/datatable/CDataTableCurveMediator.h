#pragma once
// The curve mediator of the data table: it owns the table's two stock sources, builds every
// column's values through a curve builder, keeps the column drawings in the order they came,
// owns the row filter's state (the primary sweep rows that stay visible, computed lazily, at
// most once per invalidation) and reacts to host commands: a trace's report definition
// changing, trace characteristics changing and the plot's change flags.
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Value.h"
#include "plot/BaseCurveMediator.h"
#include "plot/ICurveDrawingMapper.h"
#include "plot/IPlotCoordinate.h"
#include "plot/PlotApi.h"

class BaseCurveBuilder;
class CDataTableCurveDrawing;
class CDataTableDataSource;
class CDataTableDrawing;
class CDataTablePrimarySweepDataSource;
class Column;
class CurveBuilder;
class IPlotDataSource;

class PLOT_API CDataTableCurveMediator : public BaseCurveMediator,
                                         public IPlotCoordinate,
                                         public ICurveDrawingMapper {
 public:
  using RowRange = std::pair<int, int>;
  // The owner's change flags the table follows: its row filter (bit 18) and its rows (bit 15).
  static constexpr std::size_t kRowFilterChangedBit = 18;
  static constexpr std::size_t kTableChangedBit = 15;
  static constexpr std::size_t kRowsPerPageChangedBit = 17;

  // The builder of digital columns lives with the digital plots, above this target: the module
  // installs its maker when it loads (without one, digital columns stay empty).
  using DigitalBuilderMaker = std::unique_ptr<BaseCurveBuilder> (*)();
  static void SetDigitalBuilderMaker(DigitalBuilderMaker maker);

  CDataTableCurveMediator(IDisplayTypeManager* manager, IPlotDoc* doc);
  ~CDataTableCurveMediator() override;

  // --- ICurveMediator
  void SynchronizeCurveData(IProgressMonitor* monitor) override;
  bool Synchronize(IVelmarCommand* command) override;
  bool SynchronizeForCommand(IVelmarCommand* command) override;
  bool IsCurveValid(const ICurveDrawing&) const override { return true; }
  bool IsItemValid(const IPlotDataSource&) const override { return false; }
  Units::FullUnitType GetCurveUnits(const ICurveDrawing*) const override { return Units::knone; }
  int GetNumManagedCurves() const override { return static_cast<int>(m_drawings.size()); }
  void AddCurveDrawing(ICurveDrawing& curve) override;
  void RemoveCurveDrawing(ICurveDrawing& curve) override;
  void UpdateCurveDrawing(ICurveDrawing& curve) override;

  // --- BaseCurveMediator: the table has no legend and no curve groups.
  void CreateLegendDataSource() override {}
  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override { out.clear(); }
  void SynchronizeGroups(IVelmarCommand*, bool&) override {}
  void DoSynchronizeCurveData(IProgressMonitor*) override {}
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool&, bool&, ICurveGroup&,
                       const IPlotRefreshContext&) override {
    out.clear();
  }

  // --- IPlotCoordinate: the table has no coordinate space.
  int GetCoordinateKind() const override { return -1; }

  // --- ICurveDrawingMapper: each column is shown by one drawing of curve definition 0.
  unsigned GetCurveDefinitions(std::vector<long>& out, long curveSourceID) const override;
  long CheckCurve(long curveDrawingID) const override;
  long GetCurveDrawingID(long curveSourceID, long curveDefinition) const override;

  // The primary sweep source first, then the data table source, each linked at once.
  void CreateStockDataSources();
  // The table drawing's column selection, unless kept.
  void ClearColumnSelection(bool keep);

  Units::FullUnitType GetPrimarySweepUnits() const;
  // The number of rows after filtering (the row filter computed first).
  int GetPrimarySweepValueCount();
  int GetPrimarySweepValues(std::vector<double>& re, std::vector<double>& im, int first, int count);
  // The unfiltered primary sweep.
  const Column& GetPrimarySweepColumn() const;
  int GetColumnSources(std::vector<IPlotDataSource*>& out) const;
  CDataTableDrawing* GetDataTableDrawing() const;
  bool HasRealColumn() const;
  bool IsRangeFilterActive();
  bool IsPareToActive();
  void InvalidateRowFilter();
  void ComputeRowFilter();
  CDataTableCurveDrawing* FindCurveDrawingBySource(long sourceID) const;
  CDataTableCurveDrawing* FindCurveDrawingById(long drawingID) const;

  // The text of a cell of the column of that source id (the primary sweep's or a trace's):
  // the number in the column's format, in its display unit when asked; empty for an unknown
  // id. The host's default double format is the same afterwards.
  AString GetCellText(AString& text, const Value& value, long sourceID, bool convertUnits) const;
  // The text of a number under the column attribute of that id; the unit when converting is
  // the attribute's, or the default unit while the attribute has none. A text longer than 20
  // characters (40 for a complex value) is written in scientific form instead.
  AString FormatValueText(AString& text, const Value& value, Units::FullUnitType defaultUnit,
                          long attributeID, bool convertUnits) const;
  // The representation of a digital column (0 to 6); "Default" by the kind of its values.
  int GetDigitalRepresentation(long sourceID) const;
  AString FormatDigitalValueText(AString& text, const Value& value, int kind, long sourceID) const;

  CDataTableDataSource* GetDataTableSource() const { return m_dataTableSource.get(); }
  CDataTablePrimarySweepDataSource* GetPrimarySweepSource() const {
    return m_primarySweepSource.get();
  }
  const std::list<ICurveDrawing*>& GetColumnDrawings() const { return m_drawings; }
  const std::vector<RowRange>& GetRowRanges() const { return m_rowRanges; }
  bool IsRowFilterValid() const { return m_rowFilterValid; }
  bool IsCurveDataSynchronized() const { return m_curveDataSynchronized; }
  // How many times the row filter was computed since the mediator was made.
  int GetRowFilterComputations() const { return m_rowFilterComputations; }

 private:
  // Chooses the builder of the column by the kind of its Y column and configures it.
  void SelectCurveBuilder(const ICurveDrawing& curve);
  // Builds the column and invalidates the row filter.
  void BuildColumn(ICurveDrawing& curve);
  // A real column's minimum and maximum from the builder; other columns' range is unknown.
  void StoreGlobalRange(ICurveDrawing& curve);

  std::unique_ptr<CDataTableDataSource> m_dataTableSource;
  std::unique_ptr<CDataTablePrimarySweepDataSource> m_primarySweepSource;
  std::unique_ptr<CurveBuilder> m_builder;
  std::unique_ptr<BaseCurveBuilder> m_digitalBuilder;
  BaseCurveBuilder* m_pCurrentBuilder = nullptr;
  std::list<ICurveDrawing*> m_drawings;
  bool m_curveDataSynchronized = false;
  // A column came or went since the table was last built: the curve data's synchronisation
  // builds it again, as the table's rows and columns follow the columns it holds.
  bool m_columnsChanged = false;
  std::vector<RowRange> m_rowRanges;
  bool m_rowFilterValid = false;
  int m_rowFilterComputations = 0;
};
