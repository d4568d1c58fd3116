/*
 * Gives the host one object through which it sets up, fills, changes and saves a plot. InitPlot
 * comes first, because it makes the display-type manager and the view; until then GetWrapperID
 * answers id::invalidID, GetPlotType answers 99 and SaveWrapperInfo writes nothing. The calls that
 * add traces answer a source id, and the update, style and delete calls take that id, while a few
 * others address a trace by traceID and curveID. Many calls have a refresh flag, so a host can
 * make a run of changes with false and ask for the refresh in the last one. The protected
 * operations are steps for the implementing class, not for the host.
 */
#pragma once
// The host's interface to one plot: set-up, traces, axes, grids, menus and commands, updates
// and saving. The operations are declared in the host's slot order.
#include <memory>
#include <vector>

#include "kxcore/records/YAxis.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "mfc/core/CString.h"
#include "plot/IPlotWrapper.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"
#include "win32/WinTypes.h"

// This header only names these classes in pointers, references and vector iterators; code that
// creates or reads such objects includes their definitions.
template <class T>
class AComplex;
class ArcParam;
class CCmdTarget;
class CircleParam;
class CMenu;
class CPoint;
class CRect;
class CWnd;
class DigitalHeirarchyMgr;
class IPlotOwner;
class IProgressMonitor;
class IVelmarCommand;
class PlotDisplayDataManager;
class RegionParam;
class VelmarTypeInfo;
namespace io {
class CBlock;
}
namespace val {
// The fixed underlying type makes the enum complete here, so GetTraceYParamType can return it by
// value. The full definition must name int as well, or a file that sees both does not compile.
enum ParameterType : int;
}
// Enumerations of the attribute and menu code; declared with their underlying type here.
enum TraceType : int;
enum MenuType : int;
enum EViewWindowMode : int;

// The layout of the virtual table follows from these declarations. Adding, removing or moving an
// operation shifts others, and a host built against the earlier header would then call the wrong
// one, so host and plot must be rebuilt together after such a change. This is also why the access
// sections near the end cannot simply be merged by moving operations.
class PLOT_API IPlotWrapperV2 : public IPlotWrapper {
 public:
  using RealIter = std::vector<double>::const_iterator;
  using ComplexIter = std::vector<AComplex<double>>::const_iterator;
  using CircleIter = std::vector<CircleParam>::const_iterator;
  using RegionIter = std::vector<RegionParam>::const_iterator;
  using ArcIter = std::vector<ArcParam>::const_iterator;
  // Real values the host hands over as storage it shares with the plot, read only: the plot's
  // columns hold them without a copy, and the host need keep none of its own.
  using SharedReals = std::shared_ptr<const std::vector<double>>;

  // The plot's id: its view's id, id::invalidID without a view.
  virtual long GetWrapperID() const = 0;
  // Writes the view's and the document's saved state ("WrapperDoc"); nothing without a view.
  virtual void SaveWrapperInfo(io::CBlock& block) const = 0;
  // Makes the display-type manager of the plot type, restores the saved state and creates the
  // view as a child of parent. False when the plot could not get a view.
  virtual bool InitPlot(CWnd* parent, int plotType, CString name, const io::CBlock* saved,
                        const CRect* restoreDim) = 0;
  virtual void SetPlotOwner(IPlotOwner* owner) = 0;
  virtual void SetActive(bool active) = 0;
  // The menu and the target list are the caller's objects, changed in place; the targets come back
  // as plain pointers that the caller does not own.
  virtual bool GetMenu(CMenu& menu, std::vector<CCmdTarget*>& targets, MenuType type) = 0;
  virtual void SynchronizePlotDerivedData(bool refresh, IProgressMonitor* monitor) = 0;

