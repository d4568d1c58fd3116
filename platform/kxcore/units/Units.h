#pragma once
// Unit codes, unit families and the conversions between a quantity's SI value and the unit it
// is shown in. Every quantity is kept in SI; a unit only changes how it is read and written.
// The whole unit table lives in Units.cpp.
#include <vector>

#include "kxcore/string/AString.h"

class UnitDefinition;

class Units {
 public:
  // A specific unit. Codes not in the table (e.g. kUnitNotFound) have no definition.
  enum FullUnitType : int {
    // Dimensionless numbers with a metric qualifier (family kNumberType); used for scale texts.
    kNumber = 0,
    kNumberFemto = 1,
    kNumberPico = 2,
    kNumberNano = 3,
    kNumberMicro = 4,
    kNumberMilli = 5,
    kNumberKilo = 6,
    kNumberMega = 7,
    kNumberGiga = 8,
    kNumberTera = 9,
    // Frequency.
    kMillihertz = 10,
    kHertz = 11,
    kKilohertz = 12,
    kMegahertz = 13,
    kGigahertz = 14,
    kTerahertz = 15,
    // Length.
    kNanometer = 33,
    kMicrometer = 34,
    kMillimeter = 36,
    kMeter = 37,
    kKilometer = 38,
    kMil = 39,
    kInch = 40,
    // Time.
    kSecond = 46,
    kMillisecond = 47,
    kMicrosecond = 48,
    kNanosecond = 49,
    kPicosecond = 50,
    kFemtosecond = 52,
    kMinute = 53,
    kHour = 54,
    // Angle.
    kDegree = 51,
    kRadian = 55,
    // Temperature (offset units).
    kKelvin = 60,
    kCelsius = 61,
    kFahrenheit = 62,
    // Voltage.
    kNanovolt = 65,
    kMicrovolt = 66,
    kVolt = 67,
    kMillivolt = 68,
    kKilovolt = 69,
    // No unit: the number is shown as it is.
    knone = 90,
    // Current.
    kNanoampere = 100,
    kMicroampere = 101,
    kMilliampere = 102,
    kAmpere = 103,
    kKiloampere = 104,
    kPicoampere = 105,
    // Leakage currents.
    kFemtoampere = 106,
    kAttoampere = 107,
    // Resistance.
    kMilliohm = 110,
    kOhm = 111,
    kKiloohm = 112,
    kMegaohm = 113,
    kGigaohm = 114,
    // Power.
    kNanowatt = 120,
    kMicrowatt = 121,
    kMilliwatt = 122,
    kWatt = 123,
    kKilowatt = 124,
    kMegawatt = 125,
    // Capacitance.
    kFemtofarad = 130,
    kPicofarad = 131,
    kNanofarad = 132,
    kMicrofarad = 133,
    kMillifarad = 134,
    kFarad = 135,
    // Inductance.
    kPicohenry = 140,
    kNanohenry = 141,
    kMicrohenry = 142,
    kMillihenry = 143,
    kHenry = 144,
    // Levels on a logarithmic scale: a ratio in decibels, a power in decibels above a
    // milliwatt. Neither converts to another unit.
    kDecibel = 150,
    kDecibelMilliwatt = 151,
    // The answer of lookups that found nothing; it has no definition.
    kUnitNotFound = 843,
  };

  // A unit family: units of one family convert into each other.
  enum UnitType : int {
    kNoneType = 0,  // knone and codes without a definition
    kAngleType = 1,
    kFrequencyType = 2,
    kTemperatureType = 3,
    kVoltageType = 4,
    kLengthType = 5,
    kTimeType = 6,
    kCurrentType = 7,
    kResistanceType = 8,
    kPowerType = 9,
    kCapacitanceType = 10,
    kInductanceType = 11,
    kLevelType = 12,
    kPowerLevelType = 13,
    // Dimensionless numbers with metric qualifiers. As the family of a text lookup it stands
    // for "any family".
    kNumberType = 15,
  };

  // Null when the code has no definition.
  static const UnitDefinition* GetUnitDef(FullUnitType unit);

