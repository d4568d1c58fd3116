#include "kxcore/units/Units.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "kxcore/string/NumberText.h"
#include "kxcore/units/UnitDefinition.h"

namespace {

using U = Units;
constexpr double kPi = 3.14159265358979323846;

// The unit table, the one place where codes get their meaning. Within a family the rows run
// from the smallest unit to the largest (the order of GetTypeChoices). The bare prefixes of
// the number family come last, so that text lookups find physical units first.
//            code                 family                text     num         den     offset  metric
//            qual
const std::vector<UnitDefinition>& Table() {
  static const std::vector<UnitDefinition> table = {
      {U::knone, U::kNoneType, L"", 1, 1, 0, false, 0},
      // Angle: the SI unit is the radian; 51 is the degree.
      {U::kDegree, U::kAngleType, L"deg", kPi, 180, 0, false, 0},
      {U::kRadian, U::kAngleType, L"rad", 1, 1, 0, false, 0},
      // Frequency.
      {U::kMillihertz, U::kFrequencyType, L"mHz", 1, 1e3, 0, true, -3},
      {U::kHertz, U::kFrequencyType, L"Hz", 1, 1, 0, true, 0},
      {U::kKilohertz, U::kFrequencyType, L"kHz", 1e3, 1, 0, true, 3},
      {U::kMegahertz, U::kFrequencyType, L"MHz", 1e6, 1, 0, true, 6},
      {U::kGigahertz, U::kFrequencyType, L"GHz", 1e9, 1, 0, true, 9},
      {U::kTerahertz, U::kFrequencyType, L"THz", 1e12, 1, 0, true, 12},
      // Temperature: offset units, SI = kelvin.
      {U::kKelvin, U::kTemperatureType, L"K", 1, 1, 0, false, 0},
      {U::kFahrenheit, U::kTemperatureType, L"degF", 5, 9, 459.67 * 5 / 9, false, 0},
      {U::kCelsius, U::kTemperatureType, L"degC", 1, 1, 273.15, false, 0},
      // Voltage: 67 is the volt, 68 the millivolt.
      {U::kNanovolt, U::kVoltageType, L"nV", 1, 1e9, 0, true, -9},
      {U::kMicrovolt, U::kVoltageType, L"uV", 1, 1e6, 0, true, -6},
      {U::kMillivolt, U::kVoltageType, L"mV", 1, 1e3, 0, true, -3},
      {U::kVolt, U::kVoltageType, L"V", 1, 1, 0, true, 0},
      {U::kKilovolt, U::kVoltageType, L"kV", 1e3, 1, 0, true, 3},
      // Length (family 5): 36 is the millimetre, 40 the inch.
      {U::kNanometer, U::kLengthType, L"nm", 1, 1e9, 0, true, -9},
      {U::kMicrometer, U::kLengthType, L"um", 1, 1e6, 0, true, -6},
      {U::kMil, U::kLengthType, L"mil", 0.0000254, 1, 0, false, 0},
      {U::kMillimeter, U::kLengthType, L"mm", 1, 1e3, 0, true, -3},
      {U::kInch, U::kLengthType, L"in", 0.0254, 1, 0, false, 0},
      {U::kMeter, U::kLengthType, L"m", 1, 1, 0, true, 0},
      {U::kKilometer, U::kLengthType, L"km", 1e3, 1, 0, true, 3},
      // Time (family 6): 46 is the second, 49 the nanosecond.
      {U::kFemtosecond, U::kTimeType, L"fs", 1, 1e15, 0, true, -15},
      {U::kPicosecond, U::kTimeType, L"ps", 1, 1e12, 0, true, -12},
      {U::kNanosecond, U::kTimeType, L"ns", 1, 1e9, 0, true, -9},
      {U::kMicrosecond, U::kTimeType, L"us", 1, 1e6, 0, true, -6},
      {U::kMillisecond, U::kTimeType, L"ms", 1, 1e3, 0, true, -3},
      {U::kSecond, U::kTimeType, L"s", 1, 1, 0, true, 0},
      {U::kMinute, U::kTimeType, L"min", 60, 1, 0, false, 0},
      {U::kHour, U::kTimeType, L"h", 3600, 1, 0, false, 0},
      // Current (family 7).
      {U::kAttoampere, U::kCurrentType, L"aA", 1, 1e18, 0, true, -18},
      {U::kFemtoampere, U::kCurrentType, L"fA", 1, 1e15, 0, true, -15},
      {U::kPicoampere, U::kCurrentType, L"pA", 1, 1e12, 0, true, -12},
      {U::kNanoampere, U::kCurrentType, L"nA", 1, 1e9, 0, true, -9},
      {U::kMicroampere, U::kCurrentType, L"uA", 1, 1e6, 0, true, -6},
      {U::kMilliampere, U::kCurrentType, L"mA", 1, 1e3, 0, true, -3},
      {U::kAmpere, U::kCurrentType, L"A", 1, 1, 0, true, 0},
      {U::kKiloampere, U::kCurrentType, L"kA", 1e3, 1, 0, true, 3},
      // Resistance (family 8).
      {U::kMilliohm, U::kResistanceType, L"mohm", 1, 1e3, 0, true, -3},
      {U::kOhm, U::kResistanceType, L"ohm", 1, 1, 0, true, 0},
      {U::kKiloohm, U::kResistanceType, L"kohm", 1e3, 1, 0, true, 3},
      {U::kMegaohm, U::kResistanceType, L"Mohm", 1e6, 1, 0, true, 6},
      {U::kGigaohm, U::kResistanceType, L"Gohm", 1e9, 1, 0, true, 9},
      // Power (family 9).
      {U::kNanowatt, U::kPowerType, L"nW", 1, 1e9, 0, true, -9},
      {U::kMicrowatt, U::kPowerType, L"uW", 1, 1e6, 0, true, -6},
      {U::kMilliwatt, U::kPowerType, L"mW", 1, 1e3, 0, true, -3},
      {U::kWatt, U::kPowerType, L"W", 1, 1, 0, true, 0},
      {U::kKilowatt, U::kPowerType, L"kW", 1e3, 1, 0, true, 3},
      {U::kMegawatt, U::kPowerType, L"MW", 1e6, 1, 0, true, 6},
      // Capacitance (family 10).
      {U::kFemtofarad, U::kCapacitanceType, L"fF", 1, 1e15, 0, true, -15},
      {U::kPicofarad, U::kCapacitanceType, L"pF", 1, 1e12, 0, true, -12},
      {U::kNanofarad, U::kCapacitanceType, L"nF", 1, 1e9, 0, true, -9},
      {U::kMicrofarad, U::kCapacitanceType, L"uF", 1, 1e6, 0, true, -6},
      {U::kMillifarad, U::kCapacitanceType, L"mF", 1, 1e3, 0, true, -3},
      {U::kFarad, U::kCapacitanceType, L"F", 1, 1, 0, true, 0},
      // Inductance (family 11).
      {U::kPicohenry, U::kInductanceType, L"pH", 1, 1e12, 0, true, -12},
      {U::kNanohenry, U::kInductanceType, L"nH", 1, 1e9, 0, true, -9},
      {U::kMicrohenry, U::kInductanceType, L"uH", 1, 1e6, 0, true, -6},
      {U::kMillihenry, U::kInductanceType, L"mH", 1, 1e3, 0, true, -3},
      {U::kHenry, U::kInductanceType, L"H", 1, 1, 0, true, 0},
      // Levels (families 12 and 13): logarithmic, so no prefix applies.
      {U::kDecibel, U::kLevelType, L"dB", 1, 1, 0, false, 0},
      {U::kDecibelMilliwatt, U::kPowerLevelType, L"dBm", 1, 1, 0, false, 0},
      // Dimensionless numbers with a prefix (family 15): the scale texts " x 1k".
      {U::kNumberFemto, U::kNumberType, L"f", 1, 1e15, 0, true, -15},
      {U::kNumberPico, U::kNumberType, L"p", 1, 1e12, 0, true, -12},
      {U::kNumberNano, U::kNumberType, L"n", 1, 1e9, 0, true, -9},
      {U::kNumberMicro, U::kNumberType, L"u", 1, 1e6, 0, true, -6},
      {U::kNumberMilli, U::kNumberType, L"m", 1, 1e3, 0, true, -3},
      {U::kNumber, U::kNumberType, L"", 1, 1, 0, true, 0},
      {U::kNumberKilo, U::kNumberType, L"k", 1e3, 1, 0, true, 3},
      {U::kNumberMega, U::kNumberType, L"M", 1e6, 1, 0, true, 6},
      {U::kNumberGiga, U::kNumberType, L"G", 1e9, 1, 0, true, 9},
      {U::kNumberTera, U::kNumberType, L"T", 1e12, 1, 0, true, 12},
  };
  return table;
}

struct FamilyInfo {
  Units::UnitType type;
  const wchar_t* name;
  Units::FullUnitType siUnit;
};

constexpr FamilyInfo kFamilies[] = {
    {U::kNoneType, L"", U::knone},
    {U::kAngleType, L"Angle", U::kRadian},
    {U::kFrequencyType, L"Frequency", U::kHertz},
    {U::kTemperatureType, L"Temperature", U::kKelvin},
    {U::kVoltageType, L"Voltage", U::kVolt},
    {U::kLengthType, L"Length", U::kMeter},
    {U::kTimeType, L"Time", U::kSecond},
    {U::kCurrentType, L"Current", U::kAmpere},
    {U::kResistanceType, L"Resistance", U::kOhm},
    {U::kPowerType, L"Power", U::kWatt},
    {U::kCapacitanceType, L"Capacitance", U::kFarad},
    {U::kInductanceType, L"Inductance", U::kHenry},
    {U::kLevelType, L"Level", U::kDecibel},
    {U::kPowerLevelType, L"Power level", U::kDecibelMilliwatt},
    {U::kNumberType, L"Number", U::kNumber},
};

constexpr int kTypeSlots = 16;

// Process-wide defaults; ResetDefaults puts them back.
struct Defaults {
  AString format;  // empty: shortest exact text
  bool mustWriteUnits = false;
  Units::FullUnitType familyDefault[kTypeSlots] = {};
  Defaults() {
    for (auto& f : familyDefault) f = U::knone;
    for (const auto& f : kFamilies) familyDefault[f.type] = f.siUnit;
  }
};

Defaults& State() {
  static Defaults d;
  return d;
}

int Slot(Units::UnitType t) { return t >= 0 && t < kTypeSlots ? t : 0; }

// Exact-case lookup of a unit text within `type`; the none and number families stand for
// any family, where the table order lets physical units win over the bare prefixes.
const UnitDefinition* FindByText(const std::wstring& text, Units::UnitType type) {
  const bool anyFamily = type == U::kNoneType || type == U::kNumberType;
  for (const auto& d : Table())
    if ((anyFamily || d.GetUnitType() == type) && d.GetUnitString().str() == text) return &d;
  return nullptr;
}

// True when the format holds exactly one conversion of a double (flags, width and precision
// as digits, an optional l or L) besides "%%". Anything else would read the wrong argument.
bool IsDoubleFormat(const AString& format) {
  const std::wstring& f = format.str();
  int conversions = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] != L'%') continue;
    ++i;
    if (i < f.size() && f[i] == L'%') continue;
    while (i < f.size() && std::wstring_view(L"-+ #0").find(f[i]) != std::wstring_view::npos) ++i;
    while (i < f.size() && f[i] >= L'0' && f[i] <= L'9') ++i;
    if (i < f.size() && f[i] == L'.') {
      ++i;
      while (i < f.size() && f[i] >= L'0' && f[i] <= L'9') ++i;
    }
    if (i < f.size() && (f[i] == L'l' || f[i] == L'L')) ++i;
    if (i >= f.size() || std::wstring_view(L"eEfFgG").find(f[i]) == std::wstring_view::npos)
      return false;
    ++conversions;
  }
  return conversions == 1;
}

