#pragma once
// The display-type manager of eye-diagram plots (types 5 and 26): the engine's manager with the
// eye parts in its record (the eye curve mediator, link visitor and drawing sorter, the Cartesian
// selection policy and the eye display-type property server). What differs between the two
// types is asked of the plot owner when needed. It shows or hides the full-waveform sub-view's
// drawings as the eye setting "ShowFullWave" changes.
#include <list>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/BaseDisplayTypeManager.h"
#include "eye/EyeDiagramCurveMediator.h"
#include "plot/PlotApi.h"

class PLOT_API EyeDiagramDisplayTypeManager : public BaseDisplayTypeManager {
 public:
  // The document's owner flag raised when "ShowFullWave" changed.
  static constexpr unsigned long kFullWaveChangedFlag = 0x1000;

  explicit EyeDiagramDisplayTypeManager(IPlotDoc& doc);

  // The drawings of the list that belong to the full-waveform sub-view: by the sub-plot tag of
  // the drawing's id, else by that of its source's id.
  void CollectCartesianDrawings(std::list<const IPlotDrawing*>& out,
                                const std::list<const IPlotDrawing*>& drawings) const;

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  // The plot owner's plot type (5 or 26).
  long GetPlotType() const override;
  // The mediator, then the full waveform shown or hidden in every view when it was switched.
  bool SynchronizeTraceStates(IVelmarCommand* command) override;
  // Whether the curve's trace texts agree, ignoring case, as on a rectangular plot.
  bool IsCurveReducible(long curveSourceID) const override;
  // False for a full-waveform drawing while "ShowFullWave" is off.
  bool ShowDrawingInViews(const IPlotDrawing& drawing) const override;

  // --- IInterfaceQueriable: ICartesianAxisGridController* (the mediator's face); null for any
  // other type.
  void* GetInterface(const std::type_info& type) override;

  // --- IPlotCoordinate: the mediator's answers (through the base, and here).
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext& view) const override;

  // The parts' mediator; null while the parts are released.
  EyeDiagramCurveMediator* GetEyeMediator() const;

 protected:
  // The mediator makes the stock sources, with its curve groups.
  void DoCreateStockSources() override;
  // The mediator's controller of the sub-view for the view's refresh context.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;
  // The mediator answers the coordinate services.
  const IPlotCoordinate* GetCoordinateSource() const override;

 private:
  DisplayTypeParts MakeParts(IPlotDoc& doc);
  // Shows or hides the full-waveform drawings in every view as "ShowFullWave" says.
  void ApplyFullWave(bool show);
};