  // The unit of the family whose text is `text` (blanks around ignored; case matters: "mV" is
  // not "MV"; "µ" reads as "u"). kNumberType (15) and kNoneType stand for any family; there
  // physical units win over the bare prefixes ("m" is the metre). An empty or unknown text, or
  // one of another family, gives knone, so a unit read back always has a definition.
  static FullUnitType GetFullUnitType(const AString& text, UnitType type);
  // The unit of the family with the metric qualifier (a power of ten: -3 milli, 3 kilo...);
  // knone when the family has no such unit.
  static FullUnitType GetFullUnitType(UnitType type, int qualifier);

  // Value in the unit <-> SI. A code without definition converts as the identity.
  static double ConvertToSI(double value, FullUnitType unit);
  static double ConvertFromSI(double si, FullUnitType unit);
  // ConvertFromSI without the digits the conversion's rounding adds: the value with the fewest
  // digits that reads back to `si` or within one step of it, for a setting's cell that shows
  // the number as typed in its unit. Values read off data keep every digit (FloatToText).
  static double ConvertFromSIAsShown(double si, FullUnitType unit);

  static UnitType ConvertToUnitType(FullUnitType unit);
  // The family's default unit (initially its SI unit).
  static FullUnitType GetDefaultUnits(UnitType type);
  // Makes `unit` the default of its family; returns the previous default of that family.
  // A code without definition changes nothing and is returned.
  static FullUnitType SetDefaultUnits(FullUnitType unit);

  // The printf format FloatToText and Value texts use when none is given. The empty format
  // (the initial one) writes the shortest text that reads back to the same double.
  // Returns the previous format.
  static AString SetDefaultDoubleFormat(const AString& format);
  static const AString& GetDefaultDoubleFormat();
  // Whether FloatToText without explicit flag appends the unit text. Returns the old flag.
  static bool SetMustWriteUnits(bool mustWrite);
  // Back to the initial defaults (tests).
  static void ResetDefaults();

  // `si` converted to `unit`, printed with the format (one double conversion such as "%8.3f"
  // or " x %g"; C locale, two-digit exponents), followed directly by the unit text when units
  // are written and the unit has one ("2.5mm", "1.5GHz"). An empty format, or one that is not
  // a single double conversion, gives the shortest exact text.
  static void FloatToText(double si, FullUnitType unit, AString& text);  // default format, flag
  static void FloatToText(double si, FullUnitType unit, AString& text, const AString& format,
                          bool writeUnits);
  static AString FloatToText(double si, FullUnitType unit, const AString& format, bool writeUnits);

  // Unit texts of the family, smallest unit first. allChoices false lists the family's
  // default unit only.
  static std::vector<AString> GetTypeChoices(UnitType type, bool allChoices);
  // Position of the unit among GetTypeChoices(its family, true); -1 when absent.
  static int GetTypeIndex(FullUnitType unit);
  // "Length", "Time"...; empty for kNoneType.
  static AString GetUnitTypeString(UnitType type);

  // The units in the last place by which one value computed from the same data may differ
  // from place to place (a magnitude by hypot or by the square root, a part converted from mV
  // and back): within them the values are one value, and read as one text.
  static constexpr double kSameValueUlps = 4.0;
  // Whether `magnitude` (not negative) reaches `bound`: a value a few units in the last place
  // below it, as a magnitude computed another way or a decimal converted through a prefixed
  // unit and back comes out, is the bound itself (0.001 V reaches the millivolt's factor).
  static bool Reaches(double magnitude, double bound);
  // The unit of `unit`'s family, among those with standard metric qualifiers, in which the
  // larger magnitude of [loSI, hiSI] lies in [1, 1000) where possible. A unit without
  // standard metric qualifiers, or a zero or non-finite range, gives `unit` back.
  static FullUnitType GetScaleUnits(FullUnitType unit, double loSI, double hiSI);
  // True for units of a family that is qualified by engineering prefixes (m, mm, s, GHz, V...),
  // false for knone, inch, mil, minute, hour, degree, temperature.
  static bool UsesStandardMetricQualifier(FullUnitType unit);
};
