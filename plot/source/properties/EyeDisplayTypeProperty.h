#pragma once
// The plot-wide property server of an eye diagram, made by the display-type manager with the
// document and the eye curve mediator, and owned by it: the "Eye" tab (front panel, the
// rectangular plot of the whole waveform with its range, overlay and scroll bar, or the
// composite cloud of a statistical eye), "Histogram" (the horizontal histogram and its sampler
// line), "Mask" (the eye mask, edited in its own dialog) and, in a statistical (PMF) eye
// diagram, "Eye Filter" (the curve an eye measurement picks).
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"
#include "properties/MediatorProperty.h"

class EyeDiagramCurveMediator;
class EyeDiagramEyeCurveGroup;
class EyeDisplayTypeAttribute;
class EyeMaskAttribute;
class Value;

class PLOT_API EyeDisplayTypeProperty
    : public MediatorProperty<EyeDiagramCurveMediator, CPlotPropertyServer> {
 public:
  // Owner change flags of the plot's change record.
  static constexpr unsigned kMaskDefinitionFlag = 6;
  static constexpr unsigned kMaskShownFlag = 7;
  static constexpr unsigned kHistogramShownFlag = 8;
  static constexpr unsigned kFrontPanelFlag = 11;
  static constexpr unsigned kRectangularPlotFlag = 12;
  static constexpr unsigned kEyeFilterFlag = 13;

  EyeDisplayTypeProperty(IPlotDoc* doc, EyeDiagramCurveMediator* mediator);
  ~EyeDisplayTypeProperty() override;

  using CPlotPropertyServer::GetProps;
  // Gives zero mask offsets the eye axes' units first, outside any command.
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  bool ApplyToAttributeOfTabWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                        const Props& props, CPlotVelmarCommandInfo* record,
                                        long ownerID, int tabType) override;
  // The rows of every tab: mask, histogram, eye and (PMF) eye filter.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The plot-wide eye settings, then the scroller's attribute when there is a scroller.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  // Only "Eye Filter" keeps the tab flag.
  bool OmitsTabFlag(int tabType) override;
  int CollectTabTypes(std::vector<int>& tabTypes) override;

  bool IsPMFEyeDiagram() const { return m_bPMF; }

 private:
  EyeDiagramEyeCurveGroup* EyeGroup() const;
  // The mask offsets as their rows show them: a zero offset in the unit of its eye axis, any
  // other in its own. Listing changes nothing in the plot.
  void GetShownMaskOffsets(const EyeMaskAttribute& mask, Value& x, Value& y) const;
  void ListEyeRows(PropList& list, const EyeDisplayTypeAttribute& eye,
                   IDesignEditorInstance* context, bool listAll);
  void ListHistogramRows(PropList& list, const EyeDisplayTypeAttribute& eye);
  void ListMaskRows(PropList& list, const EyeDisplayTypeAttribute& eye,
                    IDesignEditorInstance* context);
  void ListEyeFilterRows(PropList& list, const EyeDisplayTypeAttribute& eye);
  bool ApplyEyeRows(IVelmarCommand* command, IPlotAttribute& clone, const Props& props,
                    CPlotVelmarCommandInfo* record, long ownerID);
  bool ApplyHistogramRows(EyeDisplayTypeAttribute& eye, const Props& props,
                          CPlotVelmarCommandInfo* record, long ownerID);
  bool ApplyMaskRows(EyeDisplayTypeAttribute& eye, const Props& props,
                     CPlotVelmarCommandInfo* record, long ownerID);
  bool ApplyEyeFilterRows(EyeDisplayTypeAttribute& eye, const Props& props,
                          CPlotVelmarCommandInfo* record, long ownerID);

  bool m_bPMF;
};
