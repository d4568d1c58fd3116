#pragma once
// Runs scenario files: one host operation per line (host/README.md describes the language).
// A line in error stops its scenario with "FILE:LINE: error: ..." on the error stream; nothing
// a scenario says can crash the host or reach outside its folders.
//
// The verbs live in files by subsystem (VerbsPlots.cpp, VerbsFiles.cpp, VerbsDesktop.cpp,
// VerbsTraces.cpp, VerbsDefaults.cpp, VerbsNiceValues.cpp, VerbsAttributes.cpp,
// VerbsInput.cpp, VerbsDrawings.cpp, VerbsAxesDigital.cpp, VerbsSelection.cpp); each adds
// its rows to the one verb table.
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "CsvColumns.h"
#include "PlotHost.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/numeric/AComplex.h"
#include "kxcore/units/Units.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"

class DecimalSettingRange;
class SettingRange;

class CDigitalLayoutModeAttribute;
class IStackedRows;
class CPropertySheet;

class BasePlotView;
class CCmdTarget;
class BasicUIFSM;
class CWnd;
class CartesianAxisDetails;
class LineAxisRenderAttribute;
class ICartesianCurveGroup;
class IPlotRefreshContext;
class IPlotDrawing;

class PlotDisplayDataManager;
class PlotDoc;
class CDialog;
class EnumDisplayScheme;
class EnumDisplaySchemeManager;

class ScenarioRunner {
 public:
  // A colour or any 32-bit value as 0x followed by eight hex digits.
  static std::string Hex(std::uint32_t value);
  // An error in a scenario line; the runner adds the file and line.
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  // A decimal number for a stored setting, taken in the setting's one range
  // (plot/SettingRanges.h); throws naming the range's ends for anything else.
  static double ToDecimalSetting(const std::string& text, const char* what,
                                 const DecimalSettingRange& range);

  ScenarioRunner(PlotHost& host, std::string outDir, std::ostream& out, std::ostream& err);

  // Runs one file; false when it stopped at an error (already reported).
  bool RunFile(const std::string& path);
  // Runs a scenario given as text; `name` is used in error messages.
  bool RunText(const std::string& name, const std::string& text);

  // The round trip of every plot there is (see `round-trip`), in name order, with the internal
  // checks it made fire; false when a plot did not come back whole or a check fired. The
  // traces are given again from the folder of `scenario`, the file that made the plots.
  bool RoundTripAll(std::ostream& out, const std::string& scenario);

  // The verbs, for the usage text.
  std::vector<std::string> Usage() const;

  // Synchronises the plots whose traces changed since they were last synchronised, as the
  // desktop does before its next paint (UpdatePlot with refresh, then DoSynchronize).
  void SyncChangedPlots();
  // Lists, as the `checks` verb does, the internal checks reported since the last listing;
  // nothing when there are none. Each scenario ends with it.
  void ReportNewChecks();
  // Reports the error of line NUMBER of scenario NAME and stops there (false).
  bool StopAt(const std::string& name, int number, const std::string& why);

 private:
  using Args = std::vector<std::string>;
  using Work = void (ScenarioRunner::*)(const Args&);
  struct Verb {
    std::size_t minArgs;
    std::size_t maxArgs;
    std::string usage;
    std::function<void(const Args&)> run;  // throws Error
  };

  // The verb table, filled by subsystem.
  void AddVerbs();
  void Add(const std::string& name, std::size_t minArgs, std::size_t maxArgs, std::string usage,
           Work work);
  void AddPlotVerbs();
  void AddFileVerbs();
  void AddDesktopVerbs();
  void AddTraceVerbs();
  void AddDefaultsVerbs();
  void AddNiceValueVerbs();
  void AddEyeVerbs();
  void AddAttributeVerbs();
  void AddUndoVerbs();
  void AddMarkerVerbs();
  void AddXMarkerVerbs();
  void AddTraceCharacteristicsVerbs();
  void AddScrollerVerbs();
  void AddBodeVerbs();
  void AddDigitalRowVerbs();
  void AddStackedVerbs();
  void AddPolarVerbs();
  void AddTagsVerbs();
  void AddDrawingVerbs();
  void AddInputVerbs();
  void AddAxesDigitalVerbs();
  void AddCameraVerbs();
  void AddSelectionVerbs();
  void AddScreenVerbs();
  void AddRenderVerbs();
  void AddPasteVerbs();
  void AddLayoutVerbs();
  void AddViewVerbs();
  void AddSamplingVerbs();
  void AddExportVerbs();
  void AddCartesianVerbs();
  void AddLegendVerbs();
  void AddPropertyVerbs();
  void AddDataTableVerbs();
  void AddOptionsVerbs();
  void AddContourVerbs();
  void AddSchemeDialogVerbs();
  void AddEyeMaskVerbs();
  void AddRoundTripVerbs();

