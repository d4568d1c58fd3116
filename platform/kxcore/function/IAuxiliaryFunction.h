#pragma once
// What a function may ask of its caller beside the result: three notifications, which callers
// that need none answer by doing nothing.
class IAuxiliaryFunction {
 public:
  virtual ~IAuxiliaryFunction() = default;
  virtual void BeginEvaluation() = 0;
  virtual void EndEvaluation() = 0;
  virtual void ReportProgress(double fraction) = 0;
};
