/*
 * Gives drawings a default screen layout step that does nothing and answers true.
 */
#include "plot/IPlotDrawing.h"

bool IPlotDrawing::LayoutForScreen(IDraw3DDevice*, IPlotRefreshContext*) { return true; }
