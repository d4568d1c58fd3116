// The function library: finding overloads by their argument records, and the values of each
// function on small curves whose results are known in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "buildpaths/BuildPaths.h"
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

// A rise (fall) time measures one edge: the first crossing of the starting level in the edge's
// direction, then the first crossing of the other level after it. A range that begins inside
// an edge or crosses the far level first neither answers a negative time nor spans two edges;
// a range without a whole edge has no value. The signal and its mirror image (rises and falls
// swapped), cut to sample ranges.
TEST(FunctionLibraryTest, RiseAndFallTimesMeasureOneEdgeOfTheRange) {
  const std::vector<double> x = {0, 1, 2, 3, 4, 5, 6, 7};
  const std::vector<double> y = {0.5, 1, 0, 1, 1, 0, 0, 1};
  constexpr double kNone = -1;  // no such edge
  const struct {
    std::size_t first, last;
    double rise, fall;
  } cuts[] = {
      {0, 7, 0.8, 0.8},      // begins inside a rise that crosses 90 % before any 10 %
      {0, 2, kNone, 0.8},    // the only rise is cut
      {1, 3, 0.8, 0.8},      // both levels crossed between the same two samples
      {3, 5, kNone, 0.8},    //
      {5, 7, 0.8, kNone},    //
      {2, 2, kNone, kNone},  // one sample
  };
  for (const bool mirrored : {false, true}) {
    for (const auto& cut : cuts) {
      SCOPED_TRACE(testing::Message()
                   << (mirrored ? "mirrored " : "") << cut.first << ".." << cut.last);
      LibraryCall call;
      for (std::size_t i = cut.first; i <= cut.last; ++i) {
        call.x.push_back(x[i]);
        call.y.push_back(mirrored ? 1 - y[i] : y[i]);
      }
      const double rise = mirrored ? cut.fall : cut.rise;
      const double fall = mirrored ? cut.rise : cut.fall;
      call.numbers = {10, 90};
      call.result = kNone;
      EXPECT_EQ(call.Run(L"RiseTime"), rise != kNone);
      EXPECT_NEAR(call.result, rise, 1e-12);
      call.numbers = {90, 10};
      call.result = kNone;
      EXPECT_EQ(call.Run(L"FallTime"), fall != kNone);
      EXPECT_NEAR(call.result, fall, 1e-12);
    }
  }
}

// Long curves are scanned in blocks: a crossing between two blocks, the first of equal extremes
// in different blocks and NaNs (passed over) are found as on short ones.
TEST(FunctionLibraryTest, LongCurvesFindCrossingsAndExtremesAcrossBlocks) {
  LibraryCall call;
  for (int i = 0; i < 3000; ++i) {
    call.x.push_back(i);
    call.y.push_back(i % 1500);
  }
  call.numbers = {1024.5, 1.0};
  ASSERT_TRUE(call.Run(L"XAtValue"));
  EXPECT_EQ(call.result, 1024.5);
  call.numbers = {1024.5, 3.0};  // rising at 1024.5, falling at 1499.5, rising at 2524.5
  ASSERT_TRUE(call.Run(L"XAtValue"));
  EXPECT_EQ(call.result, 2524.5);
  call.numbers.clear();
  call.y[0] = std::nan("");
  call.y[1600] = -1.0;
  call.y[2900] = -1.0;
  ASSERT_TRUE(call.Run(L"XAtMinimum"));
  EXPECT_EQ(call.result, 1600.0);
  ASSERT_TRUE(call.Run(L"XAtMaximum"));
  EXPECT_EQ(call.result, 1499.0);
  ASSERT_TRUE(call.Run(L"PeakToPeak"));
  EXPECT_EQ(call.result, 1500.0);
  ASSERT_TRUE(call.Run(L"Minimum"));  // the first sample is NaN
  EXPECT_EQ(call.result, -1.0);
  ASSERT_TRUE(call.Run(L"Maximum"));
  EXPECT_EQ(call.result, 1499.0);
  // A curve of gaps only has no extremes.
  call.y.assign(call.y.size(), std::nan(""));
  for (const wchar_t* name : {L"Minimum", L"Maximum", L"PeakToPeak", L"XAtMinimum", L"XAtMaximum"})
    EXPECT_FALSE(call.Run(name)) << AString(name).ToUtf8();
}

// The samples of data/crosscheck/<signal>.csv: one "x,y" per line.
void ReadSamples(const std::string& signal, std::vector<double>& x, std::vector<double>& y) {
  std::ifstream in(std::string(buildpaths::SourceDir()) + "/tests/kxcore/data/crosscheck/" +
                   signal + ".csv");
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t comma = line.find(',');
    x.push_back(std::stod(line.substr(0, comma)));
    y.push_back(std::stod(line.substr(comma + 1)));
  }
}

// Each function over whole signals and over ranges that begin and end on samples, against a
// circuit simulator's measurements of the same samples where the definitions coincide (it
// prints 7 significant digits), and against the trapezoidal definition in double precision for
// RMS and Integral (tests/kxcore/data/crosscheck/make-reference.py wrote both).
TEST(FunctionLibraryTest, ValuesAgreeWithTheSimulatorAndTheTrapezoidalDefinition) {
  std::ifstream reference(std::string(buildpaths::SourceDir()) +
                          "/tests/kxcore/data/crosscheck/reference.csv");
  ASSERT_TRUE(reference.good());
  std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> signals;
  std::string line;
  int checked = 0;
  while (std::getline(reference, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream row(line);
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 7u) << line;
    auto& [x, y] = signals[fields[0]];
    if (x.empty()) ReadSamples(fields[0], x, y);
    const auto first = static_cast<std::ptrdiff_t>(std::stol(fields[1]));
    const auto last = static_cast<std::ptrdiff_t>(std::stol(fields[2]));
    ASSERT_LT(last, static_cast<std::ptrdiff_t>(x.size())) << line;
    LibraryCall call;
    call.x.assign(x.begin() + first, x.begin() + last + 1);
    call.y.assign(y.begin() + first, y.begin() + last + 1);
    std::stringstream args(fields[4]);
    for (double number = 0; args >> number;) call.numbers.push_back(number);
    const std::wstring name(fields[3].begin(), fields[3].end());
    ASSERT_TRUE(call.Run(name.c_str())) << line;
    const double expected = std::stod(fields[5]);
    const double tolerance = fields[6] == "trapezoid" ? 1e-12 : 1e-6;
    EXPECT_NEAR(call.result, expected, std::abs(expected) * tolerance) << line;
    ++checked;
  }
  EXPECT_EQ(checked, 63);
}

}  // namespace
