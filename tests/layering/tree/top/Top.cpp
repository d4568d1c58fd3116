// Declares mid.
#include "mid/Mid.h"
