// Verbs of nice axis values: the host's other modules call the module's exported
// AxisDisplayPolicy for axis ends, logarithmic decades and the choice of scale.
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "CsvColumns.h"
#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "plot/AxisDisplayPolicy.h"

namespace {

using Error = ScenarioRunner::Error;
using Policy = AxisDisplayPolicy;

// Upper limit of COUNT for generated values, which bounds the size of the vector ShowNiceScale
// fills.
constexpr int kMaxGeneratedValues = 1000000;

// Accepts a text only if the whole of it is one finite number. "1.5x" fails because parsing stops
// before the end, an empty text and "1e999" fail through the error code, and "inf" or "nan" parse
// but are turned away by isfinite. from_chars ignores the locale and takes neither a leading space
// nor a plus sign.
double ParseNumber(const std::string& text, const char* what) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error(std::string(what) + " must be a finite number, not '" + text + "'");
  return value;
}

// Ten significant digits hide the rounding noise of unit conversions: 0.1 + 0.2 prints as 0.3. The
// longest such text, as -1.234567891e-308, has 17 characters and fits the buffer.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// A unit without a definition and one whose text is empty both print as "(none)", so the output
// line never has a gap there.
std::string UnitText(Units::FullUnitType unit) {
  const UnitDefinition* def = Units::GetUnitDef(unit);
  const std::string text = def ? def->GetUnitString().ToUtf8() : std::string();
  return text.empty() ? "(none)" : text;
}

const char* FormatName(ENumberFormat format) {
  switch (format) {
    case FORMAT_AUTO:
      return "Auto";
    case FORMAT_DECIMAL:
      return "Decimal";
    case FORMAT_SCIENTIFIC:
      return "Scientific";
  }
  // Reached only by a value outside the three formats above.
  return "?";
}

}  // namespace

void ScenarioRunner::AddNiceValueVerbs() {
  Add("nice-values", 2, 3, "nice-values LO HI [UNIT]", &ScenarioRunner::ShowNiceValues);
  Add("nice-log", 2, 2, "nice-log LO HI", &ScenarioRunner::ShowNiceLog);
  Add("nice-scale", 2, 3, "nice-scale gen COUNT [SCALE] | csv FILE COLUMN",
      &ScenarioRunner::ShowNiceScale);
}

// The nice unit, ends, divisions and spacing of LO..HI (in UNIT) and the format of their labels.
void ScenarioRunner::ShowNiceValues(const Args& a) {
  const double lo = ParseNumber(a[0], "LO");
  const double hi = ParseNumber(a[1], "HI");
  // knone stands for "no unit" here and is also what a failed lookup returns, so the word "none"
  // has to be handled before the lookup or it would be reported as an error.
  Units::FullUnitType unit = Units::knone;
  if (a.size() > 2 && a[2] != "none") {
    unit = Units::GetFullUnitType(AString::FromUtf8(a[2]), Units::kNumberType);
    if (unit == Units::knone) throw Error("UNIT '" + a[2] + "' is no unit");
  }
  Policy::NiceValues nice{};
  Policy::GetLinearNiceAxisValues2(nice, unit, Units::ConvertToSI(lo, unit),
                                   Units::ConvertToSI(hi, unit), 1.0, Policy::Flags());
  // The policy takes and returns SI values and may pick another unit than the one given, so the
  // results are converted with nice.unit and not with the unit of the arguments.
  const double min = Units::ConvertFromSI(nice.min, nice.unit);
  const double max = Units::ConvertFromSI(nice.max, nice.unit);
  const double spacing = Units::ConvertFromSI(nice.tickSpacing, nice.unit);
  const double ratio = (max - min) / spacing;
  // Rounding absorbs small conversion errors, so 4.9999999 counts as 5 divisions. A spacing of
  // zero makes the ratio infinite or NaN, and that, like a ratio of a million or more, gives 0
  // divisions instead of an undefined lround.
  const long divisions = std::isfinite(ratio) && std::fabs(ratio) < 1e6 ? std::lround(ratio) : 0;
  ENumberFormat format = FORMAT_AUTO;
  int width = 0, precision = 0;
  // Labels stand at both ends, hence one more than the divisions: 0 to 10 with a spacing of 2 has
  // 5 divisions and 6 labels.
  Policy::CalculateNiceFormatAndFieldParams(format, width, precision, min, max,
                                            static_cast<int>(divisions) + 1, true);
  m_out << "nice-values " << a[0] << " " << a[1] << (a.size() > 2 ? " " + a[2] : "") << ": unit "
        << UnitText(nice.unit) << ", " << Number(min) << " .. " << Number(max) << " in "
        << divisions << " division(s), spacing " << Number(spacing) << ", labels "
        << FormatName(format) << " width " << width << " precision " << precision << "\n";
}

