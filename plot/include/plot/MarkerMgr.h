#pragma once
// The point markers and delta markers of a plot, reached by name and id. The markers themselves
// are data sources of the display data manager; this manager answers queries about them (each
// query looks at the sources afresh), runs the scripted marker commands, owns the marker table
// and the delta-marker table while the plot has markers (delta markers) and keeps them filled.
#include <list>
#include <memory>
#include <vector>

#include "kxcore/command/VelmarCommandError.h"
#include "kxcore/string/AString.h"
#include "plot/IMarkerMgr.h"
#include "plot/PlotApi.h"

class CMarkerLegendDataSource;
class IDeltaMarkerDataSource;
class IMarkerDataSource;
class IMarkerLegendDataSource;
class IPlotDataSource;
class IPlotDoc;
class IPlotVelmarCommandInfo;
class PlotDisplayDataManager;
class VelmarCommand;

class PLOT_API MarkerMgr : public IMarkerMgr {
 public:
  explicit MarkerMgr(PlotDisplayDataManager& dataMgr);
  // The tables are owned: a copy would delete them twice.
  MarkerMgr(const MarkerMgr&) = delete;
  MarkerMgr& operator=(const MarkerMgr&) = delete;
  ~MarkerMgr() override;

  // --- Scripted commands; on failure the error text may be written.
  VelmarCommandError AddMarker(AString& error, const AString& name, const AString& position,
                               const AString& value);
  VelmarCommandError AddDeltaMarker(AString& error, const AString& name1, const AString& position1,
                                    const AString& value1, const AString& name2,
                                    const AString& position2, const AString& value2);
  VelmarCommandError EditMarker(AString& error, const AString& name, const AString& position,
                                const AString& value);
  VelmarCommandError ClearAllMarkers(AString& error);

  // --- Queries (null, "", id::invalidID or 0 when nothing is found)
  IMarkerLegendDataSource* GetMarkerLegend() const override;
  IMarkerLegendDataSource* GetDeltaMarkerLegend() const override;
  // Point markers only.
  AString GetMarkerNameByID(long id) const override;
  IMarkerDataSource* GetMarkerDataSourceByID(long id) const override;
  // The first marker so named, ignoring case.
  long GetMarkerIDByName(const AString& name) const override;
  // Appends the names in source order; answers the vector's new size.
  int GetMarkers(std::vector<AString>& names) const override;
  // Replaces the vector with the attached markers of the curve; answers their number.
  int GetMarkersOnCurve(std::vector<long>& ids, long curveID) const override;
  IMarkerDataSource* DoesMarkerAlreadyExist(const IMarkerDataSource& marker) const;
  IDeltaMarkerDataSource* DoesDeltaMarkerAlreadyExist(const IDeltaMarkerDataSource& delta) const;

  // --- Edits and synchronisation
  // Deletes every marker and delta marker in one call of the data manager, under the command.
  bool OnDeleteAllMarkers(VelmarCommand* command);
  // Creates, fills or deletes the two tables; with a record, each half runs only when the
  // record lists markers (delta markers) added or removed for the owner.
  void SynchronizeMarkerLegend(IPlotVelmarCommandInfo* record);
  void SynchronizeMarkersAndMarkerTables();
  void RefreshOutput(IPlotDoc& doc) override;
  // Places markers of older projects on their curves (the first served document resolves).
  void SynchronizeTranslatedMarkers();

 private:
  PlotDisplayDataManager& m_dataMgr;
  std::unique_ptr<CMarkerLegendDataSource> m_pMarkerLegend;
  std::unique_ptr<CMarkerLegendDataSource> m_pDeltaMarkerLegend;
  // Not placed yet; the list owns its entries until they are placed.
  std::list<IPlotDataSource*> m_translatedMarkers;
};
