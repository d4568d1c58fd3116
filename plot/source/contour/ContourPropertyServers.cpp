/*
 * Keeps one shared set of makers, created on first use and replaced as a whole by each install.
 */
#include "contour/ContourPropertyServers.h"

namespace {

ContourPropertyServers& ContourMakers() {
  static ContourPropertyServers makers;
  return makers;
}

}  // namespace

void ContourPropertyServers::Install(const ContourPropertyServers& makers) {
  ContourMakers() = makers;
}

const ContourPropertyServers& ContourPropertyServers::Installed() { return ContourMakers(); }
