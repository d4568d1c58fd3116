// The function library: the functions trace characteristics evaluate, each with a real-curve
// and a complex-curve (|y|) overload. Definitions in docs/trace-characteristic-functions.md.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "kxcore/function/Function.h"
#include "kxcore/units/Value.h"

namespace {

using Curve = const std::vector<double>&;
using Args = const std::vector<double>&;

constexpr int kRealCurve = 12;
constexpr int kComplexCurve = 11;
constexpr int kNumber = 1;
constexpr int kUnitType = 15;
constexpr int kDatabaseType = 1;
// What GetFunction throws when no overload matches.
constexpr int kNoMatchingOverload = 24513;

double Trapezoid(Curve x, Curve y, bool squared) {
  double sum = 0.0;
  for (std::size_t i = 1; i < x.size(); ++i) {
    const double a = squared ? y[i - 1] * y[i - 1] : y[i - 1];
    const double b = squared ? y[i] * y[i] : y[i];
    sum += 0.5 * (a + b) * (x[i] - x[i - 1]);
  }
  return sum;
}

// The mean over x of y (or y squared); one sample is its own mean.
bool MeanOverX(Curve x, Curve y, bool squared, double& out) {
  const double span = x.back() - x.front();
  if (span == 0.0) {
    if (x.size() != 1) return false;
    out = squared ? y[0] * y[0] : y[0];
    return true;
  }
  out = Trapezoid(x, y, squared) / span;
  return true;
}

// The x of the n-th crossing (1-based) of the level in the direction asked (+1 rising, -1
// falling, 0 either), interpolated; NaN when there is none.
double Crossing(Curve x, Curve y, double level, int direction, int n) {
  int seen = 0;
  for (std::size_t i = 1; i < x.size(); ++i) {
    const double a = y[i - 1] - level;
    const double b = y[i] - level;
    const bool rising = a < 0.0 && b >= 0.0;
    const bool falling = a > 0.0 && b <= 0.0;
    if (!((direction >= 0 && rising) || (direction <= 0 && falling))) continue;
    if (++seen < n) continue;
    return x[i - 1] + (x[i] - x[i - 1]) * (a / (a - b));
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// The x distance between the first crossings of two levels (percent of the swing) in one
// direction.
bool Transition(Curve x, Curve y, double fromPercent, double toPercent, int direction,
                double& out) {
  const auto [lo, hi] = std::minmax_element(y.begin(), y.end());
  const double swing = *hi - *lo;
  if (!(swing > 0.0)) return false;
  const double from = Crossing(x, y, *lo + swing * fromPercent / 100.0, direction, 1);
  const double to = Crossing(x, y, *lo + swing * toPercent / 100.0, direction, 1);
  out = to - from;
  return std::isfinite(out);
}

struct Definition {
  const wchar_t* name;
  int numbers;
  Function::EResultUnit unit;
  Function::Evaluator evaluate;
};

const std::vector<Definition>& Definitions() {
  static const std::vector<Definition> definitions = {
      {L"Minimum", 0, Function::kYUnit,
       [](Curve, Curve y, Args, double& r) {
         return r = *std::min_element(y.begin(), y.end()), true;
       }},
      {L"Maximum", 0, Function::kYUnit,
       [](Curve, Curve y, Args, double& r) {
         return r = *std::max_element(y.begin(), y.end()), true;
       }},
      {L"PeakToPeak", 0, Function::kYUnit,
       [](Curve, Curve y, Args, double& r) {
         const auto [lo, hi] = std::minmax_element(y.begin(), y.end());
         return r = *hi - *lo, true;
       }},
      {L"Average", 0, Function::kYUnit,
       [](Curve x, Curve y, Args, double& r) { return MeanOverX(x, y, false, r); }},
      {L"RMS", 0, Function::kYUnit,
       [](Curve x, Curve y, Args, double& r) {
         double meanSquare = 0.0;
         if (!MeanOverX(x, y, true, meanSquare) || meanSquare < 0.0) return false;
         return r = std::sqrt(meanSquare), true;
       }},
      {L"Integral", 0, Function::kNoUnit,
       [](Curve x, Curve y, Args, double& r) { return r = Trapezoid(x, y, false), true; }},
      {L"XAtMinimum", 0, Function::kXUnit,
       [](Curve x, Curve y, Args, double& r) {
         return r = x[std::min_element(y.begin(), y.end()) - y.begin()], true;
       }},
      {L"XAtMaximum", 0, Function::kXUnit,
       [](Curve x, Curve y, Args, double& r) {
         return r = x[std::max_element(y.begin(), y.end()) - y.begin()], true;
       }},
      {L"RiseTime", 2, Function::kXUnit,
       [](Curve x, Curve y, Args a, double& r) { return Transition(x, y, a[0], a[1], 1, r); }},
      {L"FallTime", 2, Function::kXUnit,
       [](Curve x, Curve y, Args a, double& r) { return Transition(x, y, a[0], a[1], -1, r); }},
      {L"XAtValue", 2, Function::kXUnit,
       [](Curve x, Curve y, Args a, double& r) {
         const double occurrence = std::round(a[1]);
         if (!(occurrence >= 1.0 && occurrence <= 1e9)) return false;
         r = Crossing(x, y, a[0], 0, static_cast<int>(occurrence));
         return std::isfinite(r);
       }},
  };
  return definitions;
}

const std::vector<std::unique_ptr<Function>>& Library() {
  static const std::vector<std::unique_ptr<Function>> library = [] {
    std::vector<std::unique_ptr<Function>> functions;
    for (const Definition& d : Definitions()) {
      for (int curve : {kRealCurve, kComplexCurve}) {
        std::vector<ValueState> states{ValueState(curve, kUnitType, kDatabaseType)};
        for (int i = 0; i < d.numbers; ++i) states.emplace_back(kNumber, kUnitType, kDatabaseType);
        functions.push_back(std::make_unique<Function>(d.name, states, d.unit, d.evaluate));
      }
    }
    return functions;
  }();
  return library;
}

}  // namespace

std::vector<const Function*> Value::GetFunctions(const AString& name) {
  std::vector<const Function*> found;
  for (const auto& function : Library())
    if (function->GetName().EqualsNoCase(name)) found.push_back(function.get());
  return found;
}

const Function* Value::GetFunction(const AString& name, int count, const ValueState* states) {
  for (const Function* function : GetFunctions(name)) {
    const std::vector<ValueState>& own = function->GetValueStates();
    if (static_cast<int>(own.size()) != count) continue;
    bool same = true;
    for (int i = 0; i < count && same; ++i)
      same = own[i].GetParameterType() == states[i].GetParameterType();
    if (same) return function;
  }
  throw kNoMatchingOverload;
}
