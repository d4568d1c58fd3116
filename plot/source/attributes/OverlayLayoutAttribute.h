#pragma once
// The class is public so that the engine can place overlays and size the header.
#include "plot/OverlayLayoutAttribute.h"
