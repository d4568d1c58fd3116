/*
 * Passes a display-type manager's requests for sub-view controllers and coordinates on to the
 * mediator that the base class holds.
 */
#pragma once
// The members of CartesianFamilyDisplayTypeManager, for the one source that instantiates it for
// a mediator (with the mediator's header included first).
#include "cartesian/CartesianFamilyDisplayTypeManager.h"
#include "engine/MediatorDisplayTypeManagerImpl.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"

template <class Mediator>
CartesianFamilyDisplayTypeManager<Mediator>::CartesianFamilyDisplayTypeManager(IPlotDoc& doc)
    : MediatorDisplayTypeManager<Mediator>(doc) {}

template <class Mediator>
CartesianFamilyDisplayTypeManager<Mediator>::~CartesianFamilyDisplayTypeManager() = default;

template <class Mediator>
std::unique_ptr<IPlotSubViewRenderController>
CartesianFamilyDisplayTypeManager<Mediator>::CreateSubViewController(long subViewID,
                                                                     IPlotView& view) {
  // The pointer form of dynamic_cast gives null for a view that is no refresh context, where the
  // reference form would throw.
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  if (!this->m_mediator || !context) return nullptr;
  return this->m_mediator->CreateSubViewRenderController(subViewID, *context);
}

template <class Mediator>
const IPlotCoordinate* CartesianFamilyDisplayTypeManager<Mediator>::GetCoordinateSource() const {
  // The cast needs the complete Mediator type, derived from IPlotCoordinate. A null mediator stays
  // null through it, so callers must expect null.
  return static_cast<const IPlotCoordinate*>(this->m_mediator.get());
}
