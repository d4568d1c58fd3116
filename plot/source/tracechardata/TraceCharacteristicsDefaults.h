#pragma once
// The arguments and range a user saved as a function's defaults, kept in the registry through
// the desktop: one key per function below "Report2D\VelPlot\TraceCharacteristicsDefaults\", one
// string value per argument, and the range as "Range" with, for a range that has them, "Start of
// Range" and "End of Range". A short-lived value object.
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class Property;
class PropList;
class TraceCharacteristicsMgr;
class TraceCharacteristicsRangeParameters;

class PLOT_API TraceCharacteristicsDefaults {
 public:
  static constexpr const wchar_t* kKeyPrefix = L"Report2D\\VelPlot\\TraceCharacteristicsDefaults\\";
  // What a read answers for a value that is not there.
  static constexpr const wchar_t* kAbsentValue = L"tempDefault";

  TraceCharacteristicsDefaults(const AString& functionName, TraceCharacteristicsMgr* mgr);

  // Sets the arguments that have a stored value; true when at least one had.
  bool ReadArgumentDefaults(PropList& args) const;
  // Sets the range from the stored values; true when at least one was there, the range left
  // untouched otherwise.
  bool ReadRangeDefaults(TraceCharacteristicsRangeParameters& range) const;
  // Writes every argument, then the range's rows; values the key holds that these do not name
  // stay. Answers true.
  bool WriteDefaults(const PropList& args, const TraceCharacteristicsRangeParameters& range) const;

 private:
  AString KeyPath() const;
  void WriteProperty(const Property& prop) const;
  bool ReadProperty(const AString& name, AString& value) const;
  bool ReadProperties(PropList& list) const;

  AString m_functionName;
  TraceCharacteristicsMgr* m_pMgr;
};
