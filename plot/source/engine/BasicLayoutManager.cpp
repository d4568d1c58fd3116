#include "engine/BasicLayoutManager.h"

BasicLayoutManager::BasicLayoutManager(IPlotDoc* doc, IPlotRefreshContext* context)
    : BaseLayoutManager(doc, context) {}

BasicLayoutManager::~BasicLayoutManager() = default;
