#pragma once
// The host's owner of a plot, given at plot creation. The host implements it; the module only
// calls it. Every answer may be "none" (null, false, an empty text) where the host has nothing.
#include <set>
#include <vector>

#include "kxcore/string/AString.h"

class CMenu;
class Column;
class IDesignEditorInstance;
class IPlotFunctionCatalogue;
class IPlotInPlaceEditing;
class IPlotDrawing;
class IVelmarCommand;
class PlotDisplayDataManager;
class VelmarCommandInfo;
namespace postp {
class EnumTypeInfo;
}

class IPlotOwner {
 public:
  virtual ~IPlotOwner() = default;

  // The module name given to command contexts.
  virtual AString GetName() const = 0;
  // The owner id; it keys the plot's change records.
  virtual long GetID() const = 0;
  // The name by which scripts address the plot.
  virtual AString GetScriptName() const = 0;
  virtual IDesignEditorInstance* GetDesignEditorInstance() const = 0;
  // Runs a host command built by the module and keeps it for undo; the owner owns the command
  // afterwards (also when it did not run). Answers whether it ran.
  virtual bool ExecuteCommand(IVelmarCommand* command) = 0;
  // A data manager shared by the owner's plots, or null.
  virtual PlotDisplayDataManager* GetDisplayDataManager() const = 0;
  // The plot's view was activated or deactivated.
  virtual void OnViewActivated() = 0;
  // True when the owner does not allow a new window on the plot.
  virtual bool RefusesNewWindow() const = 0;
  // Adds the owner's edit items to a context menu and to its edit submenu (either may be null).
  virtual void AddEditMenuItems(CMenu* popup, CMenu* editSubmenu) = 0;
  virtual void OnViewDeactivated() = 0;

  // Primary sweep of a trace: its column, where a curve lies in it, and its name.
  virtual Column* GetPrimarySweepColumn(long traceID) const = 0;
  virtual bool GetCurveRange(long traceID, long curveID, long& start, long& count) const = 0;
  virtual AString GetPrimarySweepName(long traceID) const = 0;
  virtual AString GetPlotTitle() const = 0;
  // The name of a trace (also of a contour graph by its id).
  virtual AString GetTraceName(long traceID) const = 0;
  // The name of a digital signal of a trace.
  virtual AString GetSignalName(long traceID, long curveID, long subCurveID) const = 0;
  // True for a trace the owner hides (its curves show as hidden in legends).
  virtual bool IsTraceHidden(long traceID) const = 0;
  // True for a trace in error (drawn with a red cross in tree cells).
  virtual bool IsTraceInError(long traceID) const = 0;
  virtual void GetTraceIDs(std::vector<long>& traceIDs) const = 0;
  // Sampling of a curve: period, start value and kind (1: sampled once per period).
  virtual bool GetSampling(long traceID, long curveID, double& period, double& start,
                           int& kind) const = 0;

  // Trace selection in the host.
  virtual bool HasSelectedTraces() const = 0;
  virtual bool IsAnyTraceSelected() const = 0;
  virtual bool IsTraceSelected(long traceID) const = 0;
  virtual void DeselectTraces() = 0;
  // The plot's selection was cleared by a click on an empty area.
  virtual void OnSelectionCleared() = 0;
  // The plot's selection was double-clicked.
  virtual void OnSelectionDoubleClick(const std::vector<const IPlotDrawing*>& selection) = 0;
  // Optional: in-place editing of the report (null when the owner offers none).
  virtual IPlotInPlaceEditing* GetInPlaceEditing() const = 0;
  // The text shown in a view's window title.
  virtual AString GetWindowTitleText() const = 0;
  // The item name that messages posted with the owner's context carry.
  virtual void GetItemName(AString& name) const = 0;
  virtual void SelectTraces(const std::set<long>& traceIDs) = 0;
  // The owner's name used in property titles.
  virtual AString GetOwnerName() const = 0;

  // Info records attached to host commands, by key.
  virtual void AddCommandInfo(IVelmarCommand* command, VelmarCommandInfo* info, int key) = 0;
  virtual VelmarCommandInfo* GetCommandInfo(IVelmarCommand* command, int key) const = 0;
  virtual int GetReportDefinitionInfoKey() const = 0;

  // The function catalogue of trace characteristics and the two values it is listed with.
  virtual IPlotFunctionCatalogue* GetFunctionCatalogue() const = 0;
  virtual long GetFunctionListingKind() const = 0;
  virtual int GetPlotType() const = 0;
  // 4 and 12: the plot keeps enum display schemes; 8 and 12: no accumulate mode.
  virtual int GetReportKind() const = 0;
  // Which function the owner applies outermost to a trace's y values (0: none), for a plot
  // kind flag (1 Cartesian-like, 0 polar-like).
  virtual int GetOutermostFunction(long traceID, int plotKindFlag) const = 0;
  // Whether a trace's colour key is shown.
  virtual bool IsColorKeyShown(long traceID) const = 0;

  // Eye diagram settings. The period answers the unit interval and the start offset (SI time);
  // the pair getters write (automatic, value) and leave the arguments alone when unknown.
  virtual bool GetEyePeriod(long traceID, long curveID, double& unitInterval, double& offset,
                            short& reserved) const = 0;
  virtual void GetEyeDelay(long traceID, bool& automatic, double& delay) const = 0;
  virtual void GetEyeCrossingAmplitude(long traceID, bool& automatic, double& amplitude) const = 0;
  virtual void GetEyeCenter(long traceID, bool& automatic, double& center) const = 0;

  virtual void DeleteTraces(const std::set<long>& traceIDs) = 0;
  // The byte column that tells where a curve's data may be interpolated, with the curve's first
  // and last index in it; null when there is none.
  virtual Column* GetInterpolationColumn(long traceID, long curveID, bool load, long& first,
                                         long& last) const = 0;
  virtual AString GetInterpolationSweepName(long traceID, int component) const = 0;
  // The enum type of an enum-valued trace; false when it has none.
  virtual bool GetEnumTypeInfo(postp::EnumTypeInfo& info, long traceID, long id) const = 0;
  // Whether the trace's mask may be drawn (also: whether a contour graph has a mask).
  virtual bool HasMask(long traceID) const = 0;
};
