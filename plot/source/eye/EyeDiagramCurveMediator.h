#pragma once
// The curve mediator of eye diagrams (plot types 5 and 26). It owns the eye sub-view's curve
// group, which always exists, and on a transient eye plot (type 5) the full-waveform group of a
// second, rectangular sub-view; through its Cartesian base it owns the plot's horizontal
// scroller. Every curve, marker, probe, snap, coordinate and axis request goes to the group that
// owns the item: drawings name their group by their eye sub-plot tag, curves by the group that
// holds them. After host commands it synchronises both groups, and on a statistical eye plot it
// keeps the legend showing only the curve the eye filter picks.
#include <memory>
#include <vector>

#include "cartesian/BaseCartesianCurveMediator.h"
#include "cartesian/GroupCurveDrawingMapper.h"
#include "eye/IEyeCurveGroupHolder.h"
#include "kxcore/string/AString.h"
#include "plot/BaseCurveMediator.h"
#include "plot/CartesianAxisType.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/PlotApi.h"

class CartesianAxisDetails;
class CartesianCurveGroup;
class EyeDiagramCartesianCurveGroup;
class EyeDiagramEyeCurveGroup;
class ICurveDrawing;
class ICurveGroup;
class IViewSubViewProvider;

class PLOT_API EyeDiagramCurveMediator : public BaseCurveMediator,
                                         public BaseCartesianCurveMediator,
                                         public ICartesianAxisGridController,
                                         public GroupCurveDrawingMapper,
                                         public IEyeCurveGroupHolder {
 public:
  // The data manager's keys of the two sub-views, under plot type 5 whatever the plot type;
  // they are also the curve definitions by which drawings and markers name the sub-views.
  static constexpr long kEyeSubViewKey = 4;
  static constexpr long kCartesianSubViewKey = 0;
  // The eye group's axes: 0 X, 1 to 4 the Y axes.
  static constexpr int kNumEyeAxes = 5;
  // The document's owner flag raised when the eye filter changed.
  static constexpr unsigned long kEyeFilterChangedFlag = 0x2000;

  EyeDiagramCurveMediator(IDisplayTypeManager* manager, IViewSubViewProvider* subViews,
                          IPlotDoc* doc);
  ~EyeDiagramCurveMediator() override;

  // --- IEyeCurveGroupHolder. The eye group is never null after construction; the
  // full-waveform group is null on a statistical eye plot.
  EyeDiagramEyeCurveGroup* GetEyeCurveGroup() const override { return m_pEyeGroup.get(); }
  EyeDiagramCartesianCurveGroup* GetCartesianCurveGroup() const override {
    return m_pCartesianGroup.get();
  }
  long GetEyeSubViewID() const { return m_eyeSubViewID; }
  // id::invalidID on a statistical eye plot.
  long GetCartesianSubViewID() const { return m_cartesianSubViewID; }

  // The eye group's detail of an axis (0 X, 1 to 4 the Y axes); null when the axis has none.
  const CartesianAxisDetails* GetEyeAxisDetails(int axis) const;
  // The text of an eye measurement's value (SI) as the legend shows it: in the unit of its axis
  // with the unit named, or a plain number for a measurement of no axis (a ratio).
  AString GetEyeMeasurementText(bool hasAxis, int axis, double si) const;
  // The curve the eye filter picks by condition and function, with the measurement value and
  // the axis the function is tied to; false for function 0 and when no curve qualifies.
  bool GetFilteredCurveDrawingID(int condition, int function, double& value,
                                 const ICurveDrawing*& curve, bool& hasAxis, int& axis) const;
  // The legend of a statistical eye plot shows the curve the eye filter picks, or every curve;
  // then the legend's output is refreshed.
  void SynchronizeLegend();
  // The sub-view under the screen point: the full-waveform group's when it shows in the view
  // and finds one there, else the eye group's answer.
  long GetSubViewIDAtScreen(int x, int y, const IPlotRefreshContext& view) const;
  // The axis texts of the sub-view into the list (emptied first); 0 for another sub-view.
  int GetCoordinateFormats(std::vector<AString>& out, long subViewID) const;

  // --- BaseCurveMediator
  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override;
  // Refused: the curve data are synchronised by SynchronizeCurveData alone.
  void DoSynchronizeCurveData(IProgressMonitor* monitor) override;
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY, ICurveGroup& group,
                       const IPlotRefreshContext& viewCtxt) override;
  // The full-waveform group first unless hidden in the view; otherwise (or without a hit) the
  // eye group's answer.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;
  // The full-waveform group's snap when it snaps to a curve point, else the eye group's.
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;
  CPlotSnappedData SnapToXInScreenCoords(int x, int y, IPlotRefreshContext& context) override;

  // --- ICurveMediator
  // The full-waveform group keeps its camera on the X view window; the eye group's curves and
  // the legend follow, and the view is laid out again.
  void SynchronizeCurveData(IProgressMonitor* monitor) override;
  // The base's handling (groups), the Cartesian part's (scroller, X view window), then the
  // legend when the eye filter changed.
  bool Synchronize(IVelmarCommand* command) override;
  // The groups switch the sources their display settings show (histogram, mask).
  bool SynchronizeForCommand(IVelmarCommand* command) override;
  bool IsCurveValid(const ICurveDrawing& curve) const override;
  bool IsItemValid(const IPlotDataSource& item) const override;
  Units::FullUnitType GetCurveUnits(const ICurveDrawing* curve) const override;
  void AddCurveDrawing(ICurveDrawing& curve) override;
  void RemoveCurveDrawing(ICurveDrawing& curve) override;
  void UpdateCurveDrawing(ICurveDrawing& curve) override;

  // --- BaseCartesianCurveMediator (the Cartesian part)
  void CreateStockSources() override;
  // Not used by eye plots: they only report.
  void TwoPhaseSyncGetSyncData(CartesianMediatorSyncData& syncData,
                               const CartesianSyncOptions& options, int option) override;
  void TwoPhaseSyncApplySyncData(CartesianMediatorSyncData& syncData,
                                 const CartesianSyncOptions& options, int option) override;
  // The eye sub-view's controller starts on the normalised square, the full-waveform one
  // without vertical zoom, unless a saved camera applies; null for any other sub-view.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewRenderController(
      long subViewID, const IPlotRefreshContext& viewContext) override;
  // --- IHorizontalScrollTarget: the full-waveform group (none on a statistical eye plot).
  ICartesianCurveGroup* GetScrollCurveGroup() const override;

  // --- IPlotCoordinate: the group that holds the curve (the full-waveform group first; the
  // base forwards the others to it), or for a point in a view the full-waveform group when it
  // shows there and answers, else the eye group.
  bool GetScreenYOfZero(double& y, long curveDrawingID) const override;
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                 long curveDrawingID,
                                 const IPlotRefreshContext& view) const override;
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext& view) const override;
  bool GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override;
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override;
  int GetCoordinateIndicesForCurve(std::vector<int>& indices, long curveDrawingID) const override;

  // --- ICartesianAxisGridController: the eye group, then the full-waveform group. A title goes
  // to both only when it is not empty; the X view window only to the full-waveform group;
  // scales and manual ranges are not taken.
  void SetAxisTitle(CartesianAxisType axis, const AString& title, bool refresh) override;
  void SetAxisScale(CartesianAxisType axis, ECartesianAxisScale scale, bool refresh) override;
  void SetAxisNumberFormat(CartesianAxisType axis, ENumberFormat format, bool refresh) override;
  void SetAxisAutoUnits(CartesianAxisType axis, bool refresh) override;
  void SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit, bool refresh) override;
  void SetAxisNumberFormatFields(CartesianAxisType axis, int width, int precision,
                                 bool refresh) override;
  void SetXAxisViewWindow(EViewWindowMode mode, double width) override;
  void SetAxisDivisions(CartesianAxisType axis, long first, long second) override;
  void SetAxisAutoRange(CartesianAxisType axis, bool refresh) override;
  void SetAxisRange(CartesianAxisType axis, double min, double max, bool refresh) override;
  // The eye's axes follow the unit interval and the data: a manual range is refused with a
  // message.
  bool TakesAxisRange(CartesianAxisType) const override { return false; }

 private:
  // --- GroupCurveDrawingMapper: the full-waveform group (0), then the eye group (4).
  std::vector<DefinedGroup> GetDefinedGroups() const override;
  // The eye sub-plot kind recorded for the drawing (0 eye, 1 full waveform, 2 none).
  int GetSubPlotKind(const ICurveDrawing& curve) const;
  // The group of a sub-plot kind; null for kind 1 without the full-waveform group and for any
  // other kind.
  ICurveGroup* GetGroupOfKind(int kind) const;
  // The full-waveform group when it holds the curve, else the eye group when it does, else null.
  ICurveGroup* GetGroupOfCurve(long curveDrawingID) const;
  const IPlotCoordinate* GetCoordinateSourceOfCurve(long curveDrawingID) const override;
  // The full-waveform group when it exists and shows in the view.
  CartesianCurveGroup* GetCartesianGroupShownIn(const IPlotRefreshContext& view) const;
  // A setting passed to the eye group, then to the full-waveform group.
  template <class Setting>
  void ForEachAxisController(Setting&& setting);

  long m_eyeSubViewID;
  long m_cartesianSubViewID;
  std::unique_ptr<EyeDiagramEyeCurveGroup> m_pEyeGroup;
  std::unique_ptr<EyeDiagramCartesianCurveGroup> m_pCartesianGroup;
};
