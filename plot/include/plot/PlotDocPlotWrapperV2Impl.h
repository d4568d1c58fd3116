#pragma once
// The implementation of the host's plot interface. It is a base of PlotDoc: it owns the
// plot's display-type manager and the curve sources it makes for the host's traces, and leaves
// the document-level work to protected operations that PlotDoc implements. Its definitions are
// spread by concern: PlotDocPlotWrapperV2Impl.cpp (set-up and lifetime), ...Traces.cpp (traces
// and accumulation), ...Axes.cpp (axes and styles), ...DigitalEye.cpp (contour, eye and
// digital traces) and ...Commands.cpp (refresh and commands).
#include <array>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotApi.h"

class CContourDataSource;
class CurveCartesianAttribute;
class CurveDataSource;
class CurveRenderAttribute;
class DigitalRecordDataSource;
class ICartesianAxisGridController;
class ICurveDataSource;
class IDisplayTypeManager;
class IPlotDataSource;
class IPlotDoc;

class PLOT_API PlotDocPlotWrapperV2Impl : public IPlotWrapperV2,
                                          public IPlotWrapperDigitalExtension {
 public:
  using IPlotWrapperDigitalExtension::CharIter;
  using IPlotWrapperDigitalExtension::IntIter;
  using IPlotWrapperV2::RealIter;

  explicit PlotDocPlotWrapperV2Impl(IPlotDoc& document);
  ~PlotDocPlotWrapperV2Impl() override;
  PlotDocPlotWrapperV2Impl(const PlotDocPlotWrapperV2Impl&) = delete;
  PlotDocPlotWrapperV2Impl& operator=(const PlotDocPlotWrapperV2Impl&) = delete;

  // --- IInterfaceQueriable: the wrapper answers null.
  void* GetInterface(const std::type_info& type) override;

  // --- Set-up, type and lifetime
  long GetWrapperID() const override;
  bool InitPlot(CWnd* parent, int plotType, CString name, const io::CBlock* saved,
                const CRect* restoreDim) override;
  void SetPlotType(long plotType) override;
  PlotType GetPlotType() const override;
  const DigitalHeirarchyMgr* GetDigitalMgr() const override;

  // --- Axes, grids, titles and trace styles
  bool AddXAxis(const AString& name, Units::FullUnitType unit, bool refresh) override;
  void SetAxisName(short axis, CString name, bool refresh) override;
  // The title and unit the host set on an axis (0, X, to 4, Y4) through this wrapper, which an
  // axis no curve uses yet keeps for its curves to come: each with whether it was set; false
  // for an index the plot has no axis of.
  bool GetHostAxisTitleAndUnit(short axis, AString& title, bool& hasTitle,
                               Units::FullUnitType& unit, bool& hasUnit) const;
  void SetAxisLogScale(short axis, bool refresh) override;
  void SetAxisLinearScale(short axis, bool refresh) override;
  void SetAxisScientificNotation(short axis, bool on, bool refresh) override;
  void SetAxisSide(short axis, short side, bool refresh) override;
  void SetAxisUnitInfo(short axis, short a, short b, Units::FullUnitType unit,
                       bool refresh) override;
  void AddGrid(short grid, float* values, long count) override;
  void GetGridsVisibility(bool* major, bool* minor, bool* axes) override;
  void SetXAxisViewWindow(EViewWindowMode mode, double width) override;
  void FitXAxisViewWindow() override;
  void SetDesignName(const CString& name, bool refresh) override;
  void SetTraceState(long sourceID, int state, long value, bool refresh) override;
  void SetTraceLineStyle(long sourceID, int style, int width, bool refresh) override;
  void SetTraceLineColor(long sourceID, unsigned long color, bool refresh) override;
  void Move(RECT* rect, int repaint) override;
  val::ParameterType GetTraceYParamType(long traceID, long curveID, long subID) override;

  // --- Traces
  long AddTrace(const AString& text1, const AString& yName, const AString& text2, unsigned count,
                ComplexIter x, CircleIter circles, RegionIter regions, ArcIter arcs,
                Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type, long tag, bool flag,
                long traceID, long curveID, bool refresh, IProgressMonitor* monitor) override;
  long AddTrace(const AString& text1, const AString& yName, const AString& text2, unsigned count,
                RealIter x, CircleIter circles, RegionIter regions, ArcIter arcs,
                Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type, long tag, bool flag,
                long traceID, long curveID, bool refresh, IProgressMonitor* monitor) override;
  long UpdateTrace(long sourceID, const AString& text1, const AString& yName, const AString& text2,
                   unsigned count, ComplexIter x, CircleIter circles, RegionIter regions,
                   ArcIter arcs, Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type,
                   long tag, bool flag, bool inPlace, long traceID, long curveID, bool refresh,
                   IProgressMonitor* monitor) override;
  long UpdateTrace(long sourceID, const AString& text1, const AString& yName, const AString& text2,
                   unsigned count, RealIter x, CircleIter circles, RegionIter regions, ArcIter arcs,
                   Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type, long tag, bool flag,
                   bool inPlace, long traceID, long curveID, bool refresh,
                   IProgressMonitor* monitor) override;
  long AddTrace(const AString& text1, const AString& yName, const AString& text2, unsigned count,
                ComplexIter x, ComplexIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                TraceType type, long tag, bool flag, long traceID, long curveID, bool refresh,
                IProgressMonitor* monitor) override;
  long UpdateTrace(long sourceID, const AString& text1, const AString& yName, const AString& text2,
                   unsigned count, ComplexIter x, ComplexIter y, Units::FullUnitType yUnit,
                   rep::YAxis yAxis, TraceType type, long tag, bool flag, bool inPlace,
                   long traceID, long curveID, bool refresh, IProgressMonitor* monitor) override;
  long AddTrace(const AString& text1, const AString& yName, const AString& text2, unsigned count,
                ComplexIter x, RealIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                TraceType type, long tag, bool flag, long traceID, long curveID, bool refresh,
                IProgressMonitor* monitor) override;
  long UpdateTrace(long sourceID, const AString& text1, const AString& yName, const AString& text2,
                   unsigned count, ComplexIter x, RealIter y, Units::FullUnitType yUnit,
                   rep::YAxis yAxis, TraceType type, long tag, bool flag, bool inPlace,
                   long traceID, long curveID, bool refresh, IProgressMonitor* monitor) override;
  long AddTrace(const AString& text1, const AString& yName, const AString& text2, unsigned count,
                RealIter x, ComplexIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                TraceType type, long tag, bool flag, long traceID, long curveID, bool refresh,
                IProgressMonitor* monitor) override;
  long UpdateTrace(long sourceID, const AString& text1, const AString& yName, const AString& text2,
                   unsigned count, RealIter x, ComplexIter y, Units::FullUnitType yUnit,
                   rep::YAxis yAxis, TraceType type, long tag, bool flag, bool inPlace,
                   long traceID, long curveID, bool refresh, IProgressMonitor* monitor) override;
  long AddTrace(const AString& text1, const AString& yName, const AString& text2, unsigned count,
                RealIter x, RealIter y, Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type,
                long tag, bool flag, long traceID, long curveID, bool refresh,
                IProgressMonitor* monitor) override;
  long UpdateTrace(long sourceID, const AString& text1, const AString& yName, const AString& text2,
                   unsigned count, RealIter x, RealIter y, Units::FullUnitType yUnit,
                   rep::YAxis yAxis, TraceType type, long tag, bool flag, bool inPlace,
                   long traceID, long curveID, bool refresh, IProgressMonitor* monitor) override;
  long AddTrace(const AString& text1, const AString& yName, const AString& text2, SharedReals x,
                SharedReals y, Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type,
                long tag, bool flag, long traceID, long curveID, bool refresh,
                IProgressMonitor* monitor) override;
  long UpdateTrace(long sourceID, const AString& text1, const AString& yName, const AString& text2,
                   SharedReals x, SharedReals y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                   TraceType type, long tag, bool flag, bool inPlace, long traceID, long curveID,
                   bool refresh, IProgressMonitor* monitor) override;
  long AddContourGraph(const AString& text1, const AString& yName, const AString& text2,
                       const std::vector<double>& x, const std::vector<double>& y,
                       const std::vector<double>& values, Units::FullUnitType yUnit,
                       rep::YAxis yAxis, Units::FullUnitType valueUnit, TraceType type,
                       double upper, double lower, double step, long tag, long traceID,
                       long curveID, bool refresh, IProgressMonitor* monitor) override;
  long UpdateContourGraph(long sourceID, const AString& text1, const AString& yName,
                          const AString& text2, const std::vector<double>& x,
                          const std::vector<double>& y, const std::vector<double>& values,
                          Units::FullUnitType yUnit, rep::YAxis yAxis,
                          Units::FullUnitType valueUnit, TraceType type, long tag, bool inPlace,
                          long traceID, long curveID, bool refresh,
                          IProgressMonitor* monitor) override;
  long AddEyeTrace(const AString& text1, const AString& yName, const AString& text2, unsigned count,
                   RealIter x, RealIter y, Units::FullUnitType yUnit, rep::YAxis yAxis, long tag,
                   bool flag, int n, double d, long traceID, long curveID, bool refresh,
                   IProgressMonitor* monitor) override;
  long AddEyePMFTrace(const AString& text1, const AString& yName, const AString& text2, RealIter x,
                      unsigned xCount, RealIter y, unsigned yCount, RealIter probabilities,
                      unsigned pCount, Units::FullUnitType yUnit, rep::YAxis yAxis, long tag,
                      long traceID, long curveID, IProgressMonitor* monitor) override;
  long UpdateEyePMFTrace(long sourceID, const AString& text1, const AString& yName,
                         const AString& text2, RealIter x, unsigned xCount, RealIter y,
                         unsigned yCount, RealIter probabilities, unsigned pCount,
                         Units::FullUnitType yUnit, rep::YAxis yAxis, long tag, bool inPlace,
                         long traceID, long curveID, IProgressMonitor* monitor) override;

  // --- Refresh, menus and commands
  int UpdatePlot(int a, int b, IProgressMonitor* monitor) override;
  bool InsertContextMenu(CMenu& menu, std::vector<CCmdTarget*>& targets, int position,
                         const CPoint& point) override;
  void IsCommandEnabled(long command, int* enabled, int* checked) override;
  void PlotMenuCommand(long command) override;
  void MarkPlotDirty(bool dirty) override;
  void UpdatePlot(bool refresh, IProgressMonitor* monitor) override;
  void DisplayArrow(bool show) override;
  void GetPlotInfo(wchar_t** info) override;
  void SetPlotInfo(wchar_t** info) override;
  void SetPlotTitle(const AString& title, bool refresh) override;
  void SetPlotProperty(short kind, long value, wchar_t** text) override;
  void UpdatePlotOptions() override;
  void SetAccumulateOption(bool on, short depth) override;
  void SetAxisAutoScale(short axis, bool on, bool refresh) override;
  void SetAxisRescaleInfo(short axis, double min, double max, long a, long b) override;
  void GetAxisRescaleInfo(short axis, double* min, double* max, long* a, long* b, bool* c,
                          bool* d) override;
  void SetGridsVisibility(bool major, bool minor, bool axes) override;
  void SetTraceValidity(long traceID, long curveID, bool valid) override;
  void SetTraceValidity(long traceID, bool valid, bool refresh) override;
  void SetTraceType(long sourceID, short type, bool refresh) override;
  void SetSpecialTraceInfo(long sourceID, short kind, long value, bool refresh) override;
  bool DeleteTrace(long sourceID, bool refresh) override;
  void DeleteAllTraces(bool refresh) override;
  void AddRightMenuItem(long command, const AString& text) override;
  short SetLabel(short a, short b, const AString& text, long x, long y) override;
  short SetTag(short a, short b, short c, short d, long e, long f, long g, long h,
               short i) override;
  void UpdateRightMenuItem(long command, const AString& text, short state) override;
  bool GetContourValues(long sourceID, double* a, double* b, double* c, double* d) override;
  void SetEyeDiagramPeriod(long sourceID, short kind, double period) override;
  void DoSynchronize(IVelmarCommand* command) override;
  void DoUpdate(IVelmarCommand* command) override;
  void OnExitInPlaceEditModeOfReportOnEditor() override;

  // --- IPlotWrapperDigitalExtension
  long AddDigitalRecordTrace(const AString& recordName, const AString& yName, const AString& text2,
                             long traceID, long variationIdx, IProgressMonitor* monitor,
                             long itemID, long parentItemID, long tag, bool refresh) override;
  long AddIntDigitalSignalTrace(const AString& text1, const AString& yName, const AString& text2,
                                unsigned count, RealIter x, IntIter values, long traceID,
                                long variationIdx, IProgressMonitor* monitor, long itemID,
                                long parentItemID, long tag, bool flag, bool refresh) override;
  long AddCharDigitalSignalTrace(const AString& text1, const AString& yName, const AString& text2,
                                 unsigned count, RealIter x, CharIter values, long traceID,
                                 long variationIdx, IProgressMonitor* monitor, long itemID,
                                 long parentItemID, long tag, bool flag, bool refresh) override;
  long AddEnumDigitalSignalTrace(const AString& text1, const AString& yName, const AString& text2,
                                 unsigned count, RealIter x, IntIter values,
                                 const AString& enumName, long traceID, long variationIdx,
                                 IProgressMonitor* monitor, long itemID, long parentItemID,
                                 long tag, bool flag, bool refresh) override;
  long UpdateIntDigitalSignalTrace(const AString& text1, const AString& yName, const AString& text2,
                                   unsigned count, RealIter x, IntIter values, long traceID,
                                   long variationIdx, IProgressMonitor* monitor, long itemID,
                                   long parentItemID, long tag, bool flag, bool refresh) override;
  long UpdateCharDigitalSignalTrace(const AString& text1, const AString& yName,
                                    const AString& text2, unsigned count, RealIter x,
                                    CharIter values, long traceID, long variationIdx,
                                    IProgressMonitor* monitor, long itemID, long parentItemID,
                                    long tag, bool flag, bool refresh) override;
  long UpdateEnumDigitalSignalTrace(const AString& text1, const AString& yName,
                                    const AString& text2, unsigned count, RealIter x,
                                    IntIter values, long traceID, long variationIdx,
                                    IProgressMonitor* monitor, long itemID, long parentItemID,
                                    long tag, bool flag, bool refresh) override;
  void DeleteRecordAndChildren(long traceID, long variationIdx, long itemID) override;

  // The display-type manager (null until the plot type is set or when it was refused).
  IDisplayTypeManager* GetDisplayMgr() const { return m_pDisplayMgr.get(); }
  // The plot type the manager was made for; -1 when none or refused.
  int GetInitedPlotType() const { return m_initedPlotType; }
  // Every key of the curve source map, ascending, appended; answers the vector's size.
  int GetActiveCurveDataSourceIDs(std::vector<long>& out) const;
  void MakeNewCurveAttributes(long sourceID);
  unsigned GetAllCurveDataSources(std::list<const ICurveDataSource*>& out) const;
  // Whether the source is one of the earlier curves kept for the host curve.
  bool IsAccumulatedCurve(long traceID, long curveID, long sourceID) const;
  const ICurveDataSource* GetCurveForID(long sourceID) const;
  ICurveDataSource* GetCurveForID(long sourceID);

  // The kinds of data the host hands over.
  enum class DataKind {
    kReal,
    kComplex,
    kGeometric,
    kContour,
    kTransientEye,
    kProbabilityGrid,
    kDigital
  };

 protected:
  void UnInitialize() override;
  // The titles, units and ranges the host gave the axes through this wrapper, written into the
  // saved wrapper block (as "HostAxes"); a plot initialised from that block gets them again.
  void WriteHostAxes(io::CBlock& wrapperDoc) const;
  // Deletes every earlier curve of every host curve and forgets the histories.
  void DeleteAllAccumulatedCurves();

 private:
  struct TraceFill;

  void SetPlotType(int plotType, const io::CBlock* saved);
  // False, with an internal check, when another plot of the report has another plot type.
  bool JoinsReportOfItsType(int plotType);
  void LinkAllCurves();
  void LinkDataSource(IPlotDataSource* source, bool refresh);
  // Links a curve source just filled with data: what was computed from its earlier data under
  // the same id no longer holds.
  void LinkFilledSource(IPlotDataSource* source, bool refresh);
  void UnlinkDataSource(IPlotDataSource* source, bool refresh);

  // A plot type that cannot show a kind of data refuses it with a message naming the trace,
  // the plot type and the kind, instead of drawing it as another; an eye diagram refuses a
  // waveform whose unit interval the owner does not give, with a message naming the trace and
  // the curve.
  bool RefusesDataKind(DataKind kind, long traceID, long curveID) const;
  // Whether a plot type shows a kind of data at all.
  static bool PlotTypeShows(int plotType, DataKind kind);
  // A curve whose trace type cannot draw its data on this plot type (a phase plane anywhere,
  // a figure type without figures or figures without one, a bar, stick to infinity, histogram,
  // step, stair or digital type on a polar chart) is refused with the data-kind message, whose
  // kind then names the type too ("real as Bar Zero"), instead of failing when it is drawn.
  bool RefusesTraceType(TraceType type, DataKind kind, long traceID) const;
  static bool PlotTypeDraws(int plotType, TraceType type, DataKind kind);
  // A trace's curve whose source holds another kind of data than the host gives now (a contour
  // graph, a probability grid, figures, or sampled values) is refused with a message naming the
  // trace, the curve, the kind held and the kind given; the source keeps its data.
  // The held kind is the report's: another plot of the report may hold the curve's source.
  bool RefusesHeldKind(DataKind kind, long traceID, long curveID) const;
  // The source of that id this plot holds, else the one another plot of its report holds.
  const ICurveDataSource* GetReportCurveForID(long sourceID) const;
  // The trace's name as messages give it.
  AString TraceNameForMessage(long traceID) const;
  // The name of a grid's X values (a contour graph's, a probability grid's): the trace's sweep
  // as the owner names it, "x" where it names none.
  AString GridSweepName(long traceID) const;

  // Trace updates and accumulation. The request record is defined in the private header
  // document/PlotDocPlotWrapperV2ImplTraceFill.h.
  long DoAddTrace(const TraceFill& fill);
  long DoUpdateTrace(long hostSourceID, const TraceFill& fill, bool inPlace);
  bool FillCurve(CurveDataSource& curve, const TraceFill& fill, TraceType type);
  // The request of a host form of real or complex X and Y values, its parameters as the form's.
  template <class XIter, class YIter>
  static TraceFill SampledTraceFill(std::vector<double>& xr, const AString& text1,
                                    const AString& yName, const AString& text2, unsigned count,
                                    XIter x, YIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                                    TraceType type, long tag, long traceID, long curveID,
                                    bool refresh, IProgressMonitor* monitor);
  // The request of a host form of circle-family Y columns over real X.
  static TraceFill CircleTraceFill(const AString& text1, const AString& yName, const AString& text2,
                                   unsigned count, RealIter x, CircleIter circles,
                                   RegionIter regions, ArcIter arcs, Units::FullUnitType yUnit,
                                   rep::YAxis yAxis, TraceType type, long tag, long traceID,
                                   long curveID, bool refresh, IProgressMonitor* monitor);
  // The request of a host form of shared real columns, which the caller checked are usable.
  static TraceFill SharedTraceFill(const AString& text1, const AString& yName, const AString& text2,
                                   const SharedReals& x, const SharedReals& y,
                                   Units::FullUnitType yUnit, rep::YAxis yAxis, TraceType type,
                                   long tag, long traceID, long curveID, bool refresh,
                                   IProgressMonitor* monitor);
  ICurveDataSource* GetCurveForAddTrace(bool& isNew, long traceID, long curveID);
  ICurveDataSource* GetCurveForUpdate(bool& isNew, long traceID, long curveID, bool inPlace);
  void PrepareForCurveUpdate(bool& isNew, long& sourceID, long traceID, long curveID, bool inPlace);
  ICurveDataSource* DoGetNewCurve(bool& newAttribs, long sourceID);
  bool GetTraceTypeFromCurveRenderAttribute(TraceType& type, long traceID, long curveID);
  void UpdateCurveAttribs(const ICurveDataSource& source, TraceType type, rep::YAxis yAxis,
                          bool refresh);
  unsigned LoadInterpolationData(CurveDataSource* source, long traceID, long curveID);
  CurveRenderAttribute* GetCurveRenderAttributeForEdit(long sourceID);
  CurveCartesianAttribute* GetCurveCartesianAttributeForEdit(long sourceID);
  void CloneAttributesFrom(const ICurveDataSource& from, const ICurveDataSource& to);
  // Takes a deleted curve's id out of every accumulate history.
  void ForgetAccumulatedID(long sourceID);

  // Axes: the controller when the plot has one and the index names an axis (0 to 4).
  ICartesianAxisGridController* GetAxisController(short axis) const;
  // What the host set on one axis, each part with whether it is set.
  struct HostAxisSettings {
    AString m_title;
    bool m_hasTitle = false;
    Units::FullUnitType m_unit = Units::knone;
    bool m_hasUnit = false;
    double m_rangeMin = 0.0;
    double m_rangeMax = 0.0;
    bool m_hasRange = false;
  };
  // Reads the settings saved in the wrapper block and hands them to the axis controller.
  void RestoreHostAxes(const io::CBlock* saved);

  // Contour traces: the source to refill for an update (null when the id holds another kind),
  // after the accumulate step; a new one gets its attributes from user defaults.
  CContourDataSource* GetContourCurveForUpdate(long traceID, long curveID, bool inPlace);
  // Gives the id a contour line attribute in the curve render attribute's place: the settings
  // the id holds stay (those of another kind of curve, a pasted trace's, in the contour's
  // class); a new one looks like user default `index` when there is one, else like the curve
  // style `index`.
  void MakeContourRenderAttribute(long sourceID, int index);
  // Gives a new statistical eye source its line settings: those the id holds stay (its curve
  // deleted and fed again, a loaded or pasted trace's) and take no new place among the curve
  // styles; a new one takes the next place, drawn three pixels wide.
  void MakeEyePMFRenderAttribute(long sourceID);

  // Digital traces. The signal request record is defined in ...DigitalEye.cpp.
  struct DigitalSignalFill;
  // What the source of a digital item's id holds in the report: a record (kRecordParam), an
  // int, char or enum signal (its values' kind); kUnknownParam while nothing holds it.
  val::ParameterType HeldDigitalKind(long sourceID) const;
  // An item that holds a record, or a signal of another kind, than the host gives now keeps
  // what it holds: the request is refused with the held-kind message (the trace's name, the
  // item, the kind held and the kind given). One id cannot be a record and a signal at once.
  bool RefusesHeldDigitalKind(val::ParameterType given, long traceID, long variationIdx,
                              long itemID) const;
  // The request of a host signal form, its parameters as the form's.
  template <class ValueIter>
  static DigitalSignalFill SignalFill(const AString& text1, const AString& yName,
                                      const AString& text2, unsigned count, RealIter x,
                                      val::ParameterType kind, ValueIter values,
                                      const AString* enumName, long traceID, long variationIdx,
                                      IProgressMonitor* monitor, long itemID, long parentItemID,
                                      long tag, bool refresh);
  long DoAddDigitalSignal(const DigitalSignalFill& fill);
  long DoUpdateDigitalSignal(const DigitalSignalFill& fill);
  void FillDigitalSignal(CurveDataSource& curve, const DigitalSignalFill& fill,
                         const AString& enumName);
  DigitalRecordDataSource* GetDigitalRecordDataSourceForAddTrace(const AString& name, long traceID,
                                                                 long variationIdx, long itemID,
                                                                 long parentItemID);
  CurveDataSource* GetDigitalCurveForAddTrace(val::ParameterType kind, long traceID,
                                              long variationIdx, long itemID);
  CurveDataSource* GetCurveForDigitalUpdate(val::ParameterType kind, long traceID,
                                            long variationIdx, long itemID);
  void InvalidateAllParentComposites(long sourceID);
  bool DeleteDigitalRecordDetails(long sourceID);
  void DeleteAllDigitalArraysAndRecords();

  IPlotDoc& m_document;
  std::unique_ptr<IDisplayTypeManager> m_pDisplayMgr;
  // The display-type manager's axis face, if it has one; goes with the manager.
  ICartesianAxisGridController* m_pAxisController = nullptr;
  std::map<long, std::unique_ptr<ICurveDataSource>> m_idCurveSrcMap;
  std::unique_ptr<DigitalHeirarchyMgr> m_pDigitalMgr;
  std::map<std::pair<long, long>, std::deque<long>> m_accumulateHistory;
  int m_nextCurveIndex = 0;
  // The style index each curve's look was made with: made again (a paste undone under it), the
  // look takes the same index, as the curve would have had, never pasted.
  std::map<long, int> m_curveIndexOf;
  // The limits and step the host last added each contour trace with (by trace id), which its
  // updates' automatic levels follow. The plots of a report share the trace's levels, so each
  // learns what the host added it with on any of them.
  struct ContourHostLimits {
    double upper;
    double lower;
    double step;
  };
  std::map<long, ContourHostLimits> m_contourHostLimits;
  void RecordContourHostLimits(long traceID, const ContourHostLimits& limits);
  // This plot's record of the trace, else one another plot of the report holds; null when the
  // host never added the trace to the report since it was made or loaded.
  const ContourHostLimits* FindContourHostLimits(long traceID) const;
  int m_initedPlotType = -1;
  std::array<HostAxisSettings, 5> m_hostAxes{};
};
