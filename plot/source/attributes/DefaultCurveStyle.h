#pragma once
// The look a new curve gets from its running number: a line colour, a symbol colour and a
// symbol, taken from fixed rotations so that neighbouring curves differ.
#include "plot/ECurveSymbol.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class CurveRenderAttribute;

// Forward: palette entry index mod 13 (the line colour). Backward: entry 13 - index mod 13
// (the symbol colour). A negative index is reported and taken as 0.
PLOT_API COLORREF GetDefaultCurveColor(int index, bool forward);
// Odd index: (index mod 8) + 1, a solid symbol; even: 17 - index mod 8, a hollow one. A negative
// index is reported and taken as 0.
PLOT_API ECurveSymbol GetDefaultCurveSymbol(int index);
// Gives the attribute the line colour, symbol and symbol colour of the index.
PLOT_API void ApplyDefaultCurveStyle(CurveRenderAttribute& attribute, int index);
