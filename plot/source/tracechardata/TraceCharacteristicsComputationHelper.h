#pragma once
// One evaluation of a characteristic's library function on one curve: hands the function the
// curve's x values and real or complex y values (already cut to the range), the argument
// values of the definition and the trace's outermost function, takes the real result and stores
// it in the results cache. Made on the stack, one per characteristic and curve.
#include <complex>
#include <vector>

#include "kxcore/function/IAuxiliaryFunction.h"
#include "kxcore/function/IFunctionArguments.h"
#include "kxcore/function/IFunctionResult.h"
#include "plot/PlotApi.h"

class Function;
class TraceCharacteristicsDataMgr;
class TraceCharacteristicsParameters;

class PLOT_API TraceCharacteristicsComputationHelper : public IFunctionArguments,
                                                       public IFunctionResult,
                                                       public IAuxiliaryFunction {
 public:
  // The values are not owned; exactly one of the y lists is given.
  TraceCharacteristicsComputationHelper(TraceCharacteristicsDataMgr* dataMgr, long curveID,
                                        long traceCharacteristicID,
                                        const std::vector<double>* xValues,
                                        const std::vector<double>* yValues,
                                        const std::vector<std::complex<double>>* complexYValues);

  // --- IFunctionArguments
  AString GetFunctionName() const override;
  // 1-based; another index is an internal check and reads 0.
  const double& GetArgumentValue(int index) const override;
  const std::complex<double>& GetArgumentComplexValue(int index) const override;
  const void* GetArgumentObject(int) const override { return nullptr; }
  const std::vector<double>* GetXValues(int index) const override;
  const std::vector<double>& GetRealYValues(int index, FunctionContext& errors) const override;
  const std::vector<std::complex<double>>& GetComplexYValues(int index) const override;
  const std::vector<double>& GetZValues(int index) const override;
  int GetOutermostFunctionAppliedToYValues() const override;

  // --- IFunctionResult: a real result only.
  double& GetRealResult() override { return m_result; }
  std::complex<double>& GetComplexResult() override;
  std::vector<double>& GetVectorResult() override;
  AString& GetTextResult() override;
  IAuxiliaryFunction* GetAuxiliaryFunction() override { return this; }
  bool WantsComplexResult() const override { return false; }
  bool WantsVectorResult() const override { return false; }
  bool WantsTextResult() const override { return false; }
  bool WantsUnits() const override { return false; }
  bool WantsIntermediateResults() const override { return false; }
  bool IsCancelled() const override { return false; }
  bool IsInteractive() const override { return false; }
  bool KeepsErrors() const override { return false; }

  // --- IAuxiliaryFunction: nothing to do.
  void BeginEvaluation() override {}
  void EndEvaluation() override {}
  void ReportProgress(double) override {}

  // The library's function of the definition's name, the overload that fits the curve and the
  // arguments when there are several; null when none.
  const Function* FindFunction() const;
  bool Compute();
  // Computes and stores the value; a failure stores nothing (the value stays missing).
  bool ComputeAndStore();

 private:
  bool GetParameters(TraceCharacteristicsParameters& params) const;

  TraceCharacteristicsDataMgr* m_pDataMgr;
  long m_curveID;
  long m_traceCharacteristicID;
  const std::vector<double>* m_pXValues;
  const std::vector<double>* m_pYValues;
  const std::vector<std::complex<double>>* m_pComplexYValues;
  std::vector<double> m_argumentValues;
  double m_result = 0.0;
  // An argument text that is not a number: nothing is computed.
  bool m_argumentsValid = true;
  // What the unsupported operations hand out: per object, so that no call can change another's.
  double m_noArgument = 0.0;
  std::complex<double> m_noComplex;
  std::vector<double> m_noValues;
  std::vector<std::complex<double>> m_noComplexValues;
  AString m_noText;
};
