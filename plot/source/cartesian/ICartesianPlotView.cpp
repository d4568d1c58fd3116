/*
 * Holds the view interface's destructor definition, which does nothing extra.
 */
#include "plot/ICartesianPlotView.h"

ICartesianPlotView::~ICartesianPlotView() = default;