  // Axes, grids and titles.
  virtual bool AddXAxis(const AString& name, Units::FullUnitType unit, bool refresh) = 0;
  virtual void SetAxisName(short axis, CString name, bool refresh) = 0;
  // Has no on/off argument: going back from a logarithmic scale means calling SetAxisLinearScale.
  virtual void SetAxisLogScale(short axis, bool refresh) = 0;
  virtual void SetAxisLinearScale(short axis, bool refresh) = 0;
  virtual void SetAxisScientificNotation(short axis, bool on, bool refresh) = 0;
  virtual void SetAxisSide(short axis, short side, bool refresh) = 0;
  virtual void SetAxisUnitInfo(short axis, short a, short b, Units::FullUnitType unit,
                               bool refresh) = 0;
  // count is the only length the plot gets for values. The values are floats although traces use
  // doubles, so large grid positions lose digits: 1234567.89 arrives as 1234567.875.
  virtual void AddGrid(short grid, float* values, long count) = 0;
  // Answers through three pointers what SetGridsVisibility takes as three flags. To hide the minor
  // grid alone, read all three here and pass major and axes back unchanged with false for minor.
  virtual void GetGridsVisibility(bool* major, bool* minor, bool* axes) = 0;
  virtual void SetXAxisViewWindow(EViewWindowMode mode, double width) = 0;
  virtual void FitXAxisViewWindow() = 0;
  virtual void SetDesignName(const CString& name, bool refresh) = 0;
  virtual void SetTraceState(long sourceID, int state, long value, bool refresh) = 0;
  // Style and width are set together, so a caller that wants to change only the width has to
  // repeat the current style.
  virtual void SetTraceLineStyle(long sourceID, int style, int width, bool refresh) = 0;
  virtual void SetTraceLineColor(long sourceID, unsigned long color, bool refresh) = 0;
  virtual void Move(RECT* rect, int repaint) = 0;
  // Addressed by trace, curve and sub id, not by the source id that the neighbouring trace setters
  // take.
  virtual val::ParameterType GetTraceYParamType(long traceID, long curveID, long subID) = 0;

