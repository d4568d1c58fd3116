#pragma once
// The command ids of the plot's menus. The document handles them in its message map, the view
// the ones it answers itself, and the command target the host routes the same menus to lists
// the ones it passes on. Below them, the menu resources that more than one menu is built from.
#include "win32/WinTypes.h"

namespace plotcmd {

// The host's hide-selection commands, which the 3D view library's document also handles.
inline constexpr UINT kHideSelectionAllViews = 41071;
inline constexpr UINT kHideSelectionActiveView = 41072;
inline constexpr UINT kAddNote = 45102;
inline constexpr UINT kProperties = 45103;
inline constexpr UINT kMarkerMode = 45106;
inline constexpr UINT kEndMarkerMode = 45107;
inline constexpr UINT kDeltaMarkerMode = 45108;
inline constexpr UINT kAccumulate = 45110;
inline constexpr UINT kNextPeak = 45112;
inline constexpr UINT kNextMinimum = 45113;
inline constexpr UINT kPreviousPeak = 45114;
inline constexpr UINT kPreviousMinimum = 45116;
inline constexpr UINT kAddMaximum = 45117;
inline constexpr UINT kAddMinimum = 45118;
inline constexpr UINT kNextDataPoint = 45159;
inline constexpr UINT kPreviousDataPoint = 45160;
inline constexpr UINT kNextCurve = 45161;
inline constexpr UINT kPreviousCurve = 45162;
inline constexpr UINT kClearAll = 45163;
inline constexpr UINT kCopyImage = 45170;
inline constexpr UINT kGotoStart = 45559;
inline constexpr UINT kGotoEnd = 45563;
inline constexpr UINT kExportEyeMaskViolation = 45565;
inline constexpr UINT kExportLegend = 45701;
inline constexpr UINT kExportMarkerTable = 45702;
inline constexpr UINT kExportDeltaMarkerTable = 45703;
inline constexpr UINT kEditClear = 57632;
inline constexpr UINT kSelectAll = 57642;

}  // namespace plotcmd

namespace plotmenu {

inline constexpr UINT kEndMarker = 45160;
inline constexpr UINT kEdit = 45169;
inline constexpr UINT kCopy = 45527;
inline constexpr UINT kTraceCharacteristics = 45531;
inline constexpr UINT kPlotMain = 45534;
inline constexpr UINT kSeparator = 45535;
inline constexpr UINT kDataTable = 45573;
inline constexpr UINT kDataTableColumn = 45575;
// The items of the plot's menus that the marker operations and the edit items are inserted at.
inline constexpr UINT kMarkerPlaceHolder = 45570;
inline constexpr UINT kEditPlaceHolder = 45526;

}  // namespace plotmenu
