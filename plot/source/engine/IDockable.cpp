/*
 * Defines the virtual destructor, so deleting through an IDockable pointer works.
 */
#include "engine/IDockable.h"

IDockable::~IDockable() = default;
