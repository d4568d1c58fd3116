/*
 * Keeps the one set of makers in a function-local static, built on first use, so modules may
 * install while loading in any order.
 */
#include "eye/EyePropertyServers.h"

namespace {

EyePropertyServers& EyeMakers() {
  static EyePropertyServers makers;
  return makers;
}

}  // namespace

void EyePropertyServers::Install(const EyePropertyServers& makers) { EyeMakers() = makers; }

const EyePropertyServers& EyePropertyServers::Installed() { return EyeMakers(); }
