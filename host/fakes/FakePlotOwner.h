#pragma once
// The reference plot owner: what the desktop application answers for a plot, as settable data,
// with every call the plot makes on it recorded. Commands run through a real command processor
// with undo and redo; the step hook lets a test or the host simulator update the plot after
// each step (as the host does with the wrapper's DoUpdate and DoSynchronize).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "fakes/FakeDesignEditorInstance.h"
#include "fakes/FakeFunctionCatalogue.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "plot/IPlotOwner.h"

class FakePlotOwner : public IPlotOwner {
 public:
  struct EyeSetting {
    bool automatic = false;
    double value = 0.0;
  };
  struct Trace {
    AString name;
    AString primarySweepName;
    std::map<int, AString> interpolationSweepNames;  // by component
    // Names the primary sweep; a trace over that one sweep is interpolated along it, so the
    // first component's interpolation sweep takes the name too unless it was named apart.
    void NameSweep(const AString& sweep) {
      AString& interpolated = interpolationSweepNames[0];
      if (interpolated.empty() || interpolated == primarySweepName) interpolated = sweep;
      primarySweepName = sweep;
    }
    Column* primarySweepColumn = nullptr;               // not owned
    std::shared_ptr<Column> ownPrimarySweep;            // set by SetPrimarySweepValues
    std::map<long, std::pair<long, long>> curveRanges;  // curve id -> start, count
    struct Interpolation {
      Column* column = nullptr;  // not owned
      long first = 0;
      long last = -1;
    };
    std::map<long, Interpolation> interpolation;  // by curve id
    struct Sampling {
      double period = 0.0;
      double start = 0.0;
      int kind = 0;
    };
    std::map<long, Sampling> sampling;  // by curve id
    struct EyePeriod {
      double unitInterval = 0.0;
      double offset = 0.0;
    };
    std::map<long, EyePeriod> eyePeriods;  // by curve id
    std::optional<EyeSetting> eyeDelay;
    std::optional<EyeSetting> eyeCrossingAmplitude;
    std::optional<EyeSetting> eyeCenter;
    std::map<std::pair<long, long>, AString> signalNames;  // (curve id, sub-curve id)
    bool hidden = false;
    bool inError = false;
    bool selected = false;
    bool colorKeyShown = true;
    bool hasMask = false;
    std::optional<postp::EnumTypeInfo> enumType;  // an enum-valued trace's type
  };

  FakePlotOwner();
  ~FakePlotOwner() override;

  // --- IPlotOwner
  AString GetName() const override { return m_name; }
  long GetID() const override { return m_id; }
  AString GetScriptName() const override { return m_scriptName; }
  IDesignEditorInstance* GetDesignEditorInstance() const override;
  bool ExecuteCommand(IVelmarCommand* command) override;
  PlotDisplayDataManager* GetDisplayDataManager() const override { return m_pDataMgr; }
  void OnViewActivated() override { ++m_viewActivations; }
  bool RefusesNewWindow() const override { return m_refusesNewWindow; }
  void AddEditMenuItems(CMenu* popup, CMenu* editSubmenu) override;
  void OnViewDeactivated() override { ++m_viewDeactivations; }

  Column* GetPrimarySweepColumn(long traceID) const override;
  bool GetCurveRange(long traceID, long curveID, long& start, long& count) const override;
  AString GetPrimarySweepName(long traceID) const override;
  AString GetPlotTitle() const override { return m_title; }
  AString GetTraceName(long traceID) const override;
  AString GetSignalName(long traceID, long curveID, long subCurveID) const override;
  bool IsTraceHidden(long traceID) const override;
  bool IsTraceInError(long traceID) const override;
  void GetTraceIDs(std::vector<long>& traceIDs) const override;
  bool GetSampling(long traceID, long curveID, double& period, double& start,
                   int& kind) const override;

  bool HasSelectedTraces() const override { return IsAnyTraceSelected(); }
  bool IsAnyTraceSelected() const override;
  bool IsTraceSelected(long traceID) const override;
  void DeselectTraces() override;
  void OnSelectionCleared() override { ++m_selectionClearedCount; }
  void OnSelectionDoubleClick(const std::vector<const IPlotDrawing*>& selection) override;
  IPlotInPlaceEditing* GetInPlaceEditing() const override { return m_pInPlaceEditing; }
  AString GetWindowTitleText() const override { return m_windowTitleText; }
  void GetItemName(AString& name) const override { name = m_itemName; }
  void SelectTraces(const std::set<long>& traceIDs) override;
  AString GetOwnerName() const override { return m_ownerName; }

  void AddCommandInfo(IVelmarCommand* command, VelmarCommandInfo* info, int key) override;
  VelmarCommandInfo* GetCommandInfo(IVelmarCommand* command, int key) const override;
  int GetReportDefinitionInfoKey() const override { return m_reportDefinitionInfoKey; }

  IPlotFunctionCatalogue* GetFunctionCatalogue() const override { return m_pFunctionCatalogue; }
  long GetFunctionListingKind() const override { return m_functionListingKind; }
  int GetPlotType() const override { return m_plotType; }
  int GetReportKind() const override { return m_reportKind; }
  int GetOutermostFunction(long, int) const override {
    ++m_outermostFunctionQueries;
    return 0;
  }
  bool IsColorKeyShown(long traceID) const override;

