#pragma once
// Where a library function writes its result: a real number (the only kind trace
// characteristics take), or other kinds a caller may refuse, and what it asks of the caller.
#include <complex>
#include <vector>

#include "kxcore/string/AString.h"

class IAuxiliaryFunction;

class IFunctionResult {
 public:
  virtual ~IFunctionResult() = default;
  virtual double& GetRealResult() = 0;
  virtual std::complex<double>& GetComplexResult() = 0;
  virtual std::vector<double>& GetVectorResult() = 0;
  virtual AString& GetTextResult() = 0;
  virtual IAuxiliaryFunction* GetAuxiliaryFunction() = 0;
  virtual bool WantsComplexResult() const = 0;
  virtual bool WantsVectorResult() const = 0;
  virtual bool WantsTextResult() const = 0;
  virtual bool WantsUnits() const = 0;
  virtual bool WantsIntermediateResults() const = 0;
  virtual bool IsCancelled() const = 0;
  virtual bool IsInteractive() const = 0;
  virtual bool KeepsErrors() const = 0;
};
