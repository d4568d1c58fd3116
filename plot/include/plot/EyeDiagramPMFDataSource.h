#pragma once
// One statistical eye trace: a probability grid over X (time) and Y (amplitude) handed in by the
// host. The grid is stored flat in the probability column; its dimensions are the lengths of
// the X and Y columns. The X and Y ranges are the first and last values handed in (the host
// delivers them in increasing order; nothing reorders them). Only the curve id is saved: the
// host sends the data again after a project is read.
#include <memory>

#include "plot/BaseEyeDiagramDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/PlotApi.h"

class IProgressMonitor;

class PLOT_API EyeDiagramPMFDataSource : public BaseEyeDiagramDataSource, public ICurveDataSource {
 public:
  explicit EyeDiagramPMFDataSource(long id);
  ~EyeDiagramPMFDataSource() override;
  EyeDiagramPMFDataSource(const EyeDiagramPMFDataSource&) = delete;
  EyeDiagramPMFDataSource& operator=(const EyeDiagramPMFDataSource&) = delete;

  // Replaces names, tag, ranges and the three columns (X and probabilities in unit 90, Y in
  // the given unit), all three loaded in one loading scope. The monitor is not used.
  void SetPMFData(const AString& firstName, const AString& curveName, const AString& thirdName,
                  const double* x, unsigned xCount, const double* y, unsigned yCount,
                  const double* probabilities, unsigned pCount, Units::FullUnitType yUnit,
                  long value, IProgressMonitor* monitor);

  // The name of the grid's X values, which titles the X axis: the sweep's name the owner gives
  // ("x" until one is given).
  void SetXName(const AString& name) { m_xName = name; }

  // The host's curve id of the trace, saved as "CurveID"; id::invalidID until it is given.
  long GetCurveID() const { return m_curveID; }
  void SetCurveID(long curveID) { m_curveID = curveID; }
  // First and last X (and Y) value of the last data set; quiet NaN without values.
  double GetXMin() const { return m_xMin; }
  double GetXMax() const { return m_xMax; }
  double GetYMin() const { return m_yMin; }
  double GetYMax() const { return m_yMax; }
  const DoubleColumn* GetProbabilityColumn() const { return m_pProbCol.get(); }

  // --- ICurveDataSource
  AString GetTraceName() const override { return m_curveName; }
  Units::FullUnitType GetYUnits() const override;
  AString GetXName() const override { return m_xName; }
  Units::FullUnitType GetXUnits() const override;
  const AString& GetFirstTraceText() const override { return m_firstName; }
  long GetTraceTag() const override { return m_value; }
  const AString& GetSecondTraceText() const override { return m_thirdName; }
  // A grid has no single point count: reported; 0.
  unsigned GetPointCount() const override;
  const DoubleColumn* GetXColumn() const override { return m_pXCol.get(); }
  const Column* GetYColumn() const override;
  const CharColumn* GetInterpolationColumn() const override { return nullptr; }

  // --- Eye and general dispatch: an eye visitor is led to VisitOther, any other visitor sees
  // the curve-source face.
  void AcceptEye(IEyeDiagramDataSourceVisitor& visitor) override;
  void Accept(IPlotDataSourceVisitor& visitor) override;

  // --- Blocks: "EyeDIagramPMFDataSource" holding "CurveID".
  AString GetItemName() const override { return L"EyeDIagramPMFDataSource"; }
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  long m_curveID;
  double m_xMin;
  double m_xMax;
  double m_yMin;
  double m_yMax;
  std::unique_ptr<DoubleColumn> m_pXCol;
  std::unique_ptr<DoubleColumn> m_pYCol;
  std::unique_ptr<DoubleColumn> m_pProbCol;
  AString m_xName;
  AString m_curveName;
  AString m_firstName;
  AString m_thirdName;
  long m_value;
};