  // Splits a line into words; double quotes group words. Throws on an unterminated quote.
  static Args Split(const std::string& line);
  static int ToInt(const std::string& text, const char* what, int min, int max);
  // A plot type the module builds a kind for: asking it for another one is a programming error
  // the module checks, so the host refuses such a TYPE first.
  static int ToPlotType(const std::string& text);
  // A number for a stored setting, taken in the setting's one range (plot/SettingRanges.h), the
  // range its property row, the options sheet and the saved-file reader take it in.
  static int ToSetting(const std::string& text, const char* what, const SettingRange& range);
  // The axis an AXIS word names, for every verb that names one: X and Y1 .. Y4 (any case) are
  // 0 to 4, and a whole number from LOWEST to HIGHEST is taken as it is. Throws for anything
  // else, naming the names and numbers the verb takes.
  static int ToAxis(const std::string& text, int lowest, int highest);
  // The owner's trace the host adds to the plot, named "Trace N" when the owner first sees it.
  static FakePlotOwner::Trace& HostTrace(PlotHost::Plot& plot, long traceID);
  // The same trace, named by the file's column NAME (when not empty) unless it has a name other
  // than "Trace N" already: a simulator's owner names a trace by the variable it holds.
  static FakePlotOwner::Trace& HostTraceFromColumn(PlotHost::Plot& plot, long traceID,
                                                   const std::string& column);
  // The largest side of a host window, in pixels.
  static constexpr int kMaxWindowSide = 10000;
  // The largest trace, curve or item id a scenario names.
  static constexpr int kMaxID = 1000000;
  // The plot of that name; throws when there is none.
  PlotHost::Plot& Need(const std::string& name);

  // The host's property editor (VerbsProperties.cpp).
  void Props(const Args& a);
  void Prop(const Args& a);
  void PropApply(const Args& a);
  void PropButton(const Args& a);
  void NoteDialog(const Args& a);

  // The data table's model and its column and table settings (VerbsDataTable.cpp).
  void ListDataTableCells(PlotDoc& doc, const std::string& name);
  void DataTableListing(const Args& a);
  void DataTablePage(const Args& a);
  void DataTablePages(const Args& a);
  void DataTableCopyPage(const Args& a);
  void DataTableFind(const Args& a);
  void TableColumn(const Args& a);
  void TableSettings(const Args& a);
  // A unit by its text ("mV") or its code; "none" for no unit. Unknown units are refused
  // (VerbsTraces.cpp).
  static Units::FullUnitType ParseUnitWord(const std::string& text);
  // Samples a scenario gives in a unit, converted into SI as the module keeps every quantity:
  // 2 in mV is 0.002. Complex and circle samples refuse a unit with an offset (degC), whose
  // parts would not convert alike (VerbsTraces.cpp).
  // Values in `unit` into SI. A value whose SI value no double holds (8.5e307 GHz) is refused,
  // naming where it came from (`source`, e.g. the file), its column and its row (from 1), so
  // that no place shows it as infinite and another as no value.
  static void ToSI(std::vector<double>& values, Units::FullUnitType unit,
                   const std::string& source = {}, const std::string& column = {});
  static void ToSI(std::vector<AComplex<double>>& values, Units::FullUnitType unit,
                   const std::string& source = {}, const std::string& re = {},
                   const std::string& im = {});
  // The unit the plot's X samples are read in: the one `x-axis` named, else none (SI).
  Units::FullUnitType XUnitOf(const std::string& plot) const;

