#pragma once
// The base of the drawings of one Cartesian curve group that are not curves (its axes and its
// grid): a plot drawing that knows its group.
#include <memory>

#include "plot/BasePlotDrawing.h"
#include "plot/ICurveGroupMember.h"
#include "plot/PlotApi.h"

class ICartesianCurveGroup;

class PLOT_API BaseCartesianCurveGroupDrawing : public BasePlotDrawing,
                                                public virtual ICurveGroupMember {
 public:
  BaseCartesianCurveGroupDrawing(long drawingID, IPlotDoc* doc, ICartesianCurveGroup* group,
                                 std::unique_ptr<IPlotPropertyServer> server);
  ~BaseCartesianCurveGroupDrawing() override;

  // --- ICurveGroupMember
  const ICurveGroup* GetCurveGroup() const override;
  ICurveGroup* GetCurveGroupForEdit() override;

  ICartesianCurveGroup* GetCartesianCurveGroup() const { return m_pCurveGroup; }

 private:
  ICartesianCurveGroup* m_pCurveGroup;
};
