// Compiled only by the layering tests: a private header of the digital values, which the
// probes reach only through the attributes they declare.
#include "digitaldata/DigitalUtil.h"
