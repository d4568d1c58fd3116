#include "low/Private.h"