// The logarithmic ends of LO..HI in whole decades (a minimum that is not positive is kept),
// whether they show a logarithmic curve, and how many decade labels they get.
void ScenarioRunner::ShowNiceLog(const Args& a) {
  // Both ends are variables because the policy moves them in place; the printed ends and the label
  // count use the moved values.
  double lo = ParseNumber(a[0], "LO");
  double hi = ParseNumber(a[1], "HI");
  // The module takes ends in order only (a caller's error it checks).
  if (lo > hi) throw Error("LO must not be above HI: '" + a[0] + "' '" + a[1] + "'");
  const bool populated = Policy::AdjustLogAxisEndValues2(lo, lo > 0, hi, true);
  // Counts a label for each decade including both ends: 1 to 1000 gives 3 - 0 + 1 = 4. The check
  // for positive ends keeps log10 away from zero and negative values, which get 0 labels.
  const int labels =
      lo > 0 && hi > 0
          ? static_cast<int>(std::ceil(std::log10(hi)) - std::floor(std::log10(lo)) + 1)
          : 0;
  m_out << "nice-log " << a[0] << " " << a[1] << ": " << Number(lo) << " .. " << Number(hi)
        << (populated ? ", populated" : ", not populated") << ", " << labels << " label(s)\n";
}

// Linear or logarithmic for values generated (as add-trace's y) or read from a CSV column.
void ScenarioRunner::ShowNiceScale(const Args& a) {
  std::vector<double> values;
  if (a[0] == "gen") {
    const int count = ToInt(a[1], "COUNT", 1, kMaxGeneratedValues);
    const double scale = a.size() > 2 ? ParseNumber(a[2], "SCALE") : 1.0;
    // Dividing by 4.0 keeps the fraction, so the values run scale times sin 0, sin 0.25, sin 0.5
    // and so on. They include zero and, from i = 13, negative ones when the scale is positive.
    for (int i = 0; i < count; ++i) values.push_back(scale * std::sin(i / 4.0));
  } else if (a[0] == "csv") {
    // The verb allows two arguments because the scale of gen is optional, so the missing column
    // has to be caught here.
    if (a.size() != 3) throw Error("values from csv name FILE and one COLUMN");
    std::string error;
    const int fd = HostFolder(m_scenarioDir, "the scenario's folder").OpenForReading(a[1], error);
    if (fd < 0) throw Error(error);
    CsvColumns csv;
    const bool read = csv.Read(fd, {a[2]}, error);
    ::close(fd);
    // The error is raised only after the descriptor has been closed, so a failed read does not
    // leave it open.
    if (!read) throw Error("'" + a[1] + "': " + error);
    // One column was asked for, so it is column 0 of what was read.
    values = csv.Take(0);
  } else {
    throw Error("the values must come from 'gen' or 'csv', not '" + a[0] + "'");
  }
  // Linear is the starting value and stands unless the policy changes it.
  ECartesianAxisScale scale = AXIS_LINEAR;
  Policy::FindNiceAxisScale(scale, values);
  m_out << "nice-scale " << a[0] << " " << a[1] << (a.size() > 2 ? " " + a[2] : "") << ": "
        << values.size() << " value(s), " << (scale == AXIS_LOGARTHMIC ? "logarithmic" : "linear")
        << "\n";
}
