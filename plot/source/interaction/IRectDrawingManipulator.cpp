/*
 * The manipulator interface's destructor is defined out of line, with default behaviour.
 */
#include "plot/IRectDrawingManipulator.h"

IRectDrawingManipulator::~IRectDrawingManipulator() = default;
