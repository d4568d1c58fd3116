#pragma once
// The data of one curve of one trace: X, Y and interpolation columns of the host's data store.
// Only the id is saved; the host refills the columns after a project is read.
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "plot/ICurveDataSource.h"
#include "plot/PlotApi.h"

class ArcParam;
class CircleParam;
class IProgressMonitor;
class PlotDisplayDataManager;
class RegionParam;
template <class T>
class AComplex;
namespace val {
enum ParameterType : int;
}

class PLOT_API CurveDataSource : public ICurveDataSource {
 public:
  // The source-list reader makes one with id::invalidID; the wrapper with a fresh id.
  CurveDataSource(const long& id, PlotDisplayDataManager* owner);
  ~CurveDataSource() override;
  CurveDataSource(const CurveDataSource&) = delete;
  CurveDataSource& operator=(const CurveDataSource&) = delete;

  // --- ICurveDataSource
  AString GetTraceName() const override;
  Units::FullUnitType GetYUnits() const override;
  AString GetXName() const override { return m_xName; }
  Units::FullUnitType GetXUnits() const override;
  const AString& GetFirstTraceText() const override { return m_firstTraceText; }
  long GetTraceTag() const override { return m_traceTag; }
  const AString& GetSecondTraceText() const override { return m_secondTraceText; }
  unsigned GetPointCount() const override;
  const DoubleColumn* GetXColumn() const override { return m_pXCol.get(); }
  const Column* GetYColumn() const override { return m_pYCol.get(); }
  const CharColumn* GetInterpolationColumn() const override { return m_pInterpCol.get(); }

  // --- IPlotDataSource
  AString GetItemName() const override;
  void Accept(IPlotDataSourceVisitor& visitor) override;
  long GetID() const override { return m_id; }
  void SetID(long id) override { m_id = id; }
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  // Block "CurveDataSource" with "CurveID" only (kept while scripting too).
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

  const AString& GetYName() const { return m_yName; }

  // The Y values of one fill: one pointer, of the Y column's kind (real, complex, circle, arc,
  // region, integer or character; enum signals go through SetEnumCurveData).
  using YValues =
      std::variant<const double*, const AComplex<double>*, const CircleParam*, const ArcParam*,
                   const RegionParam*, const std::int32_t*, const char*>;

  // Fill the columns. The Y column must already be of the values' kind
  // (ColumnTypeModifier::EnsureColumn); otherwise only the names, texts and tag change.
  void SetCurveData(unsigned count, const double* x, const AString& xName,
                    Units::FullUnitType xUnit, YValues y, const AString& yName,
                    Units::FullUnitType yUnit, const AString& text1, long tag, const AString& text2,
                    IProgressMonitor* monitor);
  // Real Y with both columns taking the host's values as shared storage, not copies; x and y
  // are of the same size (the Y column must be real; otherwise only the names, texts and tag
  // change).
  void ShareCurveData(std::shared_ptr<const std::vector<double>> x, const AString& xName,
                      Units::FullUnitType xUnit, std::shared_ptr<const std::vector<double>> y,
                      const AString& yName, Units::FullUnitType yUnit, const AString& text1,
                      long tag, const AString& text2, IProgressMonitor* monitor);
  // Enum signals (kind 15): integer values and the name of their enum.
  void SetEnumCurveData(unsigned count, const double* x, const AString& xName,
                        Units::FullUnitType xUnit, const std::int32_t* y, const AString& yName,
                        Units::FullUnitType yUnit, const AString& text1, const AString& enumName,
                        long tag, const AString& text2, IProgressMonitor* monitor);

  void SetInterpolationData(unsigned count, const char* values);
  void ClearInterpolationData();

 private:
  friend class ColumnTypeModifier;
  // Takes the names, texts and tag; the Y column when it is a ColumnT of the kind (asserted
  // otherwise: null).
  template <class ColumnT>
  ColumnT* TakeTexts(val::ParameterType kind, const AString& xName, const AString& yName,
                     const AString& text1, long tag, const AString& text2);
  template <class T>
  void DoSetCurveData(val::ParameterType kind, unsigned count, const double* x,
                      const AString& xName, Units::FullUnitType xUnit, const T* y,
                      const AString& yName, Units::FullUnitType yUnit, const AString& text1,
                      long tag, const AString& text2, IProgressMonitor* monitor);

  long m_id;
  std::unique_ptr<DoubleColumn> m_pXCol;
  std::unique_ptr<Column> m_pYCol;
  std::unique_ptr<CharColumn> m_pInterpCol;
  AString m_yName;
  AString m_xName;
  AString m_firstTraceText;
  AString m_secondTraceText;
  long m_traceTag;
  PlotDisplayDataManager* m_pOwner;
};

// Gives a curve source's columns the kinds a trace needs; a column of the right kind keeps its
// contents.
class PLOT_API ColumnTypeModifier {
 public:
  static void EnsureColumn(CurveDataSource& ds, val::ParameterType xKind, val::ParameterType yKind);
};
