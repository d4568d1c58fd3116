#pragma once
// The crossings of one x-marker with the curves of a curve group: where the x-marker is (SI,
// normalised and on the screen), which side its tags go, and the tags.
#include <vector>

#include "cartesian/XMarkerIntersectionTag.h"
#include "plot/PlotApi.h"

class CartesianXMarkerDrawing;

class PLOT_API XMarkerIntersection {
 public:
  // SI.
  double m_markerX = 0.0;
  double m_markerNormalizedX = 0.0;
  // Device pixels.
  double m_markerScreenX = 0.0;
  int m_side = XMarkerIntersectionTag::kLeft;
  const CartesianXMarkerDrawing* m_pDrawing = nullptr;
  std::vector<XMarkerIntersectionTag> m_tags;
};
