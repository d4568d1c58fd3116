#pragma once
// The property server of one digital record (bus) row, owned by its drawing, on the curve servers'
// "Attributes" tab: its trace type, how its values are written, its line and event symbols. It
// lists the shared digital rows only: "Event" and "Literal", every representation, always
// "Color".
#include "plot/PlotApi.h"
#include "properties/BaseDigitalRowProperty.h"

class PLOT_API DigitalRecordProperty : public BaseDigitalRowProperty {
 public:
  // Neither the source nor the drawing is owned.
  DigitalRecordProperty(IPlotDoc* doc, ICurveDataSource* source, CurveDrawing* drawing);
  ~DigitalRecordProperty() override;
};
