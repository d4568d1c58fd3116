#pragma once
// The property server of one eye curve drawing (a transient eye, a statistical eye or the
// composite cloud), made and owned by the drawing: the "Attributes" tab of the curve's eye look.
#include "plot/PlotApi.h"
#include "properties/CBaseCurveProperty.h"

class PLOT_API CEyeCurveProperty : public CBaseCurveProperty {
 public:
  using CBaseCurveProperty::CBaseCurveProperty;
  ~CEyeCurveProperty() override;

  // Not yet: the eye curve's rows come with «eye property servers»; until then the tab lists none.
  void ListProps(PropList&, IDesignEditorInstance*, bool) override {}
};
