#include "tracechardata/TraceCharacteristicsRangeParameters.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

namespace {
const wchar_t* const kTypeNames[] = {L"Full", L"Specified", L"X Markers", L"Unknown"};
}

TraceCharacteristicsRangeParameters::TraceCharacteristicsRangeParameters(int type,
                                                                         const AString& start,
                                                                         const AString& end)
    : m_type(type), m_start(start), m_end(end) {}

AString TraceCharacteristicsRangeParameters::GetTypeName(int type) {
  if (type < 0 || type > 3) type = 3;
  return kTypeNames[type];
}

int TraceCharacteristicsRangeParameters::TypeFromName(const AString& name) {
  for (int i = 0; i < 3; ++i) {
    if (name.EqualsNoCase(kTypeNames[i])) return i;
  }
  return 3;
}

io::ReadError TraceCharacteristicsRangeParameters::DoDataExchange(io::CBlock& parent,
                                                                  bool reading) {
  io::CBlockPtr range(L"Range");
  if (reading) {
    parent >> range;
  }
  io::CReadError result;
  AString typeName = GetTypeName(m_type);
  io::ReadError r = io::DoDataExchange(*range, reading, L"Type", typeName);
  if (reading && r == io::kReadOK) m_type = TypeFromName(typeName);
  result += r;
  result += io::DoDataExchange(*range, reading, L"Start", m_start);
  result += io::DoDataExchange(*range, reading, L"End", m_end);
  if (!reading) parent << range;
  return result;
}
