#pragma once
// The plot-wide property server of a Bode plot (the "Bode" tab): the gain in decibels and the
// horizontal scroll bar. Made by the display-type manager with the document and the Bode curve
// mediator, and owned by it.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class BodeCurveMediator;

class PLOT_API BodeDisplayTypeProperty : public CSingleTabPlotPropertyServer {
 public:
  // The "Bode" tab.
  static constexpr int kBodeTab = 45128;
  // The change-record owner bit raised when the gain switches between decibels and magnitude.
  static constexpr unsigned kGainInDBChangedFlag = 14;

  BodeDisplayTypeProperty(IPlotDoc* doc, BodeCurveMediator* mediator);
  ~BodeDisplayTypeProperty() override;

  // The owner name, a colon and "BodeDisplayTypeProperty".
  AString GetDisplayName() const override;
  // "GainIndB", then the scroll bar rows with their heading; nothing without the Bode setting.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The Bode setting, then the scroller's, each when there is one.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  bool ApplyToAttributeWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                   const Props& props, CPlotVelmarCommandInfo* record,
                                   long ownerID) override;
  int GetTabType() const override { return kBodeTab; }

  BodeCurveMediator* GetMediator() const { return m_pMediator; }

 private:
  BodeCurveMediator* m_pMediator;
};
