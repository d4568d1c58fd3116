#include "plot/ICartesianLayoutManager.h"

ICartesianLayoutManager::~ICartesianLayoutManager() = default;
