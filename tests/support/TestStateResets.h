#pragma once
// The one list of process-wide state that tests put back. Each library with such state lists
// its resets in tests/support/resets/<library>.cpp; every test suite that links the library
// compiles that file in (tests/CMakeLists.txt), so ProcessStateTest resets all of it without
// naming any, and a library's new singleton is reset everywhere once its file lists it.
#include <string>
#include <vector>

class TestStateResets {
 public:
  // The libraries' layers, lowest first. Resets run from the highest layer down, so a layer's
  // state goes before the state below that it may still use or report to.
  enum Layer { kWin32, kCore, kPost, kMfc, kFace, kFaceKit, kScene, kModule };
  using Reset = void (*)();

  // Adds a reset under a name (for Names); answers true, to initialise a namespace constant.
  static bool Register(const char* name, Layer layer, Reset reset);
  // Runs every registered reset: layers from the highest, in registration order within one.
  static void RunAll();
  // The names in the order RunAll runs them.
  static std::vector<std::string> Names();
};
