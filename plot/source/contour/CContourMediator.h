#pragma once
// The curve mediator of the contour plots: one contour group in one graph sub-view, no legend
// (the group's stock sources take its place), and one contour property server per contour
// trace, made with the trace's first curve drawing and dropped with its last. Probing, snapping,
// the curve check, a curve's data update and coordinates go to the group. Every contour curve maps
// to the one curve definition of the kind.
#include <map>
#include <memory>
#include <vector>

#include "engine/PlotCoordinateForwarder.h"
#include "plot/BaseCurveMediator.h"
#include "plot/CPlotSnappedData.h"
#include "plot/ICurveDrawingMapper.h"
#include "plot/IPlotCoordinate.h"
#include "plot/PlotApi.h"

class BaseDisplayTypeManager;
class IContourGroup;
class IPlotPropertyServer;
class IViewSubViewProvider;

// The coordinate services are the group's (neutral answers without a group).
class PLOT_API CContourMediator : public BaseCurveMediator,
                                  public PlotCoordinateForwarder,
                                  public ICurveDrawingMapper {
 public:
  CContourMediator(BaseDisplayTypeManager* manager, IViewSubViewProvider* subViews, IPlotDoc* doc,
                   int plotType, long curveDefinition);
  ~CContourMediator() override;

  // --- IProbeHitProvider, IPlotSnapEngine: the group's; nothing without a group.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;
  CPlotSnappedData SnapToXInScreenCoords(int x, int y, IPlotRefreshContext& context) override;

  // --- ICurveMediator
  bool SynchronizeForCommand(IVelmarCommand* command) override;
  // The group's check; false without a group.
  bool IsCurveValid(const ICurveDrawing& curve) const override;
  // The curve joins the group's data.
  void UpdateCurveDrawing(ICurveDrawing& curve) override;
  bool IsItemValid(const IPlotDataSource& item) const override;
  // The group takes the curve first; then the trace gets its contour property.
  void AddCurveDrawing(ICurveDrawing& curve) override;
  // The group lets the curve go first; the trace's contour property goes with its last curve.
  void RemoveCurveDrawing(ICurveDrawing& curve) override;

  // --- IPlotCoordinate: the values under a screen point are the group's too.
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext& view) const override;
  // The read-out: the group's coordinates under a screen point (its axes' X and Y on a
  // Cartesian contour plot, the chart's read-outs on a Smith contour plot), then the field of
  // each contour curve there, named by the field and interpolated from its grid (no value
  // outside it), with its unit.
  bool GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override;
  int GetReadoutNames(std::vector<CartesianCoordinateName>& names) const override;

  // --- BaseCurveMediator
  // The group, the mediator's only one.
  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override;
  // No linked groups: the list is emptied and neither range follows.
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY, ICurveGroup& group,
                       const IPlotRefreshContext& viewCtxt) override;

  // --- ICurveDrawingMapper
  // Appends the kind's definition (without emptying the list) and answers the list's length.
  unsigned GetCurveDefinitions(std::vector<long>& out, long curveSourceID) const override;
  long CheckCurve(long curveDrawingID) const override;
  // The group's first curve drawing of the source, or id::invalidID.
  long GetCurveDrawingID(long curveSourceID, long curveDefinition) const override;

  // In place of the legend of other plot kinds: the group's stock sources.
  void CreateStockSources();
  // A controller of the graph sub-view for the view; null for another sub-view. Without a saved
  // camera the controller fits the unit square.
  virtual std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(
      long subViewID, const IPlotRefreshContext& viewContext);

  // The group as a curve group: a direct cast, else its query; null when neither works.
  ICurveGroup* GetContourGroup() const;
  IContourGroup* GetContourGroupFace() const { return m_pContourGroup.get(); }
  // The contour property of the curve source's trace, or null.
  IPlotPropertyServer* GetContourProperty(long curveSourceID) const;
  long GetGraphSubViewID() const { return m_nGraphSubViewID; }
  IViewSubViewProvider* GetSubViewProvider() const { return m_pSubViewProvider; }

 protected:
  const IPlotCoordinate* GetCoordinateSource() const override;
  // The derived mediators make their kind's group and set it here.
  virtual void CreateContourGroup() = 0;
  void SetContourGroup(std::unique_ptr<IContourGroup> group);
  // The group's coordinates of a screen point and the grid point they stand for.
  bool GroupCoordinates(std::vector<Value>& values, double& gridX, double& gridY, int x, int y,
                        const IPlotRefreshContext& view) const;
  // The field of each curve of the group at a grid point, in the curve order of the group.
  void AppendFieldValues(std::vector<Value>& values, double gridX, double gridY) const;
  // The trace of a curve source, through the document; false when it has none.
  bool FindTraceID(long& traceID, long curveSourceID) const;

 private:
  std::unique_ptr<IContourGroup> m_pContourGroup;
  long m_nGraphSubViewID;
  long m_curveDefinition;
  IViewSubViewProvider* m_pSubViewProvider;
  std::map<long, std::unique_ptr<IPlotPropertyServer>> m_contourProperties;
};
