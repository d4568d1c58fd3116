#pragma once
// One function of the library: a name, the argument records of its overload and its evaluation.
// The library is process-wide and fixed (docs/trace-characteristic-functions.md); Value finds
// its functions by name (Value::GetFunctions, Value::GetFunction).
#include <functional>
#include <vector>

#include "kxcore/function/ValueState.h"
#include "kxcore/string/AString.h"

class FunctionContext;
class IFunctionArguments;
class IFunctionResult;

class Function {
 public:
  // What unit the result is in.
  enum EResultUnit { kNoUnit, kXUnit, kYUnit };
  // Evaluates on the curve's x values and y values (real, or the magnitudes of a complex curve)
  // with the number arguments; false when it cannot.
  using Evaluator = std::function<bool(const std::vector<double>& x, const std::vector<double>& y,
                                       const std::vector<double>& args, double& result)>;

  Function(AString name, std::vector<ValueState> states, EResultUnit unit, Evaluator evaluator);

  const AString& GetName() const { return m_name; }
  const std::vector<ValueState>& GetValueStates() const { return m_states; }
  EResultUnit GetResultUnit() const { return m_unit; }
  bool IsComplexOverload() const;

  // Reads the curve and the arguments through `args`, writes the real result; false (nothing
  // written) when the data are missing or the function has no value on them.
  bool CalculateFunction(const IFunctionArguments& args, IFunctionResult& result,
                         FunctionContext& context) const;

 private:
  AString m_name;
  std::vector<ValueState> m_states;
  EResultUnit m_unit;
  Evaluator m_evaluator;
};
