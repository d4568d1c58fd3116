#pragma once
// The plot host a benchmark drives as the host simulator does: the module loaded into a host of
// the benchmark's own whose scenario runner writes into a folder of the temporary directory that
// belongs to this run alone.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "PlotHost.h"
#include "ScenarioRunner.h"
#include "TempFolder.h"
#include "buildpaths/BuildPaths.h"

namespace {

struct BenchHost {
  // The folder, named after `prefix`, is made at once and goes when the host does; the module
  // is loaded by Load.
  explicit BenchHost(const std::string& prefix)
      : folder(prefix), out(folder.path()), runner(host, out.string(), log, log) {}
  // False, with the reason in `error`, when the module does not load.
  bool Load(std::string& error) {
    if (out.empty()) {
      error = "no folder for the run in the temporary directory";
      return false;
    }
    return host.Load(buildpaths::ModulePath(), error);
  }
  // A step of the set-up failed: the error and the runner's log go to the error stream.
  void Report(const std::string& error) const {
    std::fprintf(stderr, "%s%s\n", error.c_str(), log.str().c_str());
  }

  TempFolder folder;
  std::filesystem::path out;
  std::ostringstream log;
  PlotHost host;
  ScenarioRunner runner;
  // Whether the whole set-up succeeded; the benchmarks run only then.
  bool ok = false;
};

// The one host of a benchmark program, set up at its first use.
template <class Host>
Host& TheBenchHost() {
  static Host host;
  return host;
}

}  // namespace
