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

// Samples are scanned in blocks: a block's extremes come from plain comparisons, which the
// compiler vectorises, and only a block that can hold what is looked for is read again.
constexpr std::size_t kBlock = 1024;

// The extremes of y[first, last) by plain comparisons; NaNs are passed over. Four independent
// lanes let the compiler compare several samples at once.
void BlockMinMax(Curve y, std::size_t first, std::size_t last, double& lo, double& hi) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double lanesLo[4] = {kInf, kInf, kInf, kInf};
  double lanesHi[4] = {-kInf, -kInf, -kInf, -kInf};
  std::size_t i = first;
  for (; i + 4 <= last; i += 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      lanesLo[k] = y[i + k] < lanesLo[k] ? y[i + k] : lanesLo[k];
      lanesHi[k] = y[i + k] > lanesHi[k] ? y[i + k] : lanesHi[k];
    }
  }
  for (; i < last; ++i) {
    lanesLo[0] = y[i] < lanesLo[0] ? y[i] : lanesLo[0];
    lanesHi[0] = y[i] > lanesHi[0] ? y[i] : lanesHi[0];
  }
  lo = std::min({lanesLo[0], lanesLo[1], lanesLo[2], lanesLo[3]});
  hi = std::max({lanesHi[0], lanesHi[1], lanesHi[2], lanesHi[3]});
}

// The x of the n-th crossing (1-based) of the level in the direction asked (+1 rising, -1
// falling, 0 either) among the sample pairs from (first - 1, first) on, interpolated; NaN when
// there is none. `pair` takes the index of the pair's later sample. A block whose samples (with
// the one before it) all lie strictly on one side of the level holds no crossing.
double Crossing(Curve x, Curve y, double level, int direction, int n, std::size_t first = 1,
                std::size_t* pair = nullptr) {
  int seen = 0;
  for (std::size_t start = std::max<std::size_t>(first, 1); start < x.size(); start += kBlock) {
    const std::size_t end = std::min(start + kBlock, x.size());
    double lo = 0.0, hi = 0.0;
    BlockMinMax(y, start - 1, end, lo, hi);
    if (hi < level || lo > level) continue;
    for (std::size_t i = start; i < end; ++i) {
      const double a = y[i - 1] - level;
      const double b = y[i] - level;
      const bool rising = a < 0.0 && b >= 0.0;
      const bool falling = a > 0.0 && b <= 0.0;
      if (!((direction >= 0 && rising) || (direction <= 0 && falling))) continue;
      if (++seen < n) continue;
      if (pair) *pair = i;
      return x[i - 1] + (x[i] - x[i - 1]) * (a / (a - b));
    }
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// The index of the first smallest (or largest) y value, as std::min_element (max_element)
// finds it on values without NaN; NaNs are passed over. y.size() when every value is NaN.
std::size_t IndexOfExtreme(Curve y, bool largest) {
  double best = 0.0;
  std::size_t at = y.size();
  for (std::size_t start = 0; start < y.size(); start += kBlock) {
    const std::size_t end = std::min(start + kBlock, y.size());
    double lo = 0.0, hi = 0.0;
    BlockMinMax(y, start, end, lo, hi);
    const double extreme = largest ? hi : lo;
    // A block of NaNs only (or of the far infinity) has nothing to offer.
    if (extreme == (largest ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity()))
      continue;
    if (at != y.size() && !(largest ? extreme > best : extreme < best)) continue;
    best = extreme;
    at = static_cast<std::size_t>(std::find(y.begin() + static_cast<std::ptrdiff_t>(start),
                                            y.begin() + static_cast<std::ptrdiff_t>(end), extreme) -
                                  y.begin());
  }
  return at;
}

// The smallest (or largest) y value or its x; false when every value is NaN.
bool Extreme(Curve x, Curve y, bool largest, bool itsX, double& out) {
  const std::size_t at = IndexOfExtreme(y, largest);
  if (at == y.size()) return false;
  out = itsX ? x[at] : y[at];
  return true;
}

// The x distance of one edge between two levels (percent of the swing): the first crossing of
// the starting level in the edge's direction, then the first crossing of the other level in
// that direction after it (possibly between the same two samples). A curve that begins inside
// an edge or never completes one has no such edge, and so no value.
bool Transition(Curve x, Curve y, double fromPercent, double toPercent, int direction,
                double& out) {
  double lo = 0.0, hi = 0.0;
  BlockMinMax(y, 0, y.size(), lo, hi);
  const double swing = hi - lo;
  if (!(swing > 0.0)) return false;
  std::size_t pair = 0;
  const double from = Crossing(x, y, lo + swing * fromPercent / 100.0, direction, 1, 1, &pair);
  if (!std::isfinite(from)) return false;
  const double toLevel = lo + swing * toPercent / 100.0;
  double to = Crossing(x, y, toLevel, direction, 1, pair);
  // Levels given in reverse order cross the same two samples the other way round.
  if (to < from) to = Crossing(x, y, toLevel, direction, 1, pair + 1);
  if (!std::isfinite(to - from)) return false;
  out = to - from;
  return true;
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
       [](Curve x, Curve y, Args, double& r) { return Extreme(x, y, false, false, r); }},
      {L"Maximum", 0, Function::kYUnit,
       [](Curve x, Curve y, Args, double& r) { return Extreme(x, y, true, false, r); }},
      {L"PeakToPeak", 0, Function::kYUnit,
       [](Curve, Curve y, Args, double& r) {
         double lo = 0.0, hi = 0.0;
         BlockMinMax(y, 0, y.size(), lo, hi);
         return r = hi - lo, hi >= lo;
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
       [](Curve x, Curve y, Args, double& r) { return Extreme(x, y, false, true, r); }},
      {L"XAtMaximum", 0, Function::kXUnit,
       [](Curve x, Curve y, Args, double& r) { return Extreme(x, y, true, true, r); }},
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