  // Traces: complex x with circle, region and arc y; real x with the same; complex x and y;
  // complex x, real y; real x, complex y; real x and y. Each answers the source id, -1 on
  // failure.
  virtual long AddTrace(const AString& text1, const AString& yName, const AString& text2,
                        unsigned count, ComplexIter x, CircleIter circles, RegionIter regions,
                        ArcIter arcs, Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type,
                        long tag, bool flag, long traceID, long curveID, bool refresh,
                        IProgressMonitor* monitor) = 0;
  // One count serves four iterators: x, circles, regions and arcs have no other bound, so each
  // must be readable for count elements.
  virtual long AddTrace(const AString& text1, const AString& yName, const AString& text2,
                        unsigned count, RealIter x, CircleIter circles, RegionIter regions,
                        ArcIter arcs, Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type,
                        long tag, bool flag, long traceID, long curveID, bool refresh,
                        IProgressMonitor* monitor) = 0;
  virtual long AddTrace(const AString& text1, const AString& yName, const AString& text2,
                        unsigned count, ComplexIter x, ComplexIter y, Units::FullUnitType yUnit,
                        rep::YAxis yAxis, TraceType type, long tag, bool flag, long traceID,
                        long curveID, bool refresh, IProgressMonitor* monitor) = 0;
  virtual long AddTrace(const AString& text1, const AString& yName, const AString& text2,
                        unsigned count, ComplexIter x, RealIter y, Units::FullUnitType yUnit,
                        rep::YAxis yAxis, TraceType type, long tag, bool flag, long traceID,
                        long curveID, bool refresh, IProgressMonitor* monitor) = 0;
  // The iterator types alone choose the overload. Swapping x and y in this call still compiles,
  // because it then matches the form with complex x and real y, and the trace gets its columns the
  // wrong way round.
  virtual long AddTrace(const AString& text1, const AString& yName, const AString& text2,
                        unsigned count, RealIter x, ComplexIter y, Units::FullUnitType yUnit,
                        rep::YAxis yAxis, TraceType type, long tag, bool flag, long traceID,
                        long curveID, bool refresh, IProgressMonitor* monitor) = 0;
  // The iterators do not keep their vectors alive, so the vectors must stay alive and unchanged
  // during the call. For a million points x and y take 16 MB (two columns of 8-byte doubles); the
  // SharedReals form below takes such data without a copy.
  virtual long AddTrace(const AString& text1, const AString& yName, const AString& text2,
                        unsigned count, RealIter x, RealIter y, Units::FullUnitType yUnit,
                        rep::YAxis yAxis, TraceType type, long tag, bool flag, long traceID,
                        long curveID, bool refresh, IProgressMonitor* monitor) = 0;
  // Real x and y shared with the host (see SharedReals), of one size; -1 when either is null or
  // their sizes differ.
  virtual long AddTrace(const AString& text1, const AString& yName, const AString& text2,
                        SharedReals x, SharedReals y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                        TraceType type, long tag, bool flag, long traceID, long curveID,
                        bool refresh, IProgressMonitor* monitor) = 0;
  // Takes the source id, then the arguments of the matching AddTrace with inPlace put in after
  // flag. Flags and ids convert into each other silently, so a call with two of them swapped still
  // compiles. Go on with the id it answers rather than assuming that it equals sourceID.
  virtual long UpdateTrace(long sourceID, const AString& text1, const AString& yName,
                           const AString& text2, unsigned count, ComplexIter x, CircleIter circles,
                           RegionIter regions, ArcIter arcs, Units::FullUnitType yUnit,
                           rep::YAxis yAxis, TraceType type, long tag, bool flag, bool inPlace,
                           long traceID, long curveID, bool refresh, IProgressMonitor* monitor) = 0;
  virtual long UpdateTrace(long sourceID, const AString& text1, const AString& yName,
                           const AString& text2, unsigned count, RealIter x, CircleIter circles,
                           RegionIter regions, ArcIter arcs, Units::FullUnitType yUnit,
                           rep::YAxis yAxis, TraceType type, long tag, bool flag, bool inPlace,
                           long traceID, long curveID, bool refresh, IProgressMonitor* monitor) = 0;
  virtual long UpdateTrace(long sourceID, const AString& text1, const AString& yName,
                           const AString& text2, unsigned count, ComplexIter x, ComplexIter y,
                           Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type, long tag,
                           bool flag, bool inPlace, long traceID, long curveID, bool refresh,
                           IProgressMonitor* monitor) = 0;
  virtual long UpdateTrace(long sourceID, const AString& text1, const AString& yName,
                           const AString& text2, unsigned count, ComplexIter x, RealIter y,
                           Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type, long tag,
                           bool flag, bool inPlace, long traceID, long curveID, bool refresh,
                           IProgressMonitor* monitor) = 0;
  virtual long UpdateTrace(long sourceID, const AString& text1, const AString& yName,
                           const AString& text2, unsigned count, RealIter x, ComplexIter y,
                           Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type, long tag,
                           bool flag, bool inPlace, long traceID, long curveID, bool refresh,
                           IProgressMonitor* monitor) = 0;
  virtual long UpdateTrace(long sourceID, const AString& text1, const AString& yName,
                           const AString& text2, unsigned count, RealIter x, RealIter y,
                           Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type, long tag,
                           bool flag, bool inPlace, long traceID, long curveID, bool refresh,
                           IProgressMonitor* monitor) = 0;
  // The plot's columns may still hold the vectors of the earlier call. To change data, build new
  // vectors and pass them here; writing to the old ones through a pointer the host kept would
  // alter the plot's data behind its back.
  virtual long UpdateTrace(long sourceID, const AString& text1, const AString& yName,
                           const AString& text2, SharedReals x, SharedReals y,
                           Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type, long tag,
                           bool flag, bool inPlace, long traceID, long curveID, bool refresh,
                           IProgressMonitor* monitor) = 0;

