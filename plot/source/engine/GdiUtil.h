#pragma once
// Helpers that work on GDI beside the render contexts: rectangle scaling, contrast colours,
// colour bytes and the animated zoom rectangle of disappearing legends.
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class CDC;

// Each coordinate times the factor, truncated toward zero.
PLOT_API void ScaleRect(RECT& rect, double factor);
// Red, green and blue combined by exclusive or; the top byte is 0.
PLOT_API COLORREF XorColors(COLORREF a, COLORREF b);
// The red, green and blue bytes of a colour as it lies in memory.
PLOT_API void GetRGBBytes(BYTE& red, BYTE& green, BYTE& blue, const BYTE* colorRecord);
// Ten inverted frames from one rectangle toward the other, each drawn and erased again, so the
// screen ends as it was (blocks for about 300 ms).
PLOT_API void AnimateZoomRect(CDC* dc, const RECT& from, const RECT& to);
