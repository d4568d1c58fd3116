#include "properties/CPlotPropertyServerManager.h"

CPlotPropertyServerManager::CPlotPropertyServerManager(IPlotDoc& doc) : m_doc(doc) {}

CPlotPropertyServerManager::~CPlotPropertyServerManager() { CleanUp(); }

// Not yet: registering with the property window comes with showing selections there
// («property editor framework»); until then there is nothing to unregister.
void CPlotPropertyServerManager::UnregisterFromPropertyWindow() {}

void CPlotPropertyServerManager::CleanUp() {}

// Not yet: the property servers of drawings come with property editing
// («property editor framework»); until then the property window and dialog are left as they are.
void CPlotPropertyServerManager::ShowSelectionProperties(const std::list<const IPlotDrawing*>&,
                                                         bool) {}
