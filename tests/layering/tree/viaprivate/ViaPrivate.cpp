// Declares nothing, yet includes a private header of low.
#include "low/Private.h"
