#pragma once
// Text forms of the plot's enumerations as the user sees them: in property menus, registry
// values and the options sheet. Texts are matched without regard to case, first match in table
// order; an unknown text gives the stated default. Values outside a table raise an internal
// check and give the stated default; nothing throws.
//
// The tables of values that saved projects also carry live with the attributes
// (plot/PlotNameTables.h); the menu-only and registry-only tables are added here.
#include <vector>

#include "kxcore/records/ParameterType.h"
#include "kxcore/string/AString.h"
#include "plot/DataRepresentationType.h"
#include "plot/DigitalTraceType.h"
#include "plot/ECurveSymbol.h"
#include "plot/ELineStyle.h"
#include "plot/ENumberFormat.h"
#include "plot/PlotApi.h"
#include "plot/PlotNameTables.h"
#include "plot/TraceType.h"

inline constexpr int NPIU_DIGITAL_TRACE_TYPE_SIZE = PlotNameTables::kNumDigitalTraceTypeNames;

namespace PlotNameTables {

// The "Trace Type" menu: "Continuous", "Discrete", "Stick Zero", "Stick Infinity", "Bar Zero",
// "Bar Infinity", "Histogram", "Step", "Stair", "Digital".
PLOT_API const AString* TraceTypeMenuNames();
inline constexpr int kNumTraceTypeMenuNames = 10;

// The "Symbol Style" menu: the eight shapes, ellipses and triangles in menu order.
PLOT_API const AString* SymbolStyleMenuNames();
inline constexpr int kNumSymbolStyleMenuNames = 8;

// Names of the stored axis defaults: "X", "Y1" ... "Y4", "Circular".
PLOT_API const AString* AxisNames();
inline constexpr int kNumAxisNames = 6;

// Names of the stored grid defaults: "Major", "Minor", "R", "X", "B", "G", "C", "A", "Nyquist".
PLOT_API const AString* GridNames();
inline constexpr int kNumGridNames = 9;

// Clipboard capture: aspect "As Shown", "Full Screen"; background "As Shown", "White".
PLOT_API const AString* ClipboardAspectNames();
PLOT_API const AString* ClipboardBackgroundNames();
inline constexpr int kNumClipboardOptionNames = 2;

// Colour spectra (codes 1 to 4) and colour map types (0 to 2).
PLOT_API const AString* ColorSpectrumNames();
inline constexpr int kNumColorSpectrumNames = 4;
PLOT_API const AString* ColorMapTypeNames();
inline constexpr int kNumColorMapTypeNames = 3;

// The position of the text in the table (case ignored), or -1.
PLOT_API int FindName(const AString* table, int count, const AString& text);

}  // namespace PlotNameTables

// Line styles. Unknown text and positions out of 0 to 8 give Solid.
PLOT_API AString LineStyleToString(ELineStyle style);
PLOT_API ELineStyle LineStyleFromMenuIndex(int position);
PLOT_API ELineStyle LineStyleFromString(const AString& text);

// Trace types by their menu text. CircData, CircReg and ArcData read "Continuous"; PhasePlane
// has no text (check, "Continuous"). Unknown text and positions give Continuous.
PLOT_API AString TraceTypeToString(TraceType type);
PLOT_API TraceType TraceTypeFromMenuIndex(int position);
PLOT_API TraceType TraceTypeFromString(const AString& text);

// Symbols as a "Symbol Style" menu position plus a fill flag. SymbolToStyleMenu takes solid
// symbols (others: check, "Box", 0); StyleMenuToSymbol makes the hollow form when asked.
PLOT_API int SymbolToStyleMenu(ECurveSymbol symbol, AString& text);
PLOT_API ECurveSymbol StyleMenuToSymbol(int position, bool hollow);
// A hollow symbol becomes the solid one of the same shape (true); others stay (false).
PLOT_API bool HollowToSolidSymbol(ECurveSymbol& symbol);
// An unknown shape text gives Box (or HollowBox).
PLOT_API ECurveSymbol SymbolFromString(const AString& text, bool hollow);

// Digital trace types; an unknown text gives Event after a check. The index must be below
// NPIU_DIGITAL_TRACE_TYPE_SIZE (else check and an empty text).
PLOT_API AString DigitalTraceTypeToString(int index);
PLOT_API DigitalTraceType DigitalTraceTypeFromString(const AString& text);

// Data representations; an unknown text gives ASCII after a check. A value outside the table
// is a check and an empty text.
PLOT_API AString DataRepresentationToString(DataRepresentationType representation);
PLOT_API DataRepresentationType GetDataRepresentationType(const AString& text);

// Number formats, complex formats (0 "Real Imaginary", 1 "Mag Angle") and pare-to modes of
// table columns (0 "No" ... 3 "Value"). Out of range: check and the first.
PLOT_API AString NumberFormatToString(ENumberFormat format);
PLOT_API ENumberFormat NumberFormatFromMenuIndex(int position);
PLOT_API AString ComplexFormatToString(int format);
PLOT_API int ComplexFormatFromMenuIndex(int position);
PLOT_API AString PareToModeToString(int mode);
PLOT_API int PareToModeFromMenuIndex(int position);

// Menu choices, appended in table order (GetDockModeNames and GetDigitalTraceTypeNames empty
// the list first).
PLOT_API void GetLineStyleNames(std::vector<AString>& names);
// The choices one of the getters below gives, as a new list.
PLOT_API std::vector<AString> MenuChoices(void (*getNames)(std::vector<AString>&));
PLOT_API void GetSymbolStyleNames(std::vector<AString>& names);
PLOT_API void GetTraceTypeNames(std::vector<AString>& names);
PLOT_API void GetNumberFormatNames(std::vector<AString>& names);
PLOT_API void GetComplexFormatNames(std::vector<AString>& names);
PLOT_API void GetPareToModeNames(std::vector<AString>& names);
PLOT_API void GetDockModeNames(std::vector<AString>& names);
// Empties the list, then the digital trace types the signal kind allows, in ascending order.
PLOT_API void GetDigitalTraceTypeNames(std::vector<AString>& names, val::ParameterType kind);
PLOT_API void GetDataRepresentationNames(std::vector<AString>& names);
// Only what the signal kind allows: enum signals everything but "ASCII", others everything
// but "Symbolic".
PLOT_API void GetDataRepresentationNames(std::vector<AString>& names, val::ParameterType kind);