// The value of `v` (the value `si` in the unit of `d`) with the fewest digits that reads back
// to `si`: 30 ns is 29.999999999999996 once converted, and 30 reads back to the same seconds.
// With `withinRounding` a value that reads back within one step of `si` will do where the unit
// has a scale, whose multiply and divide each round once: a setting typed as -2147483649 mV and
// shown in kV is -2147.483649, not -2147.4836490000002.
// The power of ten the unit's factor is exactly (mV: -3), or false for another factor or an
// offset.
bool DecimalPowerOf(const UnitDefinition& d, int& power) {
  if (d.GetOffset() != 0.0) return false;
  char buf[32];
  const auto written =
      std::to_chars(buf, buf + sizeof buf, d.GetFactor(), std::chars_format::scientific);
  const std::string_view text(buf, static_cast<std::size_t>(written.ptr - buf));
  if (written.ec != std::errc() || text.size() < 3 || text.substr(0, 2) != "1e") return false;
  return std::from_chars(text.data() + 2 + (text[2] == '+' ? 1 : 0), text.data() + text.size(),
                         power)
             .ec == std::errc();
}

// `si` in a unit whose factor is 10^power, moved by the power on its shortest decimal digits
// rather than divided: -5.0001e-4 V in kV is -5.0001e-7, not the -5.0001000000000006e-7 that
// the division gives.
double ShiftedByDecimalPower(double si, int power) {
  char buf[64];
  const auto written = std::to_chars(buf, buf + sizeof buf, si, std::chars_format::scientific);
  const std::string_view text(buf, static_cast<std::size_t>(written.ptr - buf));
  const std::size_t e = text.find('e');
  int exponent = 0;
  if (written.ec != std::errc() || e == std::string_view::npos ||
      std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                      exponent)
              .ec != std::errc())
    return std::numeric_limits<double>::quiet_NaN();
  const std::string moved = std::string(text.substr(0, e)) + "e" + std::to_string(exponent - power);
  double out = 0.0;
  const auto read = std::from_chars(moved.data(), moved.data() + moved.size(), out);
  return read.ec == std::errc() ? out : std::numeric_limits<double>::quiet_NaN();
}

