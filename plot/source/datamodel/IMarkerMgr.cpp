/*
 * Defines the destructor that derived marker managers call.
 */
#include "plot/IMarkerMgr.h"

IMarkerMgr::~IMarkerMgr() = default;
