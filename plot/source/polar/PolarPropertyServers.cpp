/*
 * Keeps one shared set of makers in a function-local static; Install overwrites all three, so
 * unset ones become null.
 */
#include "polar/PolarPropertyServers.h"

namespace {

PolarPropertyServers& InstalledPolarMakers() {
  static PolarPropertyServers makers;
  return makers;
}

}  // namespace

void PolarPropertyServers::Install(const PolarPropertyServers& makers) {
  InstalledPolarMakers() = makers;
}

const PolarPropertyServers& PolarPropertyServers::Installed() { return InstalledPolarMakers(); }