// The significant digits of the shortest text of `value`.
int ShortestDigits(double value) {
  char buf[64];
  const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string_view text(buf, static_cast<std::size_t>(written.ptr - buf));
  int digits = 0;
  for (const char c : text.substr(0, text.find('e')))
    if (c >= '0' && c <= '9') ++digits;
  return digits;
}

double ShortestInUnit(double si, double v, const UnitDefinition& d, bool withinRounding) {
  if (!std::isfinite(v)) return v;
  const double below = std::nextafter(si, -std::numeric_limits<double>::infinity());
  const double above = std::nextafter(si, std::numeric_limits<double>::infinity());
  const bool scaled = withinRounding && (d.GetFactor() != 1.0 || d.GetOffset() != 0.0);
  // A prefixed unit takes the SI value's own digits unless a shorter number reads back.
  int power = 0;
  const bool decimal = DecimalPowerOf(d, power) && power != 0;
  const int mostDigits = decimal ? std::min(ShortestDigits(si), 17) : 17;
  for (int digits = 1; digits < mostDigits; ++digits) {
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
    double rounded = 0;
    if (std::from_chars(buf, written.ptr, rounded).ec != std::errc()) break;
    const double back = d.ConvertToSI(rounded);
    if (back == si || (scaled && (back == below || back == above))) return rounded;
  }
  if (decimal) {
    const double shifted = ShiftedByDecimalPower(si, power);
    if (std::isfinite(shifted)) return shifted;
  }
  return v;
}

