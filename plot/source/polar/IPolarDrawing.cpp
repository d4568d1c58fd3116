/*
 * Gives the interface's virtual destructor its single definition outside the header.
 */
#include "polar/IPolarDrawing.h"

IPolarDrawing::~IPolarDrawing() = default;
