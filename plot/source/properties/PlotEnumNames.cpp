/*
 * Converts plot enumerations to and from the texts users see, by position in tables of names. The
 * trace type and symbol menus have an order of their own: two arrays map menu positions to values,
 * and the menu texts are built from those arrays, so texts and values stay in step. Menu positions
 * go through CheckedPosition, which answers 0 after a check when they are out of range. Texts go
 * through FindName, and each caller turns its -1 into its own default. The getters at the end fill
 * lists of choices from the same tables.
 */
#include "properties/PlotEnumNames.h"

#include <array>
#include <cstddef>
#include <set>

#include "digitaldata/DigitalUtil.h"
#include "kxcore/diag/Assert.h"

namespace {

using namespace PlotNameTables;

// Trace type of each "Trace Type" menu position.
constexpr TraceType kTraceTypeOfMenu[kNumTraceTypeMenuNames] = {
    TRACE_CONTINUOUS,   TRACE_DISCRETE,  TRACE_STICK_ZERO, TRACE_STICK_INFINITY, TRACE_BAR_ZERO,
    TRACE_BAR_INFINITY, TRACE_HISTOGRAM, TRACE_STEP,       TRACE_STAIR,          TRACE_DIGITAL};

// Solid symbol of each "Symbol Style" menu position; the hollow one is 9 further on.
constexpr ECurveSymbol kSymbolOfMenu[kNumSymbolStyleMenuNames] = {SYMBOL_BOX,
                                                                  SYMBOL_CIRCLE,
                                                                  SYMBOL_VERTICAL_ELLIPSE,
                                                                  SYMBOL_HORIZONTAL_ELLIPSE,
                                                                  SYMBOL_VERTICAL_UP_TRIANGLE,
                                                                  SYMBOL_VERTICAL_DOWN_TRIANGLE,
                                                                  SYMBOL_HORIZONTAL_LEFT_TRIANGLE,
                                                                  SYMBOL_HORIZONTAL_RIGHT_TRIANGLE};
// Adding this to a solid symbol gives the hollow one, which holds only while both groups list
// their shapes in the same order.
constexpr int kHollowOffset = SYMBOL_HOLLOW_BOX - SYMBOL_BOX;

// The names of a menu's entries: the names of the values it lists, in menu order.
template <class E, std::size_t N>
std::array<AString, N> MenuNames(const E (&ofMenu)[N], const AString* names) {
  // The source table is indexed by enumeration value, the result by menu position. Position 4 of
  // the trace menu holds TRACE_BAR_ZERO, so out[4] becomes names[TRACE_BAR_ZERO]. Every value a
  // menu lists must therefore be a valid index of the source table.
  std::array<AString, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = names[ofMenu[i]];
  return out;
}

// Adds behind whatever the list already holds, so calling an appending getter twice on one list
// repeats its entries.
void Append(std::vector<AString>& names, const AString* table, int count) {
  names.insert(names.end(), table, table + count);
}

// A position within 0 to count - 1, or a check and 0.
int CheckedPosition(int position, int count) {
  // With a count of 9, position 8 passes and 9 is answered by 0. Callers use the answer as an
  // index at once, so their tables need at least one entry.
  if (position >= 0 && position < count) return position;
  KX_FAIL("Menu position out of range");
  return 0;
}

}  // namespace

namespace PlotNameTables {

// The texts are built at the first call and live until the program ends, so the returned pointer
// stays valid and callers may keep it.
const AString* TraceTypeMenuNames() {
  static const auto k = MenuNames(kTraceTypeOfMenu, TraceTypeNames());
  return k.data();
}

// Lists solid shapes only; whether a symbol is filled travels separately, as the hollow flag of
// StyleMenuToSymbol and SymbolFromString.
const AString* SymbolStyleMenuNames() {
  static const auto k = MenuNames(kSymbolOfMenu, CurveSymbolNames());
  return k.data();
}

// The order matters as well as the texts: the user defaults loader reads axis default i under the
// name at entry i, so reordering would pair the axes with other stored records.
const AString* AxisNames() {
  static const AString k[kNumAxisNames] = {L"X", L"Y1", L"Y2", L"Y3", L"Y4", L"Circular"};
  return k;
}

const AString* GridNames() {
  static const AString k[kNumGridNames] = {L"Major", L"Minor", L"R", L"X",      L"B",
                                           L"G",     L"C",     L"A", L"Nyquist"};
  return k;
}

const AString* ClipboardAspectNames() {
  static const AString k[kNumClipboardOptionNames] = {L"As Shown", L"Full Screen"};
  return k;
}

const AString* ClipboardBackgroundNames() {
  static const AString k[kNumClipboardOptionNames] = {L"As Shown", L"White"};
  return k;
}

// The spectrum codes start at 1 but the table at 0, so code 2 is entry 1, "Temperature".
const AString* ColorSpectrumNames() {
  static const AString k[kNumColorSpectrumNames] = {L"Rainbow", L"Temperature", L"Magenta",
                                                    L"Gray"};
  return k;
}

const AString* ColorMapTypeNames() {
  static const AString k[kNumColorMapTypeNames] = {L"Spectrum", L"Ramp", L"Uniform"};
  return k;
}

int FindName(const AString* table, int count, const AString& text) {
  for (int i = 0; i < count; ++i) {
    if (table[i].EqualsNoCase(text)) return i;
  }
  // Also the answer for a count of 0. It is no valid index, so callers must test for it before
  // using the result.
  return -1;
}

}  // namespace PlotNameTables