// The shortest text that reads back as `value`, with the value's own digits only: a large
// number whose plain form is shorter than its exponent form would otherwise spell out every
// digit of the binary value (8.000080000000001e17 as 800008000000000128).
AString ShortestText(double value) {
  const std::string plain = NumberText::ToNarrowText(value);
  if (!std::isfinite(value) || plain.find('e') != std::string::npos)
    return AString::FromUtf8(plain);
  int first = -1, last = -1, at = 0;
  for (const char c : plain) {
    if (c < '0' || c > '9') continue;
    if (c != '0') {
      if (first < 0) first = at;
      last = at;
    }
    ++at;
  }
  if (first < 0 || last - first + 1 <= ShortestDigits(value)) return AString::FromUtf8(plain);
  char buf[64];
  const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  return AString::FromUtf8(std::string(buf, written.ptr));
}

}  // namespace

const UnitDefinition* Units::GetUnitDef(FullUnitType unit) {
  for (const auto& d : Table())
    if (d.GetFullUnitType() == unit) return &d;
  return nullptr;
}

Units::FullUnitType Units::GetFullUnitType(const AString& text, UnitType type) {
  AString t = text;
  t.Trim();
  for (auto& c : t.str())
    if (c == L'\u00B5' || c == L'\u03BC') c = L'u';
  // The ohm sign (and the Greek capital omega that fonts draw alike) reads as "ohm".
  for (const wchar_t omega : {L'\u2126', L'\u03A9'})
    for (std::size_t at = t.str().find(omega); at != std::wstring::npos;
         at = t.str().find(omega, at + 3))
      t.str().replace(at, 1, L"ohm");
  if (t.empty()) return knone;
  const UnitDefinition* d = FindByText(t.str(), type);
  return d ? d->GetFullUnitType() : knone;
}

Units::FullUnitType Units::GetFullUnitType(UnitType type, int qualifier) {
  for (const auto& d : Table())
    if (d.GetUnitType() == type && d.UsesStandardMetricQualifier() && d.GetQualifier() == qualifier)
      return d.GetFullUnitType();
  return knone;
}

double Units::ConvertToSI(double value, FullUnitType unit) {
  const UnitDefinition* d = GetUnitDef(unit);
  return d ? d->ConvertToSI(value) : value;
}

double Units::ConvertFromSI(double si, FullUnitType unit) {
  const UnitDefinition* d = GetUnitDef(unit);
  return d ? d->ConvertFromSI(si) : si;
}

double Units::ConvertFromSIAsShown(double si, FullUnitType unit) {
  const UnitDefinition* d = GetUnitDef(unit);
  return d ? ShortestInUnit(si, d->ConvertFromSI(si), *d, true) : si;
}

