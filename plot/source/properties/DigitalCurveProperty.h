#pragma once
// The property server of one digital signal row, owned by its drawing, on the curve servers'
// "Attributes" tab: its trace type, how its values are written, its line and event symbols, and
// for an enum signal the button that edits its enum display scheme.
#include "plot/PlotApi.h"
#include "properties/BaseDigitalRowProperty.h"

class PLOT_API DigitalCurveProperty : public BaseDigitalRowProperty {
 public:
  // Neither the source nor the drawing is owned.
  DigitalCurveProperty(IPlotDoc* doc, ICurveDataSource* source, CurveDrawing* drawing);
  ~DigitalCurveProperty() override;

  // The shared rows, then on a digital attribute the enum display scheme rows.
  bool ApplyToAttributeWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                   const Props& props, CPlotVelmarCommandInfo* record,
                                   long ownerID) override;

 protected:
  // An enum signal: the scheme button, and no "Color" among the line rows.
  bool AddKindRows(PropList& list) override;

 private:
  // The "Enum Display Scheme" button of the signal's trace; none, after the check "traceFound",
  // when the source maps to no trace.
  void AddEnumSchemeRow(PropList& list);
  // Applies the scheme each scheme button holds to its trace under the command, recording flag 7
  // for the source; true when one was applied.
  bool ApplyEnumSchemeRows(IVelmarCommand* command, const Props& props,
                           CPlotVelmarCommandInfo* record, long ownerID);
};
