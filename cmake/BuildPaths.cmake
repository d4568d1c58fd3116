# The one generated source that knows this build's folders (host/buildpaths/BuildPaths.h).
# Nothing else is compiled with a path of this machine in its flags, so that the compiler
# cache serves another clone of the tree what this one compiled.

# The host tests that only compare what every example writes (the same pictures from two
# processes, the listing of the default boxes) run the optimised plothost of a release build of
# this tree when PLOT_FAST_HOST_BUILD names one (scripts/test does): under the sanitizers they
# would run each example three more times, and the examples' own tests run them under the
# sanitizers already.
set(PLOT_FAST_HOST_BUILD "" CACHE PATH
    "A release build of this tree whose plothost the output-comparing host tests run")

set(_plothost "")
if(TARGET plothost)
  set(_plothost "$<TARGET_FILE:plothost>")
endif()
set(_fast "${_plothost}")
if(PLOT_FAST_HOST_BUILD AND PLOT_TESTS AND PLOT_TEST_SHARDS GREATER 0)
  set(_fast "${PLOT_FAST_HOST_BUILD}/host/plothost/plothost")
endif()
set(_module "")
if(TARGET plotmodule)
  set(_module "$<TARGET_FILE:plotmodule>")
endif()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/buildpaths/BuildPaths.cpp CONTENT
"// Written by the build (cmake/BuildPaths.cmake).
#include \"buildpaths/BuildPaths.h\"

namespace buildpaths {

const char* SourceDir() { return \"${PROJECT_SOURCE_DIR}\"; }
const char* ModulePath() { return \"${_module}\"; }
const char* PlothostPath() { return \"${_plothost}\"; }
const char* FastPlothostPath() { return \"${_fast}\"; }

}  // namespace buildpaths
")
add_library(buildpaths STATIC ${PROJECT_BINARY_DIR}/buildpaths/BuildPaths.cpp)
# Its text names this clone's folders, so no other clone could ever be served its object: it is
# compiled without the compiler cache (a tenth of a second), and a second clone's misses are
# then only what it truly compiles anew.
set_target_properties(buildpaths PROPERTIES CXX_COMPILER_LAUNCHER "")
target_include_directories(buildpaths PUBLIC ${PROJECT_SOURCE_DIR}/host)
plot_target_options(buildpaths)
