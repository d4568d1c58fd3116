/*
 * Defines the virtual destructor; the scroll state belongs to the implementations.
 */
#include "engine/IVerticalRowScrollCoordinator.h"

IVerticalRowScrollCoordinator::~IVerticalRowScrollCoordinator() = default;
