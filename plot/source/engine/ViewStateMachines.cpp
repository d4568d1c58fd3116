/*
 * Holds one module-wide set of makers; installing replaces the whole set, and makeMachine is null
 * until then.
 */
#include "engine/ViewStateMachines.h"

namespace {

// Built on the first call, so installing during static initialization works in whatever order the
// files initialize.
ViewStateMachines& MachineMakers() {
  static ViewStateMachines makers;
  return makers;
}

}  // namespace

void ViewStateMachines::Install(const ViewStateMachines& makers) { MachineMakers() = makers; }

const ViewStateMachines& ViewStateMachines::Installed() { return MachineMakers(); }
