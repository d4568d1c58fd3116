#pragma once
// The curve mediator of the polar family: it owns the one polar curve group of the graph
// sub-view, enters curves in the legend as they are added, makes the views' sub-view
// controllers, maps every curve to curve definition 1 and answers the coordinate queries of
// markers and read-outs with the group's answers. Camera blocks, drags and the
// synchronisation steps are the base mediator's.
#include <memory>
#include <vector>

#include "plot/BaseCurveMediator.h"
#include "plot/ICurveDrawingMapper.h"
#include "plot/IPlotCoordinate.h"
#include "plot/PlotApi.h"
#include "polar/IPolarCurveMediator.h"

class IPlotRefreshContext;
class IPlotSubViewRenderController;
class IPlotView;
class IViewSubViewProvider;

class PLOT_API PolarCurveMediator : public BaseCurveMediator,
                                    public IPlotCoordinate,
                                    public ICurveDrawingMapper,
                                    public IPolarCurveMediator {
 public:
  // The graph sub-view is the one the data manager keeps for the plot type.
  PolarCurveMediator(IDisplayTypeManager* manager, IPlotDoc* doc, int plotType,
                     IViewSubViewProvider* subViews);
  ~PolarCurveMediator() override;

  // --- ICurveMediator
  // Nothing before the drawings: the group synchronises with the other groups' step.
  bool SynchronizeForCommand(IVelmarCommand*) override { return true; }
  bool IsCurveValid(const ICurveDrawing&) const override { return true; }
  bool IsItemValid(const IPlotDataSource&) const override { return true; }
  // The unit the magnitudes are read in, as the rings name it (none on a polar or Smith chart):
  // a curve's tooltip names what its read-outs show.
  Units::FullUnitType GetCurveUnits(const ICurveDrawing*) const override;
  // The legend counts the curve's source (once more when it is listed), then the group adds
  // the curve.
  void AddCurveDrawing(ICurveDrawing& curve) override;
  // The legend lets the source go, then the group the curve (when it holds it).
  void RemoveCurveDrawing(ICurveDrawing& curve) override;
  void UpdateCurveDrawing(ICurveDrawing& curve) override;

  // --- BaseCurveMediator
  // The legend source, then the group's circle axis and grid sources.
  void CreateLegendDataSource() override;
  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override;
  void DoSynchronizeCurveData(IProgressMonitor* monitor) override;
  // Polar charts share nothing between groups: none, and neither range follows.
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY, ICurveGroup& group,
                       const IPlotRefreshContext& viewCtxt) override;

  // --- ICurveDrawingMapper: every curve is of definition 1.
  unsigned GetCurveDefinitions(std::vector<long>& out, long curveSourceID) const override;
  long CheckCurve(long curveDrawingID) const override;
  long GetCurveDrawingID(long curveSourceID, long curveDefinition) const override;

  // --- IPlotCoordinate: the curve group's answers.
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                        long curveDrawingID) const override;
  bool GetCurveDataPoints(std::vector<std::vector<Value>>& points, unsigned& component,
                          long curveDrawingID) const override;
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                 long curveDrawingID,
                                 const IPlotRefreshContext& view) const override;
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext& view) const override;
  int GetCoordinateKind() const override;
  bool GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override;
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override;
  int GetCoordinateIndicesForCurve(std::vector<int>& indices, long curveDrawingID) const override;

  // --- IPolarCurveMediator
  PolarCurveGroup* GetPolarCurveGroup() const override { return m_pCurveGrp.get(); }

  // The controller of the graph sub-view in the view, with the camera saved for it; null
  // (reported) for another sub-view.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewRenderController(long subViewID,
                                                                              IPlotView& view);
  long GetGraphSubViewID() const { return m_graphSubViewID; }

 private:
  long m_graphSubViewID;
  std::unique_ptr<PolarCurveGroup> m_pCurveGrp;
};
