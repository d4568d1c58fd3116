#pragma once
// Checks a new or edited marker, or a delta marker with its two markers, before a command may
// run: visit the markers first, then the delta marker, then read IsValid. Every failed check
// posts its message, with the names it is about, and clears the valid flag; checks go on after a
// failure. A check whose
// service (name server, curve manager, coordinate service) was not given is skipped.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/PlotApi.h"

class ICurveManager;
class IPlotCoordinate;
class IPlotDisplayDataManager;
class VelmarNameServer;

class PLOT_API CPlotDataSourceValidator : public IPlotDataSourceVisitor {
 public:
  CPlotDataSourceValidator(VelmarNameServer* nameServer, bool checkUniqueness);
  CPlotDataSourceValidator();
  CPlotDataSourceValidator(VelmarNameServer* nameServer, const IPlotCoordinate* coordinate,
                           const ICurveManager* curveManager, IPlotDisplayDataManager* dataMgr,
                           bool checkUniqueness);
  ~CPlotDataSourceValidator() override;

  bool IsValid() const { return m_bValid; }

  // An attached marker whose value is of another unit family than its curve's sweep, or lies
  // beyond the sweep's data; arguments: the marker's name, its value, the curve, and the
  // sweep's unit family or its data's extent.
  static constexpr int kMarkerValueNotOnSweep = 45196;

  void VisitTraceCharacteristics(ITraceCharacteristicsDataSource&) override {}
  void VisitHeader(IPlotHeaderDataSource&) override {}
  void VisitMarkerLegend(IMarkerLegendDataSource&) override {}
  void VisitDeltaMarker(IDeltaMarkerDataSource& source) override;
  void VisitMarker(IMarkerDataSource& source) override;
  void VisitLegend(ILegendDataSource&) override {}
  void VisitCurve(ICurveDataSource&) override {}
  void VisitStage(IStageDataSource&) override {}
  void VisitNote(INoteDataSource&) override {}

 private:
  // Every message names what it is about: one argument, or two.
  void Fail(int messageID, const AString& arg0, const AString& arg1 = AString(), int numArgs = 1);
  void Fail(int messageID, const std::vector<AString>& args);
  void CheckSweepValue(const IMarkerDataSource& marker, const AString& curve);
  void CheckUnits(const IMarkerDataSource& first, const IMarkerDataSource& second);

  bool m_bValid = true;
  bool m_bCheckUniqueness = false;
  VelmarNameServer* m_pNameServer = nullptr;
  const IPlotCoordinate* m_pCoordinate = nullptr;
  const ICurveManager* m_pCurveManager = nullptr;
  IPlotDisplayDataManager* m_pDataMgr = nullptr;
  IMarkerDataSource* m_pFirstMarker = nullptr;
  IMarkerDataSource* m_pSecondMarker = nullptr;
};
