/*
 * Supplies the display or saved names of plot settings as arrays indexed by the setting's numeric
 * value. Each array is built on the first call of its function and lives until the program ends,
 * so callers may keep the pointer but must not free it, and may call during static initialization.
 * The length does not travel with the pointer: a caller has to bound its index by the matching
 * kNum constant.
 */
#include "plot/PlotNameTables.h"

namespace PlotNameTables {

const AString* LineStyleNames() {
  // If the constant is larger than the list, the remaining entries are empty strings; if it is
  // smaller, the code does not compile. Changing a list therefore means changing its constant too.
  static const AString k[kNumLineStyleNames] = {L"Solid",        L"Dot",        L"ShortDash",
                                                L"DotShortDash", L"Dash",       L"DotDash",
                                                L"DotDot",       L"DotDotDash", L"LongDash"};
  return k;
}

const AString* TraceTypeNames() {
  static const AString k[kNumTraceTypeNames] = {
      L"Continuous",     L"Discrete",  L"Bar Zero", L"Bar Infinity", L"Stick Zero",
      L"Stick Infinity", L"Histogram", L"Step",     L"Stair",        L"PhasePlane",
      L"CircData",       L"CircReg",   L"ArcData",  L"Digital"};
  return k;
}

const AString* CurveSymbolNames() {
  // The hollow shapes repeat the order of entries 1 to 8 at a distance of 9: Box is 1 and
  // HollowBox 10, HorizontalLeftTriangle is 8 and its hollow form 17. Inserting a shape in one
  // group alone breaks that step.
  static const AString k[kNumCurveSymbolNames] = {L"None",
                                                  L"Box",
                                                  L"Circle",
                                                  L"HorizontalEllipse",
                                                  L"VerticalEllipse",
                                                  L"VerticalUpTriangle",
                                                  L"VerticalDownTriangle",
                                                  L"HorizontalRightTriangle",
                                                  L"HorizontalLeftTriangle",
                                                  L"Separator",
                                                  L"HollowBox",
                                                  L"HollowCircle",
                                                  L"HollowHorizontalEllipse",
                                                  L"HollowVerticalEllipse",
                                                  L"HollowVerticalUpTriangle",
                                                  L"HollowVerticalDownTriangle",
                                                  L"HollowHorizontalRightTriangle",
                                                  L"HollowHorizontalLeftTriangle",
                                                  L"END"};
  return k;
}

const AString* YAxisNames() {
  // X is in this table too, so Y1 sits at 2 and Y4 at 5, not at their own numbers.
  static const AString k[kNumYAxisNames] = {L"Unknown", L"X", L"Y1", L"Y2", L"Y3", L"Y4"};
  return k;
}

const AString* AxisScaleNames() {
  static const AString k[kNumAxisScaleNames] = {L"Linear", L"Logarithmic"};
  return k;
}

const AString* NumberFormatNames() {
  static const AString k[kNumNumberFormatNames] = {L"Auto", L"Decimal", L"Scientific"};
  return k;
}

const AString* ViewWindowModeNames() {
  static const AString k[kNumViewWindowModeNames] = {L"FullWnd", L"ContMvngWnd", L"StepMvngWnd"};
  return k;
}

const AString* LegendDockModeNames() {
  static const AString k[kNumLegendDockModeNames] = {L"None", L"Dock Right", L"Dock Left"};
  return k;
}

const AString* ComplexFormatNames() {
  static const AString k[kNumComplexFormatNames] = {L"Real Imaginary", L"Mag Angle"};
  return k;
}

const AString* ParetoTypeNames() {
  static const AString k[kNumParetoTypeNames] = {L"No", L"Min", L"Max", L"Value"};
  return k;
}

const AString* DigitalRepresentationNames() {
  // Default is the last entry (7), so a zero value selects Binary, not Default.
  static const AString k[kNumDigitalRepresentationNames] = {
      L"Binary",      L"Octal", L"UnsignedDecimal", L"SignedDecimal",
      L"Hexadecimal", L"ASCII", L"Symbolic",        L"Default"};
  return k;
}

const AString* DigitalTraceTypeNames() {
  // These indexes are separate from those of TraceTypeNames: "Digital" is 0 here and 13 there.
  static const AString k[kNumDigitalTraceTypeNames] = {L"Digital", L"Event", L"Literal", L"Enum"};
  return k;
}

}  // namespace PlotNameTables