  // One eye measurement through the module's host entry, and the eye settings of a plot as
  // undoable host commands, with mask files (VerbsEye.cpp).
  void AddEye(const Args& a);
  void EyeMeasure(const Args& a);
  void EyeSet(const Args& a);
  void EyeCurve(const Args& a);
  void EyeMaskExport(const Args& a);
  void EyeMaskImport(const Args& a);
  void ExportEyeViolations(const Args& a);
  void ScriptEyeViolations(const Args& a);
  void PrintEyeViolationsFile(const std::string& path);
  void EyeOwner(const Args& a);
  void ListEyeOwner(PlotHost::Plot& plot, const std::string& name);
  void Env(const Args& a);
  void EyeData(const Args& a);

  // Undoable changes and their listings (VerbsUndo.cpp).
  void AddNote(const Args& a);
  void DeleteSource(const Args& a);
  void Undo(const Args& a);
  void Redo(const Args& a);
  void Sources(const Args& a);
  void History(const Args& a);
  void Changes(const Args& a);
  // The data manager of a plot; throws when the plot is none of this module's.
  PlotDisplayDataManager& DataManagerOf(const std::string& name);
  // How many trace characteristics the plot has (as it saves them).
  static std::size_t CountTraceCharacteristics(PlotDisplayDataManager& mgr);
  // Scripted markers and notes (VerbsMarkers.cpp).
  void AddMarker(const Args& a);
  void EditMarker(const Args& a);
  void AddDeltaMarker(const Args& a);
  void ClearMarkers(const Args& a);
  void ScriptNote(const Args& a);
  void Markers(const Args& a);
  // Scripted x-markers, the host's x-marker commands and the listing (VerbsXMarkers.cpp).
  void AddXMarker(const Args& a);
  void EditXMarker(const Args& a);
  void XMarkerState(const Args& a);
  void XMarkerCurve(const Args& a);
  void XMarkers(const Args& a);
  // Scripted trace characteristics and their listing (VerbsTraceCharacteristics.cpp).
  void TcAdd(const Args& a);
  void TcDelete(const Args& a);
  void TcClear(const Args& a);
  void TcAddEye(const Args& a);
  void Tcs(const Args& a);
  void TcRegenerate(const Args& a);
  // The "Add Trace Characteristics" dialog answered by steps (VerbsTraceCharDialog.cpp).
  void TcDialog(const Args& a);
  void TcProps(const Args& a);
  void TcEdit(const Args& a);
  // The horizontal scroller (VerbsScroller.cpp).
  void Scroller(const Args& a);
  void GainDB(const Args& a);
  // A digital plot's rows (VerbsDigitalRows.cpp).
  void DigitalSet(const Args& a);
  void DigitalTexts(const Args& a);
  void XMarkerTexts(const Args& a);
  void RecordState(const Args& a);
  void DigitalLayout(const Args& a);
  void DigitalHeight(const Args& a);
  // Runs an undoable edit of a digital plot's row layout setting.
  void EditDigitalLayout(const std::string& name, std::size_t changeBit,
                         const std::function<void(CDigitalLayoutModeAttribute&)>& edit,
                         const std::string& echo);
  void StackMode(const Args& a);
  void ScrollRows(const Args& a);
  void Stacks(const Args& a);
  // The stacked rows of the plot; an error when it has none.
  IStackedRows& NeedStackedRows(const std::string& name);
  void Scroll(const Args& a);
  // The polar family's chart (VerbsPolar.cpp).
  void Polar(const Args& a);
  void Rho(const Args& a);
  void AngleAxis(const Args& a);
  void PolarGrid(const Args& a);
  template <class ChartAttribute>
  void EditPolarAttribute(PlotHost::Plot& plot, PlotDoc& doc, long id,
                          std::function<void(ChartAttribute&)> edit, const wchar_t* script,
                          const wchar_t* undo, const std::string& said);
  void XMarker(const Args& a);
  void XMarkerDrag(const Args& a);
  void XMarkerSnap(const Args& a);
  // The x-markers' intersection tags (VerbsTags.cpp).
  void Tags(const Args& a);
  // The result and error text of a scripted command, and the script arguments of the command
  // it ran (when the undo stack grew past `undoBefore`).
  void PrintCommandResult(const std::string& verb, const std::string& plot, int result,
                          const AString& error, std::size_t undoBefore);
  // Plots (VerbsPlots.cpp).
  void Create(const Args& a);
  void Init(const Args& a);
  void Destroy(const Args& a);
  // Files in the output folder (VerbsFiles.cpp).
  void Save(const Args& a);
  void Load(const Args& a);
  // What the plot saves (with its report: its data manager too) as block text; empty when the
  // plot saves nothing.
  std::string SavedText(PlotHost::Plot& plot, const std::string& name, bool withReport,
                        std::size_t* items = nullptr);
  // Creates plot NAME and initialises it from the saved blocks, as `load` does; the answer of
  // its InitPlot.
  // SHARED names the report the new plot joins (none: a report of its own); the report is read
  // from REPORT first (none: a plot that joins a report read already neither reads it again nor
  // adds its sources).
  bool LoadPlot(const std::string& name, int type, int width, int height, io::CBlock& block,
                const std::string& shared, io::CBlock* report);
  // The round trip of a saved plot (VerbsRoundTrip.cpp): saved, loaded into a new plot and
  // saved again; then after an undo and a redo; then after listing every property page. Each
  // file must be the first apart from the ids a load renews. Prints each step's result and
  // answers whether every step gave the same file.
  void RoundTrip(const Args& a);
  void SamePlot(const Args& a);
  bool RoundTripPlot(const std::string& name, std::ostream& out);
  // Destroys a copy the round trip loaded, with what the host kept for it.
  void DropCopy(const std::string& copy);
  // Forgets what the host knows of a plot that is gone: its traces' sources, units and items.
  void ForgetPlot(const std::string& name);
  // Gives plot `to` the view state of plot `from` that no file holds (see VerbsRoundTrip.cpp);
  // answers what it gave, one text each.
  std::vector<std::string> MatchViewState(const std::string& from, const std::string& to);
  static std::string FirstDifference(const std::string& first, const std::string& again);
  // Gives plot `to` the traces the host gave plot `from`, as a host does for a loaded plot,
  // and synchronises it; prints nothing.
  void ReplayTraces(const std::string& from, const std::string& to);
  // The same for several plots of one report at once: each pair's `to` is given the lines of
  // its `from` in the order they came among all of them.
  void ReplayTraces(const std::vector<std::pair<std::string, std::string>>& copies);
  // The plot's view painted as a PNG (written into the output folder as ".round-trip.png");
  // empty for a plot without a view. Prints nothing.
  std::string PaintedPicture(const std::string& name);
  // The desktop and the module's reports (VerbsDesktop.cpp).
  void Messages(const Args& a);
  void Checks(const Args& a);
  void Toolbars(const Args& a);
  void Options(const Args& a);
  // The pages of the options sheet, acted on when the next `options` runs it
  // (VerbsOptions.cpp).
  void OptionsEdit(const Args& a);
  void OptionsFont(const Args& a);
  void OptionsRestore(const Args& a);
  void OptionsShow(const Args& a);
  void OptionsMenu(const Args& a);
  void Echo(const Args& a);
  // Traces (VerbsTraces.cpp).
  void AddTrace(const Args& a);
  void SweepName(const Args& a);
  void UpdateTrace(const Args& a);
  // Each answers the source id the plot gave (-1 when it refused the data).
  long TraceCommon(const Args& a, bool update);
  // The desktop gives a report's trace to every plot of the report that shows its curve: the
  // plots of a report show one trace's data, as the report's owner (its sweep) and its trace
  // characteristics know one trace. The line the host ran for one plot is run again, quietly,
  // for each other plot of its report that holds the curve (not while the report accumulates,
  // where each plot keeps its own earlier curves).
  void GiveToReport(const std::string& verb, const Args& a, long id);
  void Accumulate(const Args& a);
  void DeleteTrace(const Args& a);
  void DeleteAllTraces(const Args& a);
  void Refresh(const Args& a);
  void AutoSync(const Args& a);
  void Curves(const Args& a);
  // Contour traces and their settings (VerbsContour.cpp).
  void AddContour(const Args& a);
  void UpdateContour(const Args& a);
  long ContourCommon(const Args& a, bool update);
  void Contour(const Args& a);
  void ContourSet(const Args& a);
  void ContourKeyScale(const Args& a);
  void ColorKeys(const Args& a);
  // The host's sampling of a trace (VerbsSampling.cpp).
  void Sampling(const Args& a);
  // Values out of a plot: read-out, table export, dump (VerbsExport.cpp).
  void Readout(const Args& a);
  void ExportTable(const Args& a);
  void Dump(const Args& a);
  void CurveMarkerName(const Args& a);
  // Pictures of a plot's view (VerbsRender.cpp).
  void Render(const Args& a);
  // The screen the module measures (VerbsScreen.cpp).
  void ScreenWidth(const Args& a);
  void RegressionMode(const Args& a);
  void ForgetUnusedTraces(PlotHost::Plot& plot);
  // The plot's drawings in drawing order (VerbsDrawings.cpp).
  void Drawings(const Args& a);
  // Stored plot defaults (VerbsDefaults.cpp).
  void RegistryRoot(const Args& a);
  void DefaultInt(const Args& a);
  void DefaultText(const Args& a);
  void DialogPosition(const Args& a);
  // Plot attributes and the host's plot defaults (VerbsAttributes.cpp).
  void Attribute(const Args& a);
  void PlotDefaults(const Args& a);
  // The selection, the highlight and the host's trace selection (VerbsSelection.cpp).
  void Select(const Args& a);
  void Deselect(const Args& a);
  void SelectionListing(const Args& a);
  void Highlight(const Args& a);
  void TracesSelected(const Args& a);
  void DeleteSelection(const Args& a);
  // Sub-view cameras (VerbsCameras.cpp).
  void Cameras(const Args& a);
  void Camera(const Args& a);
  // Input to a plot's view (VerbsInput.cpp); NeedView throws when the plot has none.
  // The plot's view; null when it has none.
  CWnd* FindView(const std::string& name);
  CWnd& NeedView(const std::string& name);
  // The view to point at: an eye plot maps a point only on a grid of two pixels or more each
  // way, so pointing at a smaller one is refused, saying so.
  CWnd& NeedPointableView(const std::string& name);
  // The plot's own view takes its sub-views' controllers first (as its first paint on a screen
  // does), so that every curve group is drawn and pointed at through its sub-view's camera.
  static void PrepareSubViews(PlotHost::Plot& plot, CWnd& window);
  void Command(const Args& a);
  // The command targets the plot hands to the host with its edit menu (GetMenu), which the
  // host asks first for the commands of the plot's menus; the view (and through it the
  // document) comes after them.
  std::vector<CCmdTarget*> MenuTargetsOf(const std::string& name);
  void Mouse(const Args& a);
  void Key(const Args& a);
  void Drag(const Args& a);
  void CursorShown(const Args& a);
  void TooltipWindow(const Args& a);
  void CaretShown(const Args& a);
  void Activate(const Args& a);
  void UIState(const Args& a);
  void KeyState(const Args& a);
  BasicUIFSM& NeedStateMachine(const std::string& name);
  // Writes the image as a PNG file inside the output folder.
  void WritePng(vgl_CairoDrawFun& surface, const std::string& file);
  // Menus, picture, visibility, probing and snapping of a plot's view (VerbsView.cpp).
  BasePlotView& NeedPlotView(const std::string& name);
  void ContextMenu(const Args& a);
  void MainMenu(const Args& a);
  void PlotMenu(const Args& a);
  void HotkeyMenu(const Args& a);
  void MenuState(const Args& a);
  void CopyImage(const Args& a);
  void Hide(const Args& a);
  void Show(const Args& a);
  void HideShow(const Args& a, bool hide);
  void Probe(const Args& a);
  // The curve legend (VerbsLegend.cpp).
  IPlotDrawing& NeedLegend(const std::string& name);
  // The plot's legend, marker, delta-marker or data table ("legend", "markers", "deltas",
  // "datatable"); null when it has none.
  IPlotDrawing* FindTable(const std::string& name, const std::string& kind);
  void LegendListing(const Args& a);
  void LegendOption(const Args& a);
  void TableOperation(const Args& a);
  void LegendToggle(const Args& a);
  void TraceError(const Args& a);
  void Tooltip(const Args& a);
  // The floating tables the view draws (legend, marker tables) and the axis texts they cover.
  void Boxes(const Args& a);
  void Snap(const Args& a);
  // Axes, titles, trace styles, digital records and signals, eye probability traces
  // (VerbsAxesDigital.cpp).
  void Axis(const Args& a);
  // The rectangular plot (VerbsCartesian.cpp); CartesianAxis answers false for a form of
  // `axis` that is not its own.
  void PrintGroupAxes(const ICartesianCurveGroup& group, const IPlotRefreshContext* view,
                      const PlotDoc* doc);
  // What an axis no curve uses yet keeps for the curves to come: title, unit, scale, range and
  // label format as the host set them.
  void PrintKeptAxis(const PlotDoc* doc, const ICartesianCurveGroup& group, int axis);
  void PrintAxisDetails(const CartesianAxisDetails& d, bool log, const std::string& format,
                        double tickSpacing);
  // The label format an axis record holds, as "decimal W.P" or "scientific W.P".
  static std::string DetailsLabelFormat(const CartesianAxisDetails& d);
  std::vector<ICartesianCurveGroup*> CartesianGroupsOf(const std::string& name);
  void Axes(const Args& a);
  void Coords(const Args& a);
  void Zoom(const Args& a);
  bool CartesianAxis(const Args& a);
  // The answer to a range request of the axis (0 X to 4 Y4): "done, range MIN .. MAX" (SI) as
  // the Cartesian plot took it, "done" for a plot without Cartesian axes or another index, or
  // the refusal of a kind whose axes take no manual range.
  std::string AxisRangeTaken(const std::string& name, int axis, double min, double max);
  std::string ViewWindowTaken(const Args& a);
  void XAxis(const Args& a);
  void FitX(const Args& a);
  void PlotTitle(const Args& a);
  void DesignName(const Args& a);
  void TraceStyle(const Args& a);
  void TraceColor(const Args& a);
  void AddRecord(const Args& a);
  void AddSignal(const Args& a);
  void UpdateSignal(const Args& a);
  void SignalCommon(const Args& a, bool update);
  std::string RefusedUpdate(PlotHost::Plot& plot, const std::string& name, const std::string& kind,
                            long traceID, long variation, long item);
  std::string RefusedParent(const std::string& name, long traceID, long variation,
                            long parent) const;
  // Why an item added again cannot go under PARENT (-1: at the top): the plot keeps an item it
  // holds where it is. Empty for a new item or one asked for in its place.
  std::string RefusedMove(PlotHost::Plot& plot, const std::string& name, long traceID,
                          long variation, long item, long parent);
  // Integer signals from a logic simulator's table: times and values from a CSV file's columns.
  void AddDigital(const Args& a);
  // The columns named of a CSV file in the scenario's folder, in the order named (no gaps);
  // throws with the file and the reason.
  CsvColumns ReadScenarioColumns(const std::string& file, const std::vector<std::string>& names);
  void DeleteRecord(const Args& a);
  void DigitalListing(const Args& a);
  // Enum types the owner answers, enum display schemes and report-definition changes.
  void OwnerEnum(const Args& a);
  void EnumScheme(const Args& a);
  void SavedSchemes(const Args& a);
  void EditEnumScheme(const Args& a);
  void ReportChange(const Args& a);
  // The plot's enum display schemes; throws for a report that keeps none.
  static EnumDisplaySchemeManager& SchemeManagerOf(PlotHost::Plot& plot, const std::string& name);
  // Runs the module's undoable "EditEnumDisplaySchemeForTraces"; true when it ran.
  bool ApplyEnumScheme(PlotHost::Plot& plot, EnumDisplaySchemeManager& mgr,
                       const EnumDisplayScheme& scheme, const std::vector<long>& traces,
                       std::string& undoText);
  // The enum display scheme dialog, opened as a trace's scheme button does
  // (VerbsSchemeDialog.cpp).
  void SchemeDialog(const Args& a);
  // Refuses a malformed list of dialog actions before any dialog opens.
  void CheckSchemeDialogActions(const Args& actions);
  // Works the open scheme dialog through the actions (set, copy-from, save-as, list, then ok or
  // cancel), printing what each did.
  void AnswerSchemeDialog(CDialog& dialog, const Args& actions);
  // The eye mask editor, worked by the actions `mask-dialog` queued when a "Mask" button opens
  // it (VerbsEyeMask.cpp).
  void MaskDialog(const Args& a);
  void AnswerMaskDialog(CDialog& dialog);
  void AddEyePMF(const Args& a);
  void UpdateEyePMF(const Args& a);
  long EyePMFCommon(const Args& a, bool update);
  // A probability grid from the rows (time, value, probability) of a CSV file in the scenario's
  // folder, and the three columns' header names (empty without a header);
  // throws when they do not form a whole grid.
  void ReadPMFGrid(const Args& words, std::vector<double>& x, std::vector<double>& y,
                   std::vector<double>& p, std::vector<std::string>& names);
  // Copying traces and older projects (VerbsPaste.cpp).
  // A block file from the output folder, or from the scenario's folder when the output folder
  // holds none of that name; `what` names the kind of file in a refusal.
  io::CBlock ReadBlockFile(const std::string& file, const wchar_t* root = L"File",
                           const std::string& what = "block file");
  static std::uint32_t ParseColor(const std::string& text);
  void CopyTraces(const Args& a);
  void PasteTraces(const Args& a);
  void ReadOld(const Args& a);
  void TranslateCurve(const Args& a);
  // The owner's header texts, a view's layout and the host window's size (VerbsLayout.cpp).
  void Owner(const Args& a);
  void Layout(const Args& a);
  void Resize(const Args& a);
  // Nice axis values of the exported policy (VerbsNiceValues.cpp).
  void ShowNiceValues(const Args& a);
  void ShowNiceLog(const Args& a);
  void ShowNiceScale(const Args& a);
  // The registry key of a stored plot default: KEY below the plot defaults' root. Throws for
  // empty parts and "..".
  static std::string DefaultsKey(const std::string& key);

