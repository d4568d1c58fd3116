#pragma once
// The point markers and delta markers as the plot kinds and the tables see them; MarkerMgr,
// which the data manager owns, implements it.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IMarkerDataSource;
class IMarkerLegendDataSource;
class IPlotDoc;

class PLOT_API IMarkerMgr {
 public:
  virtual ~IMarkerMgr();
  // Point markers only; null when there is none with the id.
  virtual IMarkerDataSource* GetMarkerDataSourceByID(long id) const = 0;
  virtual AString GetMarkerNameByID(long id) const = 0;
  // The first marker so named, ignoring case.
  virtual long GetMarkerIDByName(const AString& name) const = 0;
  // Appends the names in source order; answers the vector's new size.
  virtual int GetMarkers(std::vector<AString>& names) const = 0;
  // Replaces the vector with the attached markers of the curve; answers their number.
  virtual int GetMarkersOnCurve(std::vector<long>& ids, long curveID) const = 0;
  // The marker and delta-marker tables while the plot has markers (delta markers), else null.
  virtual IMarkerLegendDataSource* GetMarkerLegend() const = 0;
  virtual IMarkerLegendDataSource* GetDeltaMarkerLegend() const = 0;
  virtual void RefreshOutput(IPlotDoc& doc) = 0;
};
