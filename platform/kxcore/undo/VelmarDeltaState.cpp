/*
 * The base destructor frees nothing, whatever the released flag says.
 */
#include "kxcore/undo/VelmarDeltaState.h"

VelmarDeltaState::~VelmarDeltaState() = default;
