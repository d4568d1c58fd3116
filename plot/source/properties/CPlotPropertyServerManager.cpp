#include "properties/CPlotPropertyServerManager.h"

CPlotPropertyServerManager::CPlotPropertyServerManager(IPlotDoc& doc) : m_doc(doc) {}

CPlotPropertyServerManager::~CPlotPropertyServerManager() { CleanUp(); }

// Nothing is registered with the property window until selections are shown there.
void CPlotPropertyServerManager::UnregisterFromPropertyWindow() {}

void CPlotPropertyServerManager::CleanUp() {}
