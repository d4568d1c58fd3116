#pragma once
// The property server of one digital signal row, owned by its drawing, on the curve servers'
// "Attributes" tab. It lists no rows yet.
#include "plot/PlotApi.h"
#include "properties/CBaseCurveProperty.h"

class CurveDrawing;
class ICurveDataSource;

class PLOT_API DigitalCurveProperty : public CBaseCurveProperty {
 public:
  // Neither the source nor the drawing is owned.
  DigitalCurveProperty(IPlotDoc* doc, ICurveDataSource* source, CurveDrawing* drawing);
  ~DigitalCurveProperty() override;

  // Not yet: the signal row's rows come with «stacked Bode digital servers».
  void ListProps(PropList&, IDesignEditorInstance*, bool) override {}

 private:
  CurveDrawing* m_pCurveDrawing;
};
