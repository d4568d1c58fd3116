#pragma once
// The property server of one contour drawing, made and owned by the drawing: the "Attributes"
// tab of its contour lines.
#include "plot/PlotApi.h"
#include "properties/CBaseCurveProperty.h"

class PLOT_API CContourCurveProperty : public CBaseCurveProperty {
 public:
  using CBaseCurveProperty::CBaseCurveProperty;
  ~CContourCurveProperty() override;

  // Not yet: the line rows come with «polar contour servers»; until then the tab lists none.
  void ListProps(PropList&, IDesignEditorInstance*, bool) override {}
};
