#pragma once
// The plot document's drawing sink is the 3D view library's document sink.
#include "kxscene/drawing/IDocDrawing3DSink.h"
