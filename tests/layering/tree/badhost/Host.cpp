// A host that includes a private header.
#include "low/Private.h"
