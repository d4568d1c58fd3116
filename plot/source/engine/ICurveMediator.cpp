/*
 * Defines the destructor that runs last when a mediator is destroyed.
 */
#include "plot/ICurveMediator.h"

ICurveMediator::~ICurveMediator() = default;
