#include "plot/ICartesianXMarkerLayoutDrawing.h"

ICartesianXMarkerLayoutDrawing::~ICartesianXMarkerLayoutDrawing() = default;
