#include "tracechardata/TraceCharacteristicsParameters.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

TraceCharacteristicsParameters::TraceCharacteristicsParameters() { ReadUndoableFromStorage(); }

TraceCharacteristicsParameters::TraceCharacteristicsParameters(
    const AString& name, const AString& functionName,
    const TraceCharacteristicsRangeParameters& range)
    : m_name(name), m_functionName(functionName), m_range(range) {
  ReadUndoableFromStorage();
}

TraceCharacteristicsParameters::TraceCharacteristicsParameters(
    const TraceCharacteristicsParameters& other)
    : MUndoableObject(other),
      m_name(other.m_name),
      m_functionArgs(other.m_functionArgs),
      m_functionName(other.m_functionName),
      m_range(other.m_range) {
  ReadUndoableFromStorage();
}

TraceCharacteristicsParameters& TraceCharacteristicsParameters::operator=(
    const TraceCharacteristicsParameters& other) {
  if (this != &other) {
    m_name = other.m_name;
    m_functionArgs = other.m_functionArgs;
    m_functionName = other.m_functionName;
    m_range = other.m_range;
  }
  return *this;
}

TraceCharacteristicsParameters::~TraceCharacteristicsParameters() = default;

MUndoableObject* TraceCharacteristicsParameters::Clone() const {
  return new TraceCharacteristicsParameters(*this);
}

void TraceCharacteristicsParameters::Assign(const MUndoableObject* source) {
  const auto* traceCharacteristicsParameters =
      dynamic_cast<const TraceCharacteristicsParameters*>(source);
  if (!KX_ASSERT(traceCharacteristicsParameters)) return;
  *this = *traceCharacteristicsParameters;
}

io::ReadError TraceCharacteristicsParameters::DoDataExchange(io::CBlock& parent, bool reading,
                                                             IPlotOwner*) {
  io::CBlockPtr block(L"Parameters");
  if (reading) {
    parent >> block;
    KX_ASSERT(parent.Found());  // the keys are then read from the empty block
  }
  io::CReadError result;
  result += io::DoDataExchange(*block, reading, L"Name", m_name);
  result += io::DoDataExchange(*block, reading, L"FunctionName", m_functionName);
  result += m_range.DoDataExchange(*block, reading);
  if (!reading) parent << block;
  return result;
}
