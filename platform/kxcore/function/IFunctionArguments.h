#pragma once
// What a library function reads from its caller: its name, its number arguments (1-based) and
// the curve it evaluates: x values and real or complex y values, each at index 0.
#include <complex>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxcore/string/AString.h"

class FunctionContext;

class IFunctionArguments {
 public:
  virtual ~IFunctionArguments() = default;
  virtual AString GetFunctionName() const = 0;
  virtual const double& GetArgumentValue(int index) const = 0;
  virtual const std::complex<double>& GetArgumentComplexValue(int index) const = 0;
  virtual const void* GetArgumentObject(int index) const = 0;
  virtual const std::vector<double>* GetXValues(int index) const = 0;
  // A caller without real values reports 24512 to the context and answers an empty list.
  virtual const std::vector<double>& GetRealYValues(int index, FunctionContext& errors) const = 0;
  virtual const std::vector<std::complex<double>>& GetComplexYValues(int index) const = 0;
  virtual const std::vector<double>& GetZValues(int index) const = 0;
  // Which function the caller applied outermost to the y values (0: none).
  virtual int GetOutermostFunctionAppliedToYValues() const {
    KX_FAIL("!\"Please implement IFunctionArguments::GetOutermostFunctionAppliedToYValues()\"");
    return 0;
  }
};
