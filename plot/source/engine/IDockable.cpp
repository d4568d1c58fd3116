#include "plot/IDockable.h"

IDockable::~IDockable() = default;