  // Contour graphs and eye traces.
  virtual long AddContourGraph(const AString& text1, const AString& yName, const AString& text2,
                               const std::vector<double>& x, const std::vector<double>& y,
                               const std::vector<double>& values, Units::FullUnitType yUnit,
                               rep::YAxis yAxis, Units::FullUnitType valueUnit, TraceType type,
                               double upper, double lower, double step, long tag, long traceID,
                               long curveID, bool refresh, IProgressMonitor* monitor) = 0;
  // Takes no upper, lower or step, unlike AddContourGraph, so an update brings new data but no new
  // level range. In AddContourGraph note that upper comes before lower.
  virtual long UpdateContourGraph(long sourceID, const AString& text1, const AString& yName,
                                  const AString& text2, const std::vector<double>& x,
                                  const std::vector<double>& y, const std::vector<double>& values,
                                  Units::FullUnitType yUnit, rep::YAxis yAxis,
                                  Units::FullUnitType valueUnit, TraceType type, long tag,
                                  bool inPlace, long traceID, long curveID, bool refresh,
                                  IProgressMonitor* monitor) = 0;
  // Has no TraceType argument and no update counterpart here; the period of an eye trace is set by
  // source id through SetEyeDiagramPeriod.
  virtual long AddEyeTrace(const AString& text1, const AString& yName, const AString& text2,
                           unsigned count, RealIter x, RealIter y, Units::FullUnitType yUnit,
                           rep::YAxis yAxis, long tag, bool flag, int n, double d, long traceID,
                           long curveID, bool refresh, IProgressMonitor* monitor) = 0;
  // Each iterator is followed by its own count, whereas AddTrace has one count in front of its
  // iterators, so the three sequences may differ in length. There is no refresh flag, so the
  // caller cannot choose the refresh in this call.
  virtual long AddEyePMFTrace(const AString& text1, const AString& yName, const AString& text2,
                              RealIter x, unsigned xCount, RealIter y, unsigned yCount,
                              RealIter probabilities, unsigned pCount, Units::FullUnitType yUnit,
                              rep::YAxis yAxis, long tag, long traceID, long curveID,
                              IProgressMonitor* monitor) = 0;
  virtual long UpdateEyePMFTrace(long sourceID, const AString& text1, const AString& yName,
                                 const AString& text2, RealIter x, unsigned xCount, RealIter y,
                                 unsigned yCount, RealIter probabilities, unsigned pCount,
                                 Units::FullUnitType yUnit, rep::YAxis yAxis, long tag,
                                 bool inPlace, long traceID, long curveID,
                                 IProgressMonitor* monitor) = 0;

