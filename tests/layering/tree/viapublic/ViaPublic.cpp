// Declares nothing, yet includes a public header of low.
#include "plot/Low.h"
