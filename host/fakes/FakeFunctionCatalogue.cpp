/*
 * Answers catalogue queries from an in-memory table and converts computed function results to the
 * unit a plot axis shows. The constructor fills the table; the listing calls walk it in order,
 * while the purpose and argument calls look up one row by name, ignoring case. ConvertForDisplay
 * does not read the table: it asks the function library for the result unit and falls back to a
 * fixed map of eye measurements. A changed table therefore alters the listings but not the
 * conversion.
 */
#include "fakes/FakeFunctionCatalogue.h"

#include <algorithm>
#include <map>
#include <vector>

#include "kxcore/function/Function.h"
#include "kxcore/units/Value.h"
#include "kxface/prop/PropFlag.h"
#include "kxface/prop/PropList.h"

namespace {
// EyeSignalToNoise and EyeOpeningFactor have no entry in kEyeResultUnits, so the fallback there
// leaves them without a unit. A new measurement in x or y units needs an upper-case entry in that
// map too.
const wchar_t* const kEyeMeasurements[] = {
    L"EyeLevelZero",     L"EyeLevelOne", L"EyeAmplitude", L"EyeHeight",    L"EyeSignalToNoise",
    L"EyeOpeningFactor", L"EyeWidth",    L"EyeJitterP2P", L"EyeJitterRMS", L"EyeRiseTime",
    L"EyeFallTime",      L"MinEyeWidth", L"MinEyeHeight"};

// A plain cast with no range check; the code must already be a valid unit.
Units::FullUnitType FullUnit(int code) { return static_cast<Units::FullUnitType>(code); }

// The eye measurements' results: times in the x unit, levels in the y unit, ratios in none.
const std::map<AString, Function::EResultUnit> kEyeResultUnits = {
    {L"EYELEVELZERO", Function::kYUnit}, {L"EYELEVELONE", Function::kYUnit},
    {L"EYEAMPLITUDE", Function::kYUnit}, {L"EYEHEIGHT", Function::kYUnit},
    {L"MINEYEHEIGHT", Function::kYUnit}, {L"EYEWIDTH", Function::kXUnit},
    {L"EYEJITTERP2P", Function::kXUnit}, {L"EYEJITTERRMS", Function::kXUnit},
    {L"EYERISETIME", Function::kXUnit},  {L"EYEFALLTIME", Function::kXUnit},
    {L"MINEYEWIDTH", Function::kXUnit}};
}  // namespace

FakeFunctionCatalogue::FakeFunctionCatalogue() {
  const AString math = L"Math";
  const AString signal = L"Signal";
  m_functions = {
      {math, L"Minimum", L"The smallest y value in the range.", {}},
      {math, L"Maximum", L"The largest y value in the range.", {}},
      {math, L"PeakToPeak", L"The largest minus the smallest y value in the range.", {}},
      {math, L"Average", L"The mean of the y values over x in the range.", {}},
      {math, L"RMS", L"The root mean square of the y values over x in the range.", {}},
      {math, L"Integral", L"The integral of the y values over x in the range.", {}},
      {signal, L"XAtMinimum", L"The x value of the smallest y value in the range.", {}},
      {signal, L"XAtMaximum", L"The x value of the largest y value in the range.", {}},
      {signal,
       L"RiseTime",
       L"The x distance of a rise between two levels, in percent of the swing.",
       {{L"Lower Percent", L"10"}, {L"Upper Percent", L"90"}}},
      {signal,
       L"FallTime",
       L"The x distance of a fall between two levels, in percent of the swing.",
       {{L"Upper Percent", L"90"}, {L"Lower Percent", L"10"}}},
      {signal,
       L"XAtValue",
       L"The x value at which the curve reaches the value for the given time.",
       {{L"Value", L"0", true}, {L"Occurrence", L"1"}}},
  };
  // Appended last, so the categories list as Math, Signal, Eye Measurements.
  for (const wchar_t* name : kEyeMeasurements)
    m_functions.push_back({L"Eye Measurements", name, L"An eye diagram measurement.", {}});
}

// Gives the first row that matches, or null. The pointer refers into m_functions and must not be
// kept across a change to that vector.
const FakeFunctionCatalogue::Function* FakeFunctionCatalogue::Find(
    const AString& functionName) const {
  for (const Function& function : m_functions)
    if (function.name.EqualsNoCase(functionName)) return &function;
  return nullptr;
}

void FakeFunctionCatalogue::GetCategories(std::vector<AString>& categories, long, int) const {
  for (const Function& function : m_functions) {
    // The search runs over the caller's list, which is not cleared first, so a category already in
    // it is not added again.
    if (std::find(categories.begin(), categories.end(), function.category) == categories.end())
      categories.push_back(function.category);
  }
}

void FakeFunctionCatalogue::GetFunctionNames(std::vector<AString>& names, const AString& category,
                                             long, int) const {
  for (const Function& function : m_functions)
    if (function.category.EqualsNoCase(category)) names.push_back(function.name);
}

AString FakeFunctionCatalogue::GetPurpose(const AString& functionName) const {
  const Function* function = Find(functionName);
  return function ? function->purpose : AString();
}

bool FakeFunctionCatalogue::GetFunctionArgs(const AString& functionName, PropList& args) const {
  // False means an unknown name, with args untouched. A known function without arguments, such as
  // RMS, returns true and adds no row.
  const Function* function = Find(functionName);
  if (!function) return false;
  const PropFlags flags = MakePropFlags(256);
  for (const Argument& arg : function->args) {
    if (arg.valueRow) {
      // XAtValue takes both branches: Value becomes a unitless value row reading 0, Occurrence a
      // text row reading 1.
      Value value(0.0, Units::knone);
      value.SetValueText(arg.defaultText);
      args.AddValueProp(arg.name, value, flags);
    } else {
      args.AddTextProp(arg.name, arg.defaultText, flags);
    }
  }
  return true;
}

bool FakeFunctionCatalogue::ConvertForDisplay(double& value, int& shownUnit,
                                              const AString& functionName, double computed,
                                              int xUnit, int yUnit) const {
  // A result in the x or the y unit is shown in the unit the plot shows that axis in.
  ::Function::EResultUnit unit = ::Function::kNoUnit;
  // The leading :: selects the library's Function, since the plain name means the catalogue row
  // inside this class. When several functions share the name, the first one decides the unit.
  const std::vector<const ::Function*> functions = Value::GetFunctions(functionName);
  if (!functions.empty()) {
    unit = functions.front()->GetResultUnit();
  } else if (const auto eye = kEyeResultUnits.find(AString(functionName).MakeUpper());
             eye != kEyeResultUnits.end()) {
    unit = eye->second;
  }
  value = computed;
  // Stays in force for ratios and for names found in neither place, which still return true.
  shownUnit = Units::knone;
  if (unit == ::Function::kXUnit) shownUnit = xUnit;
  if (unit == ::Function::kYUnit) shownUnit = yUnit;
  value = Units::ConvertFromSI(computed, FullUnit(shownUnit));
  return true;
}
