#pragma once

// Where this build put the module and the host simulator, and the source tree it was built
// from. They are compiled into one source that the build writes (cmake/BuildPaths.cmake), so
// that no other object names a folder of this machine: the compiler cache then serves every
// other object to another clone of the tree.
namespace buildpaths {

// The root of the source tree (examples/, tests/ data, fuzz/ seeds).
const char* SourceDir();
// The module library the host loads.
const char* ModulePath();
// The host simulator of this build.
const char* PlothostPath();
// The optimised host simulator that the tests which only compare outputs run: a release
// build's when the build names one, else this build's own.
const char* FastPlothostPath();

}  // namespace buildpaths