  bool GetEyePeriod(long traceID, long curveID, double& unitInterval, double& offset,
                    short& reserved) const override;
  void GetEyeDelay(long traceID, bool& automatic, double& delay) const override;
  void GetEyeCrossingAmplitude(long traceID, bool& automatic, double& amplitude) const override;
  void GetEyeCenter(long traceID, bool& automatic, double& center) const override;

  void DeleteTraces(const std::set<long>& traceIDs) override;
  Column* GetInterpolationColumn(long traceID, long curveID, bool load, long& first,
                                 long& last) const override;
  AString GetInterpolationSweepName(long traceID, int component) const override;
  bool GetEnumTypeInfo(postp::EnumTypeInfo& info, long traceID, long id) const override;
  bool HasMask(long traceID) const override;

  // --- Set-up
  // Adds a trace (kept in adding order) or answers the existing one.
  Trace& AddTrace(long traceID, const AString& name);
  // Gives the trace a primary sweep column of its own holding the values.
  void SetPrimarySweepValues(long traceID, std::vector<double> values);
  // The trace's primary sweep as the host answers it: one column holding the x values of each
  // of its curves, each curve a range of it. A curve given again replaces its range.
  void GiveCurveSweep(long traceID, long curveID, const std::vector<double>& x);
  // The same with the curve's x shared, not copied, where the trace has no other curve.
  void GiveCurveSweep(long traceID, long curveID, std::shared_ptr<const std::vector<double>> x);
  // As the host deletes a trace; false for an unknown id.
  bool RemoveTrace(long traceID);
  Trace* FindTrace(long traceID);
  const Trace* FindTrace(long traceID) const;
  // The design editor instance; with false the owner answers none.
  FakeDesignEditorInstance& DesignEditorInstance() { return m_designEditorInstance; }
  void SetHasDesignEditorInstance(bool has) { m_hasDesignEditorInstance = has; }
  void SetDisplayDataManager(PlotDisplayDataManager* mgr) { m_pDataMgr = mgr; }
  void SetID(long id) { m_id = id; }
  // The plot type the host makes the plot with, which GetPlotType answers: the host sets it
  // when it initialises the plot (1 until then).
  void SetPlotType(int type) { m_plotType = type; }
  void SetName(const AString& name) { m_name = name; }
  void SetInPlaceEditing(IPlotInPlaceEditing* editing) { m_pInPlaceEditing = editing; }
  // The owner answers its own catalogue of the function library until told otherwise.
  void SetFunctionCatalogue(IPlotFunctionCatalogue* catalogue) { m_pFunctionCatalogue = catalogue; }
  FakeFunctionCatalogue& OwnFunctionCatalogue() { return *m_ownFunctionCatalogue; }
  // Answers GetEnumTypeInfo when set; otherwise the trace's enumType does.
  std::function<bool(postp::EnumTypeInfo&, long, long)> m_enumTypeInfo;
  // Runs on AddEditMenuItems after it was counted.
  std::function<void(CMenu*, CMenu*)> m_addEditMenuItems;

  // The command processor behind ExecuteCommand; its step hook runs after each do, undo and
  // redo.
  VelmarCommandProcessor& GetCommandProcessor() { return m_processor; }
  void SetCommandStepHook(VelmarCommandProcessor::StepHook hook) {
    m_processor.SetStepHook(std::move(hook));
  }
  bool Undo() { return m_processor.Undo(); }
  bool Redo() { return m_processor.Redo(); }

  AString m_name = L"Report2D";
  long m_id = 1;
  AString m_scriptName = L"Plot1";
  AString m_ownerName = L"Plot1";
  AString m_title = L"Plot1";
  AString m_windowTitleText = L"Plot1";
  AString m_itemName = L"Plot1";
  int m_plotType = 1;  // SetPlotType
  int m_reportKind = 0;
  int m_reportDefinitionInfoKey = 46000;
  long m_functionListingKind = 0;
  bool m_refusesNewWindow = false;

  // --- What the plot did
  int m_viewActivations = 0;
  int m_viewDeactivations = 0;
  int m_deselectCount = 0;
  int m_selectionClearedCount = 0;
  int m_editMenuCalls = 0;
  int m_executeCount = 0;
  // The script name and arguments of the last command given to run, kept whether or not it
  // stays on the undo stack.
  AString m_lastCommandName;
  std::vector<ScriptArgInfo> m_lastScriptArgs;
  mutable int m_commandInfoLookups = 0;
  mutable int m_outermostFunctionQueries = 0;
  std::vector<std::set<long>> m_selectCalls;
  std::vector<std::set<long>> m_deleteCalls;
  std::vector<std::vector<const IPlotDrawing*>> m_doubleClicks;

 private:
  VelmarCommandProcessor m_processor;
  mutable FakeDesignEditorInstance m_designEditorInstance;
  bool m_hasDesignEditorInstance = true;
  PlotDisplayDataManager* m_pDataMgr = nullptr;
  IPlotInPlaceEditing* m_pInPlaceEditing = nullptr;
  std::unique_ptr<FakeFunctionCatalogue> m_ownFunctionCatalogue =
      std::make_unique<FakeFunctionCatalogue>();
  IPlotFunctionCatalogue* m_pFunctionCatalogue = m_ownFunctionCatalogue.get();
  std::vector<long> m_traceOrder;
  std::map<long, Trace> m_traces;
};
