#pragma once
// The property server of one contour drawing, made and owned by the drawing: the "Attributes"
// tab of its contour lines (style and width of the trace's CContourCurveRenderAttribute), under
// the curve's name, which is shown and never applied.
#include "plot/PlotApi.h"
#include "properties/CBaseCurveProperty.h"

class PLOT_API CContourCurveProperty : public CBaseCurveProperty {
 public:
  using CBaseCurveProperty::CBaseCurveProperty;
  ~CContourCurveProperty() override;

  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;
};
