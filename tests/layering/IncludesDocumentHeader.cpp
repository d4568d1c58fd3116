// Compiled only by the layering tests: a private header of the document subsystem, which the
// property subsystem does not depend on.
#include "document/PlotBlockIOUtil.h"
