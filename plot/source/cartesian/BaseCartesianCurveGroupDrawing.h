#pragma once
// The curve-group part of the drawings of one Cartesian curve group that are not curves (its
// axes and its grid): it answers the group the drawing was made for. A drawing holds it beside
// BasePlotDrawing, so that belonging to a group adds no level to the drawing's chain of bases.
#include "plot/ICurveGroupMember.h"
#include "plot/PlotApi.h"

class ICartesianCurveGroup;

class PLOT_API BaseCartesianCurveGroupDrawing : public virtual ICurveGroupMember {
 public:
  explicit BaseCartesianCurveGroupDrawing(ICartesianCurveGroup* group);
  ~BaseCartesianCurveGroupDrawing() override;

  // --- ICurveGroupMember
  const ICurveGroup* GetCurveGroup() const override;
  ICurveGroup* GetCurveGroupForEdit() override;

  ICartesianCurveGroup* GetCartesianCurveGroup() const { return m_pCurveGroup; }

 private:
  ICartesianCurveGroup* m_pCurveGroup;
};