Units::UnitType Units::ConvertToUnitType(FullUnitType unit) {
  const UnitDefinition* d = GetUnitDef(unit);
  return d ? d->GetUnitType() : kNoneType;
}

Units::FullUnitType Units::GetDefaultUnits(UnitType type) {
  return State().familyDefault[Slot(type)];
}

Units::FullUnitType Units::SetDefaultUnits(FullUnitType unit) {
  const UnitDefinition* d = GetUnitDef(unit);
  if (!d) return unit;  // nothing to be the default of; restoring it is a no-op too
  FullUnitType& slot = State().familyDefault[Slot(d->GetUnitType())];
  FullUnitType old = slot;
  slot = unit;
  return old;
}

AString Units::SetDefaultDoubleFormat(const AString& format) {
  AString old = State().format;
  State().format = format;
  return old;
}

const AString& Units::GetDefaultDoubleFormat() { return State().format; }

bool Units::SetMustWriteUnits(bool mustWrite) {
  bool old = State().mustWriteUnits;
  State().mustWriteUnits = mustWrite;
  return old;
}

void Units::ResetDefaults() { State() = Defaults(); }

void Units::FloatToText(double si, FullUnitType unit, AString& text) {
  FloatToText(si, unit, text, State().format, State().mustWriteUnits);
}

void Units::FloatToText(double si, FullUnitType unit, AString& text, const AString& format,
                        bool writeUnits) {
  const UnitDefinition* d = GetUnitDef(unit);
  const double v = d ? d->ConvertFromSI(si) : si;
  // An empty format, or one that is not a single double conversion, writes the shortest
  // exact text rather than reading an argument that is not there.
  if (format.empty() || !IsDoubleFormat(format))
    text = ShortestText(d ? ShortestInUnit(si, v, *d, false) : v);
  else
    text = AString::Format(format.c_str(), v);
  if (writeUnits && d) text += d->GetUnitString();
}

AString Units::FloatToText(double si, FullUnitType unit, const AString& format, bool writeUnits) {
  AString text;
  FloatToText(si, unit, text, format, writeUnits);
  return text;
}

std::vector<AString> Units::GetTypeChoices(UnitType type, bool allChoices) {
  std::vector<AString> out;
  if (!allChoices) {
    const UnitDefinition* d = GetUnitDef(GetDefaultUnits(type));
    if (d) out.push_back(d->GetUnitString());
    return out;
  }
  for (const auto& d : Table())
    if (d.GetUnitType() == type) out.push_back(d.GetUnitString());
  return out;
}

int Units::GetTypeIndex(FullUnitType unit) {
  const UnitDefinition* u = GetUnitDef(unit);
  if (!u) return -1;
  int i = 0;
  for (const auto& d : Table()) {
    if (d.GetUnitType() != u->GetUnitType()) continue;
    if (&d == u) return i;
    ++i;
  }
  return -1;
}

AString Units::GetUnitTypeString(UnitType type) {
  for (const auto& f : kFamilies)
    if (f.type == type) return AString(f.name);
  return AString();
}

bool Units::Reaches(double magnitude, double bound) {
  return magnitude >= bound * (1.0 - kSameValueUlps * std::numeric_limits<double>::epsilon());
}

Units::FullUnitType Units::GetScaleUnits(FullUnitType unit, double loSI, double hiSI) {
  const UnitDefinition* u = GetUnitDef(unit);
  if (!u || !u->UsesStandardMetricQualifier()) return unit;
  const double m = std::fmax(std::fabs(loSI), std::fabs(hiSI));
  if (!(m > 0.0) || !std::isfinite(m)) return unit;
  const UnitDefinition* best = nullptr;
  const UnitDefinition* smallest = nullptr;
  for (const auto& d : Table()) {
    if (d.GetUnitType() != u->GetUnitType() || !d.UsesStandardMetricQualifier() ||
        d.GetQualifier() % 3 != 0)
      continue;
    const double f = d.GetFactor();
    if (!smallest || f < smallest->GetFactor()) smallest = &d;
    // Wider than Reaches: an axis's ends and ticks come from arithmetic on logarithms and
    // steps, many units in the last place off the decades they stand for, and the 1e-12 tick
    // of a logarithmic axis still names the picoampere.
    if (f <= m * (1 + 1e-12) && (!best || f > best->GetFactor())) best = &d;
  }
  if (!best) best = smallest;
  return best ? best->GetFullUnitType() : unit;
}

bool Units::UsesStandardMetricQualifier(FullUnitType unit) {
  const UnitDefinition* d = GetUnitDef(unit);
  return d && d->UsesStandardMetricQualifier();
}
