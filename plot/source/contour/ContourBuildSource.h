#pragma once
// The temporary curve source through which a contour builder runs one coordinate list through
// the plot's curve build: n X and n Y values with the names and units of the contour's columns,
// curve name "Build" and host value -1. It is never registered with a document.
#include <memory>
#include <vector>

#include "plot/ICurveDataSource.h"
#include "plot/PlotApi.h"

class PLOT_API ContourBuildSource : public ICurveDataSource {
 public:
  ContourBuildSource(const std::vector<double>& x, Units::FullUnitType xUnit,
                     const std::vector<double>& y, Units::FullUnitType yUnit);
  ~ContourBuildSource() override;
  ContourBuildSource(const ContourBuildSource&) = delete;
  ContourBuildSource& operator=(const ContourBuildSource&) = delete;

  // --- ICurveDataSource
  AString GetTraceName() const override { return L"Build"; }
  Units::FullUnitType GetYUnits() const override;
  AString GetXName() const override { return L"X"; }
  Units::FullUnitType GetXUnits() const override;
  const AString& GetFirstTraceText() const override { return m_text; }
  long GetTraceTag() const override { return -1; }
  const AString& GetSecondTraceText() const override { return m_text; }
  unsigned GetPointCount() const override;
  const DoubleColumn* GetXColumn() const override { return m_pXCol.get(); }
  const Column* GetYColumn() const override;
  const CharColumn* GetInterpolationColumn() const override { return nullptr; }

  // --- IPlotDataSource: a visit of nothing; nothing saved.
  void Accept(IPlotDataSourceVisitor&) override {}
  long GetID() const override;
  void SetID(long) override {}
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  AString GetItemName() const override { return L"ContourBuildSource"; }
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  std::unique_ptr<DoubleColumn> m_pXCol;
  std::unique_ptr<DoubleColumn> m_pYCol;
  AString m_text;
};
