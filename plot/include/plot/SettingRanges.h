#pragma once
// The one range of each integer or decimal setting a user, a script or a saved plot can set,
// with the message that refuses a value outside it. Property rows, verbs, the options sheet, the
// stored defaults and the saved-file readers take these settings through these ranges only; so
// do the setters, which store no value outside them. A setting saved by name (an enumeration)
// takes the indexes of its name table (plot/PlotNameTables.h), so its range follows that one
// list. Settings that only a chooser of whole numbers sets have their saved ranges beside the
// readers (attributes/SavedSettingRanges.h).
#include <cfloat>
#include <climits>

#include "plot/AttributeMessages.h"
#include "plot/CAxisScalingSettings.h"
#include "plot/CColorMapSettings.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/EnumValueRanges.h"
#include "plot/EyeCloudRenderAttribute.h"
#include "plot/PlotNameTables.h"
#include "plot/SettingRange.h"
#include "plot/StackedLayoutModeAttribute.h"

namespace SettingRanges {

namespace Msg = AttributeMessages;

// Any number an int holds: a number cell of no narrower setting.
inline constexpr SettingRange kAnyInt{INT_MIN, INT_MAX, Msg::kNumberOutOfRange};
// Line and border widths in pixels, of lines, tables and notes alike.
inline constexpr SettingRange kLineWidth{1, Msg::kMaxLineWidth, Msg::kLineWidthOutOfRange};
inline constexpr SettingRange kSymbolFrequency{1, 100000, Msg::kSymbolFrequencyBelowOne};
// The field width and precision of a number format (a wider one makes every text that long).
inline constexpr SettingRange kFieldWidth{0, 100, Msg::kNumberOutOfRange};
inline constexpr SettingRange kPrecision{0, 100, Msg::kNumberOutOfRange};
// The width the layout found for an axis's tick labels: at least one character.
inline constexpr SettingRange kTickLabelWidth{1, 100, Msg::kNumberOutOfRange};
// The division counts a host sends with an axis's range (major, then minor divisions).
inline constexpr SettingRange kAxisDivisions{0, 1000, Msg::kDivisionsOutOfRange};
// Minor divisions between two labelled ticks of a Cartesian axis.
inline constexpr SettingRange kMinorTickDivisions{1, 20, Msg::kDivisionsOutOfRange};
// The divisions of a polar chart's circle axis: majors around the circle, minors between two.
inline constexpr SettingRange kCircleMajorDivisions{4, 360, Msg::kDivisionsOutOfRange};
inline constexpr SettingRange kCircleMinorDivisions{2, 100, Msg::kDivisionsOutOfRange};
// The levels of a contour trace (the settings' own check refuses a count outside these too).
inline constexpr SettingRange kContourDivisions{
    1, static_cast<int>(CAxisScalingSettings::kMaxDivisions), Msg::kContourDivisionsOutOfRange};
// Rows of a data table's page.
inline constexpr SettingRange kDataPerPage{1, CDataTableDisplayTypeAttribute::kMaxDataPerPage,
                                           Msg::kNumberOutOfRange};
// A stack's height in pixels; below the smallest one the stack's own message says so.
inline constexpr SettingRange kStackHeight{StackedLayoutModeAttribute::kMinStackHeight, 10000,
                                           Msg::kNumberOutOfRange, Msg::kStackHeightTooSmall};
// How many unit intervals an eye's cut-and-shift overlay shows at most.
inline constexpr SettingRange kOverlayCount{1, 100000, Msg::kNumberOutOfRange};
// Colours of an eye's density cloud.
inline constexpr SettingRange kCloudColors{EyeCloudRenderAttribute::kMinNumColors,
                                           EyeCloudRenderAttribute::kMaxNumColors,
                                           Msg::kEyeNumColorsOutOfRange};
// A colour map's spectrum, by its place in the spectra's menu (the setter's index; saved as the
// toolkit's code, which counts from 1, and read as any code).
inline constexpr SettingRange kColorSpectrum{0, CColorMapSettings::kNumColorSpectra - 1,
                                             Msg::kNumberOutOfRange};
// How many earlier curves accumulate mode keeps.
inline constexpr SettingRange kAccumulateDepth{1, 1000, Msg::kNumberOutOfRange};
// A font's height (of either sign) and width in pixels.
inline constexpr SettingRange kFontHeight{1, 1000, Msg::kNumberOutOfRange};
inline constexpr SettingRange kFontWidth{0, 1000, Msg::kNumberOutOfRange};

// Settings saved by name: the index of a name in the setting's name table.
inline constexpr SettingRange kLegendDockMode{0, PlotNameTables::kNumLegendDockModeNames - 1,
                                              Msg::kNumberOutOfRange};
inline constexpr SettingRange kViewWindowMode{0, PlotNameTables::kNumViewWindowModeNames - 1,
                                              Msg::kNumberOutOfRange};
// The line style (kLineStyle), an enum value's bus contribution (kBusContribution) and its line
// height (kEnumLineHeight) are in plot/EnumValueRanges.h, where the enum display schemes below
// the attributes check them too.

// Decimal settings.
// The spacing of an axis's labelled ticks, in SI units of its quantity: above 0, and not so
// fine that it keeps no value apart from 0.
inline constexpr DecimalSettingRange kTickSpacing{DBL_MIN, DBL_MAX};
// The width of a moving view window, in SI units of the X quantity: above 0 in single precision,
// in which the axes draw. A view window without a width has none (NaN).
inline constexpr DecimalSettingRange kViewWindowWidth{FLT_MIN, DBL_MAX};
// A transparency, from 0 (opaque) to 1: of a mask, a cloud, a histogram or de-emphasised curves.
inline constexpr DecimalSettingRange kTransparency{0.0, 1.0};

}  // namespace SettingRanges
