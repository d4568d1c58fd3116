/*
 * Keeps one process-wide set of property server makers, which Install() replaces as a whole and
 * Installed() reads.
 */
#include "cartesian/CartesianPropertyServers.h"

namespace {

CartesianPropertyServers& CartesianMakers() {
  // Local to the function so that it is constructed on first use, even by another module's static
  // initialiser.
  static CartesianPropertyServers makers;
  return makers;
}

}  // namespace

void CartesianPropertyServers::Install(const CartesianPropertyServers& makers) {
  CartesianMakers() = makers;
}

const CartesianPropertyServers& CartesianPropertyServers::Installed() { return CartesianMakers(); }