AString LineStyleToString(ELineStyle style) {
  // The enumeration value itself is the index, so the table has to keep the order of ELineStyle.
  return LineStyleNames()[CheckedPosition(style, kNumLineStyleNames)];
}

ELineStyle LineStyleFromMenuIndex(int position) {
  return static_cast<ELineStyle>(CheckedPosition(position, kNumLineStyleNames));
}

ELineStyle LineStyleFromString(const AString& text) {
  // An unknown text falls back to solid without raising a check, unlike a position out of range.
  const int i = FindName(LineStyleNames(), kNumLineStyleNames, text);
  return i < 0 ? LINESTYLE_SOLID : static_cast<ELineStyle>(i);
}

AString TraceTypeToString(TraceType type) {
  // The names are picked by enumeration value here, not by menu position. There is no default
  // branch, so a number outside the enumeration also reaches the check below, as the phase plane
  // type does. The circular and arc types share the text of the continuous one, so converting that
  // text back gives TRACE_CONTINUOUS and not the type it came from.
  switch (type) {
    case TRACE_CIRC_DATA:
    case TRACE_CIRC_REG:
    case TRACE_ARC_DATA:
      return TraceTypeNames()[TRACE_CONTINUOUS];
    case TRACE_PHASE_PLANE:
      break;
    case TRACE_CONTINUOUS:
    case TRACE_DISCRETE:
    case TRACE_BAR_ZERO:
    case TRACE_BAR_INFINITY:
    case TRACE_STICK_ZERO:
    case TRACE_STICK_INFINITY:
    case TRACE_HISTOGRAM:
    case TRACE_STEP:
    case TRACE_STAIR:
    case TRACE_DIGITAL:
      return TraceTypeNames()[type];
  }
  KX_FAIL("This trace type has no name");
  return TraceTypeNames()[TRACE_CONTINUOUS];
}

TraceType TraceTypeFromMenuIndex(int position) {
  return kTraceTypeOfMenu[CheckedPosition(position, kNumTraceTypeMenuNames)];
}

TraceType TraceTypeFromString(const AString& text) {
  // The search gives a menu position, which the array then turns into the type: "Step" is found at
  // 7, and entry 7 is TRACE_STEP. Casting the position straight to TraceType would tie the menu
  // order to the enumeration's.
  const int i = FindName(TraceTypeMenuNames(), kNumTraceTypeMenuNames, text);
  return i < 0 ? TRACE_CONTINUOUS : kTraceTypeOfMenu[i];
}

// Walks the menu array backwards from value to position, and sets the text on every path. The
// array holds solid symbols only, so a hollow one has to be made solid before the call or it ends
// in the check.
int SymbolToStyleMenu(ECurveSymbol symbol, AString& text) {
  for (int i = 0; i < kNumSymbolStyleMenuNames; ++i) {
    if (kSymbolOfMenu[i] == symbol) {
      text = SymbolStyleMenuNames()[i];
      return i;
    }
  }
  KX_FAIL("This symbol has no style-menu entry");
  text = SymbolStyleMenuNames()[0];
  return 0;
}

ECurveSymbol StyleMenuToSymbol(int position, bool hollow) {
  // The position is checked before the offset is added, so a bad position with the hollow flag set
  // gives the hollow box.
  const ECurveSymbol solid = kSymbolOfMenu[CheckedPosition(position, kNumSymbolStyleMenuNames)];
  return hollow ? static_cast<ECurveSymbol>(solid + kHollowOffset) : solid;
}

bool HollowToSolidSymbol(ECurveSymbol& symbol) {
  if (symbol < SYMBOL_HOLLOW_BOX || symbol > SYMBOL_HOLLOW_HORIZONTAL_LEFT_TRIANGLE) return false;
  symbol = static_cast<ECurveSymbol>(symbol - kHollowOffset);
  return true;
}

ECurveSymbol SymbolFromString(const AString& text, bool hollow) {
  const int i = FindName(SymbolStyleMenuNames(), kNumSymbolStyleMenuNames, text);
  // The -1 becomes 0 before the call, so an unknown text gives the box quietly instead of raising
  // the position check.
  return StyleMenuToSymbol(i < 0 ? 0 : i, hollow);
}

