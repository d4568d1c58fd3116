/*
 * Gives the layout exchange interface its defaulted, out-of-line virtual destructor.
 */
#include "cartesian/ICartesianLayoutManager.h"

ICartesianLayoutManager::~ICartesianLayoutManager() = default;
