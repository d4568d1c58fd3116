// host/README.md as a new user reads it: every verb plothost knows has its row in the verb
// table (and every row names a verb plothost knows), and the five-line example it opens with
// runs as written and plots its CSV file to a PNG image.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(PLOT_SOURCE_DIR);

std::string ReadReadmeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> ReadmeLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Runs plothost with the arguments; answers its exit code, with its output and errors in `out`.
int RunReadmePlothost(const TempDir& dir, std::vector<std::string> args, std::string& out) {
  args.insert(args.begin(), PLOTHOST_PATH);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string file = (dir / "plothost-output.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  out = dir.ReadFile("plothost-output.txt");
  return WEXITSTATUS(status);
}

// The verbs plothost knows: the first word of each line its usage lists under "Scenario verbs".
std::set<std::string> KnownVerbs(const std::string& usage) {
  std::set<std::string> verbs;
  bool inVerbs = false;
  for (const std::string& line : ReadmeLines(usage)) {
    if (line.rfind("Scenario verbs", 0) == 0) {
      inVerbs = true;
      continue;
    }
    if (!inVerbs || line.rfind("  ", 0) != 0) continue;
    std::istringstream words(line);
    std::string verb;
    if (words >> verb) verbs.insert(verb);
  }
  return verbs;
}

// The verbs the README's table has rows for: in the first cell of each row ("| `verb ...` |",
// forms of one row separated by " / "), the first word of each quoted form.
std::set<std::string> DocumentedVerbs(const std::string& readme) {
  std::set<std::string> verbs;
  for (const std::string& line : ReadmeLines(readme)) {
    if (line.rfind("| `", 0) != 0) continue;
    // The cell ends at the first " | " that is no escaped "\|".
    std::size_t end = 2;
    while ((end = line.find(" | ", end)) != std::string::npos && line[end - 1] == '\\') ++end;
    const std::string cell = line.substr(2, end == std::string::npos ? std::string::npos : end - 2);
    for (std::size_t at = cell.find('`'); at != std::string::npos;) {
      const std::size_t close = cell.find('`', at + 1);
      if (close == std::string::npos) break;
      std::istringstream words(cell.substr(at + 1, close - at - 1));
      std::string verb;
      if (words >> verb) verbs.insert(verb);
      at = cell.find('`', close + 1);
    }
  }
  return verbs;
}

TEST(HostReadme, EveryVerbPlothostKnowsHasARowAndEveryRowAVerb) {
  TempDir dir("plothost-readme-verbs");
  std::string usage;
  ASSERT_EQ(RunReadmePlothost(dir, {"--help"}, usage), 0) << usage;
  const std::set<std::string> known = KnownVerbs(usage);
  ASSERT_GT(known.size(), 50u) << usage;
  const std::set<std::string> documented =
      DocumentedVerbs(ReadReadmeFile(kSource / "host/README.md"));
  for (const std::string& verb : known)
    EXPECT_TRUE(documented.count(verb))
        << "host/README.md has no row for the verb '" << verb << "'";
  for (const std::string& verb : documented)
    EXPECT_TRUE(known.count(verb))
        << "host/README.md has a row for '" << verb << "', a verb plothost does not know";
}

TEST(HostReadme, TheFiveLineExampleItOpensWithPlotsTheCsvFileToAPng) {
  // The first code block of the README, before anything else it shows.
  const std::vector<std::string> readme = ReadmeLines(ReadReadmeFile(kSource / "host/README.md"));
  std::vector<std::string> example;
  bool inBlock = false;
  for (const std::string& line : readme) {
    if (line.rfind("```", 0) == 0) {
      if (inBlock) break;
      inBlock = true;
      continue;
    }
    if (inBlock) example.push_back(line);
  }
  ASSERT_EQ(example.size(), 5u) << "the README opens with a five-line example";

  // As the README says: saved as plot.scn in the repository's root (here, a folder with the
  // example's CSV file at the same place) and run with --out out.
  TempDir dir("plothost-readme-example");
  fs::create_directories(dir / "examples");
  fs::copy_file(kSource / "examples/rectangular.csv", dir / "examples/rectangular.csv");
  {
    std::ofstream scenario(dir / "plot.scn", std::ios::binary);
    for (const std::string& line : example) scenario << line << "\n";
  }
  std::string output;
  ASSERT_EQ(RunReadmePlothost(
                dir, {"run", "--out", (dir / "out").string(), (dir / "plot.scn").string()}, output),
            0)
      << output;
  EXPECT_NE(output.find("render P plot.png: 640x480 painted"), std::string::npos) << output;
  EXPECT_EQ(output.find("internal checks:"), std::string::npos) << output;
  const std::string png = ReadReadmeFile(dir / "out/plot.png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

}  // namespace
