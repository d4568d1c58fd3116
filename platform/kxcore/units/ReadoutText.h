#pragma once
// The text of every value a user reads off a plot (marker and delta tables, x-marker tags,
// legends, the read-out bar, coordinates, tooltips, characteristics). A text keeps at least the
// display's significant digits (or all the value has) in the unit shown: the fixed form where it
// can (with up to three more decimals than the display's for a value below 1: 0.02211), else the
// unit's engineering prefix (with the unit written), else the scientific form. The
// number is never longer than about a dozen characters at the default precision, and a value
// that is not there reads kNoValue.
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"

class Value;

class ReadoutText {
 public:
  // The display's number format: decimals of the fixed form, which are also the significant
  // digits a text keeps, and whether the user asked for the scientific form.
  struct Style {
    int precision = 4;
    bool scientific = false;
  };

  // The one text of "no value" (a gap, a measurement that failed, a difference of unlike units).
  static constexpr const wchar_t* kNoValue = L"-";
  // The most significant digits a text shows, whatever the precision asks: a double holds no
  // more.
  static constexpr int kMostDigits = 17;
  // The most decimals the fixed form adds to the display's to keep a small value's digits.
  static constexpr int kMostExtraDecimals = 3;

  // A number as it stands (no unit): fixed, with more decimals where the precision's drop
  // digits ("0.02211", "0.0002500" at precision 4), or scientific ("2.5000E-05") where even those
  // keep fewer significant digits than the precision, or where the fixed form is longer than
  // LongestFixed(precision). NaN reads kNoValue; infinities "inf", "-inf".
  static AString Number(double number, const Style& style);
  // The SI value in `unit`. With writeUnit the unit's text follows, and a unit qualified by
  // engineering prefixes may take the prefix that brings the number to 1 .. 1000 (52.0000us, not
  // 0.0001s); without it the number is in `unit` itself. Where no prefix suffices (3e-18 V)
  // the scientific form in `unit` takes over.
  static AString Text(double si, Units::FullUnitType unit, const Style& style, bool writeUnit);
  // A real value as Text; a complex one as "re+imj" of two Numbers in its unit, both in one
  // form: both scientific where either part needs it.
  static AString Text(const Value& value, const Style& style, bool writeUnit);
  // Whether a value is not there (NaN, or a complex one with a NaN part): it reads kNoValue,
  // with no unit, wherever it is shown or written.
  static bool HoldsNoValue(const Value& value);

  // The longest fixed number: 12 characters at precision 4, more for a larger precision.
  static std::size_t LongestFixed(int precision);
  // The significant digits a number's text keeps: its digits from the first that is not zero,
  // up to the exponent.
  static int SignificantDigits(const AString& text);

 private:
  // Number, the fixed form taking at most mostExtraDecimals more decimals than the precision.
  static AString NumberWithin(double number, const Style& style, int mostExtraDecimals);
};
