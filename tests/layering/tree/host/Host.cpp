// The host sees public headers.
#include "plot/Low.h"
