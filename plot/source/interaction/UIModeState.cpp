/*
 * Holds just the base class's destructor, defined out of line.
 */
#include "interaction/UIModeState.h"

UIModeState::~UIModeState() = default;
