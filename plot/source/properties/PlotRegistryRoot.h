#pragma once
// The registry root of the stored plot defaults: one module-wide text, empty at load. The
// stored-defaults code opens every key of the plot defaults under it.
#include "kxcore/string/AString.h"

const AString& GetPlotRegistryRootImpl();
void SetPlotRegistryRoot(const AString& root);
