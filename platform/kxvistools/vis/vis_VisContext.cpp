#include "kxvistools/vis/vis_VisContext.h"
