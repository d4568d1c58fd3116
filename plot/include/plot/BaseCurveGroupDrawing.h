#pragma once
// The base of the drawings that belong to one curve group: curves, Cartesian axes and grids.
#include <memory>

#include "plot/BasePlotDrawing.h"
#include "plot/ICurveGroupMember.h"
#include "plot/PlotApi.h"

class PLOT_API BaseCurveGroupDrawing : public BasePlotDrawing, public virtual ICurveGroupMember {
 public:
  BaseCurveGroupDrawing(long drawingID, IPlotDoc* doc, ICurveGroup* group,
                        std::unique_ptr<IPlotPropertyServer> server);

  const ICurveGroup* GetCurveGroup() const override { return m_pCurveGroup; }
  ICurveGroup* GetCurveGroupForEdit() override { return m_pCurveGroup; }

 private:
  ICurveGroup* m_pCurveGroup;
};
