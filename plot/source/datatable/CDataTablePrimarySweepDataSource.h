#pragma once
// The first column of the data table: the X values of every trace of the table merged into
// one ascending list without duplicates (a single trace keeps its own order), and the copy of
// the rows that the row filter keeps. Nothing of it is saved: the merge is rebuilt from the
// traces.
#include <list>
#include <memory>
#include <vector>

#include "datatable/CDataTableStockSource.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

class CDataTableCurveMediator;
class Column;
class ICurveDrawing;
class IPlotDoc;

class PLOT_API CDataTablePrimarySweepDataSource
    : public CDataTableStockSource<CDataTablePrimarySweepDataSource> {
 public:
  static constexpr const wchar_t* kItemName = L"DataTablePrimarySweepDataSource";

  explicit CDataTablePrimarySweepDataSource(long id);
  ~CDataTablePrimarySweepDataSource() override;

  // Registers the column drawing's trace; a trace whose X column is of the other kind (real or
  // complex) makes the merge of that kind, empty.
  void AddCurve(IPlotDoc& doc, ICurveDrawing& drawing);
  void RemoveCurve(IPlotDoc& doc, const IPlotDataSource& source);
  // Merges the finite X values of every registered trace into the full column; answers
  // whether the rows (their values, unit or pairing with the traces) came out otherwise.
  bool Rebuild(IPlotDoc& doc);
  // Drops the filtered column and takes the display unit of the full one.
  void Reset();
  // Copies the rows of the mediator's row ranges when a filter is in force.
  void ApplyRowFilter(CDataTableCurveMediator& mediator);
  // The filtered column while there is one, else the full one (the row filter computed first).
  const Column& GetColumn(CDataTableCurveMediator& mediator);
  int GetValueCount(CDataTableCurveMediator& mediator);
  int GetAllValueCount() const;
  int GetAllValues(std::vector<double>& out) const;
  // A window of the rows shown: real parts (or real values) and imaginary parts from the
  // first row on, at most count of them; answers how many.
  int GetValues(std::vector<double>& re, std::vector<double>& im, int first, int count,
                CDataTableCurveMediator& mediator);
  bool IsReal() const;
  // First and last value of a real, non-empty full column.
  bool GetRange(double& first, double& last) const;
  // Minimum and maximum of a real, non-empty filtered column.
  bool GetLocalRange(double& min, double& max) const;
  void Clear();

  const Column& GetFullColumn() const { return *m_full; }
  bool AreSweepsIdentical() const { return m_sweepsIdentical; }
  bool IsFilteredValid() const { return m_filteredValid; }
  Units::FullUnitType GetDisplayUnits() const { return m_displayUnit; }

 private:
  // Sorts the values of the full column, the last `added` of them just appended, and keeps one
  // value of each group that is equal within the tolerance (the smallest).
  void SortAndMerge(std::size_t added);
  void MakeColumns(bool real);

  std::unique_ptr<Column> m_full;
  std::unique_ptr<Column> m_filtered;
  bool m_filteredValid = false;
  bool m_sweepsIdentical = true;
  std::list<IPlotDataSource*> m_curves;
  Units::FullUnitType m_displayUnit = Units::knone;
};
