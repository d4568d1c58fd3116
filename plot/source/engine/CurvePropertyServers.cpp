/*
 * Holds the shared makers in a function-local static, so Install works even during another file's
 * static initialization.
 */
#include "engine/CurvePropertyServers.h"

namespace {

CurvePropertyServers& CurveMakers() {
  static CurvePropertyServers makers;
  return makers;
}

}  // namespace

void CurvePropertyServers::Install(const CurvePropertyServers& makers) { CurveMakers() = makers; }

const CurvePropertyServers& CurvePropertyServers::Installed() { return CurveMakers(); }
