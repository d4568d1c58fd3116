#include "plot/PlotDisplayDataManager.h"

#include <algorithm>

PlotDisplayDataManager::PlotDisplayDataManager(IPlotOwner* owner, const IPlotDefaults* defaults)
    : m_pIPlotOwner(owner), m_pPlotDefaults(defaults) {}

PlotDisplayDataManager::~PlotDisplayDataManager() = default;

void PlotDisplayDataManager::StartManagingPlotDoc(IPlotDoc& doc) {
  if (std::find(m_managedDocs.begin(), m_managedDocs.end(), &doc) == m_managedDocs.end())
    m_managedDocs.push_back(&doc);
}

void PlotDisplayDataManager::StopManagerPlotDoc(IPlotDoc& doc) {
  m_managedDocs.erase(std::remove(m_managedDocs.begin(), m_managedDocs.end(), &doc),
                      m_managedDocs.end());
}
