#pragma once
// The look rows of the data table: its body and header-row fonts, the header rows' background
// (where asked), and the background, border and grid of CPlotPropertyServer's table rows.
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"

class CTableRenderAttribute;
class PropList;

namespace TablePropUtil {

// "Font", "Header Row Font", "Header Row Back Color" (only with the header background), "Back
// Color", "Border Color", "Border Width", "Grid Color", "Grid Line Width".
PLOT_API void AddTableLookProps(PropList& list, const CTableRenderAttribute& table,
                                bool withHeaderBackground);
// The changed rows of those names into the table; true when any of them was met (a width only
// when its number reads).
PLOT_API bool ApplyTableLookProps(const CPlotPropertyServer::Props& props,
                                  CTableRenderAttribute& table);

}  // namespace TablePropUtil