AString DigitalTraceTypeToString(int index) {
  // The first failed check ends the test, so a negative index raises one check and not two. The
  // answer is then empty, not the first entry as with CheckedPosition.
  if (!KX_ASSERT(0 <= index) || !KX_ASSERT(index < NPIU_DIGITAL_TRACE_TYPE_SIZE)) return AString();
  return DigitalTraceTypeNames()[index];
}

DigitalTraceType DigitalTraceTypeFromString(const AString& text) {
  // The position found is cast directly to the type, so this table must follow the enumeration's
  // order.
  const int i = FindName(DigitalTraceTypeNames(), kNumDigitalTraceTypeNames, text);
  if (i >= 0) return static_cast<DigitalTraceType>(i);
  KX_ASSERT(!ACHAR("Cannot find digital trace type. Internal error!!"));
  return kDTT_EVENT;
}

AString DataRepresentationToString(DataRepresentationType representation) {
  if (!KX_ASSERT(representation >= 0 && representation < kNumDigitalRepresentationNames)) {
    return AString();
  }
  return DigitalRepresentationNames()[representation];
}

DataRepresentationType GetDataRepresentationType(const AString& text) {
  const int i = FindName(DigitalRepresentationNames(), kNumDigitalRepresentationNames, text);
  // Found positions double as DataRepresentationType values; only a failed search goes on to the
  // check and the ASCII default.
  if (i >= 0) return static_cast<DataRepresentationType>(i);
  KX_ASSERT(!ACHAR("Unknown DataRepresentation string in GetDataRepresentationType"));
  return kDRT_ASCII;
}

AString NumberFormatToString(ENumberFormat format) {
  return NumberFormatNames()[CheckedPosition(format, kNumNumberFormatNames)];
}

ENumberFormat NumberFormatFromMenuIndex(int position) {
  return static_cast<ENumberFormat>(CheckedPosition(position, kNumNumberFormatNames));
}

AString ComplexFormatToString(int format) {
  return ComplexFormatNames()[CheckedPosition(format, kNumComplexFormatNames)];
}

int ComplexFormatFromMenuIndex(int position) {
  // The format code and the menu position are the same number, so checking the range is the whole
  // conversion.
  return CheckedPosition(position, kNumComplexFormatNames);
}

AString PareToModeToString(int mode) {
  return ParetoTypeNames()[CheckedPosition(mode, kNumParetoTypeNames)];
}

int PareToModeFromMenuIndex(int position) { return CheckedPosition(position, kNumParetoTypeNames); }

void GetLineStyleNames(std::vector<AString>& names) {
  Append(names, LineStyleNames(), kNumLineStyleNames);
}

void GetSymbolStyleNames(std::vector<AString>& names) {
  Append(names, SymbolStyleMenuNames(), kNumSymbolStyleMenuNames);
}

void GetTraceTypeNames(std::vector<AString>& names) {
  Append(names, TraceTypeMenuNames(), kNumTraceTypeMenuNames);
}

void GetNumberFormatNames(std::vector<AString>& names) {
  Append(names, NumberFormatNames(), kNumNumberFormatNames);
}

void GetComplexFormatNames(std::vector<AString>& names) {
  Append(names, ComplexFormatNames(), kNumComplexFormatNames);
}

void GetPareToModeNames(std::vector<AString>& names) {
  Append(names, ParetoTypeNames(), kNumParetoTypeNames);
}

std::vector<AString> MenuChoices(void (*getNames)(std::vector<AString>&)) {
  // Starts from an empty list, so getters that append and getters that clear first give the same
  // result.
  std::vector<AString> names;
  getNames(names);
  return names;
}

void GetDockModeNames(std::vector<AString>& names) {
  names.clear();
  Append(names, LegendDockModeNames(), kNumLegendDockModeNames);
}

void GetDigitalTraceTypeNames(std::vector<AString>& names, val::ParameterType kind) {
  names.clear();
  // The set orders the types by value and holds each once, which gives the menu its ascending
  // order. Each type then indexes the name table directly.
  std::set<DigitalTraceType> allowed;
  DigitalUtil::GetAllowedDigitalTraceTypes(allowed, kind);
  for (DigitalTraceType type : allowed) names.push_back(DigitalTraceTypeNames()[type]);
}

void GetDataRepresentationNames(std::vector<AString>& names) {
  Append(names, DigitalRepresentationNames(), kNumDigitalRepresentationNames);
}

void GetDataRepresentationNames(std::vector<AString>& names, val::ParameterType kind) {
  // The one entry to leave out: an enum signal loses ASCII and keeps Symbolic, any other kind the
  // reverse. The rest keep table order, so a position in this shorter list is not a
  // DataRepresentationType; convert by text instead.
  const DataRepresentationType left = kind == val::kEnumParam ? kDRT_ASCII : kDRT_SYMBOLIC;
  for (int i = 0; i < kNumDigitalRepresentationNames; ++i) {
    if (i != left) names.push_back(DigitalRepresentationNames()[i]);
  }
}
