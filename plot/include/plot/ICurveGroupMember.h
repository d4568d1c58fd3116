#pragma once
// A drawing that belongs to a curve group.
#include "plot/PlotApi.h"

class ICurveGroup;

class PLOT_API ICurveGroupMember {
 public:
  virtual ~ICurveGroupMember();
  virtual const ICurveGroup* GetCurveGroup() const = 0;
  virtual ICurveGroup* GetCurveGroupForEdit() = 0;
};
