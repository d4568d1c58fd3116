#pragma once
// Turns script-style arguments into a new or edited marker, delta marker or note, names and
// validates it, wraps it into one undoable host command and hands that to the plot owner. A
// short-lived object on the stack, bound to one data manager. Messages go to the host's message
// manager, each with the names it is about; the error text given back on failure is the
// module's 45305, or the text that names the value or curve refused (45306, 45307).
#include <memory>
#include <vector>

#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/command/VelmarCommandError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class CartesianXMarkerDataSource;
class CMarkerDataSource;
class IMarkerDataSource;
class NoteDataSource;
class PlotDisplayDataManager;
class ScriptArgInfo;
class IVelmarCommand;
class LongFileName;

class PLOT_API CPlotCmdExecManager {
 public:
  explicit CPlotCmdExecManager(PlotDisplayDataManager& dataMgr);
  CPlotCmdExecManager(const CPlotCmdExecManager&) = delete;
  CPlotCmdExecManager& operator=(const CPlotCmdExecManager&) = delete;
  virtual ~CPlotCmdExecManager();

  // --- Script level: 0, 514 refused, 531 no curve manager.
  VelmarCommandError AddMarker(AString& error, const AString& name, const AString& position,
                               const AString& value);
  VelmarCommandError EditMarker(AString& error, const AString& name, const AString& position,
                                const AString& value);
  VelmarCommandError AddDeltaMarker(AString& error, const AString& name1, const AString& position1,
                                    const AString& value1, const AString& name2,
                                    const AString& position2, const AString& value2);
  VelmarCommandError ClearAllMarkers(AString& error);
  VelmarCommandError AddNote(AString& error, const ScriptArgInfo& args);
  // The table export of a kind name ("Marker", "DeltaMarker", "Legend") or of a kind number
  // (0, 1, 2): 0 when the owner ran it, else 514. Neither writes the error text.
  VelmarCommandError ExportTableToFile(AString& error, const AString& file, const AString& kind);
  VelmarCommandError ExportTable(AString& error, const AString& file, int kind);
  // 514 (reported) when the data manager serves no document.
  VelmarCommandError ExportEyeMaskViolation(AString& error, const LongFileName& file);

  // --- Object level: true when a command ran.
  bool ExecuteAddMarker(AString& error, CMarkerDataSource& marker);
  bool ExecuteEditMarker(AString& error, const AString& name, CMarkerDataSource& newState);
  bool ExecuteAddDeltaMarker(AString& error, CMarkerDataSource& first, CMarkerDataSource& second);
  bool ExecuteAddNote(AString& error, std::unique_ptr<NoteDataSource> note);

  // --- X-markers (the count limit is the x-marker manager's): 0, or 514 refused.
  VelmarCommandError AddCartesianXMarker(AString& error, double x);
  VelmarCommandError AddCartesianXMarker(AString& error, const AString& name, double x);
  VelmarCommandError EditCartesianXMarker(AString& error, const AString& name, double x);
  bool ExecuteAddXMarker(AString& error, std::unique_ptr<CartesianXMarkerDataSource> xMarker);
  bool ExecuteEditXMarker(AString& error, const AString& name,
                          CartesianXMarkerDataSource& newState);

  // A curve position "curve : definition": the curve name (pieces trimmed and joined with
  // " : ") and the definition 0 to 4; false when the text is no curve position.
  static bool ParseCurvePosition(const AString& position, AString& curveName, int& definition);
  // The module's string 45305.
  static AString GetCommandErrorText();
  // A numbered string of the module's string table.
  static AString LoadModuleString(unsigned id);

  // What the commands share: the owner's command context (empty without an owner), the plot's
  // name as the owner gives it, and a marker's name, position and value arguments.
  static VelmarCommandContext GetOwnerContext(const PlotDisplayDataManager& dataMgr);
  static AString GetPlotName(const PlotDisplayDataManager& dataMgr);
  static void AppendMarkerArguments(std::vector<ScriptArgInfo>& args,
                                    const IMarkerDataSource& marker,
                                    const PlotDisplayDataManager& dataMgr);

 private:
  // The marker a script describes: on the curve of a position "CURVE : VIEW" at the sweep
  // value, or free at (position, value). Null when the position names no curve of the plot or
  // a value does not read as a finite number: `error` then says which, and a curve the plot
  // does not have is also named in message 45114.
  std::unique_ptr<CMarkerDataSource> BuildMarker(AString& error, const AString& name,
                                                 const AString& position,
                                                 const AString& value) const;
  bool HasCurveManager() const;
  bool Run(IVelmarCommand* command);
  void ShowMessagesForOwner() const;

  PlotDisplayDataManager& m_dataMgr;
};
