#pragma once
// The faces a kind's Cartesian mediator answers for its display-type manager's interface query:
// the axis-and-grid controller and the Cartesian service provider (both the mediator's own
// faces), and the mediator as a BaseCartesianCurveMediator. Null for any other type and without
// a mediator.
#include <typeinfo>

#include "cartesian/BaseCartesianCurveMediator.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "plot/ICartesianAxisGridController.h"

template <class Mediator>
void* GetCartesianMediatorFace(Mediator* mediator, const std::type_info& type) {
  if (mediator == nullptr) return nullptr;
  if (type == typeid(ICartesianAxisGridController*))
    return static_cast<ICartesianAxisGridController*>(mediator);
  if (type == typeid(ICartesianServiceProvider*))
    return static_cast<ICartesianServiceProvider*>(mediator);
  if (type == typeid(BaseCartesianCurveMediator*))
    return static_cast<BaseCartesianCurveMediator*>(mediator);
  return nullptr;
}
