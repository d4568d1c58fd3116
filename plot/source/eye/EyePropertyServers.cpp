#include "eye/EyePropertyServers.h"

namespace {

EyePropertyServers& EyeServerMakers() {
  static EyePropertyServers makers;
  return makers;
}

}  // namespace

void EyePropertyServers::Install(const EyePropertyServers& makers) { EyeServerMakers() = makers; }

const EyePropertyServers& EyePropertyServers::Installed() { return EyeServerMakers(); }
