// Declares mid, which declares low; low itself is not declared.
#include "low/Private.h"
#include "mid/Mid.h"