  PlotHost& m_host;
  std::string m_outDir;
  std::ostream& m_out;
  std::ostream& m_err;
  std::map<std::string, Verb> m_verbs;
  std::size_t m_messagesShown = 0;
  std::size_t m_checksShown = 0;
  // Data files a scenario names are read from its own folder.
  std::string m_scenarioDir = ".";
  // The registry root the host last gave the module; the stored defaults live below it.
  std::string m_registryRoot;
  // The source id each plot's host curve last got, by (plot, trace, curve), as a host keeps it.
  std::map<std::tuple<std::string, long, long>, long> m_sourceIDs;
  // The unit each host curve's Y samples are read in, as add-trace named it; update-trace
  // reads its samples in the same unit.
  std::map<std::tuple<std::string, long, long>, Units::FullUnitType> m_yUnits;
  // What each digital item the host added is, "record" or the signal's kind ("int", "char",
  // "enum"), by (plot, trace, variation, item): a parent must be a record, and an update keeps
  // the signal's kind.
  std::map<std::tuple<std::string, long, long, long>, std::string> m_digitalItems;
  // Per plot, the source ids the host styled (trace-style, trace-color) before their curve
  // came: the plot keeps the style for the curve, and `curves` lists it while no curve holds it.
  std::map<std::string, std::set<long>> m_keptStyles;
  // Per plot, the unit `x-axis` named: the unit its X samples (sweeps and times) are read in.
  std::map<std::string, Units::FullUnitType> m_xUnits;
  // The plots on which the host holds the left mouse button down.
  std::set<std::string> m_buttonsDown;
  // Plots whose traces changed since they were last synchronised (by the verbs that feed
  // traces), and whether the host synchronises them by itself (`auto-sync`).
  std::set<std::string> m_changedPlots;
  bool m_autoSync = true;
  bool m_givingToReport = false;
  // What the next `options` does on the sheet's pages before it presses its button, in order.
  std::vector<std::function<void(CPropertySheet&)>> m_optionsActions;
  // What the next eye mask editor does, in order, as `mask-dialog` queued it.
  Args m_maskDialogActions;
  // Per plot, the lines that gave it its traces (and what the owner says of them), in order:
  // what the host does again for a copy of the plot loaded from its file.
  std::map<std::string, std::vector<Args>> m_replayed;
  // Where each of those lines came among all plots' (the plots of one report share its traces:
  // a copy of the report replays them in the order they came).
  std::map<std::string, std::vector<std::size_t>> m_replayedAt;
  std::size_t m_replayedCount = 0;
  // The reports the round trip made for copies of shared plots, counted for their names.
  int m_roundTripReports = 0;
  // The pixels of the pictures `render` paints, kept from one picture to the next of its size.
  vgl_ImageMemory m_pictureMemory;
};
