/*
 * Defines the scroller interface's destructor, so scrollers can be destroyed through it.
 */
#include "plot/ICartesianHorizScrollerImpl.h"

ICartesianHorizScrollerImpl::~ICartesianHorizScrollerImpl() = default;
