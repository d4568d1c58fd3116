#pragma once
// The base of the display-type managers whose curves live in one curve mediator (rectangular,
// Bode, Nyquist, polar, data table): the mediator is the manager's curve container
// and drawing mapper, sees each command before the drawings do, and lets go of a curve drawing
// that leaves the document. The kind's manager makes the mediator and destroys it in the
// order its parts need. The members are defined in MediatorDisplayTypeManagerImpl.h and
// instantiated once, in the source of each kind's manager, where its mediator is complete.
#include <memory>

#include "engine/BaseDisplayTypeManager.h"
#include "engine/OwnedPartsDisplayTypeManager.h"
#include "plot/PlotApi.h"

template <class Mediator>
class PLOT_API MediatorDisplayTypeManager
    : public OwnedPartsDisplayTypeManager<BaseDisplayTypeManager> {
 public:
  // --- IDisplayTypeManager: the mediator sees the command first, then the drawings.
  bool BroadcastToDrawings(IVelmarCommand* command) override;
  bool SynchronizeTraceStates(IVelmarCommand* command) override;

  // --- BaseDisplayTypeManager, ICurveManager: the mediator maps and holds the curves.
  const ICurveDrawingMapper* GetCurveDrawingMapper() const override;
  const ICurveMediator* GetCurveMediator() const override;
  ICurveMediator* GetCurveMediatorForEdit() override;
  const ICurveMediator* GetCurveContainer() const override;
  ICurveMediator* GetCurveContainerForEdit() override;

 protected:
  explicit MediatorDisplayTypeManager(IPlotDoc& doc);
  ~MediatorDisplayTypeManager() override;

  // A curve drawing that leaves the document leaves the mediator.
  void OnRemoveDrawing(const IPlotDrawing& drawing) override;

  std::unique_ptr<Mediator> m_mediator;
};
