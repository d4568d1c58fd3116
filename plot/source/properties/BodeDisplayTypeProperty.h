#pragma once
// The plot-wide property server of a Bode plot (the "Bode" tab): the gain in decibels and the
// horizontal scroll bar. Made by the display-type manager with the document and the Bode curve
// mediator, and owned by it.
#include "plot/PlotApi.h"
#include "properties/MediatorTabProperty.h"

class BodeCurveMediator;

class PLOT_API BodeDisplayTypeProperty : public MediatorTabProperty<BodeCurveMediator> {
 public:
  // The change-record owner bit raised when the gain switches between decibels and magnitude.
  static constexpr unsigned kGainInDBChangedFlag = 14;

  BodeDisplayTypeProperty(IPlotDoc* doc, BodeCurveMediator* mediator);
  ~BodeDisplayTypeProperty() override;

  // ListProps: "GainIndB", then the scroll bar rows with their heading; nothing without the Bode
  // setting. GetAttributesForEdit: the Bode setting, then the scroller's, each when there is one.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  bool ApplyToAttributeWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                   const Props& props, CPlotVelmarCommandInfo* record,
                                   long ownerID) override;
};
