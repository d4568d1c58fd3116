#pragma once
// The kinds of read-out a plot coordinate answers with. IPlotCoordinate::GetCoordinateKind gives
// a kind as its number; code that picks by kind turns the number into the kind first, so that a
// switch over it names every kind and the compiler names one left out.
enum class CoordinateKind {
  kNone,       // -1: no read-out (a data table, or no plot coordinate at all)
  kCartesian,  // 0: Cartesian and its relatives
  kPolar,      // 1
  kSmith,      // 2: its fields may include "Q" and "VSWR"
  kNyquist,    // 3
  kBode,       // 4
};

// The kind a number stands for; kNone for -1 and for a number no kind has.
constexpr CoordinateKind CoordinateKindOf(int number) {
  switch (number) {
    case 0:
      return CoordinateKind::kCartesian;
    case 1:
      return CoordinateKind::kPolar;
    case 2:
      return CoordinateKind::kSmith;
    case 3:
      return CoordinateKind::kNyquist;
    case 4:
      return CoordinateKind::kBode;
  }
  return CoordinateKind::kNone;
}
