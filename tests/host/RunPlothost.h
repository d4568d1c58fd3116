#pragma once
// Runs the built host simulator as a user does, with its output and errors gathered in files of
// a test's folder.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "buildpaths/BuildPaths.h"
#include "support/TempDir.h"

extern char** environ;

struct PlothostResult {
  // -1 when it could not be started or did not exit.
  int exit = -1;
  std::string out;
  std::string err;
};

// Runs plothost with the arguments; its output and errors land in stdout.txt and stderr.txt of
// `dir`. `program` is the build's own plothost unless a test that only compares outputs asks
// for the optimised one (buildpaths::FastPlothostPath(), the build's own when there is none).
inline PlothostResult RunPlothost(const TempDir& dir, std::vector<std::string> args,
                                  const char* program = buildpaths::PlothostPath()) {
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string out = (dir / "stdout.txt").string(), err = (dir / "stderr.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  PlothostResult r;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return r;
  int status = 0;
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exit = WEXITSTATUS(status);
  r.out = dir.ReadFile("stdout.txt");
  r.err = dir.ReadFile("stderr.txt");
  return r;
}

// Runs a scenario of the given text alone: written to s.scn of `dir`, its output folder out/.
inline PlothostResult RunScenarioText(const TempDir& dir, const std::string& text) {
  std::ofstream(dir / "s.scn") << text;
  return RunPlothost(dir, {"run", "--out", (dir / "out").string(), (dir / "s.scn").string()});
}
