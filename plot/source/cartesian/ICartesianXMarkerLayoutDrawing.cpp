/*
 * Provides the x-marker layout face's defaulted destructor outside the header.
 */
#include "cartesian/ICartesianXMarkerLayoutDrawing.h"

ICartesianXMarkerLayoutDrawing::~ICartesianXMarkerLayoutDrawing() = default;
