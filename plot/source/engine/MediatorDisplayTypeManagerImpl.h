/*
 * Puts a curve mediator in front of the base manager's command handling and serves the manager's
 * curve queries from it. The getters hand out the mediator without giving up ownership, and they
 * answer null while there is none; commands then go straight to the base.
 */
#pragma once
// The members of MediatorDisplayTypeManager, for the one source that instantiates it for a
// mediator (with the mediator's header included first).
#include "engine/MediatorDisplayTypeManager.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDrawing.h"

template <class Mediator>
MediatorDisplayTypeManager<Mediator>::MediatorDisplayTypeManager(IPlotDoc& doc)
    : OwnedPartsDisplayTypeManager<BaseDisplayTypeManager>(doc) {}

// Deletes m_mediator if it is still held, which is why Mediator must be complete at the
// instantiation.
template <class Mediator>
MediatorDisplayTypeManager<Mediator>::~MediatorDisplayTypeManager() = default;

template <class Mediator>
bool MediatorDisplayTypeManager<Mediator>::BroadcastToDrawings(IVelmarCommand* command) {
  // The mediator must be up to date before the drawings react to the command. Only the base's
  // answer is returned.
  if (m_mediator) m_mediator->SynchronizeForCommand(command);
  return BaseDisplayTypeManager::BroadcastToDrawings(command);
}

template <class Mediator>
bool MediatorDisplayTypeManager<Mediator>::SynchronizeTraceStates(IVelmarCommand* command) {
  if (m_mediator) m_mediator->Synchronize(command);
  return BaseDisplayTypeManager::SynchronizeTraceStates(command);
}

template <class Mediator>
const ICurveDrawingMapper* MediatorDisplayTypeManager<Mediator>::GetCurveDrawingMapper() const {
  return m_mediator.get();
}

template <class Mediator>
const ICurveMediator* MediatorDisplayTypeManager<Mediator>::GetCurveMediator() const {
  return m_mediator.get();
}

template <class Mediator>
ICurveMediator* MediatorDisplayTypeManager<Mediator>::GetCurveMediatorForEdit() {
  return m_mediator.get();
}

template <class Mediator>
const ICurveMediator* MediatorDisplayTypeManager<Mediator>::GetCurveContainer() const {
  return m_mediator.get();
}

template <class Mediator>
ICurveMediator* MediatorDisplayTypeManager<Mediator>::GetCurveContainerForEdit() {
  return m_mediator.get();
}

template <class Mediator>
void MediatorDisplayTypeManager<Mediator>::OnRemoveDrawing(const IPlotDrawing& drawing) {
  if (!m_mediator) return;
  // The const is cast away because the mediator takes a mutable curve. A drawing that is no curve
  // casts to null and changes nothing here.
  if (auto* curve = dynamic_cast<ICurveDrawing*>(const_cast<IPlotDrawing*>(&drawing)))
    m_mediator->RemoveCurveDrawing(*curve);
}
