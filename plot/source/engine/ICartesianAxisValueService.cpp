/*
 * The destructor body lives here; each implementation's destructor ends in it.
 */
#include "plot/ICartesianAxisValueService.h"

ICartesianAxisValueService::~ICartesianAxisValueService() = default;
