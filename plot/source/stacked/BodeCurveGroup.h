#pragma once
// One half of a Bode plot: a Cartesian curve group that shows every complex trace either as its
// gain (the magnitude half, kind 2, "BodeMag": 20·log10 |z| while the plot's Bode setting asks
// for decibels or has none, else |z|) or as its continuous phase (the phase half, kind 3,
// "BodePhase", in degrees). The X axis the user edits is the phase half's: the magnitude half
// takes a copy of its settings and shows no X axis of its own. Every stock source the group
// makes carries the half's role tag.
#include "cartesian/CartesianCurveGroup.h"
#include "plot/PlotApi.h"

class BodeCurveMediator;

class PLOT_API BodeCurveGroup : public CartesianCurveGroup {
 public:
  // The sub-plot kinds under which the document keeps each half's sub-view and curve drawings.
  static constexpr int kMagnitudeKind = 2;
  static constexpr int kPhaseKind = 3;
  // The owner-level change flag of an edited Bode setting.
  static constexpr unsigned long kGainInDBChangedFlag = 0x4000;

  BodeCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc, bool magnitude,
                 BodeCurveMediator* mediator, IViewSubViewProvider* subViewOwner, long subViewID);
  ~BodeCurveGroup() override;

  bool IsMagnitude() const { return m_bMagnitude; }
  int GetSubPlotKind() const { return m_bMagnitude ? kMagnitudeKind : kPhaseKind; }
  // Whether the plot shows the gain in decibels: its Bode setting's "ShowGainInDB", or true
  // when it has none.
  static bool IsGainInDB(const IPlotDoc* doc);

  // --- ICurveGroup: an edit of the Bode setting has the magnitude half choose its component
  // again and rebuild.
  bool Synchronize(IVelmarCommand* command) override;

  // --- ICartesianCurveGroupImpl: the Y1 title of each half.
  AString GetAxisTitleDefault(CartesianAxisType axis) const override;

  // --- ICartesianGroupDisplayPolicy: the X axis shows in the phase half only.
  bool ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const override;

  // --- ICartesianCurveGroup: the magnitude half's X ticks are those the phase half draws.
  long GetAxisLayoutSubViewID(CartesianAxisType axis) const override;

  // --- Stock source hooks: the role tag, and the halves' axis settings.
  void OnGridSourceCreated(CartesianGridDataSource* source, CartesianGridDescAttribute* attribute,
                           IPlotDoc* doc, bool created) override;
  void OnAxisSourceCreated(CartesianLineAxisDataSource* source, IPlotDoc* doc,
                           LineAxisRenderAttribute* attribute, bool created) override;

 private:
  // The Y component of the half: 5 (dB) or 2 (magnitude) above, 4 (continuous angle) below.
  void ChooseYComponent();
  int RoleTag() const;

  bool m_bMagnitude;
  BodeCurveMediator* m_pMediator;
};
