#pragma once
// The stock item names of the data sources and drawings, by kind; an unknown kind reports an
// internal check and gives "".
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

PLOT_API AString GetPlotItemName(int kind);       // 0 "Header" .. 4 "DeltaMarkerLegend"
PLOT_API AString GetCartesianItemName(int kind);  // 0 "AxisX" .. 6 "XYHorizScroller"
PLOT_API AString GetPolarItemName(int kind);      // 0 "RhoAxis", "PolarGrid", "CircleAxis"
PLOT_API AString GetEyeItemName(int kind);        // 0 "EyeHistogram", "EyeMask", "EyeCompositePMF"
PLOT_API AString GetDataTableItemName(int kind);  // 0 "DataTable", "PrimarySweep"

// The Cartesian item kind of the horizontal scroller ("XYHorizScroller").
inline constexpr int kScrollerItemKind = 6;

// Stock sources of none of the kinds above; they keep no settings of their own, only drawings.
// A row's range mask and an eye half's full-signal overlay are named after their row or half.
inline constexpr const wchar_t* kScrollerLayoutItemName = L"XYHorizScrollerLayout";
inline constexpr const wchar_t* kRangeMaskItemName = L"RangeMask";
inline constexpr const wchar_t* kXMarkerIntersectionItemName = L"CartesianMarkerIntersectionDS";
inline constexpr const wchar_t* kDigitalGridItemName = L"Digital::Grid";
inline constexpr const wchar_t* kFullSignalOverlayItemName = L"FullSignalOverlay";
