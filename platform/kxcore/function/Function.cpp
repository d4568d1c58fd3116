/*
 * Evaluates a library function on a curve by collecting x values, y values and number arguments
 * for its evaluator. The result is written only after the checks have passed.
 */
#include "kxcore/function/Function.h"

#include <cmath>
#include <complex>

#include "kxcore/function/FunctionContext.h"
#include "kxcore/function/IFunctionArguments.h"
#include "kxcore/function/IFunctionResult.h"

namespace {
constexpr int kFnComplexCurve = 11;
constexpr int kFnNumber = 1;
}  // namespace

Function::Function(AString name, std::vector<ValueState> states, EResultUnit unit,
                   Evaluator evaluator)
    : m_name(std::move(name)),
      m_states(std::move(states)),
      m_unit(unit),
      m_evaluator(std::move(evaluator)) {}

bool Function::IsComplexOverload() const {
  // The first argument record alone decides; a function without records counts as real.
  return !m_states.empty() && m_states.front().GetParameterType() == kFnComplexCurve;
}

bool Function::CalculateFunction(const IFunctionArguments& args, IFunctionResult& result,
                                 FunctionContext& context) const {
  const std::vector<double>* x = args.GetXValues(0);
  if (!x) return false;
  // Declared outside the branch because y may point to it until the evaluator has run.
  std::vector<double> magnitudes;
  const std::vector<double>* y = nullptr;
  if (IsComplexOverload()) {
    const auto& complex = args.GetComplexYValues(0);
    magnitudes.reserve(complex.size());
    for (const auto& value : complex) magnitudes.push_back(std::abs(value));
    y = &magnitudes;
  } else {
    y = &args.GetRealYValues(0, context);
  }
  if (x->empty() || y->size() != x->size()) return false;
  std::vector<double> numbers;
  int index = 1;
  // Record 0 is the curve, so the search for numbers starts at 1. The index advances only on
  // number records: with curve, number, other, number, arguments 1 and 2 are read.
  for (std::size_t i = 1; i < m_states.size(); ++i) {
    if (m_states[i].GetParameterType() == kFnNumber)
      numbers.push_back(args.GetArgumentValue(index++));
  }
  double value = 0.0;
  // A NaN or infinite value counts as failure even when the evaluator answers true.
  if (!m_evaluator(*x, *y, numbers, value) || !std::isfinite(value)) return false;
  result.GetRealResult() = value;
  return true;
}
