// The function library: finding overloads by their argument records, and the values of each
// function on small curves whose results are known in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "kxcore/function/Function.h"
#include "kxcore/function/FunctionContext.h"
#include "kxcore/function/IFunctionArguments.h"
#include "kxcore/function/IFunctionResult.h"
#include "kxcore/units/Value.h"

namespace {

// A curve and number arguments handed to a function, and its real result.
class LibraryCall : public IFunctionArguments, public IFunctionResult {
 public:
  std::vector<double> x;
  std::vector<double> y;
  std::vector<std::complex<double>> complexY;
  std::vector<double> numbers;
  bool complexCurve = false;
  double result = 0.0;

  AString GetFunctionName() const override { return AString(); }
  const double& GetArgumentValue(int index) const override { return numbers.at(index - 1); }
  const std::complex<double>& GetArgumentComplexValue(int) const override { return m_none; }
  const void* GetArgumentObject(int) const override { return nullptr; }
  const std::vector<double>* GetXValues(int) const override { return &x; }
  const std::vector<double>& GetRealYValues(int, FunctionContext& errors) const override {
    if (complexCurve) errors.AddError(24512);
    return complexCurve ? m_empty : y;
  }
  const std::vector<std::complex<double>>& GetComplexYValues(int) const override {
    return complexY;
  }
  const std::vector<double>& GetZValues(int) const override { return m_empty; }

  double& GetRealResult() override { return result; }
  std::complex<double>& GetComplexResult() override { return m_complexResult; }
  std::vector<double>& GetVectorResult() override { return m_vectorResult; }
  AString& GetTextResult() override { return m_text; }
  IAuxiliaryFunction* GetAuxiliaryFunction() override { return nullptr; }
  bool WantsComplexResult() const override { return false; }
  bool WantsVectorResult() const override { return false; }
  bool WantsTextResult() const override { return false; }
  bool WantsUnits() const override { return false; }
  bool WantsIntermediateResults() const override { return false; }
  bool IsCancelled() const override { return false; }
  bool IsInteractive() const override { return false; }
  bool KeepsErrors() const override { return false; }

  bool Run(const wchar_t* name) {
    std::vector<ValueState> states{ValueState(complexCurve ? 11 : 12, 15, 1)};
    for (std::size_t i = 0; i < numbers.size(); ++i) states.emplace_back(1, 15, 1);
    const Function* function =
        Value::GetFunction(name, static_cast<int>(states.size()), states.data());
    FunctionContext context;
    context.ResetErrors();
    return function->CalculateFunction(*this, *this, context);
  }

 private:
  std::complex<double> m_none;
  std::complex<double> m_complexResult;
  std::vector<double> m_empty;
  std::vector<double> m_vectorResult;
  AString m_text;
};

TEST(FunctionLibraryTest, OverloadsAreFoundByTheirArgumentRecords) {
  const std::vector<const Function*> maxima = Value::GetFunctions(L"maximum");
  ASSERT_EQ(maxima.size(), 2u);
  const ValueState real[] = {ValueState(12, 15, 1)};
  const ValueState complex[] = {ValueState(11, 15, 1)};
  EXPECT_FALSE(Value::GetFunction(L"Maximum", 1, real)->IsComplexOverload());
  EXPECT_TRUE(Value::GetFunction(L"Maximum", 1, complex)->IsComplexOverload());
}

TEST(FunctionLibraryTest, AMissingOverloadThrowsAndAnUnknownNameHasNone) {
  const ValueState real[] = {ValueState(12, 15, 1)};
  EXPECT_THROW(Value::GetFunction(L"RiseTime", 1, real), int);
  EXPECT_TRUE(Value::GetFunctions(L"NoSuchFunction").empty());
}

TEST(FunctionLibraryTest, ValuesOnATriangleAreTheClosedForms) {
  struct Case {
    const wchar_t* name;
    std::vector<double> numbers;
    double expected;
  };
  const Case cases[] = {
      {L"Minimum", {}, 0.0},
      {L"Maximum", {}, 4.0},
      {L"PeakToPeak", {}, 4.0},
      {L"Integral", {}, 6.0},
      {L"Average", {}, 1.5},
      {L"RMS", {}, std::sqrt((0.5 * 1 + 0.5 * 17 + 0.5 * 17 + 0.5 * 1) / 4.0)},
      {L"XAtMinimum", {}, 0.0},
      {L"XAtMaximum", {}, 2.0},
      {L"XAtValue", {2.0, 1.0}, 1.0 + 1.0 / 3.0},
      {L"XAtValue", {2.0, 2.0}, 2.0 + 2.0 / 3.0},
      {L"RiseTime", {10.0, 90.0}, (1.0 + 2.6 / 3.0) - 0.4},
      {L"FallTime", {90.0, 10.0}, 3.6 - (2.0 + 0.4 / 3.0)},
  };
  for (const Case& c : cases) {
    LibraryCall call;
    call.x = {0, 1, 2, 3, 4};
    call.y = {0, 1, 4, 1, 0};
    call.numbers = c.numbers;
    ASSERT_TRUE(call.Run(c.name)) << AString(c.name).ToUtf8();
    EXPECT_NEAR(call.result, c.expected, 1e-12) << AString(c.name).ToUtf8();
  }
}

TEST(FunctionLibraryTest, ComplexCurvesAreMeasuredByMagnitude) {
  LibraryCall call;
  call.complexCurve = true;
  call.x = {0, 1};
  call.complexY = {{3, 4}, {0, 1}};
  ASSERT_TRUE(call.Run(L"Maximum"));
  EXPECT_DOUBLE_EQ(call.result, 5.0);
}

TEST(FunctionLibraryTest, TheRmsOfASineOverWholePeriodsIsItsAmplitudeOverRootTwo) {
  LibraryCall call;
  for (int i = 0; i <= 1000; ++i) {
    call.x.push_back(i / 500.0);
    call.y.push_back(3.0 * std::sin(2 * std::numbers::pi * call.x.back()));
  }
  ASSERT_TRUE(call.Run(L"RMS"));
  EXPECT_NEAR(call.result, 3.0 / std::sqrt(2.0), 1e-12);
  ASSERT_TRUE(call.Run(L"Average"));
  EXPECT_NEAR(call.result, 0.0, 1e-12);
}

TEST(FunctionLibraryTest, FunctionsWithoutAValueComputeNothing) {
  LibraryCall never;
  never.x = {0, 1, 2};
  never.y = {0, 1, 0};
  never.numbers = {5.0, 1.0};
  never.result = -7.0;
  EXPECT_FALSE(never.Run(L"XAtValue"));
  EXPECT_EQ(never.result, -7.0);
  LibraryCall flat;
  flat.x = {0, 1};
  flat.y = {2, 2};
  flat.numbers = {10.0, 90.0};
  EXPECT_FALSE(flat.Run(L"RiseTime"));
  LibraryCall empty;
  EXPECT_FALSE(empty.Run(L"Maximum"));
}

}  // namespace
