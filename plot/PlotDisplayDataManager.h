#pragma once
// The plot's data model: the data sources, their ids, the attribute stores and the marker,
// note and x-marker managers. One manager may serve several documents; each document registers
// itself once its display-type manager exists and deregisters when it is destroyed.
#include <vector>

#include "plot/PlotApi.h"

class IPlotDefaults;
class IPlotDoc;
class IPlotOwner;

class PLOT_API PlotDisplayDataManager {
 public:
  // The owner and the host's plot defaults may be null.
  PlotDisplayDataManager(IPlotOwner* owner, const IPlotDefaults* defaults);
  virtual ~PlotDisplayDataManager();
  PlotDisplayDataManager(const PlotDisplayDataManager&) = delete;
  PlotDisplayDataManager& operator=(const PlotDisplayDataManager&) = delete;

  IPlotOwner* GetIPlotOwner() const { return m_pIPlotOwner; }
  void SetIPlotOwner(IPlotOwner* owner) { m_pIPlotOwner = owner; }
  const IPlotDefaults* GetPlotDefaults() const { return m_pPlotDefaults; }

  // Managed documents: synchronisation, refresh and undo reach each of them. Registering a
  // document twice keeps one entry; stopping an unknown one does nothing.
  void StartManagingPlotDoc(IPlotDoc& doc);
  void StopManagerPlotDoc(IPlotDoc& doc);
  const std::vector<IPlotDoc*>& GetManagedPlotDocs() const { return m_managedDocs; }

 private:
  IPlotOwner* m_pIPlotOwner;
  const IPlotDefaults* m_pPlotDefaults;
  std::vector<IPlotDoc*> m_managedDocs;
};
