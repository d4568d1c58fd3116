#pragma once
// One answer of the probe engine: the id path of the entity found (part id, then entity id),
// its kind and the position at which it was found.
#include <vector>

#include "kxcore/geom/CPos3D_T.h"
#include "kxscene/probe/EGfxProbeEntityType.h"

class ProbeInfo {
 public:
  std::vector<long> ids;
  EGfxProbeEntityType type = kGfxProbeTriangle;
  CPos3D_T<double> pos;
  // Distance from the probe point or ray; answers are ordered by it.
  double distance = 0.0;
};
