// plothost: the host simulator. It loads the plot module at run time and plays the desktop
// application with scenario files.
//
//   plothost run [--module LIB] [--out DIR] [--again DIR2] FILE...
//   plothost check [--module LIB] [--out DIR] [--again DIR2] [--round-trip] FILE...
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "HostFolder.h"
#include "PlotHost.h"
#include "ScenarioCheck.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxface/registry/RegistryStore.h"

namespace {

int Usage(std::ostream& out, int code) {
  out << "usage: plothost run [--module LIB] [--out DIR] [--again DIR2] FILE...\n"
         "       plothost check [--module LIB] [--out DIR] [--again DIR2] [--round-trip] FILE...\n"
         "  run           runs the scenarios in order in one host\n"
         "  check         runs them the same way and checks each against its '# expect:' lines\n"
         "  --module LIB  the plot module to load (default and only choice: the one plothost\n"
         "                is linked with; another copy is refused)\n"
         "  --out DIR     where scenarios write their files and the registry (default: .)\n"
         "  --again DIR2  then runs them all once more in a new host of the same process,\n"
         "                writing into DIR2 (and keeping its registry there)\n"
         "Scenario verbs (see host/README.md):\n";
  PlotHost host;
  ScenarioRunner runner(host, ".", out, out);
  for (const std::string& usage : runner.Usage()) out << "  " << usage << "\n";
  return code;
}

// Runs each scenario with its output and errors gathered, prints them, and checks them.
bool CheckAll(PlotHost& host, const std::string& outDir, const std::vector<std::string>& files,
              bool roundTrip) {
  std::ostringstream log;
  RegistryStore::SetErrorStream(&log);
  ScenarioRunner runner(host, outDir, log, log);
  bool ok = true;
  for (const std::string& file : files) {
    const std::size_t start = log.str().size();
    const bool ranToEnd = runner.RunFile(file);
    const std::string output = log.str().substr(start);
    std::cout << "== " << file << "\n" << output;
    std::ostringstream scenario;
    scenario << std::ifstream(file, std::ios::binary).rdbuf();
    const auto expectations = ScenarioCheck::Read(scenario.str());
    std::ostringstream report;
    // With --round-trip, every plot a scenario leaves comes back whole from its saved file.
    if (roundTrip && ranToEnd) {
      std::ostringstream roundTrip;
      if (!runner.RoundTripAll(roundTrip, file)) {
        report << roundTrip.str() << file << ": a plot does not come back whole from its file\n";
        std::cout << report.str() << "check " << file << ": FAILED\n";
        ok = false;
        continue;
      }
    }
    if (ScenarioCheck::Check(file, expectations, output, ranToEnd, report)) {
      std::cout << "check " << file << ": ok, " << expectations.size() << " expectation(s) met\n";
    } else {
      std::cout << report.str() << "check " << file << ": FAILED\n";
      ok = false;
    }
  }
  RegistryStore::SetErrorStream(&std::cerr);
  return ok;
}

// Runs the scenarios in order in a new host that writes into `outDir` and keeps its registry
// there; answers the exit code.
int RunAll(const std::string& modulePath, const std::string& outDir,
           const std::vector<std::string>& files, bool check, bool roundTrip) {
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    std::cerr << "plothost: cannot make the output folder " << outDir << ": " << ec.message()
              << "\n";
    return 1;
  }
  // The host keeps its registry (the stored plot defaults) in the output folder, and only
  // there: a link that takes the folder elsewhere is refused.
  std::string registry, why;
  if (!HostFolder(outDir, "the output folder").Resolve("registry", registry, why)) {
    std::cerr << "plothost: the registry folder: " << why << "\n";
    return 1;
  }
  RegistryStore::SetFolder(registry);

  PlotHost host;
  std::string error;
  if (!host.Load(modulePath, error)) {
    std::cerr << "plothost: " << error << "\n";
    return 1;
  }
  if (check) return CheckAll(host, outDir, files, roundTrip) ? 0 : 1;
  ScenarioRunner runner(host, outDir, std::cout, std::cerr);
  bool ok = true;
  for (const std::string& file : files) {
    std::cout << "== " << file << "\n";
    ok = runner.RunFile(file) && ok;
  }
  std::cout.flush();
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h")
    return Usage(std::cout, args.empty() ? 2 : 0);
  if (args[0] != "run" && args[0] != "check") {
    std::cerr << "plothost: unknown command '" << args[0] << "'\n";
    return Usage(std::cerr, 2);
  }
  const bool check = args[0] == "check";
  std::string modulePath = buildpaths::ModulePath();
  std::string outDir = ".";
  std::string againDir;
  std::vector<std::string> files;
  bool roundTrip = false;
  for (size_t i = 1; i < args.size(); ++i) {
    if (check && args[i] == "--round-trip") {
      roundTrip = true;
    } else if ((args[i] == "--module" || args[i] == "--out" || args[i] == "--again") &&
               i + 1 < args.size()) {
      (args[i] == "--module" ? modulePath : args[i] == "--out" ? outDir : againDir) = args[i + 1];
      ++i;
    } else if (args[i].rfind("--", 0) == 0) {
      std::cerr << "plothost: unknown or incomplete option '" << args[i] << "'\n";
      return Usage(std::cerr, 2);
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.empty()) {
    std::cerr << "plothost: no scenario files\n";
    return Usage(std::cerr, 2);
  }
  const int code = RunAll(modulePath, outDir, files, check, roundTrip);
  // The second run starts as the first did but for what the first left in the process.
  if (againDir.empty()) return code;
  std::cout << "== again, into " << againDir << "\n";
  return std::max(code, RunAll(modulePath, againDir, files, check, roundTrip));
}
