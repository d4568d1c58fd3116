#pragma once
// The rows of an eye density cloud's colouring, shared by the eye curve's server and the eye
// diagram's composite cloud: the colour map type (a cloud never offers "Uniform"), the number of
// colours, the spectrum, the map colour and, when asked, the cloud's transparency.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class CPlotVelmarCommandInfo;
class EyeCloudRenderAttribute;
class Property;
class PropList;

namespace EyeCloudPropUtil {

// The change flags recorded against the id an edit is applied with.
inline constexpr unsigned kColorMapTypeFlag = 1;
inline constexpr unsigned kNumColorsFlag = 2;
inline constexpr unsigned kColorSpectrumFlag = 3;
inline constexpr unsigned kCloudColorFlag = 4;

// The name at a menu position; empty outside the list.
PLOT_API AString NameAt(const std::vector<AString>& names, int position);

// "Cloud", "Transparency" (withTransparency), "Colormap Type", "Num. Colors", "Color Spectrum",
// "Color Map Color". The read-only switch greys the type and transparency; unless it or listAll
// is on, only the rows the map type uses are editable.
PLOT_API void AddCloudProps(PropList& list, const EyeCloudRenderAttribute& cloud, bool readOnly,
                            bool listAll, bool withTransparency);
// Applies the cloud rows among props in order, recording their flags against id and owner;
// true when any row changed the cloud.
PLOT_API bool ApplyCloudProps(const std::vector<Property*>& props, EyeCloudRenderAttribute& cloud,
                              long id, CPlotVelmarCommandInfo* record, long ownerID);

}  // namespace EyeCloudPropUtil
