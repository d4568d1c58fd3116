/*
 * Defines the destructor once, out of line, for all implementing classes.
 */
#include "plot/ICartesianAxisGridController.h"

ICartesianAxisGridController::~ICartesianAxisGridController() = default;
