#pragma once
// A private header of the lowest subsystem.
#include "plot/Low.h"
