/*
 * Defines the destructor that derived x-marker managers call.
 */
#include "plot/IXMarkerMgr.h"

IXMarkerMgr::~IXMarkerMgr() = default;
