#include "stacked/BaseStackedDisplayTypeManager.h"

BaseStackedDisplayTypeManager::BaseStackedDisplayTypeManager(IPlotDoc& doc)
    : BaseDisplayTypeManager(doc) {}

BaseStackedDisplayTypeManager::~BaseStackedDisplayTypeManager() = default;
