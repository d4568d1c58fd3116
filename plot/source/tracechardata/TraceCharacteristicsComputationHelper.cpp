/*
 * Computes one trace characteristic of one curve by running a library function on it. The
 * constructor turns the definition's arguments into numbers, FindFunction chooses the overload,
 * and Compute calls it with this object as both the source of its input and the receiver of its
 * result. The function then calls back into the getters here. ComputeAndStore wraps this and
 * passes the number to the data manager. The curve's vectors are borrowed, so they have to outlive
 * the helper.
 */
#include "tracechardata/TraceCharacteristicsComputationHelper.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/function/Function.h"
#include "kxcore/function/FunctionContext.h"
#include "kxcore/function/ValueState.h"
#include "kxcore/units/Value.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/ValueProp.h"
#include "plot/IPlotDisplayDataManager.h"
#include "tracechardata/TraceCharacteristicsDataMgr.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {
constexpr int kFunctionNoRealValues = 24512;
// These codes describe arguments to the overload lookup in FindFunction. kNumberState and
// kDatabaseState have the same value but fill different positions of a ValueState, the first and
// the third.
constexpr int kRealCurveState = 12;
constexpr int kComplexCurveState = 11;
constexpr int kNumberState = 1;
constexpr int kUnitState = 15;
constexpr int kDatabaseState = 1;
}  // namespace

TraceCharacteristicsComputationHelper::TraceCharacteristicsComputationHelper(
    TraceCharacteristicsDataMgr* dataMgr, long curveID, long traceCharacteristicID,
    const std::vector<double>* xValues, const std::vector<double>* yValues,
    const std::vector<std::complex<double>>* complexYValues)
    : m_pDataMgr(dataMgr),
      m_curveID(curveID),
      m_traceCharacteristicID(traceCharacteristicID),
      m_pXValues(xValues),
      m_pYValues(yValues),
      m_pComplexYValues(complexYValues) {
  TraceCharacteristicsParameters params;
  GetParameters(params);
  PropList args(1);
  params.GetFunctionArgs(args);
  // Each pass adds exactly one value, so the argument at position i is always the one
  // GetArgumentValue returns for i + 1.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Property& arg = args[i];
    if (const auto* valueRow = dynamic_cast<const ValueProp*>(&arg)) {
      m_argumentValues.push_back(valueRow->GetValue().GetValue());
    } else if (arg.GetKind() == kTextPropKind) {
      Value value(0.0, Units::knone);
      const bool valueCreated = value.SetValueText(arg.GetValueText());
      // Not a number: the function gets no argument it did not ask for.
      if (!valueCreated) m_argumentsValid = false;
      // The 0.0 only holds the position; Compute refuses to run before a function could read it.
      m_argumentValues.push_back(valueCreated ? value.GetValue() : 0.0);
    } else {
      KX_FAIL("A function argument is a text or a value row");
      m_argumentValues.push_back(0.0);
    }
  }
}

// Looks the definition up anew through the managers on each call. Without a manager or data source
// it leaves params as the caller passed it, so callers that ignore the result go on with a default
// definition.
bool TraceCharacteristicsComputationHelper::GetParameters(
    TraceCharacteristicsParameters& params) const {
  const TraceCharacteristicsMgr* mgr = m_pDataMgr ? m_pDataMgr->GetMgr() : nullptr;
  const TraceCharacteristicsDataSource* source =
      mgr ? mgr->GetDataSource(m_traceCharacteristicID) : nullptr;
  if (!source) return KX_FAIL("A computed characteristic is one the plot has");
  source->GetParameters(params);
  return true;
}

AString TraceCharacteristicsComputationHelper::GetFunctionName() const {
  TraceCharacteristicsParameters params;
  GetParameters(params);
  return params.GetFunctionName();
}

// Index 0 stands for the curve in the coordinate getters, so arguments count from 1: with two
// arguments, 1 and 2 are valid. Any other index is reported and answered with a member, because
// the returned reference has to outlive the call.
const double& TraceCharacteristicsComputationHelper::GetArgumentValue(int index) const {
  if (index < 1 || index > static_cast<int>(m_argumentValues.size())) {
    KX_FAIL("A function asks for an argument the definition has");
    return m_noArgument;
  }
  return m_argumentValues[static_cast<std::size_t>(index - 1)];
}

const std::complex<double>& TraceCharacteristicsComputationHelper::GetArgumentComplexValue(
    int) const {
  KX_FAIL("A characteristic's arguments are real numbers");
  return m_noComplex;
}

const std::vector<double>* TraceCharacteristicsComputationHelper::GetXValues(int index) const {
  KX_ASSERT(index == 0);
  return m_pXValues;
}

