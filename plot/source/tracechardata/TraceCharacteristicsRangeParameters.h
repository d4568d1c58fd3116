#pragma once
// The x range a trace characteristic is computed over: 0 "Full", 1 "Specified" (start to end,
// SI number texts), 2 "X Markers", 3 "Unknown" (a type name not recognised on read).
#include <vector>

#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class ScriptArgInfo;
class TraceCharacteristicsMgr;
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
  // The texts as SI numbers without unit; callers validate the texts first.
  double GetStartValue() const;
  double GetEndValue() const;

  static AString GetTypeName(int type);
  static int TypeFromName(const AString& name);

  // The block "Range" in the parent: "Type" (by name), "Start", "End".
  io::ReadError DoDataExchange(io::CBlock& parent, bool reading);

  // The script form: [type name] for "Full" and "X Markers", [start, end] otherwise. Reading
  // answers 2 for anything but one or two texts, and for one text that names neither "Full"
  // nor "X Markers": the range is then unchanged.
  io::ReadError ReadFromScriptArguments(const ScriptArgInfo& arg);
  void AddToScriptArguments(std::vector<ScriptArgInfo>& args) const;

  // Start and end are numbers, the end not below the start, and an "X Markers" range has the
  // plot's two x-markers; a failure is posted to the user and answers false.
  bool Validate(const TraceCharacteristicsMgr& mgr) const;

 private:
  int m_type = 0;
  AString m_start = L"0";
  AString m_end = L"1";
};
