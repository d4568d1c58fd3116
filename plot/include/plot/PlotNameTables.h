#pragma once
// The name tables of the plot settings that are saved by name. Each table is built once and
// lives until exit; entry k names the value k (for the y-axis table: the value k - 1). The
// counts and read fallbacks go with the tables to io::DoDataExchangeEnum.
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

namespace PlotNameTables {

PLOT_API const AString* LineStyleNames();  // 9, fallback 0 "Solid"
inline constexpr int kNumLineStyleNames = 9;

PLOT_API const AString* TraceTypeNames();  // 14, "Continuous" ... "Digital"
inline constexpr int kNumTraceTypeNames = 14;

PLOT_API const AString* CurveSymbolNames();  // 19, "None" ... "END"
inline constexpr int kNumCurveSymbolNames = 19;

PLOT_API const AString* YAxisNames();  // 6, "Unknown" (-1) ... "Y4" (4)
inline constexpr int kNumYAxisNames = 6;
inline constexpr int kFirstYAxisValue = -1;

PLOT_API const AString* AxisScaleNames();  // "Linear", "Logarithmic"
inline constexpr int kNumAxisScaleNames = 2;

PLOT_API const AString* NumberFormatNames();  // "Auto", "Decimal", "Scientific"
inline constexpr int kNumNumberFormatNames = 3;

PLOT_API const AString* ViewWindowModeNames();  // "FullWnd", "ContMvngWnd", "StepMvngWnd"
inline constexpr int kNumViewWindowModeNames = 3;

PLOT_API const AString* LegendDockModeNames();  // "None", "Dock Right", "Dock Left"
inline constexpr int kNumLegendDockModeNames = 3;

PLOT_API const AString* ComplexFormatNames();  // "Real Imaginary", "Mag Angle"
inline constexpr int kNumComplexFormatNames = 2;

PLOT_API const AString* ParetoTypeNames();  // "No", "Min", "Max", "Value"
inline constexpr int kNumParetoTypeNames = 4;

PLOT_API const AString* DigitalRepresentationNames();  // "Binary" ... "Default"
inline constexpr int kNumDigitalRepresentationNames = 8;
inline constexpr int kDigitalRepresentationFallback = 5;  // "ASCII"

PLOT_API const AString* DigitalTraceTypeNames();  // "Digital", "Event", "Literal", "Enum"
inline constexpr int kNumDigitalTraceTypeNames = 4;

// Every table but the digital representations reads an unknown name as 0.
inline constexpr int kDefaultFallback = 0;

}  // namespace PlotNameTables
