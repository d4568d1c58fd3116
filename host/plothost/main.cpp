// plothost: the host simulator. It loads the plot module at run time and plays the desktop
// application with scenario files.
//
//   plothost run [--module LIB] [--out DIR] FILE...
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "PlotHost.h"
#include "ScenarioRunner.h"
#include "kxface/registry/RegistryStore.h"

namespace {

int Usage(std::ostream& out, int code) {
  out << "usage: plothost run [--module LIB] [--out DIR] FILE...\n"
         "  --module LIB  the plot module to load (default: the one built with plothost)\n"
         "  --out DIR     where scenarios write their files and the registry (default: .)\n"
         "Scenario verbs (see host/README.md):\n";
  PlotHost host;
  ScenarioRunner runner(host, ".", out, out);
  for (const std::string& usage : runner.Usage()) out << "  " << usage << "\n";
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h")
    return Usage(std::cout, args.empty() ? 2 : 0);
  if (args[0] != "run") {
    std::cerr << "plothost: unknown command '" << args[0] << "'\n";
    return Usage(std::cerr, 2);
  }
  std::string modulePath = PLOT_MODULE_PATH;
  std::string outDir = ".";
  std::vector<std::string> files;
  for (size_t i = 1; i < args.size(); ++i) {
    if ((args[i] == "--module" || args[i] == "--out") && i + 1 < args.size()) {
      (args[i] == "--module" ? modulePath : outDir) = args[i + 1];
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
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    std::cerr << "plothost: cannot make the output folder " << outDir << ": " << ec.message()
              << "\n";
    return 1;
  }
  // The host keeps its registry (the stored plot defaults) in the output folder.
  RegistryStore::SetFolder((std::filesystem::path(outDir) / "registry").string());

  PlotHost host;
  std::string error;
  if (!host.Load(modulePath, error)) {
    std::cerr << "plothost: " << error << "\n";
    return 1;
  }
  ScenarioRunner runner(host, outDir, std::cout, std::cerr);
  bool ok = true;
  for (const std::string& file : files) {
    std::cout << "== " << file << "\n";
    ok = runner.RunFile(file) && ok;
  }
  std::cout.flush();
  return ok ? 0 : 1;
}
