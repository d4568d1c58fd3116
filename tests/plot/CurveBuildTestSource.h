/*
 * Feeds curve-building code with values given as vectors, stored in columns that the source owns.
 * The constructor makes a Y column of doubles; the static makers start from an empty one and
 * replace it with a complex or record column. Interpolation flags are optional and are added
 * afterwards. Readers receive raw pointers to these columns, valid only while the source lives and
 * the column in question is not replaced.
 */
#pragma once
// A curve data source for build tests: its own X, Y and interpolation columns, filled from
// vectors, and a Y column of any kind.
#include <memory>
#include <utility>
#include <vector>

#include "kxcore/numeric/AComplex.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/ICurveDataSource.h"

class CurveBuildTestSource : public ICurveDataSource {
 public:
  CurveBuildTestSource(std::vector<double> x, std::vector<double> y, long id = 5) : m_id(id) {
    Fill(m_x, std::move(x));
    // Filled while its concrete type is still known, since the member it moves to is a pointer to
    // the base Column.
    auto yCol = std::make_unique<DoubleColumn>();
    Fill(*yCol, std::move(y));
    m_y = std::move(yCol);
  }
  static std::unique_ptr<CurveBuildTestSource> Complex(std::vector<double> x,
                                                       std::vector<AComplex<double>> y) {
    auto source = std::make_unique<CurveBuildTestSource>(std::move(x), std::vector<double>{});
    auto yCol = std::make_unique<ComplexColumn>();
    Fill(*yCol, std::move(y));
    source->m_y = std::move(yCol);
    return source;
  }
  // A Y column of records (circles, arcs, regions) or of another kind.
  template <class ColumnT, class T>
  static std::unique_ptr<CurveBuildTestSource> WithRecords(std::vector<double> x,
                                                           std::vector<T> records) {
    // The empty Y column made here is only a placeholder, freed when the record column takes its
    // place. The source keeps the default ID of 5, so a test that needs another must call SetID.
    auto source = std::make_unique<CurveBuildTestSource>(std::move(x), std::vector<double>{});
    auto yCol = std::make_unique<ColumnT>();
    Fill(*yCol, std::move(records));
    source->m_y = std::move(yCol);
    return source;
  }
  // Until this is called GetInterpolationColumn returns null. A second call frees the earlier
  // column, so a pointer fetched before it must not be used again.
  void SetFlags(std::vector<char> flags) {
    m_flags = std::make_unique<CharColumn>();
    Fill(*m_flags, std::move(flags));
  }

  AString GetTraceName() const override { return L"t"; }
  Units::FullUnitType GetYUnits() const override { return m_y ? m_y->GetUnits() : Units::knone; }
  AString GetXName() const override { return L"x"; }
  Units::FullUnitType GetXUnits() const override { return m_x.GetUnits(); }
  const AString& GetFirstTraceText() const override { return m_text; }
  long GetTraceTag() const override { return 0; }
  const AString& GetSecondTraceText() const override { return m_text; }
  // Counted from X alone; a Y or flag column of another length is not noticed here, so the caller
  // must pass matching vectors.
  unsigned GetPointCount() const override { return static_cast<unsigned>(m_x.GetCount()); }
  const DoubleColumn* GetXColumn() const override { return &m_x; }
  const Column* GetYColumn() const override { return m_y.get(); }
  const CharColumn* GetInterpolationColumn() const override { return m_flags.get(); }
  AString GetItemName() const override { return L"CurveBuildTestSource"; }
  void Accept(IPlotDataSourceVisitor&) override {}
  long GetID() const override { return m_id; }
  void SetID(long id) override { m_id = id; }
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  io::ReadError DoDataExchange(io::CBlock&, bool) override { return io::kReadOK; }

  DoubleColumn m_x;
  std::unique_ptr<Column> m_y;
  std::unique_ptr<CharColumn> m_flags;

 private:
  template <class ColumnT, class V>
  static void Fill(ColumnT& col, V values) {
    // The scope covers the whole assignment and ends with the function, after the values are in
    // place.
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(col);
    col.SetValues(std::move(values));
  }

  long m_id;
  AString m_text;
};
