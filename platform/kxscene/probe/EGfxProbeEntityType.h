#pragma once
// The kinds of geometry the probe engine stores.
enum EGfxProbeEntityType : int {
  kGfxProbeTriangle = 0,
  kGfxProbeEdge = 1,
  kGfxProbeVertex = 2,
};
