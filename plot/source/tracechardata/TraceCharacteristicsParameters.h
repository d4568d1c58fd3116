#pragma once
// The definition of one trace characteristic: its name, the library function it evaluates, the
// function's argument rows and the range. Undoable; saved as the block "Parameters".
#include <vector>

#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "kxcore/undo/MUndoableObject.h"
#include "kxface/prop/PropList.h"
#include "plot/PlotApi.h"
#include "tracechardata/TraceCharacteristicsRangeParameters.h"

class IPlotOwner;
class ScriptArgInfo;
class TraceCharacteristicsMgr;
namespace io {
class CBlock;
}

class PLOT_API TraceCharacteristicsParameters : public MUndoableObject {
 public:
  TraceCharacteristicsParameters();
  TraceCharacteristicsParameters(const AString& name, const AString& functionName,
                                 const PropList& functionArgs,
                                 const TraceCharacteristicsRangeParameters& range);
  TraceCharacteristicsParameters(const TraceCharacteristicsParameters& other);
  TraceCharacteristicsParameters& operator=(const TraceCharacteristicsParameters& other);
  ~TraceCharacteristicsParameters() override;

  MUndoableObject* Clone() const override;
  void Assign(const MUndoableObject* source) override;

  AString GetName() const { return m_name; }
  void SetName(const AString& name) { m_name = name; }
  AString GetFunctionName() const { return m_functionName; }
  void SetFunctionName(const AString& name) { m_functionName = name; }
  void GetRangeParameters(TraceCharacteristicsRangeParameters& range) const { range = m_range; }
  void SetRangeParameters(const TraceCharacteristicsRangeParameters& range) { m_range = range; }
  // Whole-list copies: one row per argument, in the function's argument order.
  void GetFunctionArgs(PropList& args) const { args = m_functionArgs; }
  void SetFunctionArgs(const PropList& args) { m_functionArgs = args; }

  // The block "Parameters" in the parent.
  io::ReadError DoDataExchange(io::CBlock& parent, bool reading, IPlotOwner* owner);

  // Fills the function name, the arguments (one text per argument row the owner's catalogue
  // gives for the function) and the range from a script; the name is the caller's. 2 for
  // arguments or a range of the wrong shape, -1 for a range that does not validate.
  io::ReadError SetFromScriptArguments(const AString& functionName, const ScriptArgInfo& args,
                                       const ScriptArgInfo& range,
                                       const TraceCharacteristicsMgr& mgr);
  // Appends the function name, the argument value texts and the range's script form.
  void AddToScriptArguments(std::vector<ScriptArgInfo>& args) const;

 private:
  AString m_name;
  PropList m_functionArgs{1};
  AString m_functionName;
  TraceCharacteristicsRangeParameters m_range;
};
