/*
 * Keeps one process-wide set of makers, created on first use with null entries; Install copies a
 * whole new set over it.
 */
#include "engine/DrawingPropertyServers.h"

namespace {

DrawingPropertyServers& DrawingMakers() {
  static DrawingPropertyServers makers;
  return makers;
}

}  // namespace

void DrawingPropertyServers::Install(const DrawingPropertyServers& makers) {
  DrawingMakers() = makers;
}

const DrawingPropertyServers& DrawingPropertyServers::Installed() { return DrawingMakers(); }
