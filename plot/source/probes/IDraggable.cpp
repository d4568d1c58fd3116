/*
 * Defines the destructor through which drag adapters are destroyed.
 */
#include "plot/IDraggable.h"

IDraggable::~IDraggable() = default;
