#pragma once
// The definition of one trace characteristic: its name, the library function it evaluates and
// the range. Undoable; saved as the block "Parameters".
#include <utility>
#include <vector>

#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "kxcore/undo/MUndoableObject.h"
#include "plot/PlotApi.h"
#include "tracechardata/TraceCharacteristicsRangeParameters.h"

class IPlotOwner;
namespace io {
class CBlock;
}

class PLOT_API TraceCharacteristicsParameters : public MUndoableObject {
 public:
  // The function's arguments in its argument order: each argument's name and value text.
  using FunctionArgs = std::vector<std::pair<AString, AString>>;

  TraceCharacteristicsParameters();
  TraceCharacteristicsParameters(const AString& name, const AString& functionName,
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
  // Whole-list copies.
  void GetFunctionArgs(FunctionArgs& args) const { args = m_functionArgs; }
  void SetFunctionArgs(const FunctionArgs& args) { m_functionArgs = args; }

  // The block "Parameters" in the parent. The function's argument list joins it with the
  // property lists of the host's UI framework.
  io::ReadError DoDataExchange(io::CBlock& parent, bool reading, IPlotOwner* owner);

 private:
  AString m_name;
  // Not yet: the arguments are not saved with the definition until the host's property lists come
  // («trace characteristics commands»); a definition read from a project has none.
  FunctionArgs m_functionArgs;
  AString m_functionName;
  TraceCharacteristicsRangeParameters m_range;
};
