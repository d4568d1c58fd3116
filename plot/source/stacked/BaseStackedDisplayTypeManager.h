#pragma once
// What the display-type managers of the stack-type plots (stacked and digital) share beyond the
// engine's manager: the sub-view of a stack, by which the per-stack layouts find their
// sub-views, the parts they share (the Cartesian sorter and selection policy), and the faces
// they answer with their stacked mediator (curve container and mediator, curve drawing mapper,
// coordinates, sub-view controllers, the Cartesian interfaces, the commands it sees before the
// drawings).
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "engine/BaseDisplayTypeManager.h"
#include "plot/PlotApi.h"

class BaseStackedCurveMediator;

class PLOT_API BaseStackedDisplayTypeManager : public BaseDisplayTypeManager {
 public:
  // With the parts of MakeStackParts; the kind adds its own.
  explicit BaseStackedDisplayTypeManager(IPlotDoc& doc);

  // The sub-view id of the stack's curve group; id::invalidID (reported) for an unknown stack.
  virtual long GetStackSubViewID(long stackID) const;

  // --- IDisplayTypeManager: the legend lists the rows beside them, so it docks at the left,
  // never floats and is never transposed.
  int GetDefaultLegendDockMode() const override;
  void GetDisallowedLegendDockModes(std::set<int>& modes) const override;
  bool IsLegendTransposed(const ILegendDataSource& legend) const override;

  // --- IDisplayTypeManager: the mediator sees the command first, then the drawings.
  bool BroadcastToDrawings(IVelmarCommand* command) override;
  bool SynchronizeTraceStates(IVelmarCommand* command) override;

  // --- BaseDisplayTypeManager: the mediator's faces.
  const ICurveDrawingMapper* GetCurveDrawingMapper() const override;
  const ICurveMediator* GetCurveContainer() const override;
  ICurveMediator* GetCurveContainerForEdit() override;
  const ICurveMediator* GetCurveMediator() const override;
  ICurveMediator* GetCurveMediatorForEdit() override;

  // --- IInterfaceQueriable: ICartesianAxisGridController*, ICartesianServiceProvider* and
  // IStackedRows* (the mediator's faces), BaseCartesianCurveMediator* (the mediator); null for
  // any other type and while there is no mediator.
  void* GetInterface(const std::type_info& type) override;

 protected:
  // The parts every stack-type plot has: the Cartesian sorter and selection policy. A curve
  // drawing leaves its stack and the legend as it is destroyed, not before.
  static DisplayTypeParts MakeStackParts();

  // The mediator answers the coordinate services.
  const IPlotCoordinate* GetCoordinateSource() const override;
  // The kind's mediator: the parts' one; null while it is being made or released.
  virtual BaseStackedCurveMediator* GetStackMediator() const;
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;
};
