#pragma once
// The mode that places one marker per click on a curve.
#include "interaction/CBaseMarkerMode.h"

class CMarkerMode : public CBaseMarkerMode {
 public:
  using CBaseMarkerMode::CBaseMarkerMode;
};
