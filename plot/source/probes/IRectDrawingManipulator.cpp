/*
 * Defines the destructor through which rectangle manipulators are destroyed.
 */
#include "probes/IRectDrawingManipulator.h"

IRectDrawingManipulator::~IRectDrawingManipulator() = default;
