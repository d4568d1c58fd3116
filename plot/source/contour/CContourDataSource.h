#pragma once
// The data of one contour trace as the host hands it in: X, Y and value columns with their
// names and units. Only the id is saved: the host sends the data again after a project is
// read. Grid consistency (nz = nx * ny) is checked by those who walk the grid.
#include <memory>
#include <vector>

#include "plot/IContourDataSource.h"
#include "plot/PlotApi.h"

class IProgressMonitor;

class PLOT_API CContourDataSource : public IContourDataSource {
 public:
  explicit CContourDataSource(long id);
  ~CContourDataSource() override;
  CContourDataSource(const CContourDataSource&) = delete;
  CContourDataSource& operator=(const CContourDataSource&) = delete;

  // Replaces texts, host value and the three columns (all loaded in one loading scope). The X
  // column is always unitless (90), whatever the host gives.
  void SetContourData(const AString& firstText, const AString& curveName, const AString& valueName,
                      const std::vector<double>& x, const std::vector<double>& y,
                      const std::vector<double>& values, Units::FullUnitType yUnit,
                      Units::FullUnitType valueUnit, long hostValue, IProgressMonitor* monitor);

  // The name of the grid's X values, which titles the X axis: the sweep's name the owner gives
  // ("x" until one is given).
  void SetXName(const AString& name) { m_xName = name; }

  // --- ICurveDataSource
  AString GetTraceName() const override { return m_curveName; }
  Units::FullUnitType GetYUnits() const override;
  AString GetXName() const override { return m_xName; }
  Units::FullUnitType GetXUnits() const override;
  const AString& GetFirstTraceText() const override { return m_firstText; }
  long GetTraceTag() const override { return m_hostValue; }
  const AString& GetSecondTraceText() const override { return m_thirdText; }
  // A grid has no single point count: 0.
  unsigned GetPointCount() const override { return 0; }
  const DoubleColumn* GetXColumn() const override { return m_pXCol.get(); }
  const Column* GetYColumn() const override;
  // Not kept for contours: reported; null.
  const CharColumn* GetInterpolationColumn() const override;

  // --- IContourDataSource
  const AString& GetValueName() const override { return m_valueName; }
  Units::FullUnitType GetValueUnits() const override;
  const DoubleColumn* GetValueColumn() const override { return m_pValueCol.get(); }
  unsigned GetNx() const override;
  unsigned GetNy() const override;
  unsigned GetNz() const override;
  void Accept(IContourDataSourceVisitor& visitor) override;

  // --- IPlotDataSource: the curve visit; "ContourDataSource" holding "CurveID".
  void Accept(IPlotDataSourceVisitor& visitor) override;
  long GetID() const override { return m_id; }
  void SetID(long id) override { m_id = id; }
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  AString GetItemName() const override { return L"ContourDataSource"; }
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  long m_id;
  std::unique_ptr<DoubleColumn> m_pXCol;
  std::unique_ptr<DoubleColumn> m_pYCol;
  std::unique_ptr<DoubleColumn> m_pValueCol;
  AString m_xName;
  AString m_curveName;
  AString m_valueName;
  AString m_firstText;
  AString m_thirdText;
  long m_hostValue;
};
