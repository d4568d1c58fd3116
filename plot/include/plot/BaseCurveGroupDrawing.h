#pragma once
// The curve-group part of the drawings that belong to one curve group (curves, the polar
// charts' own drawings, the eye drawings): it answers the group the drawing was made for. A
// drawing holds it beside BasePlotDrawing, so that belonging to a group adds no level to the
// drawing's chain of bases.
#include "plot/ICurveGroupMember.h"
#include "plot/PlotApi.h"

class PLOT_API BaseCurveGroupDrawing : public virtual ICurveGroupMember {
 public:
  explicit BaseCurveGroupDrawing(ICurveGroup* group);
  ~BaseCurveGroupDrawing() override;

  const ICurveGroup* GetCurveGroup() const override { return m_pCurveGroup; }
  ICurveGroup* GetCurveGroupForEdit() override { return m_pCurveGroup; }

 private:
  ICurveGroup* m_pCurveGroup;
};