const std::vector<double>& TraceCharacteristicsComputationHelper::GetRealYValues(
    int index, FunctionContext& errors) const {
  KX_ASSERT(index == 0);
  // Besides the assertion, the error goes into the function's context, and the function gets a
  // member vector to go on with.
  if (!m_pYValues) {
    KX_FAIL("A function asks a complex curve for real values");
    errors.AddError(kFunctionNoRealValues);
    return m_noValues;
  }
  return *m_pYValues;
}

// Mirrors GetRealYValues for complex curves, but receives no context, so a real curve is reported
// by the assertion alone.
const std::vector<std::complex<double>>& TraceCharacteristicsComputationHelper::GetComplexYValues(
    int index) const {
  KX_ASSERT(index == 0);
  if (!m_pComplexYValues) {
    KX_FAIL("A function asks a real curve for complex values");
    return m_noComplexValues;
  }
  return *m_pComplexYValues;
}

const std::vector<double>& TraceCharacteristicsComputationHelper::GetZValues(int) const {
  KX_FAIL("A curve has no third coordinate");
  return m_noValues;
}

// The outermost function is kept per trace while the helper knows only the curve's id, so the
// display data manager first maps the curve to its trace. 0 is returned when that fails.
int TraceCharacteristicsComputationHelper::GetOutermostFunctionAppliedToYValues() const {
  const TraceCharacteristicsMgr* mgr = m_pDataMgr ? m_pDataMgr->GetMgr() : nullptr;
  const IPlotDisplayDataManager* displayMgr = mgr ? mgr->GetDisplayDataManager() : nullptr;
  long traceID = 0, curveID = 0;
  if (!displayMgr ||
      !displayMgr->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, m_curveID)) {
    KX_FAIL("A measured curve belongs to a trace");
    return 0;
  }
  return m_pDataMgr->GetOutermostFunction(traceID);
}

// The caller needs a reference to write to, so a member is returned. ComputeAndStore does not read
// it, since only m_result is stored; the vector and text results below work alike.
std::complex<double>& TraceCharacteristicsComputationHelper::GetComplexResult() {
  KX_FAIL("A characteristic's result is a real number");
  return m_noComplex;
}

std::vector<double>& TraceCharacteristicsComputationHelper::GetVectorResult() {
  KX_FAIL("A characteristic's result is a real number");
  return m_noValues;
}

AString& TraceCharacteristicsComputationHelper::GetTextResult() {
  KX_FAIL("A characteristic's result is a real number");
  return m_noText;
}

const Function* TraceCharacteristicsComputationHelper::FindFunction() const {
  TraceCharacteristicsParameters params;
  GetParameters(params);
  const std::vector<const Function*> functions = Value::GetFunctions(params.GetFunctionName());
  if (functions.empty()) {
    KX_FAIL("A characteristic's function is one of the library");
    return nullptr;
  }
  // A sole candidate is taken without comparing its argument types; the states below serve only to
  // choose between overloads.
  if (functions.size() == 1) return functions.front();
  // One state for the curve comes first, then one for each argument. A real curve with two
  // arguments gives three states: (12, 15, 1), (1, 15, 1) and (1, 15, 1).
  std::vector<ValueState> states;
  if (m_pYValues) {
    states.emplace_back(kRealCurveState, kUnitState, kDatabaseState);
  } else if (m_pComplexYValues) {
    states.emplace_back(kComplexCurveState, kUnitState, kDatabaseState);
  } else {
    KX_FAIL("A measured curve is real or complex");
  }
  if (!states.empty()) {
    PropList args(1);
    params.GetFunctionArgs(args);
    for (std::size_t i = 0; i < args.size(); ++i) {
      const int kind = args[i].GetKind();
      if (kind == kTextPropKind || kind == kValuePropKind)
        states.emplace_back(kNumberState, kUnitState, kDatabaseState);
      else
        KX_FAIL("A function argument is a text or a value row");
    }
  }
  try {
    // An int thrown by the lookup becomes a null function, which Compute turns into a plain false.
    // Exceptions of other types pass through.
    return Value::GetFunction(params.GetFunctionName(), static_cast<int>(states.size()),
                              states.data());
  } catch (int) {
    return nullptr;
  }
}

// Returns false without calling the function when an argument text was not a number or no overload
// fits. The error context is local and its contents are not read here, so the function's return
// value alone decides.
bool TraceCharacteristicsComputationHelper::Compute() {
  if (!m_argumentsValid) return false;
  const Function* function = FindFunction();
  if (!function) return false;
  FunctionContext context;
  context.ResetErrors();
  return function->CalculateFunction(*this, *this, context);
}

bool TraceCharacteristicsComputationHelper::ComputeAndStore() {
  // Cleared first so that the result of an earlier run cannot carry over. On failure nothing is
  // stored, and the data manager is not called.
  m_result = 0.0;
  if (!Compute()) return false;
  m_pDataMgr->SetValue(m_traceCharacteristicID, m_curveID, m_result);
  return true;
}
