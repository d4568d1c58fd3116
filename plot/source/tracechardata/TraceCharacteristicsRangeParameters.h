#pragma once
// The x range a trace characteristic is computed over: 0 "Full", 1 "Specified" (start to end,
// SI number texts), 2 "X Markers", 3 "Unknown" (a type name not recognised on read).
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

namespace io {
class CBlock;
}

class PLOT_API TraceCharacteristicsRangeParameters {
 public:
  TraceCharacteristicsRangeParameters() = default;
  TraceCharacteristicsRangeParameters(int type, const AString& start, const AString& end);

  int GetType() const { return m_type; }
  void SetType(int type) { m_type = type; }
  const AString& GetStart() const { return m_start; }
  void SetStart(const AString& start) { m_start = start; }
  const AString& GetEnd() const { return m_end; }
  void SetEnd(const AString& end) { m_end = end; }

  static AString GetTypeName(int type);
  static int TypeFromName(const AString& name);

  // The block "Range" in the parent: "Type" (by name), "Start", "End".
  io::ReadError DoDataExchange(io::CBlock& parent, bool reading);

 private:
  int m_type = 0;
  AString m_start = L"0";
  AString m_end = L"1";
};