  // Refresh, menus and commands.
  virtual int UpdatePlot(int a, int b, IProgressMonitor* monitor) = 0;
  virtual bool InsertContextMenu(CMenu& menu, std::vector<CCmdTarget*>& targets, int position,
                                 const CPoint& point) = 0;
  // PlotMenuCommand takes the same command number and answers nothing, so ask here first whether
  // the command applies and whether it shows a check mark.
  virtual void IsCommandEnabled(long command, int* enabled, int* checked) = 0;
  virtual void PlotMenuCommand(long command) = 0;
  // The type is a long here, an int in InitPlot and a PlotType from GetPlotType, so callers that
  // compare or pass on types convert between them.
  virtual void SetPlotType(long plotType) = 0;
  virtual void MarkPlotDirty(bool dirty) = 0;
  // Differs from the other UpdatePlot in its number of arguments and has no result. A class that
  // overrides only one of the two hides the other for calls made through that class.
  virtual void UpdatePlot(bool refresh, IProgressMonitor* monitor) = 0;
  virtual void DisplayArrow(bool show) = 0;
  virtual void GetPlotInfo(wchar_t** info) = 0;
  virtual void SetPlotInfo(wchar_t** info) = 0;
  virtual void SetPlotTitle(const AString& title, bool refresh) = 0;
  virtual void SetPlotProperty(short kind, long value, wchar_t** text) = 0;
  virtual void UpdatePlotOptions() = 0;
  virtual void SetAccumulateOption(bool on, short depth) = 0;
  virtual void SetAxisAutoScale(short axis, bool on, bool refresh) = 0;
  virtual void SetAxisRescaleInfo(short axis, double min, double max, long a, long b) = 0;
  // Answers six values where SetAxisRescaleInfo takes four: after reading, changing and writing
  // back, min, max, a and b can be restored, but c and d cannot be set that way.
  virtual void GetAxisRescaleInfo(short axis, double* min, double* max, long* a, long* b, bool* c,
                                  bool* d) = 0;
  virtual void SetGridsVisibility(bool major, bool minor, bool axes) = 0;
  virtual void SetTraceValidity(long traceID, long curveID, bool valid) = 0;
  // The type of the second argument separates this from the curve form above: SetTraceValidity(7,
  // 0L, true) addresses curve 0 of trace 7, SetTraceValidity(7, false, true) the whole trace. A
  // plain 0 fits both equally well and does not compile.
  virtual void SetTraceValidity(long traceID, bool valid, bool refresh) = 0;
  // The type is a short, while AddTrace takes a TraceType based on int; an enumerator converts
  // silently, so its value must fit in 16 bits.
  virtual void SetTraceType(long sourceID, short type, bool refresh) = 0;
  virtual void SetSpecialTraceInfo(long sourceID, short kind, long value, bool refresh) = 0;
  // Once the trace is deleted its source id must not be passed to the other calls. To delete 50
  // traces one by one, pass false for the first 49 and true for the last, so that the refresh is
  // asked for once.
  virtual bool DeleteTrace(long sourceID, bool refresh) = 0;
  virtual void DeleteAllTraces(bool refresh) = 0;
  // UpdateRightMenuItem refers to the item by this command number alone, so give each added item a
  // number of its own.
  virtual void AddRightMenuItem(long command, const AString& text) = 0;
  virtual short SetLabel(short a, short b, const AString& text, long x, long y) = 0;
  virtual short SetTag(short a, short b, short c, short d, long e, long f, long g, long h,
                       short i) = 0;
  virtual void UpdateRightMenuItem(long command, const AString& text, short state) = 0;
  // Check the result before using the four values; on false they need not have been written.
  virtual bool GetContourValues(long sourceID, double* a, double* b, double* c, double* d) = 0;
  virtual void SetEyeDiagramPeriod(long sourceID, short kind, double period) = 0;
  virtual void DoSynchronize(IVelmarCommand* command) = 0;
  virtual void DoUpdate(IVelmarCommand* command) = 0;
  // A further face of the plot by type (IPlotWrapperDigitalExtension*), or null.
  virtual void* DoGetInterface(const VelmarTypeInfo& type) = 0;
  // The plot type of the display-type manager; kPTNoPlotType (99) without one.
  virtual PlotType GetPlotType() const = 0;
  virtual void OnExitInPlaceEditModeOfReportOnEditor() = 0;

 protected:
  // A reference cannot say that there is no manager, so the implementing class must have one
  // whenever this is called.
  virtual PlotDisplayDataManager& GetDisplayDataManager() = 0;

 public:
  // A pointer, unlike the reference above, so check it for null; it is const, so the host can read
  // the manager but not change it through this call.
  virtual const DigitalHeirarchyMgr* GetDigitalMgr() const = 0;

 protected:
  // A virtual call made in a destructor reaches only the class being destroyed, so a derived class
  // has to run its own clean-up before its base part is destroyed.
  virtual void UnInitialize() = 0;
  virtual void DoMoveWindow(RECT* rect, int repaint) = 0;
  // Takes the same saved block as InitPlot and is the reading side of SaveWrapperInfo for the
  // document: whatever one writes the other must understand.
  virtual void DoInitWrapperDoc(const io::CBlock* saved) = 0;
  // Has the five arguments of InitPlot in the same order. The view is made after the display-type
  // manager and the restored state, so it can rely on both; false here means that InitPlot has no
  // view to offer and fails.
  virtual bool DoCreateDisplayView(CWnd* parent, int plotType, CString name,
                                   const io::CBlock* saved, const CRect* restoreDim) = 0;
  virtual void DoRefreshViews() = 0;
  virtual void PostDisplayManagerCreationInit() = 0;
  virtual void SynchronizeCurveData(bool refresh, IProgressMonitor* monitor) = 0;
  virtual void DoFitXInView() = 0;
};
