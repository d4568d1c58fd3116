#pragma once
// What the host reads of a digital plot's rows: the value texts a row's drawing holds, per
// render segment, in the row's own representation.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IPlotDoc;

namespace DigitalRowAccess {

// The texts of the digital row that draws the source (filled in the row's representation when
// empty); false when the plot draws no digital row for it.
PLOT_API bool GetLiteralTexts(IPlotDoc& doc, long sourceID, std::vector<std::vector<AString>>& out);

}  // namespace DigitalRowAccess
